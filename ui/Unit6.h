// TAboutBox: the about box, the program's name and version, its picture, a
// copyright line and where to find the project. It has no code of its own.
#pragma once

#include "Controls.h"
#include "Form.h"

class QPlainTextEdit;

class TAboutBox : public Form {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    Panel* Panel1;
    BitButton* OKButton;
    QLabel* ProgramIcon;
    QPlainTextEdit* Memo1;
    Label* Label1;
};

// The program-wide instance, created hidden at start-up.
extern TAboutBox* AboutBox;
