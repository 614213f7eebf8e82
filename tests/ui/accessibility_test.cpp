// The windows as a screen reader meets them, through Qt's own accessibility
// interfaces: every control a reader stops at has a name, the pictures are
// pictures, the digit items belong to named groups, the help window is a
// window. Pressing a menu item returns at once and its command runs after;
// while any modal box or dialog is open the menu items are reported
// insensitive and nothing a reader, a program or the keyboard does to the
// main window runs a command.
#include "HelpEngine.h"
#include "ProgramState.h"
#include "QtPlatform.h"
#include "ReaderCatchUp.h"
#include "Robot.h"
#include "Startup.h"
#include "TestMain.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

namespace {

QString RoleName(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Window: return QStringLiteral("window");
    case QAccessible::Dialog: return QStringLiteral("dialog");
    case QAccessible::AlertMessage: return QStringLiteral("alert");
    case QAccessible::Graphic: return QStringLiteral("picture");
    case QAccessible::StaticText: return QStringLiteral("text");
    case QAccessible::EditableText: return QStringLiteral("text box");
    case QAccessible::PushButton: return QStringLiteral("button");
    case QAccessible::CheckBox: return QStringLiteral("check box");
    case QAccessible::RadioButton: return QStringLiteral("radio button");
    case QAccessible::Grouping: return QStringLiteral("group");
    case QAccessible::MenuItem: return QStringLiteral("menu item");
    default: return QStringLiteral("role %1").arg(int(role));
    }
}

// The roles a screen reader stops at and announces by name.
bool Announced(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Graphic:
    case QAccessible::StaticText:
    case QAccessible::EditableText:
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Grouping:
    case QAccessible::MenuItem: return true;
    default: return false;
    }
}

void Walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit) {
    if (!node) return;
    visit(node);
    for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), visit);
}

struct TreeFindings {
    QStringList nameless; // controls a reader would announce with no name
    QStringList frames;   // controls that tools would list as windows
    QStringList pictures; // the names of the visible pictures
};

// What a reader meets in a window: menu items count although their menu is
// closed, other controls only while shown. Qt's own button row of a message
// box is its container, not a control of ours.
TreeFindings Inspect(QAccessibleInterface* window) {
    TreeFindings found;
    Walk(window, [&found, window](QAccessibleInterface* node) {
        const QAccessible::Role role = node->role();
        const bool frame = role == QAccessible::Window || role == QAccessible::Dialog || role == QAccessible::Border;
        if (frame && node->object() != window->object()) found.frames << node->object()->metaObject()->className();
        if (!Announced(role) || qobject_cast<QDialogButtonBox*>(node->object())) return;
        if (role != QAccessible::MenuItem && node->state().invisible) return;
        const QString name = node->text(QAccessible::Name);
        if (name.trimmed().isEmpty())
            found.nameless << RoleName(role) + QStringLiteral(" (") + node->object()->objectName() +
                                  QLatin1Char(' ') + node->object()->metaObject()->className() + QLatin1Char(')');
        if (role == QAccessible::Graphic) found.pictures << name;
    });
    return found;
}

// A message box by its Esc button (its only one when it has no other), a
// dialog by reject().
void CloseBox(QWidget* box) {
    if (auto* message = qobject_cast<QMessageBox*>(box)) {
        QAbstractButton* button = message->escapeButton() ? message->escapeButton() : message->buttons().value(0);
        if (button) button->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(box)) {
        dialog->reject();
    }
}

// Shows a modal box through `open`, which returns once the box is closed;
// `inspect` runs while it is up (from its own event loop), then the box is
// closed.
void WhileShown(const std::function<void()>& open, const std::function<void(QWidget* box)>& inspect) {
    bool inspected = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || inspected) return;
        inspected = true;
        poll.stop();
        inspect(box);
        CloseBox(box);
    });
    poll.start();
    open();
    QVERIFY2(inspected, "the box never showed");
}

