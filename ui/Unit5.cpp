#include "Unit5.h"

TCompGuess* CompGuess = nullptr;

TCompGuess::TCompGuess(QWidget* parent) : QDialog(parent) { setWindowTitle("TCompGuess"); }
