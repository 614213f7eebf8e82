#include "Unit4.h"

TGuessDlg* GuessDlg = nullptr;

TGuessDlg::TGuessDlg(QWidget* parent) : QDialog(parent) { setWindowTitle("TGuessDlg"); }
