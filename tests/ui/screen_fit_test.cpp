// Every window of the program stands whole on its screen's available area,
// whatever the screen's size and scale: a window the screen has no room for
// shrinks and scrolls, and its buttons can still be reached. Run offscreen,
// and on the desktop tier on screens from 1024 x 768 up at scale 1 to 2.
#include "HelpEngine.h"
#include "ProgramState.h"
#include "QtPlatform.h"
#include "Startup.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"

#include "TestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <functional>
#include <memory>

namespace {

bool OnDesktop() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// The client area with the frame the window manager reports; none while it
// reports a frame that cannot be (it does for a moment as it maps a window).
QRect Outer(QWidget* window) {
    const QMargins frame = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0) return {};
    return window->geometry().marginsAdded(frame);
}

// The outer window, title bar and frame included, once the window manager
// has framed it (offscreen there is no frame).
QRect OuterWindow(QWidget* window) {
    if (OnDesktop())
        (void)QTest::qWaitFor([window] { return window->windowHandle() && !window->windowHandle()->frameMargins().isNull(); },
                        5000);
    // Under load the X server's first report of a new window can come late.
    (void)QTest::qWaitFor([window] { return !Outer(window).isEmpty(); }, 5000);
    // The window manager's last move and resize arrive after the framing.
    QTest::qWait(OnDesktop() ? 100 : 0);
    QCoreApplication::processEvents();
    return Outer(window);
}

QString Describe(const QRect& r) {
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// The window stands whole on the available area, and each of its buttons
// either shows inside the window or stands in a scroll area that brings it
// into view.
void VerifyWhole(QWidget* window, const QString& name) {
    // At a fractional number of device pixels per point the frame's edges
    // round to the nearest point: a point of slack there.
    const qreal ratio = window->devicePixelRatioF();
    const int slack = ratio == std::floor(ratio) && ratio == 1 ? 0 : 1;
    const QRect area = window->screen()->availableGeometry().adjusted(-slack, -slack, slack, slack);
    QRect outer = OuterWindow(window);
    // The window manager frames and places a window in steps of its own.
    for (int i = 0; i < 100 && !area.contains(outer) && OnDesktop(); ++i) {
        QTest::qWait(20);
        outer = Outer(window);
    }
    QVERIFY2(area.contains(outer), qPrintable(QStringLiteral("%1 is %2 (client %3), beyond the screen's available %4")
                                                  .arg(name, Describe(outer), Describe(window->geometry()),
                                                       Describe(area))));
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window)) continue;
        QWidget* scroll = button->parentWidget();
        while (scroll && scroll != window && !qobject_cast<QScrollArea*>(scroll)) scroll = scroll->parentWidget();
        if (qobject_cast<QScrollArea*>(scroll)) continue;
        const QRect place(button->mapTo(window, QPoint()), button->size());
        QVERIFY2(window->rect().contains(place),
                 qPrintable(QStringLiteral("%1: the button \"%2\" stands outside the window").arg(name, button->text())));
    }
}

// Checks a modal box while it is open, then closes it with its first button.
void WhileBoxShown(const std::function<void()>& open, const QString& name) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        (void)QTest::qWaitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }, 5000);
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen = true;
        VerifyWhole(box, name);
        box->buttons().front()->click();
    });
    open();
    QVERIFY2(seen, qPrintable(name + " never opened"));
}

} // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QtPlatform> platform;
    QSize mappedAt; // the main window's size as its native window was shown

    // The size of the main window's native window as it is shown.
    struct MapWatch : QObject {
        QSize size;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show && Form1 && watched == Form1->windowHandle())
                size = Form1->windowHandle()->size();
            return false;
        }
    };

private slots:
    void init() {
        platform = std::make_unique<QtPlatform>();
        CreateProgram(*platform);
        SetApplicationHelpFile(QStringLiteral("ZEMLOK.HLP"));
        // The native window's show comes right before it is mapped.
        MapWatch watch;
        qApp->installEventFilter(&watch);
        Form1->show();
        qApp->removeEventFilter(&watch);
        mappedAt = watch.size;
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void cleanup() {
        CloseHelp();
        DestroyProgram();
        platform.reset();
    }

    void mainWindowStandsWhole() {
        VerifyWhole(Form1, QStringLiteral("the main window"));
        // Mapped at a size that fits the screen (the frame, once the window
        // manager has put one around it, may take a little more off): a
        // window mapped bigger than the screen and shrunk after is placed for
        // the bigger one.
        const QSize room = Form1->screen()->availableGeometry().size();
        QVERIFY2(mappedAt.width() <= room.width() && mappedAt.height() <= room.height(),
                 qPrintable(QStringLiteral("mapped at %1x%2 on a screen of %3x%4")
                                .arg(mappedAt.width()).arg(mappedAt.height()).arg(room.width()).arg(room.height())));
        // Enter Guess, when it shows, can be brought into view.
        Form1->GBut->show();
        Form1->GBut->setEnabled(true);
        Form1->GBut->setFocus();
        QCoreApplication::processEvents();
        const QRect button(Form1->GBut->mapTo(Form1, QPoint()), Form1->GBut->size());
        QVERIFY2(Form1->rect().contains(button), "Enter Guess with the focus stands outside the main window");
    }

    void dialogsStandWhole_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"OpDialog", "StatBox", "GuessDlg", "CompGuess", "AboutBox"}) QTest::newRow(name) << name;
    }
    void dialogsStandWhole() {
        QFETCH(QString, name);
        QDialog* dialog = name == "OpDialog"    ? static_cast<QDialog*>(OpDialog)
                          : name == "StatBox"   ? static_cast<QDialog*>(StatBox)
                          : name == "GuessDlg"  ? static_cast<QDialog*>(GuessDlg)
                          : name == "CompGuess" ? static_cast<QDialog*>(CompGuess)
                                                : static_cast<QDialog*>(AboutBox);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        VerifyWhole(dialog, name);
        dialog->hide();
    }

    void helpWindowStandsWhole() {
        Form1->Contents1Click();
        QWidget* help = HelpWindow();
        QVERIFY(help && help->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(help));
        VerifyWhole(help, QStringLiteral("the help window"));
    }

    void longMessagesStandWhole_data() {
        QTest::addColumn<QString>("which");
        QTest::newRow("the help's box for a missing topic with a long name") << "help";
        QTest::newRow("the game's plain box with a long text") << "plain";
        QTest::newRow("the game's plain box with a short text") << "short";
        QTest::newRow("the Exit confirmation") << "confirm";
    }
    void longMessagesStandWhole() {
        QFETCH(QString, which);
        const QString name = QString(60000, QLatin1Char('x'));
        if (which == "help") {
            Form1->Contents1Click();
            QVERIFY(HelpWindow());
            WhileBoxShown([&] { RunHelpMacro(QStringLiteral("JumpID(\"\", \"%1\")").arg(name)); }, which);
        } else if (which == "plain") {
            WhileBoxShown([&] { ShowPlainMessage(QString(name).replace(7, 1, QLatin1Char(' '))); }, which);
        } else if (which == "short") {
            WhileBoxShown([] { ShowPlainMessage(QStringLiteral("You Won!")); }, which);
        } else {
            WhileBoxShown([] { ConfirmQuit(); }, which);
        }
    }
};

ZEMLOK_TEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
