// The guess entry dialog, driven with typed keys and mouse clicks as the
// player would: what the caption shows, which digits it refuses, and what it
// hands to the player's turn.
#include "ProgramState.h"
#include "TestMain.h"
#include "Unit4.h"

#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// The next control Tab moves to.
QWidget* NextTabStop(QWidget* control) {
    QWidget* next = control->nextInFocusChain();
    while (next != control && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    return next;
}

using Indexes = QList<int>;

Indexes Chosen() {
    Indexes result;
    for (const auto index : State.GuessDigitIndex) result << index;
    return result;
}

Indexes Shown(const TGuessDlg& dialog) {
    return {dialog.RadioGroup1->ItemIndex(), dialog.RadioGroup2->ItemIndex(), dialog.RadioGroup3->ItemIndex(),
            dialog.RadioGroup4->ItemIndex()};
}

// Typed into whatever has the focus, as the keyboard does.
void Type(QWidget* dialog, const QString& keys) {
    for (const QChar key : keys) {
        QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(target, key.toLatin1());
    }
}

// The item of a row that shows digit d.
QRadioButton* DigitItem(RadioGroup* row, int digit) {
    const int index = digit == 0 ? 9 : digit - 1;
    return row->Item(index);
}

void Click(RadioGroup* row, int digit) { QTest::mouseClick(DigitItem(row, digit), Qt::LeftButton); }

} // namespace

class GuessDlgTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensEmptyWithOkFocused();
    void windowLayout();
    void typedKeys_data();
    void typedKeys();
    void mouseChoiceOfADigitAnotherRowHoldsIsUndone_data();
    void mouseChoiceOfADigitAnotherRowHoldsIsUndone();
    void keysSkipRowsChosenWithTheMouse();
    void afterFourDigitsKeysChangeNothingButTheMouseStillCan();
    void okWithAnEmptyRowGivesNoGuessAndTheNextShowingStartsEmpty();
    void leavingTheDialog_data();
    void leavingTheDialog();
    void modalShowingHandsTheGuessOver();

private:
    TGuessDlg* dialog = nullptr;
};

void GuessDlgTest::init() {
    InitProgramState();
    dialog = new TGuessDlg;
    State.GuessEntered = true; // as the Enter Guess button leaves it
    dialog->show();
}

void GuessDlgTest::cleanup() {
    delete dialog;
    dialog = nullptr;
}

void GuessDlgTest::opensEmptyWithOkFocused() {
    dialog->hide();
    State.GuessDigitIndex[2] = 4; // left over from an earlier turn
    dialog->show();
    QCOMPARE(dialog->windowTitle(), QString("Your Guess:XXXX"));
    QCOMPARE(Shown(*dialog), Indexes({-1, -1, -1, -1}));
    QCOMPARE(Chosen(), Indexes({-1, -1, -1, -1}));
    QCOMPARE(dialog->focusWidget(), dialog->OKBtn);
    QVERIFY(dialog->KeyPreview());
}

void GuessDlgTest::windowLayout() {
    QCOMPARE(dialog->size(), QSize(384, 239));
    QCOMPARE(dialog->pos(), QPoint(8, 128));
    QCOMPARE(dialog->RadioGroup1->Count(), 9);
    QCOMPARE(dialog->RadioGroup1->title(), QString("First Number"));
    QCOMPARE(dialog->RadioGroup2->Count(), 10);
    QCOMPARE(dialog->RadioGroup2->Item(9)->text(), QString("0"));
    QCOMPARE(dialog->RadioGroup4->title(), QString("Fourth Number"));
    QCOMPARE(dialog->font().pixelSize(), 11);
    QVERIFY(dialog->font().bold());
    // Tab goes from OK to Cancel and on into the rows, first to fourth.
    QCOMPARE(NextTabStop(dialog->OKBtn), dialog->CancelBtn);
    QCOMPARE(NextTabStop(dialog->CancelBtn), dialog->RadioGroup1->Item(0));
    QCOMPARE(NextTabStop(dialog->RadioGroup1->Item(8)), dialog->RadioGroup2->Item(0));
    QCOMPARE(NextTabStop(dialog->RadioGroup3->Item(9)), dialog->RadioGroup4->Item(0));
}

