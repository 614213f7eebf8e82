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
#include "Unit6.h"

#include <QAccessible>
#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <memory>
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

// The objects the bus is told have the focus, in turn: a screen reader
// speaks the note with the object named, and drops a focus event for the
// object it spoke last.
std::vector<QObject*> toldFocus;

void RecordFocusEvents(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus) toldFocus.push_back(event->object());
}

// Every control carrying a note carries the current one: a control left with
// an older note would have it read when Tab reaches it.
void ExpectNoStaleNote(const QWidget* form) {
    for (const QWidget* control : form->findChildren<QWidget*>()) {
        const QString note = control->accessibleDescription();
        QVERIFY2(note.isEmpty() || note == form->accessibleDescription(),
                 qPrintable(QStringLiteral("%1 \"%2\" still carries \"%3\" while the note is \"%4\"")
                                .arg(QString::fromLatin1(control->metaObject()->className()), control->accessibleName(),
                                     note, form->accessibleDescription())));
    }
}

// Runs the dialog's keys with the accessibility events recorded, as when a
// screen reader is on the bus.
class ReaderOnTheBus {
public:
    ReaderOnTheBus() : previous_(QAccessible::installUpdateHandler(&RecordFocusEvents)) {
        toldFocus.clear();
        QAccessible::setActive(true);
    }
    ~ReaderOnTheBus() {
        QAccessible::installUpdateHandler(previous_);
        toldFocus.clear();
    }
    ReaderOnTheBus(const ReaderOnTheBus&) = delete;
    ReaderOnTheBus& operator=(const ReaderOnTheBus&) = delete;

private:
    QAccessible::UpdateHandler previous_;
};

