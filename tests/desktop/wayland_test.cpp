// The program on a Wayland compositor (tests/desktop/waylandsession.sh):
// every box and dialog is a child of the main window for the compositor
// (its xdg_toplevel's parent, as the program says it on the wire) and blocks
// the main window's input while it is open; every window asks for the fixed
// size it has; and a Wayland display that cannot be reached ends the program
// with its one line and code 1. Where the compositor places the windows is
// its own business on Wayland, so no position is checked here.
#include "HelpEngine.h"
#include "NumberRecord.h"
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

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <map>
#include <memory>

Q_DECLARE_METATYPE(std::function<void()>)

namespace {

QString DriverPath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/zemlok_driver"); }

bool OnWayland() { return QGuiApplication::platformName() == QLatin1String("wayland"); }

// What the main window let through while a dialog was open.
struct Probe {
    bool ran = false;
    QString shown;                 // the open window's title
    bool exposed = false;          // the compositor has shown it
    bool childOfMainWindow = false; // its transient parent is the main window
    bool modalWindow = false;      // the application's modal window
    bool menuOpened = false;       // by a click on the main window's menu
    int width = 0;                 // the window's client width
};

// The least width at which Qt's own title bar on Wayland shows a title
// whole. It centres the title as measured in the default font, draws it 14
// pixels high and cuts it before the minimize button; measured from weston's
// screenshots (weston 10, Qt 6.4, 2027-01-03): "Confirm" whole in a window
// 199 pixels wide, cut to "Confirr" at 187.
int WholeTitleWidth(const QString& title) {
    QFont drawn;
    drawn.setPixelSize(14);
    return 2 * QFontMetrics(drawn).horizontalAdvance(title) - QFontMetrics(QFont()).horizontalAdvance(title) + 140;
}

// Clicks the main window's "Game" menu title, the click arriving at the
// window as the compositor's pointer events do; says whether the menu
// opened (and closes it). (Keys cannot be tried here: weston's headless
// backend has no seat, so no window ever holds the keyboard focus.)
bool MenuOpensByAClick() {
    QMenuBar* bar = Form1->menuBar();
    const QPoint title = bar->mapTo(Form1, bar->actionGeometry(bar->actions().front()).center());
    QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, Qt::NoModifier, title);
    QCoreApplication::processEvents();
    QWidget* popup = QApplication::activePopupWidget();
    if (popup) popup->close();
    return popup != nullptr;
}

// Runs `open` (which shows a window modally and returns once it is closed);
// while the window is open, probes it and the main window, then closes it.
Probe WhileOpen(const std::function<void()>& open) {
    Probe probe;
    // The window is modal once its own event loop runs; its showing may
    // process events before that.
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, qApp, [&probe, &watch] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        watch.stop();
        probe.ran = true;
        probe.shown = modal->windowTitle();
        probe.width = modal->width();
        probe.exposed = QTest::qWaitForWindowExposed(modal);
        probe.childOfMainWindow = modal->windowHandle() && modal->windowHandle()->transientParent() == Form1->windowHandle();
        probe.modalWindow = QGuiApplication::modalWindow() == modal->windowHandle() && modal->windowModality() != Qt::NonModal;
        probe.menuOpened = MenuOpensByAClick();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) box->buttons().back()->click();
        else if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    });
    watch.start();
    open();
    return probe;
}

// Every top-level window hidden while it watches, and whether its QWindow
// had an UpdateRequest since the window was last painted: the sign that the
// hide waited until no frame of the window was outstanding. (The
// application's filter sees the request before the wait takes it; Qt asks
// for one of its own at each showing, which the window answers with a
// painting.)
class HideWatch final : public QObject {
public:
    HideWatch() { qApp->installEventFilter(this); }
    ~HideWatch() override { qApp->removeEventFilter(this); }
    QStringList settled, unsettled;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest && watched->isWindowType())
            requested_.insert(static_cast<QWindow*>(watched));
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            requested_.remove(static_cast<QWidget*>(watched)->window()->windowHandle());
        if (event->type() == QEvent::Hide && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (!widget->isWindow() || !widget->windowHandle()) return false;
            const QString name = QStringLiteral("%1 \"%2\"").arg(widget->metaObject()->className(),
                                                                  widget->objectName() + widget->windowTitle());
            (requested_.remove(widget->windowHandle()) ? settled : unsettled) << name;
        }
        return false;
    }

