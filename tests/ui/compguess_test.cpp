// The answer dialog: the player rates the computer's guess by keys (Bulls
// first) or mouse; pairs no guess can score are refused, and only OK hands a
// rating to the computer's turn.
#include "ProgramState.h"
#include "TestMain.h"
#include "Unit5.h"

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

void Type(QWidget* dialog, const QString& keys) {
    for (const QChar key : keys) {
        QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
        QTest::keyClick(target, key.toLatin1());
    }
}

void Click(RadioGroup* row, int count) { QTest::mouseClick(row->Item(count), Qt::LeftButton); }

} // namespace

class CompGuessTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensEmptyWithTheGuessInTheCaption();
    void windowLayout();
    void pairRule_data();
    void pairRule();
    void typedKeys_data();
    void typedKeys();
    void bullsFourRefusesEveryHitButZero_data();
    void bullsFourRefusesEveryHitButZero();
    void hitsThreeThenBullsTwoPutsBullsBack_data();
    void hitsThreeThenBullsTwoPutsBullsBack();
    void aRefusedHitsChoiceGoesBackToTheLastAcceptedHits_data();
    void aRefusedHitsChoiceGoesBackToTheLastAcceptedHits();
    void afterAKeyARefusedMouseChoiceFreesTheRowForTheNextKey();
    void beforeAnyKeyARefusedMouseChoiceKeepsBothRowsChosen();
    void leavingTheDialog_data();
    void leavingTheDialog();
    void okWithOnlyBullsAndTheNextShowingStartsEmpty();
    void modalShowingHandsTheRatingOver();

private:
    TCompGuess* dialog = nullptr;
};

void CompGuessTest::init() {
    InitProgramState();
    State.ComputerGuess.Text = "1234";
    State.AnswerBulls = -1; // as the computer's turn leaves them before asking
    State.AnswerHits = -1;
    dialog = new TCompGuess;
    dialog->show();
}

void CompGuessTest::cleanup() {
    delete dialog;
    dialog = nullptr;
}

void CompGuessTest::opensEmptyWithTheGuessInTheCaption() {
    QCOMPARE(dialog->windowTitle(), QString("Comp Guess:1234"));
    QCOMPARE(dialog->RadioGroup1->ItemIndex(), -1);
    QCOMPARE(dialog->RadioGroup2->ItemIndex(), -1);
    QCOMPARE(dialog->focusWidget(), dialog->OKBtn);
    dialog->hide();
    State.ComputerGuess.Text = "9807";
    dialog->show();
    QCOMPARE(dialog->windowTitle(), QString("Comp Guess:9807"));
}

void CompGuessTest::windowLayout() {
    QCOMPARE(dialog->size(), QSize(341, 230));
    QCOMPARE(dialog->pos(), QPoint(209, 114));
    QCOMPARE(dialog->RadioGroup1->title(), QString("Bulls"));
    QCOMPARE(dialog->RadioGroup2->title(), QString("Hits"));
    QCOMPARE(dialog->RadioGroup2->Count(), 5);
    QCOMPARE(NextTabStop(dialog->OKBtn), dialog->RadioGroup1->Item(0));
    QCOMPARE(NextTabStop(dialog->RadioGroup1->Item(4)), dialog->RadioGroup2->Item(0));
    QCOMPARE(NextTabStop(dialog->RadioGroup2->Item(4)), dialog->CancelBtn);
}

// Exactly the pairs a guess can score against a number of four distinct
// digits can stand together.
void CompGuessTest::pairRule_data() {
    QTest::addColumn<int>("bulls");
    QTest::addColumn<int>("hits");
    QTest::addColumn<bool>("refused");
    for (int b = -1; b <= 4; ++b) {
        for (int h = -1; h <= 4; ++h) {
            const bool possible = b < 0 || h < 0 || (b + h <= 4 && !(b == 3 && h == 1));
            QTest::addRow("bulls %d hits %d", b, h) << b << h << !possible;
        }
    }
}

void CompGuessTest::pairRule() {
    QFETCH(int, bulls);
    QFETCH(int, hits);
    QFETCH(bool, refused);
    QCOMPARE(AnswerPairRefused(bulls, hits), refused);
    // And the dialog applies it: the second choice is refused or kept.
    if (bulls < 0 || hits < 0) return;
    Click(dialog->RadioGroup2, hits);
    Click(dialog->RadioGroup1, bulls);
    QCOMPARE(dialog->RadioGroup2->ItemIndex(), hits);
    QCOMPARE(dialog->RadioGroup1->ItemIndex(), refused ? -1 : bulls);
}

