// TStatBox: the statistics box. It shows wins, losses and ties in match mode,
// games and the average number of turns in solo mode, as ProgramState holds
// them when it opens. Only its OK button closes it.
#pragma once

#include "Controls.h"
#include "Form.h"

class TStatBox : public Form {
    Q_OBJECT

public:
    explicit TStatBox(QWidget* parent = nullptr);

    BitButton* OKButton;
    Label* Label1; // match: wins
    Label* Label2; // match: losses
    Label* Label3; // match: ties
    Label* Label4; // solo: games
    Label* Label5; // solo: average

protected:
    void FormActivate() override;
};

// The program-wide instance, created hidden at start-up.
extern TStatBox* StatBox;
