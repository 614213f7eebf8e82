// TGuessDlg: the guess entry dialog. The player picks four digits, one row a
// position, with the mouse or by typing; a digit another row holds and a 0 in
// the first row are refused. The result goes to State.GuessDigitIndex and
// State.GuessEntered.
#pragma once

#include "Controls.h"
#include "Form.h"
#include "OneBased.h"

class TGuessDlg : public Form {
    Q_OBJECT

public:
    explicit TGuessDlg(QWidget* parent = nullptr);

    BitButton* OKBtn;
    BitButton* CancelBtn;
    Bevel* Bevel1;
    RadioGroup* RadioGroup1;
    RadioGroup* RadioGroup2;
    RadioGroup* RadioGroup3;
    RadioGroup* RadioGroup4;

    void RadioGroup1Click() { RowClick(1); }
    void RadioGroup2Click() { RowClick(2); }
    void RadioGroup3Click() { RowClick(3); }
    void RadioGroup4Click() { RowClick(4); }
    void OKBtnClick();
    void CancelBtnClick();

    // The four characters of the current choice, "X" for an empty row.
    QString GuessDigitsText() const;
    void UpdateGuessCaption();

signals:
    // OK pressed with a row still empty: no guess was made, which nothing
    // on the screen says; `note` says it for a screen reader.
    void GuessLeftIncomplete(const QString& note);

protected:
    void FormActivate() override;
    void FormKeyPress(QChar key) override;
    // The title-bar close acts as Cancel, so no half-empty guess is rated.
    void closeEvent(QCloseEvent* event) override;

private:
    RadioGroup* Row(int n) const;
    void RowClick(int n);

    // Row n holds an accepted digit since the dialog was last shown.
    OneBased<bool, 4> PositionChosen{};
    // Why the last digit was not taken, for a screen reader; empty when it was.
    QString refusal_;
    QString spokenCaption_; // the caption a screen reader was last told
    QWidget* spokenItem_ = nullptr; // the item the digit went to
};

// The program-wide instance, created hidden at start-up.
extern TGuessDlg* GuessDlg;
