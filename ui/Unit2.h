// TOpDialog: the Options dialog.
#pragma once

#include <QDialog>

class TOpDialog : public QDialog {
    Q_OBJECT

public:
    explicit TOpDialog(QWidget* parent = nullptr);
};

// The program-wide instance, created hidden at start-up.
extern TOpDialog* OpDialog;
