// TOpDialog: the Options dialog. It shows the settings of ProgramState at
// each showing and applies them only on OK; changing the opponent setting
// clears the statistics, as one counter means wins in a match and games in
// the solo game.
#pragma once

#include "Controls.h"
#include "Form.h"

class TOpDialog : public Form {
    Q_OBJECT

public:
    explicit TOpDialog(QWidget* parent = nullptr);

    BitButton* OKBtn;
    BitButton* CancelBtn;
    CheckBox* CompOppR;
    CheckBox* AnalyzeR;
    Bevel* Bevel1;
    RadioGroup* CompOppG;
    RadioGroup* OrderG;

    void AnalyzeRClick();
    void CompOppRClick();
    void OKBtnClick();

protected:
    void FormActivate() override;

private:
    // The two boxes as the dialog last saw them.
    bool PendingOpponent = false;
    bool PendingAnalyze = false;
};

// The program-wide instance, created hidden at start-up.
extern TOpDialog* OpDialog;
