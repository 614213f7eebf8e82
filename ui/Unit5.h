// TCompGuess: the answer dialog.
#pragma once

#include <QDialog>

class TCompGuess : public QDialog {
    Q_OBJECT

public:
    explicit TCompGuess(QWidget* parent = nullptr);
};

// The program-wide instance, created hidden at start-up.
extern TCompGuess* CompGuess;