void GuessDlgTest::typedKeys_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Indexes>("indexes");
    QTest::newRow("1234") << "1234" << "Your Guess:1234" << Indexes{0, 1, 2, 3};
    QTest::newRow("second 1 refused") << "11" << "Your Guess:1XXX" << Indexes{0, -1, -1, -1};
    QTest::newRow("refused key leaves the row for the next") << "112" << "Your Guess:12XX" << Indexes{0, 1, -1, -1};
    QTest::newRow("0 first does nothing") << "0" << "Your Guess:XXXX" << Indexes{-1, -1, -1, -1};
    QTest::newRow("0 first, then 5073") << "05073" << "Your Guess:5073" << Indexes{4, 9, 6, 2};
    QTest::newRow("0 in a later row") << "1203" << "Your Guess:1203" << Indexes{0, 1, 9, 2};
    QTest::newRow("fifth key changes nothing") << "98765" << "Your Guess:9876" << Indexes{8, 7, 6, 5};
    QTest::newRow("letters and signs ignored") << "a1b-2+" << "Your Guess:12XX" << Indexes{0, 1, -1, -1};
    QTest::newRow("repeats refused in every row") << "1122334" << "Your Guess:1234" << Indexes{0, 1, 2, 3};
}

void GuessDlgTest::typedKeys() {
    QFETCH(QString, keys);
    QFETCH(QString, caption);
    QFETCH(Indexes, indexes);
    Type(dialog, keys);
    QCOMPARE(dialog->windowTitle(), caption);
    QCOMPARE(Chosen(), indexes);
    QCOMPARE(Shown(*dialog), indexes);
    QVERIFY2(dialog->isVisible(), "typing must not close the dialog");
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    QCOMPARE(State.GuessEntered, !indexes.contains(-1));
    QCOMPARE(Chosen(), indexes); // kept for the player's turn to read
}

void GuessDlgTest::mouseChoiceOfADigitAnotherRowHoldsIsUndone_data() {
    QTest::addColumn<int>("earlier");    // digit in row 2 before the click, -1 none
    QTest::addColumn<QString>("caption");
    QTest::newRow("row was empty") << -1 << "Your Guess:3XXX";
    QTest::newRow("row held 5") << 5 << "Your Guess:35XX";
}

void GuessDlgTest::mouseChoiceOfADigitAnotherRowHoldsIsUndone() {
    QFETCH(int, earlier);
    QFETCH(QString, caption);
    Click(dialog->RadioGroup1, 3);
    if (earlier != -1) Click(dialog->RadioGroup2, earlier);
    QCOMPARE(dialog->windowTitle(), caption);
    Click(dialog->RadioGroup2, 3);
    QCOMPARE(dialog->windowTitle(), caption);
    QCOMPARE(dialog->RadioGroup2->ItemIndex(), earlier == -1 ? -1 : earlier - 1);
    QCOMPARE(State.GuessDigitIndex[2], std::int16_t(earlier == -1 ? -1 : earlier - 1));
    // Row 1 is the only row without 0; its nine items are 1 to 9.
    QCOMPARE(dialog->RadioGroup1->ItemIndex(), 2);
}

void GuessDlgTest::keysSkipRowsChosenWithTheMouse() {
    Click(dialog->RadioGroup3, 7);
    QCOMPARE(dialog->windowTitle(), QString("Your Guess:XX7X"));
    Type(dialog, "127"); // the 7 is refused: row 3 holds it
    QCOMPARE(dialog->windowTitle(), QString("Your Guess:127X"));
    Type(dialog, "3");
    QCOMPARE(dialog->windowTitle(), QString("Your Guess:1273"));
    QCOMPARE(Chosen(), Indexes({0, 1, 6, 2}));
}

