#include "Unit3.h"

TStatBox* StatBox = nullptr;

TStatBox::TStatBox(QWidget* parent) : QDialog(parent) { setWindowTitle("TStatBox"); }
