#include "Unit2.h"

TOpDialog* OpDialog = nullptr;

TOpDialog::TOpDialog(QWidget* parent) : QDialog(parent) { setWindowTitle("TOpDialog"); }
