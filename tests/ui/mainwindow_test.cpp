// The main window as the user meets it: its texts, its controls' places,
// its menu, the message boxes, the quit rule when the answer is No, the
// Options guard, and the help engine with the shipped help file. (Quitting
// for real is checked on the real program in program_test.)
#include "Commands.h"
#include "HelpEngine.h"
#include "ProgramState.h"
#include "QtPlatform.h"
#include "Startup.h"
#include "TestMain.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Art.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <memory>
#include <unistd.h>

namespace {

bool OnDesktop() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    QString escapeButton;
    Qt::WindowModality modality = Qt::NonModal;
    QRect frame;
    QPoint screenCentre;
};

// Records every modal box or dialog that opens and answers it: a message box
// by the button named in `answer` (by default its escape button), any other
// dialog by closing it.
class BoxWatcher final : public QObject {
public:
    BoxWatcher() { qApp->installEventFilter(this); }
    ~BoxWatcher() override { qApp->removeEventFilter(this); }

    std::vector<ShownBox> boxes;
    QStringList dialogs;
    QString answer;                       // button text, or empty for Esc
    std::function<void(QMessageBox*)> inspect;

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        if (auto* box = qobject_cast<QMessageBox*>(object)) {
            Record(box);
            if (inspect) inspect(box);
            const QString button = answer;
            QTimer::singleShot(0, box, [box, button] {
                if (button.isEmpty()) {
                    QTest::keyClick(box, Qt::Key_Escape);
                    return;
                }
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == button) b->click();
            });
        } else if (auto* dialog = qobject_cast<QDialog*>(object)) {
            dialogs << dialog->metaObject()->className();
            QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
        }
        return false;
    }

private:
    void Record(QMessageBox* box) {
        ShownBox shown;
        shown.title = box->windowTitle();
        shown.text = box->text();
        shown.icon = box->icon();
        for (QAbstractButton* b : box->buttons()) shown.buttons << b->text();
        if (box->defaultButton()) shown.defaultButton = box->defaultButton()->text();
        if (box->escapeButton()) shown.escapeButton = box->escapeButton()->text();
        shown.modality = box->windowModality();
        QTimer::singleShot(0, box, [this, box] {
            boxes.back().frame = box->frameGeometry();
            boxes.back().screenCentre = box->screen()->availableGeometry().center();
        });
        boxes.push_back(shown);
    }
};

// True while the program has not been asked to end: a fresh event loop runs
// until it is told to stop, instead of returning at once.
bool ProgramStillRunning() {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(7); });
    return loop.exec() == 7;
}

// A menu command as the player gives it: the item's command runs from the
// event loop after the trigger, and has run when this returns.
void Choose(QAction* item) {
    item->trigger();
    QCoreApplication::sendPostedEvents(Form1, QEvent::MetaCall);
}

QString ShippedHelpFile() { return FindHelpFile(QStringLiteral("ZEMLOK.HLP")); }

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QtPlatform> platform;