private:
    QSet<QWindow*> requested_;
};

// Clicks a title of the main window's menu bar and closes the menu it opens.
bool MenuOpensByAClickOn(int title) {
    QMenuBar* bar = Form1->menuBar();
    const QPoint at = bar->mapTo(Form1, bar->actionGeometry(bar->actions().at(title)).center());
    QTest::mouseClick(Form1->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    QWidget* popup = QApplication::activePopupWidget();
    if (popup) popup->close();
    return popup != nullptr;
}

// Opens a text box's context menu as the menu key does, and closes it.
bool ContextMenuOpensOn(QWidget* box) {
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(8, 8), box->mapToGlobal(QPoint(8, 8)));
    QCoreApplication::sendEvent(box, &event);
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) return false;
    const bool exposed = QTest::qWaitForWindowExposed(popup);
    popup->close();
    return exposed;
}

void Choose(QAction* item) {
    item->trigger();
    QCoreApplication::sendPostedEvents(Form1, QEvent::MetaCall);
}

// The windows the program makes on the wire, from its WAYLAND_DEBUG lines.
struct Toplevel {
    QString title;
    QString parent; // the parent's title, "nil" for none, empty when never set
    QSize minSize, maxSize;
};

QList<Toplevel> ReadToplevels(const QString& wire) {
    static const QRegularExpression made(QStringLiteral(R"(-> xdg_surface@\d+\.get_toplevel\(new id xdg_toplevel@(\d+)\))"));
    static const QRegularExpression request(QStringLiteral(R"(-> xdg_toplevel@(\d+)\.(\w+)\((.*)\)$)"));
    QList<Toplevel> made_;
    std::map<QString, qsizetype> live; // object id -> index in made_
    for (const QString& line : wire.split('\n')) {
        if (const auto m = made.match(line); m.hasMatch()) {
            live[m.captured(1)] = made_.size();
            made_.append(Toplevel{});
            continue;
        }
        const auto r = request.match(line);
        if (!r.hasMatch() || !live.count(r.captured(1))) continue;
        Toplevel& window = made_[live[r.captured(1)]];
        const QString name = r.captured(2), args = r.captured(3);
        const QStringList numbers = args.split(QStringLiteral(", "));
        if (name == QLatin1String("set_title")) {
            window.title = args.mid(1, args.size() - 2);
        } else if (name == QLatin1String("set_parent")) {
            const QString id = args.section('@', 1);
            window.parent = live.count(id) ? made_[live[id]].title : QStringLiteral("nil");
        } else if (name == QLatin1String("set_min_size") && numbers.size() == 2) {
            window.minSize = QSize(numbers[0].toInt(), numbers[1].toInt());
        } else if (name == QLatin1String("set_max_size") && numbers.size() == 2) {
            window.maxSize = QSize(numbers[0].toInt(), numbers[1].toInt());
        } else if (name == QLatin1String("destroy")) {
            live.erase(r.captured(1));
        }
    }
    return made_;
}

} // namespace

class WaylandTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QtPlatform> platform;

