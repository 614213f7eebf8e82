// The keyboard focus as a keyboard or screen-reader player meets it, driven
// with real key events: each radio group is one tab stop, entered at its
// selected item (the first when none is), greyed groups are passed by; and
// what the dialogs give a screen reader to say after each key.
#include "ProgramState.h"
#include "TestMain.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <vector>

namespace {

QWidget* Focus() { return QApplication::focusWidget(); }

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QVERIFY(Focus());
    QTest::keyClick(Focus(), key, modifiers);
}

void Type(const char* digits) {
    for (const char* c = digits; *c; ++c) QTest::keyClick(Focus(), *c);
}

// Where each Tab (or Shift+Tab) lands, in turn.
void ExpectTabs(const std::vector<QWidget*>& stops, bool forward = true) {
    for (std::size_t i = 0; i < stops.size(); ++i) {
        Press(Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        QVERIFY2(Focus() == stops[i], qPrintable(QStringLiteral("Tab %1 landed on %2 \"%3\"")
                                                     .arg(i + 1)
                                                     .arg(QString::fromLatin1(Focus()->metaObject()->className()),
                                                          Focus()->accessibleName().isEmpty()
                                                              ? Focus()->property("text").toString()
                                                              : Focus()->accessibleName())));
    }
}

} // namespace

class KeyboardFocusTest : public QObject {
    Q_OBJECT

private slots:
    void init() { InitProgramState(); }

    void optionsGroupsAreOneStopEachEnteredAtTheChoice() {
        TOpDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(Focus(), dialog.OKBtn);
        // "Master" and "Alternating" are chosen, not the first items.
        ExpectTabs({dialog.CancelBtn, dialog.CompOppR, dialog.CompOppG->Item(1), dialog.OrderG->Item(3),
                    dialog.OKBtn});
        ExpectTabs({dialog.OrderG->Item(3), dialog.CompOppG->Item(1), dialog.CompOppR}, false);
        // Space where Tab landed keeps the choice; the arrows still choose.
        ExpectTabs({dialog.CompOppG->Item(1)});
        Press(Qt::Key_Space);
        QCOMPARE(dialog.CompOppG->ItemIndex(), 1);
        Press(Qt::Key_Down);
        QCOMPARE(dialog.CompOppG->ItemIndex(), 2);
        QCOMPARE(Focus(), dialog.CompOppG->Item(2));
        ExpectTabs({dialog.OrderG->Item(3), dialog.OKBtn});
        ExpectTabs({dialog.OrderG->Item(3), dialog.CompOppG->Item(2)}, false);
    }

    void greyedGroupsArePassedBy() {
        TOpDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        ExpectTabs({dialog.CancelBtn, dialog.CompOppR});
        Press(Qt::Key_Space);
        QVERIFY(!dialog.OrderG->isEnabled());
        ExpectTabs({dialog.OKBtn});
        ExpectTabs({dialog.CompOppR}, false);
    }

    void guessRowsAreEnteredAtTheirDigitOrTheFirst() {
        TGuessDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(Focus(), dialog.OKBtn);
        Type("52");
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Your Guess:52XX"));
        ExpectTabs({dialog.CancelBtn, dialog.RadioGroup1->Item(4), dialog.RadioGroup2->Item(1),
                    dialog.RadioGroup3->Item(0), dialog.RadioGroup4->Item(0), dialog.OKBtn});
        ExpectTabs({dialog.RadioGroup4->Item(0), dialog.RadioGroup3->Item(0), dialog.RadioGroup2->Item(1)}, false);
    }

    void answerRowsAreEnteredAtTheirCount() {
        State.ComputerGuess = ParseNumber("4108");
        TCompGuess dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        Type("13");
        QCOMPARE(dialog.RadioGroup1->ItemIndex(), 1);
        QCOMPARE(dialog.RadioGroup2->ItemIndex(), 3);
        ExpectTabs({dialog.RadioGroup1->Item(1), dialog.RadioGroup2->Item(3), dialog.CancelBtn, dialog.OKBtn});
        ExpectTabs({dialog.CancelBtn, dialog.RadioGroup2->Item(3), dialog.RadioGroup1->Item(1)}, false);
    }

    // A screen reader speaks the focused control's description: after each
    // key it holds the guess so far, or the refusal.
    void guessKeysGiveTheReaderTheGuessOrTheRefusal() {
        TGuessDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QVERIFY(dialog.OKBtn->accessibleDescription().isEmpty());
        const struct {
            const char* key;
            const char* heard;
        } keys[] = {{"0", "Refused: a guess cannot start with 0. Your Guess:XXXX"},
                    {"1", "Your Guess:1XXX"},
                    {"1", "Refused: 1 is in the guess already. Your Guess:1XXX"},
                    {"0", "Your Guess:10XX"},
                    {"2", "Your Guess:102X"},
                    {"3", "Your Guess:1023"},
                    {"4", "Refused: the guess is complete. Your Guess:1023"}};
        for (const auto& k : keys) {
            Type(k.key);
            QCOMPARE(dialog.OKBtn->accessibleDescription(), QString::fromLatin1(k.heard));
            QCOMPARE(dialog.accessibleDescription(), QString::fromLatin1(k.heard));
        }
    }

    void answerKeysGiveTheReaderTheRating() {
        State.ComputerGuess = ParseNumber("4108");
        TCompGuess dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        const struct {
            const char* key;
            const char* heard;
        } keys[] = {{"3", "Bulls:3"},
                    {"1", "Refused: Hits:1 with Bulls:3 cannot be. Bulls:3"},
                    {"0", "Bulls:3 Hits:0"},
                    {"2", "Refused: Bulls and Hits are chosen. Bulls:3 Hits:0"}};
        for (const auto& k : keys) {
            Type(k.key);
            QCOMPARE(dialog.OKBtn->accessibleDescription(), QString::fromLatin1(k.heard));
        }
    }

    void statisticsBoxTellsItsFiguresAsItOpens() {
        State.WinCount = 2;
        State.LossCount = 1;
        TStatBox box;
        box.show();
        QCOMPARE(box.accessibleDescription(), QStringLiteral("Wins:2 Losses:1 Ties:0"));
        box.hide();
        State.OpponentEnabled = false;
        box.show();
        QCOMPARE(box.accessibleDescription(), QStringLiteral("Games:2 Average:0"));
    }
};

ZEMLOK_TEST_MAIN(KeyboardFocusTest)
#include "keyboard_focus_test.moc"