private slots:
    void initTestCase() {
        platform = std::make_unique<QtPlatform>();
        CreateProgram(*platform);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void cleanupTestCase() { EndProgram(); }

    void init() {
        State.GameInProgress = false;
        State.WaitingForPlayer = false;
        State.GameLoopRunning = false;
        State.QuitRequested = false;
        SetApplicationHelpFile(QStringLiteral("ZEMLOK.HLP"));
    }

    void windowShowsItsDesignTexts() {
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Zemlok"));
        QCOMPARE(Form1->Label1->text(), QStringLiteral("Label1"));
        QVERIFY2(!Form1->Label1->isEnabled(), "Label1 should be drawn greyed before the first game");
        QVERIFY(Form1->Label1->isVisible());
        QCOMPARE(Form1->Label2->text(), QStringLiteral("Thinking"));
        QCOMPARE(Form1->Label3->text(), QStringLiteral("Label3"));
        QCOMPARE(Form1->GBut->text(), QStringLiteral("Enter Guess"));
        for (QWidget* hidden : {static_cast<QWidget*>(Form1->Label2), static_cast<QWidget*>(Form1->Label3),
                                static_cast<QWidget*>(Form1->GBut), static_cast<QWidget*>(Form1->Memo1)}) {
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName() + " is shown before a game"));
            QVERIFY2(!hidden->isEnabled(), qPrintable(hidden->objectName() + " is enabled before a game"));
        }
        QVERIFY(Form1->Memo1->toPlainText().isEmpty());
        QVERIFY(Form1->Memo1->isReadOnly());
        QCOMPARE(Form1->Memo1->frameShape(), QFrame::NoFrame);
        QCOMPARE(Form1->Memo1->viewport()->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(Form1->Memo1->toolTip(), QString());
        QCOMPARE(Form1->Image1->pixmap().deviceIndependentSize().toSize(), QSize(56, 56));
        QCOMPARE(Form1->font().pixelSize(), 13);
        QVERIFY2(!Form1->windowIcon().isNull(), "the window has no icon");
        // The sizes the program carries as pixels are the icon's picture.
        for (int size : {16, 32, 48, 64}) {
            const QImage shown = Form1->windowIcon()
                                     .pixmap(QSize(size, size), 1.0)
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(shown, DrawPicture(IconPicture(), QSize(size, size)));
        }
    }

    void windowIsFixedAt416By39WithA217By370ClientArea() {
        QCOMPARE(Form1->centralWidget()->size(), QSize(217, 370));
        QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
        QCOMPARE(Form1->height(), 370 + Form1->menuBar()->height());
        // On Wayland the compositor places every window; the program cannot.
        if (QGuiApplication::platformName() == QLatin1String("wayland")) return;
        // The outer window, title bar and frame included, stands there (on a
        // desktop once the window manager has framed it).
        QTRY_COMPARE_WITH_TIMEOUT(Form1->frameGeometry().topLeft(), QPoint(416, 39), 5000);
    }

    // The menu bar's button for menus that do not fit gets its picture when
    // it is first drawn, and it is the desktop style's own.
    void theMenuBarsOverflowPictureIsTheStylesOwn() {
        const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
        QVERIFY2(style, "the program's style stands on the desktop's");
        const QIcon icon = style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, Form1->MainMenu1);
        const QImage drawn = icon.pixmap(QSize(16, 16), 1.0).toImage();
        std::unique_ptr<QStyle> desktops(QStyleFactory::create(style->baseStyle()->name()));
        const QImage own = desktops->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(QSize(16, 16), 1.0).toImage();
        QVERIFY(!own.isNull());
        QCOMPARE(drawn, own);
    }

    void historyBoxComesFirstInTabOrderThenEnterGuess() {
        QWidget* next = Form1->Memo1->nextInFocusChain();
        while (next && Form1->Memo1->isAncestorOf(next)) next = next->nextInFocusChain();
        QCOMPARE(next, static_cast<QWidget*>(Form1->GBut));
    }

    // A game ends while a box still stands over the main window: the history
    // is disabled and hidden then, and the window gets the focus back only
    // once the box has gone. The focus must not come back to the hidden box.
    void focusComesBackToAVisibleControlWhenTheHistoryWasHiddenBehindABox_data() {
        QTest::addColumn<bool>("withEnterGuess");
        QTest::newRow("between matches") << false;
        QTest::newRow("a turn ended") << true;
    }
    void focusComesBackToAVisibleControlWhenTheHistoryWasHiddenBehindABox() {
        QFETCH(bool, withEnterGuess);
        if (QGuiApplication::platformName() == QLatin1String("wayland"))
            QSKIP("weston's headless backend has no seat: no window holds the keyboard focus there");
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Form1->Memo1->setEnabled(true);
        Form1->Memo1->show();
        Form1->Memo1->setFocus();
        QCOMPARE(QApplication::focusWidget(), Form1->Memo1);
        QWidget box;
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        Form1->Memo1->setEnabled(false);
        Form1->Memo1->hide();
        if (withEnterGuess) {
            Form1->GBut->show();
            Form1->GBut->setEnabled(true);
        }
        box.hide();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QWidget* expected = withEnterGuess ? static_cast<QWidget*>(Form1->GBut) : Form1->Image1;
        QCOMPARE(QApplication::focusWidget(), expected);
        Form1->GBut->hide();
        Form1->GBut->setEnabled(false);
        QCOMPARE(QApplication::focusWidget(), Form1->Image1);
        // During the player's turn the picture is no stop: Tab goes between
        // Enter Guess and the history.
        Form1->Memo1->setEnabled(true);
        Form1->Memo1->show();
        Form1->GBut->show();
        Form1->GBut->setEnabled(true);
        Form1->GBut->setFocus();
        QTest::keyClick(Form1->GBut, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form1->Memo1);
        QTest::keyClick(Form1->Memo1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Form1->GBut);
        for (QWidget* control : {static_cast<QWidget*>(Form1->GBut), static_cast<QWidget*>(Form1->Memo1)}) {
            control->hide();
            control->setEnabled(false);
        }
    }

    // The main window's menu waits while a box is open; an Alt+letter in the
    // box says so to a screen reader, and the box stays.
    void menuKeyInAMessageBoxIsSaid() {
        QString heard;
        bool open = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_H, Qt::AltModifier);
            heard = box->accessibleDescription();
            open = box->isVisible();
            box->buttons().front()->click();
        });
        ShowPlainMessage(QStringLiteral("You Won!"));
        QVERIFY(open);
        QCOMPARE(heard, QStringLiteral("The menu waits until this box is closed."));
    }

    void menuHasItsCaptionsInOrder_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("Game") << "File1" << "&Game"
                              << QStringList{"&Start Game", "-", "S&tatistics", "&Options...", "-", "E&xit"};
        QTest::newRow("Help") << "Help1" << "&Help" << QStringList{"&Help", "-", "&About Zemlok"};
    }

    void menuHasItsCaptionsInOrder() {
        QFETCH(QString, menu);
        QFETCH(QString, title);
        QFETCH(QStringList, items);
        auto* submenu = Form1->findChild<QMenu*>(menu);
        QVERIFY(submenu);
        QCOMPARE(submenu->title(), title);
        QStringList seen;
        for (QAction* action : submenu->actions()) {
            seen << (action->isSeparator() ? QStringLiteral("-") : action->text());
            QVERIFY2(action->isEnabled(), qPrintable(action->text() + " is disabled"));
            QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->text() + " has a shortcut key"));
            QVERIFY(!action->isCheckable());
        }
        QCOMPARE(seen, items);
        QCOMPARE(Form1->menuBar()->actions().size(), 2);
    }

    void plainMessageBoxHasNoIconOneOkAndTheProgramName() {
        BoxWatcher watcher;
        watcher.answer = QStringLiteral("&OK");
        ShowPlainMessage(QStringLiteral("You Won!"));
        QCOMPARE(watcher.boxes.size(), std::size_t(1));
        const ShownBox& box = watcher.boxes.front();
        QCOMPARE(box.title, QStringLiteral("mainwindow_test"));
        QCOMPARE(box.text, QStringLiteral("You Won!"));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QStringList{"&OK"});
        QCOMPARE(box.modality, Qt::ApplicationModal);
        // Offscreen the frame is known at once; on a desktop the window
        // manager's frame is read back from the X server by window_manager_test.
        if (!OnDesktop()) {
            QVERIFY2((box.frame.center() - box.screenCentre).manhattanLength() <= 2,
                     qPrintable(QStringLiteral("the box is not centred on the screen: centre %1,%2, screen %3,%4")
                                    .arg(box.frame.center().x()).arg(box.frame.center().y())
                                    .arg(box.screenCentre.x()).arg(box.screenCentre.y())));
        }
    }

    void gameMessageGoesThroughThePlainBox() {
        BoxWatcher watcher;
        watcher.answer = QStringLiteral("&OK");
        Ui().ShowMessage(Text(Msg::HistoryLine, {"1234", "2", "1"}));
        QCOMPARE(watcher.boxes.size(), std::size_t(1));
        QCOMPARE(watcher.boxes.front().text, QStringLiteral("1234 Hits:2 Bulls:1"));
    }

    void exitConfirmationAsksReallyQuit() {
        BoxWatcher watcher;
        watcher.answer = QStringLiteral("&No");
        QVERIFY(!ConfirmQuit());
        QCOMPARE(watcher.boxes.size(), std::size_t(1));
        const ShownBox& box = watcher.boxes.front();
        QCOMPARE(box.title, QStringLiteral("Confirm"));
        QCOMPARE(box.text, QStringLiteral("Really Quit?"));
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.buttons, (QStringList{"&Yes", "&No"}));
        QCOMPARE(box.defaultButton, QStringLiteral("&Yes"));
        QCOMPARE(box.escapeButton, QStringLiteral("&No"));
        QCOMPARE(box.modality, Qt::ApplicationModal);
        if (!OnDesktop()) QVERIFY((box.frame.center() - box.screenCentre).manhattanLength() <= 2);
    }

    void exitConfirmationKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("quits");
        QTest::newRow("Enter is Yes") << int(Qt::Key_Return) << true;
        QTest::newRow("Esc is No") << int(Qt::Key_Escape) << false;
        QTest::newRow("Y is Yes") << int(Qt::Key_Y) << true;
        QTest::newRow("N is No") << int(Qt::Key_N) << false;
    }

    void exitConfirmationKeys() {
        QFETCH(int, key);
        QFETCH(bool, quits);
        BoxWatcher watcher;
        watcher.answer = QStringLiteral("(none)");
        watcher.inspect = [key](QMessageBox* box) {
            QTimer::singleShot(0, box, [box, key] {
                // Letters go to the box itself: the focused button passes them on.
                const bool letter = key == Qt::Key_Y || key == Qt::Key_N;
                QWidget* target = !letter && box->focusWidget() ? box->focusWidget() : box;
                QTest::keyClick(target, Qt::Key(key));
            });
        };
        QCOMPARE(ConfirmQuit(), quits);
    }

    // Exit answered No must leave everything as it was: the game goes on,
    // the program keeps running.
    void exitAnsweredNoChangesNothing_data() {
        QTest::addColumn<bool>("waiting");
        QTest::newRow("no game") << false;
        QTest::newRow("a game waits for the player") << true;
    }

    void exitAnsweredNoChangesNothing() {
        QFETCH(bool, waiting);
        State.GameInProgress = waiting;
        State.WaitingForPlayer = waiting;
        State.GameLoopRunning = waiting;
        BoxWatcher watcher;
        watcher.answer = QStringLiteral("&No");
        Choose(Form1->Exit1);
        QCOMPARE(watcher.boxes.size(), std::size_t(1));
        QVERIFY2(!State.QuitRequested, "Exit answered No still asked the game to quit");
        QCOMPARE(State.WaitingForPlayer, waiting);
        QVERIFY2(ProgramStillRunning(), "Exit answered No ended the program");
        QVERIFY(Form1->isVisible());
    }

    void exitAnsweredYesDuringAWaitOnlyTellsTheGame() {
        State.GameInProgress = true;
        State.WaitingForPlayer = true;
        State.GameLoopRunning = true;
        BoxWatcher watcher;
        watcher.answer = QStringLiteral("&Yes");
        Choose(Form1->Exit1);
        QVERIFY2(State.QuitRequested, "the waiting game was not told to quit");
        QVERIFY2(ProgramStillRunning(), "the program ended under the waiting game's feet");
        State.QuitRequested = false;
    }

    void optionsDuringAGameDoesNothingAndSaysNothing() {
        State.GameInProgress = true;
        BoxWatcher watcher;
        Choose(Form1->Options1);
        QVERIFY2(watcher.dialogs.isEmpty() && watcher.boxes.empty(), "Options opened something during a game");
        State.GameInProgress = false;
        Choose(Form1->Options1);
        QCOMPARE(watcher.dialogs, QStringList{"TOpDialog"});
    }

    void statisticsAndAboutOpenTheirBoxes() {
        BoxWatcher watcher;
        Choose(Form1->Statistics1);
        Choose(Form1->AboutZemlok1);
        QCOMPARE(watcher.dialogs, (QStringList{"TStatBox", "TAboutBox"}));
    }

    void enterGuessMarksTheGuessEnteredBeforeTheDialogOpens() {
        State.GuessEntered = false;
        bool enteredWhenShown = false;
        BoxWatcher watcher;
        watcher.inspect = nullptr;
        struct Peek final : QObject {
            bool* seen;
            explicit Peek(bool* s) : seen(s) {}
            bool eventFilter(QObject* o, QEvent* e) override {
                if (e->type() == QEvent::Show && o == GuessDlg) *seen = State.GuessEntered;
                return false;
            }
        } peek(&enteredWhenShown);
        GuessDlg->installEventFilter(&peek);
        Form1->GButClick();
        GuessDlg->removeEventFilter(&peek);
        QCOMPARE(watcher.dialogs, QStringList{"TGuessDlg"});
        QVERIFY2(enteredWhenShown, "GuessEntered was not set when the guess dialog opened");
    }

    void enterOrSpaceOnTheFocusedButtonOpensTheGuessDialog_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void enterOrSpaceOnTheFocusedButtonOpensTheGuessDialog() {
        QFETCH(int, key);
        Ui().GBut().SetVisible(true);
        Ui().GBut().SetEnabled(true);
        Ui().GBut().SetFocus();
        BoxWatcher watcher;
        QTest::keyClick(Form1->GBut, Qt::Key(key));
        Ui().GBut().SetVisible(false);
        Ui().GBut().SetEnabled(false);
        QCOMPARE(watcher.dialogs, QStringList{"TGuessDlg"});
    }

    // --- The Qt side of the game's controls --------------------------------

    void labelSizesItselfToItsCaption() {
        Ui().Label1().SetCaption(Text(Msg::TurnNumber, {"12"}));
        QCOMPARE(Form1->Label1->text(), QStringLiteral("Turn Number:12"));
        QCOMPARE(Form1->Label1->pos(), QPoint(21, 23));
        QCOMPARE(Form1->Label1->size(), Form1->Label1->sizeHint());
        QVERIFY(Form1->Label1->width() > Form1->fontMetrics().horizontalAdvance(QStringLiteral("Turn Number:1")));
    }

    void historyBoxCountsAndClearsLines() {
        MemoControl& memo = Ui().Memo1();
        memo.Clear();
        QCOMPARE(memo.LineCount(), 0);
        memo.AddLine(Text(Msg::HistoryLine, {"1234", "0", "1"}));
        memo.AddLine(Text(Msg::HistoryLine, {"5678", "2", "0"}));
        QCOMPARE(memo.LineCount(), 2);
        QCOMPARE(Form1->Memo1->toPlainText(), QStringLiteral("1234 Hits:0 Bulls:1\n5678 Hits:2 Bulls:0"));
        memo.SetScrollBars(ScrollStyle::ssVertical);
        QCOMPARE(Form1->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        memo.SetScrollBars(ScrollStyle::ssNone);
        QCOMPARE(Form1->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(Form1->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        memo.Clear();
        QCOMPARE(memo.LineCount(), 0);
    }

    void processMessagesRunsPendingHandlersAndWaitMessageBlocksUntilOne() {
        bool ran = false;
        QTimer::singleShot(0, qApp, [&ran] { ran = true; });
        Ui().ProcessMessages();
        QVERIFY2(ran, "a pending handler did not run");

        bool fired = false;
        QElapsedTimer clock;
        clock.start();
        QTimer::singleShot(200, qApp, [&fired] { fired = true; });
        while (!fired) Ui().WaitMessage();
        QVERIFY(clock.elapsed() >= 150);
    }

    // --- Help -------------------------------------------------------------

    void helpOpensTheIndexTopicWithLinksAndBack() {
        QVERIFY2(!ShippedHelpFile().isEmpty(), "ZEMLOK.HLP is not next to the test program");
        BoxWatcher watcher;
        Choose(Form1->Contents1);
        QVERIFY2(watcher.boxes.empty(), "the help engine complained about the shipped file");
        QVERIFY(HelpWindow() && HelpWindow()->isVisible());
        QCOMPARE(CurrentHelpTopic(), QStringLiteral("Index"));
        auto* browser = HelpWindow()->findChild<QTextBrowser*>();
        QVERIFY(browser->toPlainText().contains(QStringLiteral("The rules of Bulls and Hits")));

        emit browser->anchorClicked(QUrl(QStringLiteral("topic:Rules")));
        QCOMPARE(CurrentHelpTopic(), QStringLiteral("Rules"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Bull")));
        QPushButton* back = nullptr;
        for (QPushButton* b : HelpWindow()->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("&Back")) back = b;
        QVERIFY(back && back->isEnabled());
        back->click();
        QCOMPARE(CurrentHelpTopic(), QStringLiteral("Index"));
        QVERIFY(!back->isEnabled());
        CloseHelp();
    }

    void shippedHelpFileLinksOnlyToItsOwnTopicsAndIndexListsThemAll() {
        QFile file(ShippedHelpFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::optional<HelpDocument> help = ParseHelpText(QString::fromUtf8(file.readAll()));
        QVERIFY(help);
        QCOMPARE(help->contents, QStringLiteral("Index"));
        const QStringList wanted{"Index", "Rules", "SoloGame", "Match", "Strengths", "Rating", "Options", "Statistics"};
        for (const QString& context : wanted) QVERIFY2(help->Find(context), qPrintable(context + " topic missing"));
        static const QRegularExpression link(QStringLiteral("href=\"topic:([^\"]+)\""));
        for (const HelpTopic& topic : help->topics) {
            QVERIFY2(topic.html.size() > 200, qPrintable(topic.context + " says almost nothing"));
            for (auto it = link.globalMatch(topic.html); it.hasNext();) {
                const QString target = it.next().captured(1);
                QVERIFY2(help->Find(target), qPrintable(topic.context + " links to a missing topic " + target));
            }
        }
        const QString& index = help->Find(QStringLiteral("Index"))->html;
        for (const HelpTopic& topic : help->topics)
            if (topic.context != QLatin1String("Index"))
                QVERIFY2(index.contains("topic:" + topic.context), qPrintable("Index does not list " + topic.context));
    }

    void missingHelpFileIsReportedAndNoJumpIsRequested() {
        SetApplicationHelpFile(QStringLiteral("NOSUCH.HLP"));
        BoxWatcher watcher;
        watcher.answer = QStringLiteral("&OK");
        Choose(Form1->Contents1);
        QCOMPARE(watcher.boxes.size(), std::size_t(1)); // no second complaint about a jump
        QVERIFY(watcher.boxes.front().text.contains(QStringLiteral("NOSUCH.HLP")));
        QVERIFY(!HelpWindow() || !HelpWindow()->isVisible());
    }

    void helpFileIsNeverTakenFromTheCurrentDirectory() {
        QTemporaryDir dir;
        QFile planted(dir.filePath(QStringLiteral("PLANTED.HLP")));
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.write("@topic Index\nPlanted.\n");
        planted.close();
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        const QString found = FindHelpFile(QStringLiteral("PLANTED.HLP"));
        QDir::setCurrent(previous);
        QCOMPARE(found, QString());
        QVERIFY(HelpSearchDirs().contains(QCoreApplication::applicationDirPath()));
    }

    void helpMacros_data() {
        QTest::addColumn<QString>("macro");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("topic");
        QTest::newRow("JumpID to a topic") << R"(JumpID("", "Statistics"))" << true << "Statistics";
        QTest::newRow("context strings ignore case") << R"(JumpID("", "rules"))" << true << "Rules";
        QTest::newRow("unknown topic") << R"(JumpID("", "Nowhere"))" << false << "Index";
        QTest::newRow("unknown macro") << R"(CloseWindow("main"))" << false << "Index";
    }

    void helpMacros() {
        QFETCH(QString, macro);
        QFETCH(bool, accepted);
        QFETCH(QString, topic);
        BoxWatcher watcher;
        watcher.answer = QStringLiteral("&OK");
        QVERIFY(OpenHelpContents(QStringLiteral("ZEMLOK.HLP")));
        QCOMPARE(RunHelpMacro(macro), accepted);
        QCOMPARE(CurrentHelpTopic(), topic);
        QCOMPARE(watcher.boxes.size(), std::size_t(accepted ? 0 : 1));
        CloseHelp();
    }

    void helpTextMarkup_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("html");
        QTest::newRow("paragraphs") << "one\ntwo\n\nthree" << "<p>one two</p><p>three</p>";
        QTest::newRow("list") << "- a\n- b\nafter" << "<ul><li>a</li><li>b</li></ul><p>after</p>";
        QTest::newRow("wrapped list item") << "- a long\n  item\n- b" << "<ul><li>a long item</li><li>b</li></ul>";
        QTest::newRow("bold and link") << "**Bulls** see [[Rules|the rules]]"
                                       << "<p><b>Bulls</b> see <a href=\"topic:Rules\">the rules</a></p>";
        QTest::newRow("text is escaped") << "a < b & c" << "<p>a &lt; b &amp; c</p>";
        QTest::newRow("subheading") << "== Keys\ntext" << "<h3>Keys</h3><p>text</p>";
    }

    void helpTextMarkup() {
        QFETCH(QString, body);
        QFETCH(QString, html);
        const auto help = ParseHelpText("@topic T\n= Title\n" + body + "\n");
        QVERIFY(help);
        QCOMPARE(help->topics.front().heading, QStringLiteral("Title"));
        QCOMPARE(help->topics.front().html, html);
    }

    void helpTextWithoutTopicsIsRejected() { QVERIFY(!ParseHelpText(QStringLiteral("; nothing\nplain text\n"))); }
};

ZEMLOK_TEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