void GuessDlgTest::afterFourDigitsKeysChangeNothingButTheMouseStillCan() {
    Type(dialog, "1234");
    Type(dialog, "5");
    QCOMPARE(dialog->windowTitle(), QString("Your Guess:1234"));
    Click(dialog->RadioGroup2, 9); // free
    QCOMPARE(dialog->windowTitle(), QString("Your Guess:1934"));
    Click(dialog->RadioGroup1, 4); // row 4 holds it
    QCOMPARE(dialog->windowTitle(), QString("Your Guess:1934"));
    QCOMPARE(dialog->RadioGroup1->ItemIndex(), 0);
    Click(dialog->RadioGroup4, 0);
    QCOMPARE(dialog->windowTitle(), QString("Your Guess:1930"));
    QCOMPARE(Chosen(), Indexes({0, 8, 2, 9}));
}

void GuessDlgTest::okWithAnEmptyRowGivesNoGuessAndTheNextShowingStartsEmpty() {
    Type(dialog, "12");
    Click(dialog->RadioGroup4, 4);
    QCOMPARE(dialog->windowTitle(), QString("Your Guess:12X4"));
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QVERIFY2(!State.GuessEntered, "a guess with an empty row must not be rated");
    State.GuessEntered = true;
    dialog->show();
    QCOMPARE(dialog->windowTitle(), QString("Your Guess:XXXX"));
    QCOMPARE(Shown(*dialog), Indexes({-1, -1, -1, -1}));
    Type(dialog, "4"); // the keys start at row 1 again
    QCOMPARE(dialog->windowTitle(), QString("Your Guess:4XXX"));
}

void GuessDlgTest::leavingTheDialog_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("guessEntered");
    QTest::newRow("click OK") << "click ok" << true;
    QTest::newRow("Enter with OK focused") << "enter" << true;
    QTest::newRow("Enter with a digit item focused") << "enter on row" << true;
    QTest::newRow("click Cancel") << "click cancel" << false;
    QTest::newRow("Enter with Cancel focused") << "enter on cancel" << false;
    QTest::newRow("Esc") << "esc" << false;
    QTest::newRow("title-bar close acts as Cancel") << "close" << false;
}

void GuessDlgTest::leavingTheDialog() {
    QFETCH(QString, how);
    QFETCH(bool, guessEntered);
    Type(dialog, "5678");
    if (how == "click ok") {
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    } else if (how == "enter") {
        Type(dialog, "\r");
    } else if (how == "enter on row") {
        dialog->RadioGroup3->Item(6)->setFocus();
        QTest::keyClick(dialog->RadioGroup3->Item(6), Qt::Key_Return);
    } else if (how == "click cancel") {
        QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
    } else if (how == "enter on cancel") {
        dialog->CancelBtn->setFocus();
        QTest::keyClick(dialog->CancelBtn, Qt::Key_Return);
    } else if (how == "esc") {
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
    } else if (how == "close") {
        dialog->close();
    }
    QVERIFY(!dialog->isVisible());
    QCOMPARE(State.GuessEntered, guessEntered);
    QCOMPARE(Chosen(), Indexes({4, 5, 6, 7}));
}

void GuessDlgTest::modalShowingHandsTheGuessOver() {
    dialog->hide();
    QTimer::singleShot(0, dialog, [this] {
        Type(dialog, "09012"); // the leading 0 cannot start a number
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    });
    dialog->ShowModal();
    QVERIFY(State.GuessEntered);
    QCOMPARE(Chosen(), Indexes({8, 9, 0, 1}));
    QCOMPARE(dialog->windowTitle(), QString("Your Guess:9012"));
}

ZEMLOK_TEST_MAIN(GuessDlgTest)
#include "guessdlg_test.moc"
