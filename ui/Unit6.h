// TAboutBox: the about box.
#pragma once

#include <QDialog>

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

// The program-wide instance, created hidden at start-up.
extern TAboutBox* AboutBox;
