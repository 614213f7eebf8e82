#include "Unit4.h"

#include "Fonts.h"
#include "TextFit.h"
#include "Language.h"
#include "ProgramState.h"

#include <QRadioButton>

TGuessDlg* GuessDlg = nullptr;

namespace {
const QStringList kFirstRowDigits = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
const QStringList kOtherRowDigits = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
} // namespace

TGuessDlg::TGuessDlg(QWidget* parent) : Form(parent) {
    setWindowTitle(Tr(Msg::GuessTitle));
    SetClientSize(384, 239);
    PlaceAt(8, 128);
    setFont(DialogFont());

    Bevel1 = new Bevel(this);
    Bevel1->setGeometry(9, 9, 368, 184);
    OKBtn = new BitButton(BitButton::Kind::Ok, this);
    OKBtn->setGeometry(104, 200, 83, 29);
    CancelBtn = new BitButton(BitButton::Kind::Cancel, this);
    CancelBtn->setGeometry(200, 200, 83, 29);
    RadioGroup1 = new RadioGroup(Tr(Msg::FirstNumber), kFirstRowDigits, 9, this);
    RadioGroup1->setGeometry(24, 24, 305, 33);
    RadioGroup2 = new RadioGroup(Tr(Msg::SecondNumber), kOtherRowDigits, 10, this);
    RadioGroup2->setGeometry(24, 64, 337, 34);
    RadioGroup3 = new RadioGroup(Tr(Msg::ThirdNumber), kOtherRowDigits, 10, this);
    RadioGroup3->setGeometry(24, 104, 337, 33);
    RadioGroup4 = new RadioGroup(Tr(Msg::FourthNumber), kOtherRowDigits, 10, this);
    RadioGroup4->setGeometry(24, 144, 337, 33);
    SetTabOrder({OKBtn, CancelBtn, RadioGroup1, RadioGroup2, RadioGroup3, RadioGroup4});
    SetActiveControl(OKBtn);

    connect(RadioGroup1, &RadioGroup::Click, this, &TGuessDlg::RadioGroup1Click);
    connect(RadioGroup2, &RadioGroup::Click, this, &TGuessDlg::RadioGroup2Click);
    connect(RadioGroup3, &RadioGroup::Click, this, &TGuessDlg::RadioGroup3Click);
    connect(RadioGroup4, &RadioGroup::Click, this, &TGuessDlg::RadioGroup4Click);
    connect(OKBtn, &BitButton::Click, this, &TGuessDlg::OKBtnClick);
    connect(CancelBtn, &BitButton::Click, this, &TGuessDlg::CancelBtnClick);
    FitToTexts(this);
}

RadioGroup* TGuessDlg::Row(int n) const {
    switch (n) {
    case 1: return RadioGroup1;
    case 2: return RadioGroup2;
    case 3: return RadioGroup3;
    default: return RadioGroup4;
    }
}

QString TGuessDlg::GuessDigitsText() const {
    QString text;
    for (const std::int16_t index : State.GuessDigitIndex) {
        if (index == -1)
            text += QLatin1Char('X');
        else if (index == 9)
            text += QLatin1Char('0');
        else
            text += QString::number(index + 1);
    }
    return text;
}

// A screen reader hears the guess so far after every digit taken, and a
// refused digit as refused, though the caption stays as it was.
void TGuessDlg::UpdateGuessCaption() {
    const QString caption = Tr(Msg::GuessSoFar, {GuessDigitsText()});
    setWindowTitle(caption);
    // Nothing on the screen but the focus frame says where Enter goes.
    const QString cancelNote = focusWidget() == CancelBtn ? Tr(Msg::GuessCancelNote) : QString();
    auto withNote = [&cancelNote](const QString& told) {
        return cancelNote.isEmpty() ? told : Tr(Msg::GuessAndCancelNote, {told, cancelNote});
    };
    if (!refusal_.isEmpty())
        TellScreenReader(withNote(Tr(Msg::RefusalAndGuess, {refusal_, caption})), spokenItem_);
    else if (caption != spokenCaption_)
        TellScreenReader(withNote(caption), spokenItem_);
    spokenCaption_ = caption;
    refusal_.clear();
    spokenItem_ = nullptr;
}

void TGuessDlg::FormActivate() {
    for (int n = 1; n <= 4; ++n) {
        State.GuessDigitIndex[n] = -1;
        PositionChosen[n] = false;
    }
    for (int n = 1; n <= 4; ++n) Row(n)->SetItemIndex(State.GuessDigitIndex[n]);
    refusal_.clear();
    spokenCaption_ = Tr(Msg::GuessSoFar, {QStringLiteral("XXXX")}); // the dialog's name says it
    TellScreenReader(QString());
    UpdateGuessCaption();
    SetKeyPreview(true);
}

// The distinct-digit rule: a digit another row holds is put back at once.
// Equal item indexes are equal digits, as every row lists them in one order.
void TGuessDlg::RowClick(int n) {
    const int chosen = Row(n)->ItemIndex();
    bool taken = false;
    for (int m = 1; m <= 4; ++m)
        if (m != n && State.GuessDigitIndex[m] == chosen) taken = true;
    if (taken) {
        // Putting a real item back raises this handler again, which accepts it.
        Row(n)->SetItemIndex(State.GuessDigitIndex[n]);
        refusal_ = Tr(Msg::RefusedDigitTaken, {Row(n)->Item(chosen)->text()});
        spokenItem_ = Row(n)->Item(chosen);
    } else {
        spokenItem_ = Row(n)->Item(chosen);
        State.GuessDigitIndex[n] = static_cast<std::int16_t>(chosen);
        PositionChosen[n] = true;
    }
    UpdateGuessCaption();
}

// Keys fill the rows in order and skip the rows chosen with the mouse; a key
// only selects an item, and the row's click handler decides.
void TGuessDlg::FormKeyPress(QChar key) {
    if (key < QLatin1Char('0') || key > QLatin1Char('9')) return;
    if (PositionChosen[1] && PositionChosen[2] && PositionChosen[3] && PositionChosen[4]) {
        refusal_ = Tr(Msg::RefusedGuessComplete);
        UpdateGuessCaption();
        return;
    }
    const int digit = key.digitValue();
    if (!PositionChosen[1]) {
        if (digit != 0)
            RadioGroup1->SetItemIndex(digit - 1);
        else
            refusal_ = Tr(Msg::RefusedLeadingZero);
    } else {
        int n = 2;
        while (PositionChosen[n]) ++n;
        Row(n)->SetItemIndex(digit == 0 ? 9 : digit - 1);
    }
    UpdateGuessCaption();
}

void TGuessDlg::OKBtnClick() {
    for (const std::int16_t index : State.GuessDigitIndex)
        if (index == -1) State.GuessEntered = false;
    // Nothing on the screen says so; the focus goes back to Enter Guess.
    if (!State.GuessEntered) emit GuessLeftIncomplete(Tr(Msg::GuessIncomplete, {windowTitle()}));
}

void TGuessDlg::CancelBtnClick() { State.GuessEntered = false; }

void TGuessDlg::closeEvent(QCloseEvent* event) {
    if (isVisible()) CancelBtnClick();
    Form::closeEvent(event);
}