void CompGuessTest::typedKeys_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("bulls");
    QTest::addColumn<int>("hits");
    QTest::newRow("2 then 1") << "21" << 2 << 1;
    QTest::newRow("3 then 1 refused") << "31" << 3 << -1;
    QTest::newRow("3, 1 refused, then 0") << "310" << 3 << 0;
    QTest::newRow("1 then 4 refused") << "14" << 1 << -1;
    QTest::newRow("4 then 0") << "40" << 4 << 0;
    QTest::newRow("0 then 4") << "04" << 0 << 4;
    QTest::newRow("third key changes nothing") << "220" << 2 << 2;
    QTest::newRow("5 to 9 and letters ignored") << "59a1x" << 1 << -1;
}

void CompGuessTest::typedKeys() {
    QFETCH(QString, keys);
    QFETCH(int, bulls);
    QFETCH(int, hits);
    Type(dialog, keys);
    QCOMPARE(dialog->RadioGroup1->ItemIndex(), bulls);
    QCOMPARE(dialog->RadioGroup2->ItemIndex(), hits);
    QCOMPARE(dialog->windowTitle(), QString("Comp Guess:1234"));
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    QCOMPARE(State.AnswerBulls, std::int16_t(bulls));
    QCOMPARE(State.AnswerHits, std::int16_t(hits));
}

void CompGuessTest::bullsFourRefusesEveryHitButZero_data() {
    QTest::addColumn<int>("hits");
    for (int h = 1; h <= 4; ++h) QTest::addRow("hits %d", h) << h;
}

void CompGuessTest::bullsFourRefusesEveryHitButZero() {
    QFETCH(int, hits);
    Click(dialog->RadioGroup1, 4);
    Click(dialog->RadioGroup2, hits);
    QCOMPARE(dialog->RadioGroup2->ItemIndex(), -1);
    Click(dialog->RadioGroup2, 0);
    QCOMPARE(dialog->RadioGroup2->ItemIndex(), 0);
    QCOMPARE(dialog->RadioGroup1->ItemIndex(), 4);
}

void CompGuessTest::hitsThreeThenBullsTwoPutsBullsBack_data() {
    QTest::addColumn<int>("earlierBulls");
    QTest::newRow("Bulls row was empty") << -1;
    QTest::newRow("Bulls row held 1") << 1;
}

void CompGuessTest::hitsThreeThenBullsTwoPutsBullsBack() {
    QFETCH(int, earlierBulls);
    if (earlierBulls >= 0) Click(dialog->RadioGroup1, earlierBulls);
    Click(dialog->RadioGroup2, 3);
    Click(dialog->RadioGroup1, 2);
    QCOMPARE(dialog->RadioGroup1->ItemIndex(), earlierBulls);
    QCOMPARE(dialog->RadioGroup2->ItemIndex(), 3);
}

// A refused Hits choice puts back the Hits the player had accepted, not an
// empty row: the rating handed over keeps them.
void CompGuessTest::aRefusedHitsChoiceGoesBackToTheLastAcceptedHits_data() {
    QTest::addColumn<QString>("steps"); // b<n>, h<n>: a click; k<n>: a key
    QTest::addColumn<int>("bulls");
    QTest::addColumn<int>("hits");
    QTest::newRow("Bulls 2, Hits 2, then Hits 3") << "b2 h2 h3" << 2 << 2;
    QTest::newRow("Bulls 3, Hits 0, then Hits 1") << "b3 h0 h1" << 3 << 0;
    QTest::newRow("Hits 1, Bulls 1, then Hits 4") << "h1 b1 h4" << 1 << 1;
    QTest::newRow("keys 2 and 1, then Hits 3 clicked and key 4") << "k2 k1 h3 k4" << 2 << 1;
}

void CompGuessTest::aRefusedHitsChoiceGoesBackToTheLastAcceptedHits() {
    QFETCH(QString, steps);
    QFETCH(int, bulls);
    QFETCH(int, hits);
    for (const QString& step : steps.split(' ')) {
        const int count = step.mid(1).toInt();
        if (step.startsWith('b')) Click(dialog->RadioGroup1, count);
        else if (step.startsWith('h')) Click(dialog->RadioGroup2, count);
        else Type(dialog, step.mid(1));
    }
    QCOMPARE(dialog->RadioGroup1->ItemIndex(), bulls);
    QCOMPARE(dialog->RadioGroup2->ItemIndex(), hits);
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    QCOMPARE(State.AnswerBulls, std::int16_t(bulls));
    QCOMPARE(State.AnswerHits, std::int16_t(hits));
}

