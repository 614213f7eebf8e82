// The windows as a window manager places and frames them, read back from the
// X server: where each window's outer frame stands, which decorations and
// commands it asks for, and what the window manager then offers. Runs only on
// a real X display with a window manager (tests/desktop/xsession.sh).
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
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The window manager's commands, as a player gives them, come from xdotool
// and wmctrl.
bool HaveTools() {
    return !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("wmctrl")).isEmpty();
}

QString Id(const QWidget* window) { return QString::number(window->winId()); }

// One property of a client window as xprop prints it, without its type.
QString Property(const QWidget* window, const char* name) {
    return Run(QStringLiteral("xprop"), {"-notype", "-id", Id(window), QLatin1String(name)});
}

QList<long> Numbers(const QString& text) {
    QList<long> numbers;
    const QString values = text.section(QLatin1Char('='), 1);
    for (const QString& part : values.split(QLatin1Char(','), Qt::SkipEmptyParts))
        numbers << part.trimmed().toLong(nullptr, 0);
    return numbers;
}

// The window manager's frame around the window: its extents are known once
// it has framed the window.
QList<long> FrameExtents(const QWidget* window) {
    const QList<long> extents = Numbers(Property(window, "_NET_FRAME_EXTENTS"));
    return extents.size() == 4 ? extents : QList<long>{};
}

bool Framed(const QWidget* window) {
    return !FrameExtents(window).isEmpty() &&
           Run(QStringLiteral("xwininfo"), {"-id", Id(window)}).contains(QLatin1String("IsViewable"));
}

// The client area on the screen, as the X server has it.
QRect ClientOnScreen(const QWidget* window) {
    const QString info = Run(QStringLiteral("xwininfo"), {"-id", Id(window)});
    auto field = [&info](const char* name) {
        const QRegularExpression re(QLatin1String(name) + QStringLiteral(":\\s*(-?\\d+)"));
        return re.match(info).captured(1).toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")};
}

// The outer window: the client area with the window manager's frame.
QRect OuterFrame(const QWidget* window) {
    const QList<long> e = FrameExtents(window); // left, right, top, bottom
    if (e.isEmpty()) return {};
    const QRect client = ClientOnScreen(window);
    return client.adjusted(int(-e[0]), int(-e[2]), int(e[1]), int(e[3]));
}

QString Describe(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// The X server counts device pixels; the program places its windows in
// pixels at 96 dpi, which a scale factor enlarges.
qreal Scale() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }
QPoint Device(QPoint p) { return (QPointF(p) * Scale()).toPoint(); }
QSize Device(QSize s) { return (QSizeF(s) * Scale()).toSize(); }
QRect Screen() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    return {Device(area.topLeft()), Device(area.size())};
}
// A place the program computed in its own pixels may stand one device pixel
// off once scaled.
int Slack() { return Scale() > 1 ? 1 : 0; }
bool Near(QPoint a, QPoint b, int slack) { return qAbs(a.x() - b.x()) <= slack && qAbs(a.y() - b.y()) <= slack; }

// Motif hints: flags, functions, decorations.
enum : long {
    FuncAll = 0x1, FuncResize = 0x2, FuncMove = 0x4, FuncMinimize = 0x8, FuncMaximize = 0x10, FuncClose = 0x20,
    DecorAll = 0x1, DecorBorder = 0x2, DecorResizeHandle = 0x4, DecorTitle = 0x8, DecorMenu = 0x10,
    DecorMinimize = 0x20, DecorMaximize = 0x40,
};

// The six windows and a message box, each shown as the program shows it:
// modal, over the main window. `check` runs while the window is up.
using Check = std::function<void(QWidget*)>;

void WhileShown(QWidget* window, const Check& check) {
    if (window == Form1) {
        check(window);
        return;
    }
    auto* dialog = static_cast<QDialog*>(window);
    QTimer::singleShot(0, dialog, [dialog, check] {
        if (QTest::qWaitFor([dialog] { return Framed(dialog); }, 10000)) check(dialog);
        else QTest::qFail("the window manager never framed the window", __FILE__, __LINE__);
        dialog->done(QDialog::Rejected);
    });
    dialog->exec();
}

// A plain message box shown through the program's own call.
void WhileMessageShown(const Check& check) {
    struct Catcher : QObject {
        Check check;
        bool eventFilter(QObject* object, QEvent* event) override {
            auto* box = qobject_cast<QMessageBox*>(object);
            if (box && event->type() == QEvent::Show) {
                qApp->removeEventFilter(this);
                QTimer::singleShot(0, box, [box, check = check] {
                    if (QTest::qWaitFor([box] { return Framed(box); }, 10000)) check(box);
                    else QTest::qFail("the window manager never framed the box", __FILE__, __LINE__);
                    box->buttons().front()->click();
                });
            }
            return false;
        }
    } catcher;
    catcher.check = check;
    qApp->installEventFilter(&catcher);
    ShowPlainMessage(QStringLiteral("You Have Lost!\nAnyway,My Number was:9876"));
}

