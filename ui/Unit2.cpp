#include "Unit2.h"

#include "Fonts.h"
#include "TextFit.h"
#include "Language.h"
#include "ProgramState.h"

TOpDialog* OpDialog = nullptr;

TOpDialog::TOpDialog(QWidget* parent) : Form(parent) {
    setWindowTitle(Tr(Msg::OptionsTitle));
    SetClientSize(358, 259);
    CentreAtFirstShowing();
    setFont(DialogFont());

    OKBtn = new BitButton(BitButton::Kind::Ok, this);
    OKBtn->setGeometry(85, 218, 83, 29);
    CancelBtn = new BitButton(BitButton::Kind::Cancel, this);
    CancelBtn->setGeometry(191, 218, 83, 29);
    Bevel1 = new Bevel(this);
    Bevel1->setGeometry(8, 8, 337, 201);
    Bevel1->lower();
    CompOppR = new CheckBox(Tr(Msg::ComputerOpponent), this);
    CompOppR->setGeometry(99, 21, 150, 17);
    CompOppR->SetChecked(true);
    AnalyzeR = new CheckBox(Tr(Msg::Analyze), this);
    AnalyzeR->setGeometry(24, 161, 97, 17);
    AnalyzeR->setEnabled(false);
    CompOppG = new RadioGroup(Tr(Msg::ComputerType), {Tr(Msg::Beginner), Tr(Msg::Master), Tr(Msg::DeepThought)}, 1, this);
    CompOppG->setGeometry(16, 47, 121, 90);
    CompOppG->SetItemIndex(0);
    OrderG = new RadioGroup(Tr(Msg::Order),
                            {Tr(Msg::PlayerStarts), Tr(Msg::ComputerStarts), Tr(Msg::RandomOrder), Tr(Msg::Alternating)}, 1,
                            this);
    OrderG->setGeometry(152, 48, 161, 90);
    OrderG->SetItemIndex(3);
    SetTabOrder({OKBtn, CancelBtn, CompOppR, AnalyzeR, CompOppG, OrderG});
    SetActiveControl(OKBtn);

    connect(CompOppR, &CheckBox::Click, this, &TOpDialog::CompOppRClick);
    connect(AnalyzeR, &CheckBox::Click, this, &TOpDialog::AnalyzeRClick);
    connect(OKBtn, &BitButton::Click, this, &TOpDialog::OKBtnClick);
    FitToTexts(this);
}

void TOpDialog::FormActivate() {
    AnalyzeR->SetChecked(State.AnalyzeEnabled);
    PendingAnalyze = AnalyzeR->Checked();
    OrderG->SetItemIndex(State.StartOrder);
    CompOppG->SetItemIndex(State.ComputerType);
    CompOppR->SetChecked(State.OpponentEnabled);
    CompOppG->setEnabled(State.OpponentEnabled);
    OrderG->setEnabled(State.OpponentEnabled);
    PendingOpponent = CompOppR->Checked();
}

void TOpDialog::CompOppRClick() {
    PendingOpponent = CompOppR->Checked();
    OrderG->setEnabled(PendingOpponent);
    CompOppG->setEnabled(PendingOpponent);
}

void TOpDialog::AnalyzeRClick() { PendingAnalyze = AnalyzeR->Checked(); }

// The groups are stored even while greyed: they keep the choice they had.
void TOpDialog::OKBtnClick() {
    State.StartOrder = static_cast<std::int16_t>(OrderG->ItemIndex());
    State.ComputerType = static_cast<std::int16_t>(CompOppG->ItemIndex());
    if (State.OpponentEnabled != PendingOpponent) ResetStatistics();
    State.OpponentEnabled = PendingOpponent;
    State.AnalyzeEnabled = PendingAnalyze;
}
