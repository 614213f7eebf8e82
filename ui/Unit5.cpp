#include "Unit5.h"

#include "Fonts.h"
#include "TextFit.h"
#include "Language.h"
#include "ProgramState.h"

#include <QRadioButton>

TCompGuess* CompGuess = nullptr;

namespace {
const QStringList kCounts = {"0", "1", "2", "3", "4"};
} // namespace

bool AnswerPairRefused(int bulls, int hits) {
    if (bulls < 0 || hits < 0) return false;
    return bulls + hits > 4 || (bulls == 3 && hits == 1);
}

TCompGuess::TCompGuess(QWidget* parent) : Form(parent) {
    setWindowTitle(Tr(Msg::AnswerPlaceholderTitle));
    SetClientSize(341, 230);
    PlaceAt(209, 114);
    setFont(DialogFont());

    Bevel1 = new Bevel(this);
    Bevel1->setGeometry(9, 9, 323, 173);
    OKBtn = new BitButton(BitButton::Kind::Ok, this);
    OKBtn->setGeometry(88, 192, 83, 29);
    RadioGroup1 = new RadioGroup(Tr(Msg::Bulls), kCounts, 5, this);
    RadioGroup1->setGeometry(56, 24, 201, 50);
    RadioGroup2 = new RadioGroup(Tr(Msg::Hits), kCounts, 5, this);
    RadioGroup2->setGeometry(56, 88, 201, 50);
    CancelBtn = new BitButton(BitButton::Kind::Cancel, this);
    CancelBtn->setGeometry(184, 192, 83, 29);
    SetTabOrder({OKBtn, RadioGroup1, RadioGroup2, CancelBtn});
    SetActiveControl(OKBtn);

    connect(RadioGroup1, &RadioGroup::Click, this, &TCompGuess::RadioGroup1Click);
    connect(RadioGroup2, &RadioGroup::Click, this, &TCompGuess::RadioGroup2Click);
    connect(OKBtn, &BitButton::Click, this, &TCompGuess::OKBtnClick);
    connect(CancelBtn, &BitButton::Click, this, &TCompGuess::CancelBtnClick);
    FitToTexts(this);
}

void TCompGuess::FormActivate() {
    setWindowTitle(Tr(Msg::AnswerTitle, {QString::fromStdString(State.ComputerGuess.Text)}));
    LastBulls = -1;
    LastHits = -1;
    RadioGroup1->SetItemIndex(LastBulls);
    RadioGroup2->SetItemIndex(LastHits);
    AnswerKeyEntry = false;
    BullsChosen = false;
    HitsChosen = false;
    SetKeyPreview(true);
    toldRating_.clear();
    // The dialog that comes back after an incomplete OK says why, with the
    // button that has the focus.
    TellScreenReader(comeBackReason_);
    comeBackReason_.clear();
}

void TCompGuess::TellRating(const QString& refusal, QWidget* about) {
    QStringList rating;
    if (RadioGroup1->ItemIndex() >= 0) rating << Tr(Msg::BullsRating, {QString::number(RadioGroup1->ItemIndex())});
    if (RadioGroup2->ItemIndex() >= 0) rating << Tr(Msg::HitsRating, {QString::number(RadioGroup2->ItemIndex())});
    const QString text = rating.size() == 2 ? Tr(Msg::RatingJoin, rating) : rating.join(QString());
    // A refused choice put back is no news.
    if (refusal.isEmpty() && text == toldRating_) return;
    toldRating_ = text;
    // Nothing on the screen but the focus frame says where Enter goes.
    const QString told = refusal.isEmpty() ? text : Tr(Msg::RatingNote, {refusal, text});
    TellScreenReader(focusWidget() == CancelBtn ? Tr(Msg::RatingAndCancelNote, {told, Tr(Msg::RatingCancelNote)}) : told,
                     about);
}

// Once a key has been typed in this showing, a refused row counts as not
// chosen although it shows its earlier item again, so the next key retries it.
void TCompGuess::RadioGroup1Click() {
    const int bulls = RadioGroup1->ItemIndex();
    if (AnswerPairRefused(bulls, RadioGroup2->ItemIndex())) {
        RadioGroup1->SetItemIndex(LastBulls);
        if (AnswerKeyEntry) BullsChosen = false;
        TellRating(Tr(Msg::RefusedBullsWithHits, {QString::number(bulls), QString::number(RadioGroup2->ItemIndex())}),
                   RadioGroup1->Item(bulls));
        return;
    }
    LastBulls = static_cast<std::int16_t>(bulls);
    BullsChosen = true;
    TellRating(QString(), RadioGroup1->Item(bulls));
}

void TCompGuess::RadioGroup2Click() {
    const int hits = RadioGroup2->ItemIndex();
    if (AnswerPairRefused(RadioGroup1->ItemIndex(), hits)) {
        RadioGroup2->SetItemIndex(LastHits);
        if (AnswerKeyEntry) HitsChosen = false;
        TellRating(Tr(Msg::RefusedHitsWithBulls, {QString::number(hits), QString::number(RadioGroup1->ItemIndex())}),
                   RadioGroup2->Item(hits));
        return;
    }
    LastHits = static_cast<std::int16_t>(hits);
    HitsChosen = true;
    TellRating(QString(), RadioGroup2->Item(hits));
}

// The first digit rates the Bulls, the next the Hits.
void TCompGuess::FormKeyPress(QChar key) {
    if (key < QLatin1Char('0') || key > QLatin1Char('9')) return;
    if (key > QLatin1Char('4')) {
        TellRating(Tr(Msg::RefusedMoreThanFour, {QString(key)}));
        return;
    }
    if (BullsChosen && HitsChosen) {
        TellRating(Tr(Msg::RefusedRatingComplete));
        return;
    }
    AnswerKeyEntry = true;
    const int count = key.digitValue();
    if (!BullsChosen)
        RadioGroup1->SetItemIndex(count);
    else
        RadioGroup2->SetItemIndex(count);
}

void TCompGuess::OKBtnClick() {
    State.AnswerBulls = static_cast<std::int16_t>(RadioGroup1->ItemIndex());
    State.AnswerHits = static_cast<std::int16_t>(RadioGroup2->ItemIndex());
    if (State.AnswerBulls >= 0 && State.AnswerHits < 0)
        comeBackReason_ = Tr(Msg::BullsAlone, {QString::number(State.AnswerBulls)});
    else if (State.AnswerBulls < 0 && State.AnswerHits >= 0)
        comeBackReason_ = Tr(Msg::HitsAlone, {QString::number(State.AnswerHits)});
    else if (State.AnswerBulls < 0)
        comeBackReason_ = Tr(Msg::NoAnswerChosen);
}

void TCompGuess::CancelBtnClick() {
    State.AnswerHits = -1;
    State.AnswerBulls = -1;
}