QWidget* WindowNamed(const QString& name) {
    if (name == QLatin1String("Form1")) return Form1;
    if (name == QLatin1String("GuessDlg")) return GuessDlg;
    if (name == QLatin1String("CompGuess")) return CompGuess;
    if (name == QLatin1String("OpDialog")) return OpDialog;
    if (name == QLatin1String("StatBox")) return StatBox;
    if (name == QLatin1String("AboutBox")) return AboutBox;
    return nullptr;
}

void Show(const QString& name, const Check& check) {
    if (name == QLatin1String("message box")) WhileMessageShown(check);
    else WhileShown(WindowNamed(name), check);
}

} // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QtPlatform> platform;

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X display with a window manager");
        platform = std::make_unique<QtPlatform>();
        CreateProgram(*platform);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QTRY_VERIFY_WITH_TIMEOUT(Framed(Form1), 10000);
    }

    void cleanupTestCase() {
        if (Form1) DestroyProgram();
    }

    // Where the outer frame stands: at the given position, or centred on the
    // screen, by the whole window, title bar and borders included.
    void outerFrameStandsWhereTheWindowIsPlaced_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPoint>("topLeft"); // (-1, -1): centred on the screen
        QTest::addColumn<QSize>("client");
        const QPoint centred(-1, -1);
        QTest::newRow("main window at 416,39") << "Form1" << QPoint(416, 39) << QSize(217, 370);
        QTest::newRow("guess dialog at 8,128") << "GuessDlg" << QPoint(8, 128) << QSize(384, 239);
        QTest::newRow("answer dialog at 209,114") << "CompGuess" << QPoint(209, 114) << QSize(341, 230);
        QTest::newRow("Options centred") << "OpDialog" << centred << QSize(358, 259);
        QTest::newRow("Statistics centred") << "StatBox" << centred << QSize(253, 207);
        QTest::newRow("About centred") << "AboutBox" << centred << QSize(349, 267);
        QTest::newRow("message box centred") << "message box" << centred << QSize();
    }

    void outerFrameStandsWhereTheWindowIsPlaced() {
        QFETCH(QString, window);
        QFETCH(QPoint, topLeft);
        QFETCH(QSize, client);
        QRect frame, inner;
        Show(window, [&](QWidget* shown) {
            frame = OuterFrame(shown);
            inner = ClientOnScreen(shown);
        });
        if (QTest::currentTestFailed()) return;
        QVERIFY2(frame.isValid(), "no frame");
        if (window == QLatin1String("Form1")) client.rheight() += Form1->menuBar()->height();
        if (client.isValid()) QCOMPARE(inner.size(), Device(client));
        const QString seen = QStringLiteral("outer frame %1, client area %2 (device pixels)").arg(Describe(frame), Describe(inner));
        if (topLeft != QPoint(-1, -1)) {
            QVERIFY2(frame.topLeft() == Device(topLeft), qPrintable(seen));
        } else {
            QVERIFY2(Near(frame.center(), Screen().center(), 1 + Slack()),
                     qPrintable(seen + QStringLiteral(" is not centred on the screen %1").arg(Describe(Screen()))));
        }
    }

    // Moved by the window manager (as a drag does) while shown, a box opens
    // there again next time, and not back in the middle or at its place.
    void laterShowingsKeepWhereTheWindowWasLeft_data() {
        QTest::addColumn<QString>("window");
        for (const char* name : {"GuessDlg", "CompGuess", "OpDialog", "StatBox", "AboutBox"}) QTest::newRow(name) << name;
    }

    void laterShowingsKeepWhereTheWindowWasLeft() {
        QFETCH(QString, window);
        if (!HaveTools()) QSKIP("xdotool and wmctrl are missing");
        QRect first, before, after;
        Show(window, [&](QWidget* shown) {
            first = OuterFrame(shown);
            Run(QStringLiteral("xdotool"), {"windowmove", Id(shown), "100", "200"});
            if (!QTest::qWaitFor([&] { return OuterFrame(shown).topLeft() != first.topLeft(); }, 5000)) return;
            QTest::qWait(200); // for the program to learn of the move
            before = OuterFrame(shown);
        });
        if (QTest::currentTestFailed()) return;
        QVERIFY2(before.isValid() && before != first, "the window manager did not move the window");
        Show(window, [&](QWidget* shown) { after = OuterFrame(shown); });
        if (QTest::currentTestFailed()) return;
        QVERIFY2(after.size() == before.size() && Near(after.topLeft(), before.topLeft(), Slack()),
                 qPrintable(QStringLiteral("left at %1, shown again at %2").arg(Describe(before), Describe(after))));
    }

    // The hints each window gives the window manager, and what the window
    // manager makes of them: every window is of fixed size, so none can be
    // resized or maximized; the main window alone can be minimized; the
    // dialogs belong to the main window; the statistics box has a bare
    // title bar, without window menu or buttons.
    void decorationsAndHintsAreThoseOfTheWindowsBorder_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("minimize");
        QTest::addColumn<bool>("windowMenu");
        QTest::addColumn<bool>("close");
        QTest::newRow("main window: minimize and close") << "Form1" << "NORMAL" << true << true << true;
        for (const char* name : {"GuessDlg", "CompGuess", "OpDialog", "AboutBox"})
            QTest::newRow(qPrintable(QStringLiteral("%1: dialog border").arg(name))) << name << "DIALOG" << false << true << true;
        QTest::newRow("StatBox: a title bar only") << "StatBox" << "DIALOG" << false << false << false;
        QTest::newRow("message box: dialog border") << "message box" << "DIALOG" << false << true << true;
    }

    void decorationsAndHintsAreThoseOfTheWindowsBorder() {
        QFETCH(QString, window);
        QFETCH(QString, type);
        QFETCH(bool, minimize);
        QFETCH(bool, windowMenu);
        QFETCH(bool, close);
        QString motif, sizes, types, actions, transientFor;
        QRect client;
        Show(window, [&](QWidget* shown) {
            motif = Property(shown, "_MOTIF_WM_HINTS");
            sizes = Run(QStringLiteral("xprop"), {"-id", Id(shown), "WM_NORMAL_HINTS"});
            types = Property(shown, "_NET_WM_WINDOW_TYPE");
            actions = Property(shown, "_NET_WM_ALLOWED_ACTIONS");
            transientFor = Property(shown, "WM_TRANSIENT_FOR");
            client = ClientOnScreen(shown);
        });
        if (QTest::currentTestFailed()) return;

        // Fixed size: the smallest and the largest size are the window's own.
        auto sizeHint = [&sizes](const char* which) {
            const auto m = QRegularExpression(QLatin1String(which) + QStringLiteral(" size: (\\d+) by (\\d+)")).match(sizes);
            return m.hasMatch() ? QPoint(m.captured(1).toInt(), m.captured(2).toInt()) : QPoint(-9, -9);
        };
        const QPoint own(client.width(), client.height());
        QVERIFY2(sizeHint("minimum") == sizeHint("maximum") && Near(sizeHint("minimum"), own, Slack()),
                 qPrintable(QStringLiteral("not fixed at %1x%2: ").arg(own.x()).arg(own.y()) + sizes));

        const QList<long> hints = Numbers(motif);
        QVERIFY2(hints.size() >= 3 && (hints[0] & 3) == 3, qPrintable("no Motif hints: " + motif));
        const long functions = hints[1], decorations = hints[2];
        QVERIFY2(!(functions & FuncAll) && !(decorations & DecorAll), qPrintable(motif));
        QVERIFY2(functions & FuncMove, qPrintable("cannot be moved: " + motif));
        QVERIFY2(!(functions & FuncMaximize) && !(decorations & DecorMaximize), qPrintable("offers maximize: " + motif));
        // The Motif hints say what the size hints say: a fixed size.
        QVERIFY2(!(functions & FuncResize) && !(decorations & DecorResizeHandle),
                 qPrintable("the Motif hints allow resizing a window of fixed size: " + motif));
        QCOMPARE(bool(functions & FuncMinimize), minimize);
        QCOMPARE(bool(decorations & DecorMinimize), minimize);
        QCOMPARE(bool(functions & FuncClose), close);
        QCOMPARE(bool(decorations & DecorMenu), windowMenu);
        QVERIFY2((decorations & DecorTitle) && (decorations & DecorBorder), qPrintable("no title bar: " + motif));

        // What the window manager offers the player.
        QVERIFY2(!actions.contains("_NET_WM_ACTION_MAXIMIZE") && !actions.contains("_NET_WM_ACTION_RESIZE"),
                 qPrintable("the window manager offers: " + actions));
        if (minimize) QVERIFY2(actions.contains("_NET_WM_ACTION_MINIMIZE"), qPrintable(actions));

        QVERIFY2(types.section('=', 1).trimmed().startsWith("_NET_WM_WINDOW_TYPE_" + type), qPrintable(types));
        if (window == QLatin1String("Form1")) {
            QVERIFY2(!transientFor.contains("window id"), qPrintable(transientFor));
        } else {
            const QString owner = QStringLiteral("0x%1").arg(Form1->winId(), 0, 16);
            QVERIFY2(transientFor.contains(owner), qPrintable("not the main window's: " + transientFor));
        }
    }

    // The statistics box has no close command: neither Alt+F4 nor the window
    // manager's close request takes it away; its OK button does.
    void statisticsBoxOutlivesTheWindowManagersClose() {
        if (!HaveTools()) QSKIP("xdotool and wmctrl are missing");
        bool stillShown = false;
        WhileShown(StatBox, [&](QWidget* shown) {
            shown->activateWindow();
            if (!QTest::qWaitFor([shown] { return shown->isActiveWindow(); }, 5000)) return;
            Run(QStringLiteral("xdotool"), {"key", "alt+F4"});
            Run(QStringLiteral("wmctrl"), {"-i", "-c", Id(shown)});
            QTest::qWait(500);
            stillShown = shown->isVisible();
        });
        QVERIFY2(stillShown, "the statistics box was closed by the window manager");
    }
};

ZEMLOK_TEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
