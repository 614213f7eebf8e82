// TStatBox: the statistics box.
#pragma once

#include <QDialog>

class TStatBox : public QDialog {
    Q_OBJECT

public:
    explicit TStatBox(QWidget* parent = nullptr);
};

// The program-wide instance, created hidden at start-up.
extern TStatBox* StatBox;
