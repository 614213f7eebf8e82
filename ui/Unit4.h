// TGuessDlg: the guess entry dialog.
#pragma once

#include <QDialog>

class TGuessDlg : public QDialog {
    Q_OBJECT

public:
    explicit TGuessDlg(QWidget* parent = nullptr);
};

// The program-wide instance, created hidden at start-up.
extern TGuessDlg* GuessDlg;