private slots:
    void initTestCase() {
        if (!OnWayland()) QSKIP("needs a Wayland compositor (tests/desktop/waylandsession.sh)");
        platform = std::make_unique<QtPlatform>();
        CreateProgram(*platform);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void cleanupTestCase() {
        if (!platform) return;
        EndProgram();
        platform.reset();
    }

    // Each way the program opens a box or dialog, as its commands do.
    void dialogIsModalForTheMainWindow_data() {
        QTest::addColumn<std::function<void()>>("open");
        QTest::addColumn<QString>("title");
        using Open = std::function<void()>;
        QTest::newRow("Options") << Open([] { Choose(Form1->Options1); }) << "Options";
        QTest::newRow("Statistics") << Open([] { Choose(Form1->Statistics1); }) << "Statistics";
        QTest::newRow("About") << Open([] { Choose(Form1->AboutZemlok1); }) << AboutBox->windowTitle();
        QTest::newRow("guess dialog") << Open([] { GuessDlg->ShowModal(); }) << "Your Guess:XXXX";
        QTest::newRow("answer dialog") << Open([] {
            State.ComputerGuess = ParseNumber("5079");
            CompGuess->ShowModal();
        }) << "Comp Guess:5079";
        QTest::newRow("message box") << Open([] { Ui().ShowMessage(Text(Msg::YouWon)); })
                                      << QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QTest::newRow("Really Quit?") << Open([] { QVERIFY(!ConfirmQuit()); }) << "Confirm";
    }
    void dialogIsModalForTheMainWindow() {
        QFETCH(std::function<void()>, open);
        QFETCH(QString, title);
        const Probe probe = WhileOpen(open);
        QVERIFY2(probe.ran, "no modal window was shown");
        QCOMPARE(probe.shown, title);
        QVERIFY2(probe.exposed, "the compositor never showed the window");
        QVERIFY2(probe.childOfMainWindow, "the window is not the main window's child: the compositor may put it behind");
        QVERIFY2(probe.modalWindow, "the window is not modal");
        QVERIFY2(!probe.menuOpened, "a click on the main window's menu opened it behind the open window");
        // Once it is closed the main window takes the same click again.
        QVERIFY2(MenuOpensByAClick(), "the main window's menu does not open by a click even with nothing open");
    }

    // Qt's own title bar cuts a title too long for the window ("Confirm"
    // showed as "Confirn"): every window is wide enough for its title.
    void titleShowsWholeInQtsTitleBar_data() { dialogIsModalForTheMainWindow_data(); }
    void titleShowsWholeInQtsTitleBar() {
        QFETCH(std::function<void()>, open);
        QFETCH(QString, title);
        const Probe probe = WhileOpen(open);
        QVERIFY2(probe.ran, "no modal window was shown");
        QVERIFY2(probe.width >= WholeTitleWidth(title),
                 qPrintable(QStringLiteral("\"%1\" needs a window %2 pixels wide to show whole; the window is %3")
                                .arg(title)
                                .arg(WholeTitleWidth(title))
                                .arg(probe.width)));
    }
    void mainWindowTitleShowsWhole() {
        QVERIFY(Form1->width() >= WholeTitleWidth(Form1->windowTitle()));
        QVERIFY(HelpWindow() == nullptr || HelpWindow()->width() >= WholeTitleWidth(HelpWindow()->windowTitle()));
    }

    // Each kind of window the program hides, hidden as the program hides it.
    void everyWindowIsHiddenOnceItsFrameIsDone_data() {
        QTest::addColumn<std::function<void()>>("showAndHide");
        using Run = std::function<void()>;
        QTest::newRow("dialog") << Run([] { WhileOpen([] { Choose(Form1->Options1); }); });
        QTest::newRow("message box") << Run([] { WhileOpen([] { Ui().ShowMessage(Text(Msg::YouWon)); }); });
        QTest::newRow("Really Quit?") << Run([] { WhileOpen([] { ConfirmQuit(); }); });
        QTest::newRow("help's message box") << Run([] { WhileOpen([] { OpenHelpContents(QStringLiteral("NOSUCH.HLP")); }); });
        QTest::newRow("Game menu") << Run([] { QVERIFY(MenuOpensByAClickOn(0)); });
        QTest::newRow("Help menu") << Run([] { QVERIFY(MenuOpensByAClickOn(1)); });
        QTest::newRow("history's context menu") << Run([] {
            Ui().Memo1().SetVisible(true);
            Ui().Memo1().SetEnabled(true);
            Ui().Memo1().AddLine(Text(Msg::HistoryLine, {"1234", "1", "0"}));
            QVERIFY(ContextMenuOpensOn(Form1->Memo1));
            Ui().Memo1().Clear();
        });
        QTest::newRow("help topic's context menu") << Run([] {
            QVERIFY(OpenHelpContents(ApplicationHelpFile()));
            QVERIFY(QTest::qWaitForWindowExposed(HelpWindow()));
            QVERIFY(ContextMenuOpensOn(HelpWindow()->findChild<QTextBrowser*>()));
            HelpWindow()->close();
        });
        QTest::newRow("help window closed") << Run([] {
            QVERIFY(OpenHelpContents(ApplicationHelpFile()));
            QVERIFY(QTest::qWaitForWindowExposed(HelpWindow()));
            HelpWindow()->close();
        });
        QTest::newRow("help window opened again") << Run([] {
            QVERIFY(OpenHelpContents(ApplicationHelpFile()));
            QVERIFY(QTest::qWaitForWindowExposed(HelpWindow()));
            QVERIFY(OpenHelpContents(ApplicationHelpFile())); // a fresh window in its place
            QVERIFY(QTest::qWaitForWindowExposed(HelpWindow()));
            HelpWindow()->close();
        });
        QTest::newRow("help window destroyed") << Run([] {
            QVERIFY(OpenHelpContents(ApplicationHelpFile()));
            QVERIFY(QTest::qWaitForWindowExposed(HelpWindow()));
            CloseHelp();
        });
        QTest::newRow("main window") << Run([] {
            Form1->hide();
            Form1->show();
            QVERIFY(QTest::qWaitForWindowExposed(Form1));
        });
        QTest::newRow("program destroyed") << Run([this] {
            QVERIFY(OpenHelpContents(ApplicationHelpFile()));
            QVERIFY(QTest::qWaitForWindowExposed(HelpWindow()));
            DestroyProgram();
            CreateProgram(*platform);
            Form1->show();
            QVERIFY(QTest::qWaitForWindowExposed(Form1));
        });
    }
    // Qt 6.4's Wayland client frees a window's frame callback on its own
    // thread when the frame is done, and again on this one when the window
    // is hidden: a window hidden at that moment aborts the program. Each
    // window waits until it has no frame outstanding.
    void everyWindowIsHiddenOnceItsFrameIsDone() {
        QFETCH(std::function<void()>, showAndHide);
        HideWatch watch;
        showAndHide();
        QVERIFY2(!watch.settled.isEmpty() || !watch.unsettled.isEmpty(), "no window was hidden");
        QVERIFY2(watch.unsettled.isEmpty(),
                 qPrintable("hidden with a frame perhaps outstanding: " + watch.unsettled.join(", ")));
    }

    // What the compositor is told: the real program plays a match (guess and
    // answer dialogs, message boxes), then opens each other window, and ends
    // through "Really Quit?". Every window after the main one is its child,
    // and every window asks for the one size it has, so the compositor
    // offers no resizing and no maximizing.
    void everyWindowIsTheMainWindowsChildOnTheWire() {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        process.setProcessEnvironment(environment);
        process.start(DriverPath(), {QStringLiteral("play")});
        QVERIFY2(process.waitForStarted(10000), qPrintable(DriverPath() + " did not start"));
        QString output;
        auto await = [&](const QString& prefix) {
            QElapsedTimer clock;
            clock.start();
            while (!output.contains('\n' + prefix) && !output.startsWith(prefix) && clock.elapsed() < 60000) {
                process.waitForReadyRead(1000);
                output += QString::fromLocal8Bit(process.readAllStandardOutput());
            }
            return output.contains(prefix);
        };
        QVERIFY2(await(QStringLiteral("ready")), qPrintable("the match never waited for the fifth guess:\n" + output));
        for (const char* window : {"options", "statistics", "about", "message-box", "guess-dialog", "answer-dialog"}) {
            process.write(QByteArray("show ") + window + '\n');
            QVERIFY2(await(QStringLiteral("picture ") + window), qPrintable(output));
            process.write("hide\n");
        }
        process.write("exit-yes\n");
        QVERIFY2(process.waitForFinished(30000), "the program did not end");
        QCOMPARE(process.exitCode(), 0);
        output += QString::fromLocal8Bit(process.readAllStandardOutput());
        QVERIFY2(output.contains(QStringLiteral("box Confirm: Really Quit?")), qPrintable(output));

        const QList<Toplevel> windows = ReadToplevels(QString::fromLocal8Bit(process.readAllStandardError()));
        QVERIFY2(windows.size() > 10, "the program's requests were not seen (WAYLAND_DEBUG)");
        QCOMPARE(windows.front().title, QStringLiteral("Zemlok"));
        QCOMPARE(windows.front().parent, QString());
        QStringList titles;
        for (const Toplevel& window : windows) {
            titles << window.title;
            QVERIFY2(window.minSize == window.maxSize && !window.minSize.isEmpty(),
                     qPrintable(QStringLiteral("%1 may be resized: from %2x%3 to %4x%5")
                                    .arg(window.title)
                                    .arg(window.minSize.width()).arg(window.minSize.height())
                                    .arg(window.maxSize.width()).arg(window.maxSize.height())));
            if (&window == &windows.front()) continue;
            QVERIFY2(window.parent == QLatin1String("Zemlok"),
                     qPrintable(QStringLiteral("\"%1\" has the parent \"%2\"").arg(window.title, window.parent)));
        }
        for (const QString& title : {QStringLiteral("Your Guess:XXXX"), QStringLiteral("Comp Guess:5079"),
                                     QStringLiteral("Options"), QStringLiteral("Statistics"),
                                     QStringLiteral("Confirm"), QStringLiteral("zemlok_driver")})
            QVERIFY2(titles.contains(title), qPrintable(title + " was never shown; shown: " + titles.join(", ")));
    }

    // On a Wayland session that has XWayland too the program takes X, for
    // its windows' places and the desktop's own frames, unless the player
    // asked for a platform; without an X display it takes Wayland itself.
    void platformOnAWaylandSession_data() {
        QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM; "-" unset
        QTest::addColumn<QString>("display");  // DISPLAY; "-" unset, "" the session's
        QTest::addColumn<QString>("taken");
        QTest::newRow("both displays, no platform asked for") << "-" << "" << "xcb";
        QTest::newRow("both displays, an empty platform") << "" << "" << "xcb";
        QTest::newRow("both displays, Wayland asked for") << "wayland" << "" << "wayland";
        QTest::newRow("Wayland alone") << "-" << "-" << "wayland";
        QTest::newRow("an X display that cannot be opened") << "-" << ":4711" << "wayland";
    }
    void platformOnAWaylandSession() {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, taken);
        if (qEnvironmentVariableIsEmpty("DISPLAY")) QSKIP("needs XWayland (waylandsession.sh --xwayland)");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (platform == QLatin1String("-")) environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        else environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        if (display == QLatin1String("-")) environment.remove(QStringLiteral("DISPLAY"));
        else if (!display.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), display);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(DriverPath(), {QStringLiteral("startup")});
        QVERIFY(process.waitForStarted(10000));
        QVERIFY2(process.waitForFinished(30000), "the program did not end");
        const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
        QCOMPARE(process.exitCode(), 0);
        QVERIFY2(output.contains(QStringLiteral("\nplatform ") + taken + '\n'),
                 qPrintable("the program started on another platform:\n" + output +
                            QString::fromLocal8Bit(process.readAllStandardError())));
    }

    // Without a Wayland display to connect to the program says so in one
    // line and ends with code 1, as without an X display.
    void unreachableWaylandDisplayIsOneLineAndCodeOne() {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("zemlok-no-such-display"));
        environment.remove(QStringLiteral("DISPLAY"));
        process.setProcessEnvironment(environment);
        process.start(DriverPath(), {QStringLiteral("startup")});
        QVERIFY(process.waitForStarted(10000));
        QVERIFY2(process.waitForFinished(30000), "the program did not end");
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(errors, QStringLiteral("zemlok_driver: no display could be opened\n"));
    }
};

ZEMLOK_TEST_MAIN(WaylandTest)
#include "wayland_test.moc"
