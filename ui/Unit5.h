// TCompGuess: the answer dialog. The player rates the computer's guess with
// its Bulls and Hits, by mouse or by typing (Bulls first); pairs no guess can
// score are refused. OK leaves the rows in State.AnswerBulls and
// State.AnswerHits, Cancel -1 in both.
#pragma once

#include "Controls.h"
#include "Form.h"

#include <cstdint>

class TCompGuess : public Form {
    Q_OBJECT

public:
    explicit TCompGuess(QWidget* parent = nullptr);

    BitButton* OKBtn;
    Bevel* Bevel1;
    RadioGroup* RadioGroup1; // Bulls
    RadioGroup* RadioGroup2; // Hits
    BitButton* CancelBtn;

    void RadioGroup1Click();
    void RadioGroup2Click();
    void OKBtnClick();
    void CancelBtnClick();

protected:
    void FormActivate() override;
    void FormKeyPress(QChar key) override;

private:
    std::int16_t LastBulls = -1; // last accepted item of each row, -1 none
    std::int16_t LastHits = -1;
    bool BullsChosen = false;    // the row counts as made for the keyboard
    bool HitsChosen = false;
    bool AnswerKeyEntry = false; // a digit key was typed in this showing
    // A screen reader hears the rating so far after each choice, and a
    // refused one as refused.
    void TellRating(const QString& refusal = QString(), QWidget* about = nullptr);
    QString toldRating_; // the rating a screen reader was last told
    QString comeBackReason_; // why the next showing comes back, after an incomplete OK
};

// True for a pair no guess can score: more than four, or 3 Bulls with 1 Hit.
// An empty row (-1) refuses nothing by itself.
bool AnswerPairRefused(int bulls, int hits);

// The program-wide instance, created hidden at start-up.
extern TCompGuess* CompGuess;