void ExpectEachNoteToldToANewObject(std::size_t notes) {
    QCOMPARE(toldFocus.size(), notes);
    for (std::size_t i = 1; i < toldFocus.size(); ++i)
        QVERIFY2(toldFocus[i] != toldFocus[i - 1],
                 qPrintable(QStringLiteral("note %1 went to the object the reader spoke last, and is not heard").arg(i + 1)));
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
            ExpectNoStaleNote(&dialog);
        }
    }

    // Each key's note reaches a reader, the same refusal twice in a row too.
    void everyGuessNoteIsToldToAnObjectTheReaderWillSpeak() {
        TGuessDlg dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        ReaderOnTheBus reader;
        if (!QAccessible::isActive()) QSKIP("no accessibility bridge here (the desktop tier has one)");
        toldFocus.clear();
        Type("1023");
        Type("4");
        Type("5");
        ExpectEachNoteToldToANewObject(6);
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
                    {"7", "Refused: 7 is more than 4. Bulls:3"},
                    {"0", "Bulls:3 Hits:0"},
                    {"9", "Refused: 9 is more than 4. Bulls:3 Hits:0"},
                    {"2", "Refused: Bulls and Hits are chosen. Bulls:3 Hits:0"}};
        for (const auto& k : keys) {
            Type(k.key);
            QCOMPARE(dialog.OKBtn->accessibleDescription(), QString::fromLatin1(k.heard));
            ExpectNoStaleNote(&dialog);
        }
    }

    // Each showing rates a new guess: a rating the same as the last guess's
    // is news again.
    void theSameRatingIsToldAgainAtTheNextShowing() {
        State.ComputerGuess = ParseNumber("4108");
        TCompGuess dialog;
        for (const char* guess : {"4108", "5271"}) {
            State.ComputerGuess = ParseNumber(guess);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            Type("1");
            QCOMPARE(dialog.OKBtn->accessibleDescription(), QStringLiteral("Bulls:1"));
            dialog.hide();
        }
    }

    // Only the focus frame shows that Enter will cancel: the note after each
    // digit or count says so while Cancel has the focus.
    void withCancelFocusedTheNoteSaysEnterCancels() {
        TGuessDlg guess;
        guess.show();
        QVERIFY(QTest::qWaitForWindowActive(&guess));
        Type("1");
        QCOMPARE(guess.OKBtn->accessibleDescription(), QStringLiteral("Your Guess:1XXX"));
        Press(Qt::Key_Tab);
        QCOMPARE(Focus(), guess.CancelBtn);
        Type("2");
        QCOMPARE(guess.CancelBtn->accessibleDescription(),
                 QStringLiteral("Your Guess:12XX Cancel has the focus: Enter cancels the guess."));
        Press(Qt::Key_Return);
        QVERIFY(!guess.isVisible());
        QVERIFY(!State.GuessEntered);

        State.ComputerGuess = ParseNumber("4108");
        TCompGuess answer;
        answer.show();
        QVERIFY(QTest::qWaitForWindowActive(&answer));
        answer.CancelBtn->setFocus();
        Type("2");
        QCOMPARE(answer.CancelBtn->accessibleDescription(),
                 QStringLiteral("Bulls:2 Cancel has the focus: Enter cancels the rating."));
        Press(Qt::Key_Return);
        QVERIFY(!answer.isVisible());
        QCOMPARE(State.AnswerBulls, std::int16_t(-1));
    }

    // The answer dialog comes back after OK with a count missing; the note
    // with OK, spoken as it opens again, says why.
    void answerDialogSaysWhyItCameBack_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("hits");
        QTest::addColumn<QString>("heard");
        QTest::newRow("only the Bulls") << "3" << -1 << "Bulls:3 alone is no answer: choose the Hits too.";
        QTest::newRow("only the Hits") << "" << 2 << "Hits:2 alone is no answer: choose the Bulls too.";
        QTest::newRow("neither") << "" << -1 << "No answer was chosen: choose the Bulls and the Hits.";
        QTest::newRow("both: nothing to say") << "12" << -1 << "";
    }
    void answerDialogSaysWhyItCameBack() {
        QFETCH(QString, typed);
        QFETCH(int, hits);
        QFETCH(QString, heard);
        State.ComputerGuess = ParseNumber("4108");
        TCompGuess dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        Type(typed.toLatin1().constData());
        if (hits >= 0) dialog.RadioGroup2->SetItemIndex(hits);
        QTest::keyClick(dialog.OKBtn, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(dialog.OKBtn->accessibleDescription(), heard);
        Type("1");
        QCOMPARE(dialog.OKBtn->accessibleDescription(), QStringLiteral("Bulls:1"));
    }

    // The arrow keys choose within a row, as a click does, also in a row
    // where nothing is chosen yet; the row's rule still refuses.
    void arrowsChooseWithinARow() {
        TGuessDlg guess;
        guess.show();
        QVERIFY(QTest::qWaitForWindowActive(&guess));
        ExpectTabs({guess.CancelBtn, guess.RadioGroup1->Item(0)});
        QCOMPARE(guess.RadioGroup1->ItemIndex(), -1);
        Press(Qt::Key_Right);
        QCOMPARE(Focus(), guess.RadioGroup1->Item(1));
        QCOMPARE(guess.windowTitle(), QStringLiteral("Your Guess:2XXX"));
        Press(Qt::Key_Left);
        Press(Qt::Key_Left); // round to the row's end
        QCOMPARE(guess.windowTitle(), QStringLiteral("Your Guess:9XXX"));
        Press(Qt::Key_Tab);
        QCOMPARE(Focus(), guess.RadioGroup2->Item(0));
        Press(Qt::Key_Left); // the 0, the row's last item
        QCOMPARE(guess.windowTitle(), QStringLiteral("Your Guess:90XX"));
        Press(Qt::Key_Left); // the 9 is the first row's: refused
        QCOMPARE(guess.windowTitle(), QStringLiteral("Your Guess:90XX"));
        QCOMPARE(guess.RadioGroup2->ItemIndex(), 9);

        State.ComputerGuess = ParseNumber("4108");
        TCompGuess answer;
        answer.show();
        QVERIFY(QTest::qWaitForWindowActive(&answer));
        ExpectTabs({answer.RadioGroup1->Item(0)});
        Press(Qt::Key_Down);
        QCOMPARE(answer.RadioGroup1->ItemIndex(), 1);
        QCOMPARE(answer.OKBtn->accessibleDescription(), QStringLiteral("Bulls:1"));
    }

    // A key that does nothing in a box says so.
    void refusedKeysAreSaid_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("heard");
        QTest::newRow("Esc in Statistics") << "statistics" << int(Qt::Key_Escape) << int(Qt::NoModifier)
                                           << "Esc does not close this box: OK closes it. Wins:0 Losses:0 Ties:0";
        QTest::newRow("Tab in About") << "about" << int(Qt::Key_Tab) << int(Qt::NoModifier)
                                      << "OK is the only control here.";
        QTest::newRow("Alt+H in Options") << "options" << int(Qt::Key_H) << int(Qt::AltModifier)
                                          << "The menu waits until this box is closed.";
        QTest::newRow("Alt+G in the guess dialog") << "guess" << int(Qt::Key_G) << int(Qt::AltModifier)
                                                   << "The menu waits until this box is closed.";
    }
    void refusedKeysAreSaid() {
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, heard);
        std::unique_ptr<Form> form;
        if (box == "statistics")
            form = std::make_unique<TStatBox>();
        else if (box == "about")
            form = std::make_unique<TAboutBox>();
        else if (box == "options")
            form = std::make_unique<TOpDialog>();
        else
            form = std::make_unique<TGuessDlg>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QWidget* focus = Focus();
        Press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCoreApplication::processEvents();
        QVERIFY(form->isVisible());
        QCOMPARE(Focus(), focus);
        QVERIFY2(form->accessibleDescription().startsWith(heard) || focus->accessibleDescription().startsWith(heard),
                 qPrintable(QStringLiteral("heard \"%1\" / \"%2\"")
                                .arg(form->accessibleDescription(), focus->accessibleDescription())));
        // The next key gives the box its own note back.
        Press(Qt::Key_X);
        QVERIFY(!form->accessibleDescription().contains(heard));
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