// What the program tells a reader while `act` runs of the history box (its
// caret's moves and its taking the focus) and of the focus going elsewhere,
// in their order.
QStringList TheHistoryTells(const std::function<void()>& act) {
    static QStringList told;
    static QObject* box = nullptr;
    told.clear();
    box = Form1->Memo1;
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (event->type() == QAccessible::Focus && event->object() != box) told << QStringLiteral("focus elsewhere");
        if (event->object() != box) return;
        if (event->type() == QAccessible::TextCaretMoved) told << QStringLiteral("caret");
        if (event->type() == QAccessible::Focus) told << QStringLiteral("focus");
    });
    QAccessible::setActive(true);
    act();
    QAccessible::installUpdateHandler(previous);
    return told;
}

// The menu items as an accessibility client finds them: under the menu bar,
// by their spoken names.
QAccessibleInterface* MenuItem(const QString& name) {
    QAccessibleInterface* found = nullptr;
    Walk(QAccessible::queryAccessibleInterface(Form1), [&](QAccessibleInterface* node) {
        if (!found && node->role() == QAccessible::MenuItem && node->text(QAccessible::Name) == name &&
            qobject_cast<QMenu*>(node->parent()->object()))
            found = node;
    });
    return found;
}

const QStringList kCommands = {"Start Game", "Statistics", "Options...", "Exit", "Help", "About Zemlok"};

void Press(QAccessibleInterface* item) {
    QVERIFY(item && item->actionInterface());
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Records every window that is shown, and answers what it is asked to.
class ShowWatcher final : public QObject {
public:
    ShowWatcher() { qApp->installEventFilter(this); }
    ~ShowWatcher() override { qApp->removeEventFilter(this); }
    QStringList shown;
    bool closeEach = false; // close every box and dialog once shown

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        auto* dialog = qobject_cast<QDialog*>(object);
        if (!dialog) return false;
        shown << dialog->windowTitle();
        if (closeEach)
            QTimer::singleShot(0, dialog, [dialog] { CloseBox(dialog); });
        return false;
    }
};

} // namespace

// A compositor without a seat (weston's headless one) activates no window:
// the keyboard focus and the keys reach only an active one.
#define SKIP_WHERE_NO_WINDOW_IS_ACTIVE(window)                                                          \
    do {                                                                                           \
        if (QGuiApplication::platformName() == QLatin1String("wayland") && !(window)->isActiveWindow()) \
            QSKIP("no window is active on a Wayland compositor without a seat");                   \
    } while (false)

class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QtPlatform> platform;

    static bool ItemSensitive(const QString& name) {
        QAccessibleInterface* item = MenuItem(name);
        return item && !item->state().disabled;
    }

