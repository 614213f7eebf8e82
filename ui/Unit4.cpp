#include "Unit4.h"

#include "Fonts.h"
#include "ProgramState.h"

#include <QRadioButton>

TGuessDlg* GuessDlg = nullptr;

namespace {
const QStringList kFirstRowDigits = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
const QStringList kOtherRowDigits = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
} // namespace

TGuessDlg::TGuessDlg(QWidget* parent) : Form(parent) {
    setWindowTitle(QStringLiteral("Your Guess"));
    SetClientSize(384, 239);
    PlaceAt(8, 128);
    setFont(DialogFont());

    Bevel1 = new Bevel(this);
    Bevel1->setGeometry(9, 9, 368, 184);
    OKBtn = new BitButton(BitButton::Kind::Ok, this);
    OKBtn->setGeometry(104, 200, 83, 29);
    CancelBtn = new BitButton(BitButton::Kind::Cancel, this);
    CancelBtn->setGeometry(200, 200, 83, 29);
    RadioGroup1 = new RadioGroup(QStringLiteral("First Number"), kFirstRowDigits, 9, this);
    RadioGroup1->setGeometry(24, 24, 305, 33);
    RadioGroup2 = new RadioGroup(QStringLiteral("Second Number"), kOtherRowDigits, 10, this);
    RadioGroup2->setGeometry(24, 64, 337, 34);
    RadioGroup3 = new RadioGroup(QStringLiteral("Third Number"), kOtherRowDigits, 10, this);
    RadioGroup3->setGeometry(24, 104, 337, 33);
    RadioGroup4 = new RadioGroup(QStringLiteral("Fourth Number"), kOtherRowDigits, 10, this);
    RadioGroup4->setGeometry(24, 144, 337, 33);
    SetTabOrder({OKBtn, CancelBtn, RadioGroup1, RadioGroup2, RadioGroup3, RadioGroup4});
    SetActiveControl(OKBtn);

    connect(RadioGroup1, &RadioGroup::Click, this, &TGuessDlg::RadioGroup1Click);
    connect(RadioGroup2, &RadioGroup::Click, this, &TGuessDlg::RadioGroup2Click);
    connect(RadioGroup3, &RadioGroup::Click, this, &TGuessDlg::RadioGroup3Click);
    connect(RadioGroup4, &RadioGroup::Click, this, &TGuessDlg::RadioGroup4Click);
    connect(OKBtn, &BitButton::Click, this, &TGuessDlg::OKBtnClick);
    connect(CancelBtn, &BitButton::Click, this, &TGuessDlg::CancelBtnClick);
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
    const QString caption = QStringLiteral("Your Guess:") + GuessDigitsText();
    setWindowTitle(caption);
    // Nothing on the screen but the focus frame says where Enter goes.
    const QString cancelNote =
        focusWidget() == CancelBtn ? QStringLiteral(" Cancel has the focus: Enter cancels the guess.") : QString();
    if (!refusal_.isEmpty())
        TellScreenReader(refusal_ + QLatin1Char(' ') + caption + cancelNote, spokenItem_);
    else if (caption != spokenCaption_)
        TellScreenReader(caption + cancelNote, spokenItem_);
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
    spokenCaption_ = QStringLiteral("Your Guess:XXXX"); // the dialog's name says it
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
        refusal_ = QStringLiteral("Refused: %1 is in the guess already.").arg(Row(n)->Item(chosen)->text());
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
        refusal_ = QStringLiteral("Refused: the guess is complete.");
        UpdateGuessCaption();
        return;
    }
    const int digit = key.digitValue();
    if (!PositionChosen[1]) {
        if (digit != 0)
            RadioGroup1->SetItemIndex(digit - 1);
        else
            refusal_ = QStringLiteral("Refused: a guess cannot start with 0.");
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
    if (!State.GuessEntered) emit GuessLeftIncomplete(windowTitle() + QStringLiteral(" is not complete: no guess was made."));
}

void TGuessDlg::CancelBtnClick() { State.GuessEntered = false; }

void TGuessDlg::closeEvent(QCloseEvent* event) {
    if (isVisible()) CancelBtnClick();
    Form::closeEvent(event);
}