void CompGuessTest::afterAKeyARefusedMouseChoiceFreesTheRowForTheNextKey() {
    Type(dialog, "22");
    Click(dialog->RadioGroup1, 3); // 3 + 2 is more than 4
    QCOMPARE(dialog->RadioGroup1->ItemIndex(), 2);
    Type(dialog, "2"); // goes to the Bulls row, which already shows 2
    QCOMPARE(dialog->RadioGroup1->ItemIndex(), 2);
    QCOMPARE(dialog->RadioGroup2->ItemIndex(), 2);
    Type(dialog, "1");
    QCOMPARE(dialog->RadioGroup1->ItemIndex(), 1);
    QCOMPARE(dialog->RadioGroup2->ItemIndex(), 2);
    Type(dialog, "0"); // both rows chosen now
    QCOMPARE(dialog->RadioGroup1->ItemIndex(), 1);
    QCOMPARE(dialog->RadioGroup2->ItemIndex(), 2);
}

void CompGuessTest::beforeAnyKeyARefusedMouseChoiceKeepsBothRowsChosen() {
    Click(dialog->RadioGroup1, 2);
    Click(dialog->RadioGroup2, 2);
    Click(dialog->RadioGroup1, 3);
    QCOMPARE(dialog->RadioGroup1->ItemIndex(), 2);
    Type(dialog, "1");
    QCOMPARE(dialog->RadioGroup1->ItemIndex(), 2);
    QCOMPARE(dialog->RadioGroup2->ItemIndex(), 2);
}

void CompGuessTest::leavingTheDialog_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("bulls");
    QTest::addColumn<int>("hits");
    QTest::newRow("click OK") << "click ok" << 1 << 2;
    QTest::newRow("Enter") << "enter" << 1 << 2;
    // Whatever the platform theme lets Enter press (GNOME's presses the
    // focused item), Enter on a row is the dialog's OK.
    QTest::newRow("Enter on a row") << "enter on row" << 1 << 2;
    QTest::newRow("keypad Enter on a row") << "keypad enter on row" << 1 << 2;
    QTest::newRow("Enter on Cancel") << "enter on cancel" << -1 << -1;
    QTest::newRow("click Cancel") << "click cancel" << -1 << -1;
    QTest::newRow("Esc") << "esc" << -1 << -1;
    // The title-bar close stores nothing: the values stay as they were.
    QTest::newRow("title-bar close") << "close" << 0 << 3;
}

void CompGuessTest::leavingTheDialog() {
    QFETCH(QString, how);
    QFETCH(int, bulls);
    QFETCH(int, hits);
    State.AnswerBulls = 0;
    State.AnswerHits = 3;
    Type(dialog, "12");
    if (how == "click ok")
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    else if (how == "enter")
        Type(dialog, "\r");
    else if (how == "enter on row" || how == "keypad enter on row") {
        QRadioButton* item = dialog->RadioGroup2->Item(4);
        item->setFocus();
        if (how == "enter on row")
            QTest::keyClick(item, Qt::Key_Return);
        else
            QTest::keyClick(item, Qt::Key_Enter, Qt::KeypadModifier);
    } else if (how == "enter on cancel") {
        dialog->CancelBtn->setFocus();
        QTest::keyClick(dialog->CancelBtn, Qt::Key_Return);
    } else if (how == "click cancel")
        QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
    else if (how == "esc")
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
    else if (how == "close")
        dialog->close();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(State.AnswerBulls, std::int16_t(bulls));
    QCOMPARE(State.AnswerHits, std::int16_t(hits));
}

void CompGuessTest::okWithOnlyBullsAndTheNextShowingStartsEmpty() {
    Click(dialog->RadioGroup1, 3);
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    QCOMPARE(State.AnswerBulls, std::int16_t(3));
    QCOMPARE(State.AnswerHits, std::int16_t(-1));
    dialog->show();
    QCOMPARE(dialog->RadioGroup1->ItemIndex(), -1);
    QCOMPARE(dialog->RadioGroup2->ItemIndex(), -1);
    // The fresh showing takes its first key for the Bulls again.
    Type(dialog, "1");
    QCOMPARE(dialog->RadioGroup1->ItemIndex(), 1);
    QCOMPARE(dialog->RadioGroup2->ItemIndex(), -1);
}

void CompGuessTest::modalShowingHandsTheRatingOver() {
    dialog->hide();
    QTimer::singleShot(0, dialog, [this] {
        Type(dialog, "02");
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    });
    dialog->ShowModal();
    QCOMPARE(State.AnswerBulls, std::int16_t(0));
    QCOMPARE(State.AnswerHits, std::int16_t(2));
}

ZEMLOK_TEST_MAIN(CompGuessTest)
#include "compguess_test.moc"