private slots:
    void initTestCase() {
        platform = std::make_unique<QtPlatform>();
        CreateProgram(*platform);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        for (const QString& command : kCommands) QVERIFY2(MenuItem(command), qPrintable(command + " not found"));
    }

    void cleanupTestCase() { EndProgram(); }

    void init() {
        State.OpponentEnabled = true;
        State.GameInProgress = false;
        State.GameLoopRunning = false;
        State.QuitRequested = false;
        State.GuessEntered = false;
        Ui().GBut().SetVisible(false);
        Ui().GBut().SetEnabled(false);
        SetApplicationHelpFile(QStringLiteral("ZEMLOK.HLP"));
    }

    // --- Names and roles -------------------------------------------------

    void everyWindowNamesWhatAReaderAnnounces_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("pictures");
        const int dialog = QAccessible::Dialog;
        QTest::newRow("main window") << "Form1" << int(QAccessible::Window) << "Zemlok" << QStringList{"Bull's-eye"};
        QTest::newRow("Options") << "OpDialog" << dialog << "Options" << QStringList{};
        QTest::newRow("Statistics") << "StatBox" << dialog << "Statistics" << QStringList{};
        QTest::newRow("guess dialog") << "GuessDlg" << dialog << "Your Guess:XXXX" << QStringList{};
        QTest::newRow("answer dialog") << "CompGuess" << dialog << "Comp Guess:1234" << QStringList{};
        QTest::newRow("About") << "AboutBox" << dialog << "Zemlok Ver 2.71828"
                               << QStringList{"Bull's-eye and number tiles"};
        QTest::newRow("Confirm") << "Confirm" << int(QAccessible::AlertMessage) << "Confirm" << QStringList{"Question"};
        QTest::newRow("plain message") << "message" << int(QAccessible::AlertMessage) << "accessibility_test"
                                       << QStringList{};
        QTest::newRow("help window") << "help" << int(QAccessible::Window) << "Zemlok Help" << QStringList{};
    }

    void everyWindowNamesWhatAReaderAnnounces() {
        QFETCH(QString, window);
        QFETCH(int, role);
        QFETCH(QString, title);
        QFETCH(QStringList, pictures);
        State.ComputerGuess = ParseNumber("1234");
        auto check = [&](QWidget* shown) {
            QAccessibleInterface* root = QAccessible::queryAccessibleInterface(shown);
            QCOMPARE(RoleName(root->role()), RoleName(QAccessible::Role(role)));
            QCOMPARE(root->text(QAccessible::Name), title);
            const TreeFindings found = Inspect(root);
            QVERIFY2(found.nameless.isEmpty(), qPrintable("announced without a name: " + found.nameless.join(", ")));
            QVERIFY2(found.frames.isEmpty(), qPrintable("listed as windows inside it: " + found.frames.join(", ")));
            QCOMPARE(found.pictures, pictures);
        };
        const std::map<QString, Form*> forms = {{"OpDialog", OpDialog}, {"StatBox", StatBox}, {"GuessDlg", GuessDlg},
                                                {"CompGuess", CompGuess}, {"AboutBox", AboutBox}};
        if (window == QLatin1String("Form1")) {
            check(Form1);
        } else if (window == QLatin1String("help")) {
            QVERIFY(OpenHelpContents(ApplicationHelpFile()));
            check(HelpWindow());
            CloseHelp();
        } else if (window == QLatin1String("Confirm")) {
            WhileShown([] { ConfirmQuit(); }, check);
        } else if (window == QLatin1String("message")) {
            WhileShown([] { ShowPlainMessage(QStringLiteral("You Won!")); }, check);
        } else {
            Form* form = forms.at(window);
            WhileShown([form] { form->exec(); }, check);
        }
    }

    // Controls whose content says nothing on its own get a name, and a
    // description where the name does not say what they are for.
    void picturesAndTextBoxesAreNamedAndDescribed_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("main window's picture") << "Image1" << int(QAccessible::Graphic) << "Bull's-eye";
        QTest::newRow("history box") << "Memo1" << int(QAccessible::EditableText) << "Guess history";
        QTest::newRow("About picture") << "ProgramIcon" << int(QAccessible::Graphic) << "Bull's-eye and number tiles";
        QTest::newRow("About text") << "AboutMemo1" << int(QAccessible::EditableText) << "About Zemlok";
    }

    void picturesAndTextBoxesAreNamedAndDescribed() {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        const std::map<QString, QWidget*> controls = {{"Image1", Form1->Image1}, {"Memo1", Form1->Memo1},
                                                      {"ProgramIcon", AboutBox->ProgramIcon},
                                                      {"AboutMemo1", AboutBox->Memo1}};
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(controls.at(control));
        QCOMPARE(RoleName(node->role()), RoleName(QAccessible::Role(role)));
        QCOMPARE(node->text(QAccessible::Name), name);
        QVERIFY2(!node->text(QAccessible::Description).isEmpty(), "no description of what it shows");
    }

    // A reader says the group with the item: "First Number, 7, radio button".
    void digitItemsAreNamedInTheirNamedGroups_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("items");
        const QStringList firstRow{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
        const QStringList otherRows = firstRow + QStringList{"0"};
        const QStringList counts{"0", "1", "2", "3", "4"};
        QTest::newRow("first digit") << "First Number" << firstRow;
        QTest::newRow("second digit") << "Second Number" << otherRows;
        QTest::newRow("third digit") << "Third Number" << otherRows;
        QTest::newRow("fourth digit") << "Fourth Number" << otherRows;
        QTest::newRow("Bulls") << "Bulls" << counts;
        QTest::newRow("Hits") << "Hits" << counts;
    }

    void digitItemsAreNamedInTheirNamedGroups() {
        QFETCH(QString, group);
        QFETCH(QStringList, items);
        RadioGroup* row = nullptr;
        for (Form* form : std::initializer_list<Form*>{GuessDlg, CompGuess})
            for (RadioGroup* candidate : form->findChildren<RadioGroup*>())
                if (candidate->title() == group) row = candidate;
        QVERIFY(row);
        QCOMPARE(row->Count(), int(items.size()));
        for (int i = 0; i < row->Count(); ++i) {
            QAccessibleInterface* item = QAccessible::queryAccessibleInterface(row->Item(i));
            QCOMPARE(RoleName(item->role()), RoleName(QAccessible::RadioButton));
            QCOMPARE(item->text(QAccessible::Name), items.at(i));
            QAccessibleInterface* parent = item->parent();
            QCOMPARE(RoleName(parent->role()), RoleName(QAccessible::Grouping));
            QCOMPARE(parent->text(QAccessible::Name), group);
        }
    }

    // --- Pressing menu items --------------------------------------------

    void pressReturnsBeforeTheBoxItOpens_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("box");
        QTest::newRow("Statistics") << "Statistics" << "Statistics";
        QTest::newRow("Options") << "Options..." << "Options";
        QTest::newRow("Exit") << "Exit" << "Confirm";
        QTest::newRow("About") << "About Zemlok" << "Zemlok Ver 2.71828";
    }

    void pressReturnsBeforeTheBoxItOpens() {
        QFETCH(QString, item);
        QFETCH(QString, box);
        ShowWatcher watcher;
        watcher.closeEach = true;
        Press(MenuItem(item));
        QVERIFY2(watcher.shown.isEmpty() && !QApplication::activeModalWidget(),
                 "the press held its reply while the box was open");
        QTRY_COMPARE(watcher.shown, QStringList{box});
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(!State.QuitRequested);
    }

    // Both presses return before either command runs; the second command
    // then finds the first one's box open and does nothing.
    void aSecondPressFindsTheFirstBoxOpenAndDoesNothing() {
        ShowWatcher watcher;
        watcher.closeEach = true;
        Press(MenuItem(QStringLiteral("Statistics")));
        Press(MenuItem(QStringLiteral("About Zemlok")));
        QTRY_COMPARE(watcher.shown, QStringList{"Statistics"});
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTest::qWait(20);
        QCOMPARE(watcher.shown, QStringList{"Statistics"});
    }

    // The whole game still runs inside the Start Game handler, which now
    // runs from the event loop after the press has returned.
    void startGamePressReturnsAndTheGameRunsAfter() {
        State.OpponentEnabled = false;
        Robot robot({.aim = Robot::Aim::Win, .hand = Robot::Hand::Keys});
        Press(MenuItem(QStringLiteral("Start Game")));
        QVERIFY2(!State.GameLoopRunning && robot.waits == 0, "the press ran the game before returning");
        QTRY_VERIFY(!robot.boxes.isEmpty() && !State.GameLoopRunning);
        QVERIFY2(robot.boxes.last().startsWith(QStringLiteral("That's It! You Won in ")),
                 qPrintable(robot.boxes.join(" | ")));
        QVERIFY2(robot.faults.isEmpty(), qPrintable(robot.faults.join("; ")));
    }

    // --- Nothing runs under a modal box -----------------------------------

    void noCommandRunsWhileABoxIsOpen_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("message box") << "message";
        QTest::newRow("Exit confirmation") << "Confirm";
        QTest::newRow("help engine's message") << "help message";
        QTest::newRow("guess dialog") << "GuessDlg";
        QTest::newRow("answer dialog") << "CompGuess";
        QTest::newRow("Options") << "OpDialog";
        QTest::newRow("Statistics") << "StatBox";
        QTest::newRow("About") << "AboutBox";
    }

    void noCommandRunsWhileABoxIsOpen() {
        QFETCH(QString, box);
        State.OpponentEnabled = false;
        State.ComputerGuess = ParseNumber("1234");
        const std::map<QString, std::function<void()>> open = {
            {"message", [] { ShowPlainMessage(QStringLiteral("1234 Hits:2 Bulls:1")); }},
            {"Confirm", [] { ConfirmQuit(); }},
            {"help message", [] { OpenHelpContents(QStringLiteral("NOSUCH.HLP")); }},
            {"GuessDlg", [] { GuessDlg->exec(); }},
            {"CompGuess", [] { CompGuess->exec(); }},
            {"OpDialog", [] { OpDialog->exec(); }},
            {"StatBox", [] { StatBox->exec(); }},
            {"AboutBox", [] { AboutBox->exec(); }}};
        // The rating box of a guess stands while Enter Guess is still shown.
        Ui().GBut().SetVisible(true);
        Ui().GBut().SetEnabled(true);
        QStringList insensitive, shownUnder;
        bool guessEntered = false;
        WhileShown(open.at(box), [&](QWidget* shownBox) {
            for (const QString& command : kCommands)
                if (!ItemSensitive(command)) insensitive << command;
            ShowWatcher watcher;
            watcher.closeEach = true;
            for (const QString& command : kCommands) Press(MenuItem(command));
            for (QAction* item : Form1->File1->actions() + Form1->Help1->actions()) item->trigger();
            Form1->GBut->click();
            // The menu's keys, to the box that has the focus and to the main
            // window itself.
            for (QWidget* target : {shownBox, static_cast<QWidget*>(Form1)}) {
                QTest::keyClick(target, Qt::Key_G, Qt::AltModifier);
                QTest::keyClick(target, Qt::Key_S);
                QTest::keyClick(target, Qt::Key_H, Qt::AltModifier);
                QTest::keyClick(target, Qt::Key_A);
            }
            QTest::qWait(20);
            shownUnder = watcher.shown;
            guessEntered = State.GuessEntered;
            if (Form1->File1->isVisible() || Form1->Help1->isVisible()) shownUnder << "a menu";
        });
        QCOMPARE(insensitive, kCommands);
        QVERIFY2(shownUnder.isEmpty(), qPrintable("opened under the box: " + shownUnder.join(", ")));
        QVERIFY2(!State.GameLoopRunning && !State.QuitRequested, "a command ran under the box");
        QVERIFY2(!guessEntered, "Enter Guess ran under the box");
        for (const QString& command : kCommands)
            QVERIFY2(ItemSensitive(command), qPrintable(command + " stayed insensitive after the box closed"));
    }

    // --- What a reader reads ------------------------------------------------

    // The turn is heard with Enter Guess, which has the focus at each turn;
    // the label beside it is never spoken by a reader.
    void theTurnIsHeardWithEnterGuess() {
        Form1->Label1->setText(QStringLiteral("Turn Number:3"));
        Ui().GBut().SetVisible(true);
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(Form1->GBut);
        QCOMPARE(button->text(QAccessible::Description), QStringLiteral("Turn Number:3"));
        Ui().GBut().SetVisible(false);
        Form1->Label1->setText(QStringLiteral("Turn Number:4"));
        Ui().GBut().SetVisible(true);
        QCOMPARE(button->text(QAccessible::Description), QStringLiteral("Turn Number:4"));
    }

    // OK with a row still empty makes no guess, which nothing on the screen
    // says: Enter Guess, where the focus goes back, says it to a reader,
    // before the turn.
    void anIncompleteGuessIsHeardWithEnterGuess() {
        Form1->Label1->setText(QStringLiteral("Turn Number:2"));
        Ui().GBut().SetVisible(true);
        GuessDlg->setWindowTitle(QStringLiteral("Your Guess:12XX"));
        State.GuessEntered = true;
        State.GuessDigitIndex = OneBased<std::int16_t, 4>{{0, 1, -1, -1}};
        GuessDlg->OKBtnClick();
        QVERIFY(!State.GuessEntered);
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(Form1->GBut);
        QCOMPARE(button->text(QAccessible::Description),
                 QStringLiteral("Your Guess:12XX is not complete: no guess was made. Turn Number:2"));
        Ui().GBut().SetVisible(false);
    }

    // The history has a keyboard caret: reached with Tab it stands on the
    // newest line, and Up goes to the one before.
    void theHistoryIsReadLineByLine() {
        Ui().Memo1().SetVisible(true);
        Ui().Memo1().SetEnabled(true);
        Ui().Memo1().Clear();
        for (const Text& line : {Text(Msg::HistoryLine, {"1234", "1", "0"}), Text(Msg::HistoryLine, {"5678", "0", "2"}),
                                 Text(Msg::HistoryLine, {"9012", "2", "1"})})
            Ui().Memo1().AddLine(line);
        QVERIFY(Form1->Memo1->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Form1->Memo1->setFocus(Qt::TabFocusReason);
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(Form1->Memo1)->textInterface();
        QVERIFY(text);
        auto line = [text] {
            int start = 0, end = 0;
            return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed();
        };
        QCOMPARE(line(), QStringLiteral("9012 Hits:2 Bulls:1"));
        QTest::keyClick(Form1->Memo1, Qt::Key_Up);
        QCOMPARE(line(), QStringLiteral("5678 Hits:0 Bulls:2"));
        QTest::keyClick(Form1->Memo1, Qt::Key_Up);
        QCOMPARE(line(), QStringLiteral("1234 Hits:1 Bulls:0"));
        QVERIFY(Form1->Memo1->toPlainText().endsWith(QStringLiteral("9012 Hits:2 Bulls:1")));
        Ui().Memo1().Clear();
        Ui().Memo1().SetVisible(false);
    }

    // Qt's accessibility bridge comes up a moment after it starts, and a
    // window the window manager activated before that is never heard of:
    // it is told once the bridge is up, with its focused control, but only
    // when the bridge missed it and the window is active still.
    void anActivationTheBridgeMissedIsToldOnceItIsUp_data() {
        QTest::addColumn<bool>("upAtActivation");
        QTest::addColumn<bool>("leftBeforeUp");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("down, then up") << false << false << QStringList{"active", "focus"};
        QTest::newRow("up already") << true << false << QStringList{};
        QTest::newRow("left before it was up") << false << true << QStringList{};
    }
    void anActivationTheBridgeMissedIsToldOnceItIsUp() {
        QAccessible::setActive(true);
        if (!QAccessible::isActive()) QSKIP("no accessibility bridge here (the desktop tier has one)");
        QFETCH(bool, upAtActivation);
        QFETCH(bool, leftBeforeUp);
        QFETCH(QStringList, told);
        bool up = upAtActivation;
        QWidget window;
        window.setWindowTitle(QStringLiteral("a window"));
        window.resize(240, 80);
        auto* button = new QPushButton(QStringLiteral("a button"), &window);
        button->setFocus();
        new ActivationCatchUp(&window, [&up] { return up; });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget other;
        if (leftBeforeUp) {
            other.resize(200, 80);
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        static QStringList heard;
        static QObject *watchedWindow = nullptr, *watchedButton = nullptr;
        heard.clear();
        watchedWindow = &window;
        watchedButton = button;
        const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (event->type() == QAccessible::StateChanged && event->object() == watchedWindow &&
                static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active)
                heard << QStringLiteral("active");
            if (event->type() == QAccessible::Focus && event->object() == watchedButton) heard << QStringLiteral("focus");
        });
        up = true;
        QTest::qWait(150);
        QAccessible::installUpdateHandler(previous);
        QCOMPARE(heard, told);
    }

    // A reader told that the history's caret moved just before it is told
    // that the box has the focus takes the box for its focus without a
    // word. However the focus comes, the caret already stands on the newest
    // line: after lines came while the box was without the focus; after the
    // player read earlier lines, left with Tab and came back; and when the
    // box took the focus in a window that was not active (Enter Guess gone
    // while a message was up) and the window came back.
    void theHistoryTakesTheFocusWithItsCaretInPlace() {
        QAccessible::setActive(true);
        if (!QAccessible::isActive()) QSKIP("no accessibility bridge here (the desktop tier has one)");
        Ui().Memo1().SetVisible(true);
        Ui().Memo1().SetEnabled(true);
        Ui().Memo1().Clear();
        Ui().GBut().SetVisible(true);
        Ui().GBut().SetEnabled(true);
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Ui().GBut().SetFocus();
        auto line = [] {
            QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(Form1->Memo1)->textInterface();
            int start = 0, end = 0;
            return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed();
        };
        const QStringList focusAlone{QStringLiteral("focus")};
        for (const char* number : {"1234", "5678", "9012"}) Ui().Memo1().AddLine(Text(Msg::HistoryLine, {number, "1", "0"}));
        const QStringList tabbedIn = TheHistoryTells([] { QTest::keyClick(Form1->GBut, Qt::Key_Tab); });
        QCOMPARE(QApplication::focusWidget(), Form1->Memo1);
        QCOMPARE(tabbedIn, focusAlone);
        QCOMPARE(line(), QStringLiteral("9012 Hits:1 Bulls:0"));

        QTest::keyClick(Form1->Memo1, Qt::Key_Up);
        QTest::keyClick(Form1->Memo1, Qt::Key_Up);
        QCOMPARE(line(), QStringLiteral("1234 Hits:1 Bulls:0"));
        // The caret goes back to the newest line once the reader has heard
        // of the control that took the focus, and so it hears nothing of it.
        QCOMPARE(TheHistoryTells([] {
                     QTest::keyClick(Form1->Memo1, Qt::Key_Backtab);
                     QCoreApplication::processEvents();
                 }),
                 QStringList({QStringLiteral("focus elsewhere"), QStringLiteral("caret")}));
        QCOMPARE(QApplication::focusWidget(), Form1->GBut);
        QCOMPARE(TheHistoryTells([] { QTest::keyClick(Form1->GBut, Qt::Key_Tab); }), focusAlone);
        QCOMPARE(line(), QStringLiteral("9012 Hits:1 Bulls:0"));

        QTest::keyClick(Form1->Memo1, Qt::Key_Backtab);
        QCoreApplication::processEvents();
        QWidget message;
        message.setWindowTitle(QStringLiteral("a message"));
        message.resize(200, 80);
        message.show();
        message.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&message));
        Ui().Memo1().AddLine(Text(Msg::HistoryLine, {"3456", "0", "4"}));
        Ui().GBut().SetVisible(false);
        QCOMPARE(Form1->focusWidget(), Form1->Memo1);
        const QStringList told = TheHistoryTells([&message] {
            message.hide();
            Form1->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(Form1));
        });
        QCOMPARE(told, focusAlone);
        QCOMPARE(line(), QStringLiteral("3456 Hits:0 Bulls:4"));

        // A player reading an earlier line who goes to another window finds
        // the caret where it was on coming back.
        QTest::keyClick(Form1->Memo1, Qt::Key_Up);
        message.show();
        message.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&message));
        QCOMPARE(TheHistoryTells([&message] {
                     message.hide();
                     Form1->activateWindow();
                     QVERIFY(QTest::qWaitForWindowActive(Form1));
                 }),
                 focusAlone);
        QCOMPARE(line(), QStringLiteral("9012 Hits:1 Bulls:0"));
        Ui().Memo1().Clear();
        Ui().Memo1().SetVisible(false);
    }

    // The help topic is read-only text with lines as drawn; Tab selects a
    // link, Enter follows it, Esc closes the window.
    void theHelpTopicIsTextWithLinksAndEscCloses() {
        QVERIFY(OpenHelpContents(ApplicationHelpFile()));
        QWidget* window = HelpWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        SKIP_WHERE_NO_WINDOW_IS_ACTIVE(window);
        auto* topic = window->findChild<QTextBrowser*>();
        QCOMPARE(QApplication::focusWidget(), topic);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(topic);
        QCOMPARE(RoleName(node->role()), RoleName(QAccessible::EditableText));
        QVERIFY(node->state().readOnly);
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("Zemlok Help"));
        QAccessibleTextInterface* text = node->textInterface();
        QVERIFY(text);
        int start = 0, end = 0;
        QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end).trimmed(), QStringLiteral("Zemlok Help"));
        const QString next = text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end);
        QVERIFY2(next.startsWith(QStringLiteral("Zemlok is the number game")), qPrintable(next));
        QVERIFY2(end - start < 80, "a line is a drawn line, not the whole paragraph");
        QTest::keyClick(topic, Qt::Key_Tab);
        QCOMPARE(topic->textCursor().selectedText(), QStringLiteral("The rules of Bulls and Hits"));
        QTest::keyClick(topic, Qt::Key_Return);
        QCOMPARE(CurrentHelpTopic(), QStringLiteral("Rules"));
        QCOMPARE(node->text(QAccessible::Name), QStringLiteral("The Rules of Bulls and Hits"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!window->isVisible());
        CloseHelp();
    }

    // A screen reader holds each key press back until it has seen it, while
    // Alt+G or Alt+H opens its menu at once: the chord's own Alt press then
    // reaches the open menu late, and must not close it. A new Alt press does.
    void aLateAltPressOfTheChordLeavesTheMenuOpen_data() {
        QTest::addColumn<int>("letter");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Game") << int(Qt::Key_G) << QStringLiteral("File1");
        QTest::newRow("Help") << int(Qt::Key_H) << QStringLiteral("Help1");
    }

    void aLateAltPressOfTheChordLeavesTheMenuOpen() {
        QFETCH(int, letter);
        QFETCH(QString, menu);
        QMenu* opened = menu == QLatin1String("File1") ? Form1->File1 : Form1->Help1;
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        SKIP_WHERE_NO_WINDOW_IS_ACTIVE(Form1);
        QTest::keyClick(Form1, Qt::Key(letter), Qt::AltModifier);
        QTRY_VERIFY2(opened->isVisible(), "the Alt chord did not open its menu");
        QKeyEvent late(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QApplication::sendEvent(opened, &late);
        QKeyEvent lateRelease(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QApplication::sendEvent(opened, &lateRelease);
        QTest::qWait(50);
        QVERIFY2(opened->isVisible(), "the chord's own Alt press closed the menu: its next letter would do nothing");
        QTest::keyClick(opened, Qt::Key_Alt);
        QTRY_VERIFY2(!opened->isVisible(), "a new Alt press left the menu open");
    }

    // Without a box the same keys and presses do work, so the test above
    // would see them if the guard failed.
    void theMenuKeysAndPressesWorkWithoutABox() {
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        SKIP_WHERE_NO_WINDOW_IS_ACTIVE(Form1);
        QTest::keyClick(Form1, Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY2(Form1->File1->isVisible(), "Alt+G did not open the Game menu");
        ShowWatcher watcher;
        watcher.closeEach = true;
        QTest::keyClick(Form1->File1, Qt::Key_T);
        QTRY_COMPARE(watcher.shown, QStringList{"Statistics"});
        QTRY_VERIFY(!QApplication::activeModalWidget());
        for (const QString& command : kCommands) QVERIFY2(ItemSensitive(command), qPrintable(command));
    }
};

ZEMLOK_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
