#include "Startup.h"

#include "Colours.h"
#include "DesktopContrast.h"
#include "Fonts.h"
#include "DesktopSession.h"
#include "HelpEngine.h"
#include "Language.h"
#include "Lifecycle.h"
#include "PlatformChoice.h"
#include "ProgramIcon.h"
#include "ProgramState.h"
#include "QtPlatform.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "WindowHints.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIconEngine>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>

#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Qt 6.4's Wayland platform now and then deadlocks as the application is
// destroyed: the display waits for its event thread, which waits in
// libwayland for a read the main thread prepared and will never finish. On
// Wayland the application is therefore kept to the end of the process, whose
// exit closes the connection, once every window is gone.
// (Held here, it stays reachable: no leak checker counts it.)
QApplication* keptApplication = nullptr;

void KeepApplicationOnWayland(std::unique_ptr<QApplication> application) {
    if (QGuiApplication::platformName() == QLatin1String("wayland")) keptApplication = application.release();
}

// A menu bar asks its style, as it is made, for the picture of the button it
// shows only when its menus do not fit; loading that picture scans Qt's
// image and icon plugins before the main window is on the screen. The
// program's style, the desktop's own in every other respect, hands the menu
// bar an icon that asks the desktop's style for its picture when it is first
// drawn.
class DeferredIcon final : public QIconEngine {
public:
    DeferredIcon(const QProxyStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    QIcon& Icon() {
        if (!made_ && style_) {
            icon_ = style_->baseStyle()->standardIcon(which_);
            made_ = true;
        }
        return icon_;
    }

    QPointer<const QProxyStyle> style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool made_ = false;
};

class ProgramStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton && qobject_cast<const QMenuBar*>(widget))
            return QIcon(new DeferredIcon(this, which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void CreateProgram(QtPlatform& platform, DialogsMade dialogs) {
    InstallPlatform(&platform);
    // The player's language, and Qt's own texts in it, before any window.
    InstallLanguage();
    InitProgramState();
    QApplication::setApplicationName(QStringLiteral("Zemlok"));
    QApplication::setApplicationVersion(QStringLiteral(ZEMLOK_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZEMLOK_APP_ID));
    SetApplicationHelpFile(QStringLiteral("ZEMLOK.HLP"));
    // The program ends when asked to, never merely because a window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(SystemFont());
    // The menu stays in the main window, never in a desktop's global menu
    // bar; this also spares the start-up the session bus query for one.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
    // The desktop's high-contrast choice, once the style is set and before
    // any window is made (the windows with a face of their own give way to
    // it); and whatever the palette, the colours the style draws from it
    // readable.
    UseHighContrast(DesktopHighContrast());
    KeepPaletteReadable();

    Form1 = new TForm1;
    if (dialogs == DialogsMade::Now) Form1->MakeDialogs();
    QApplication::setWindowIcon(Form1->windowIcon());
    platform.AttachMainWindow({*Form1, *Form1->Label1, *Form1->Label2, *Form1->Label3, *Form1->Memo1, *Form1->GBut});
    platform.AttachAnswerDialog([]() -> QDialog& {
        Form1->MakeDialogs();
        return *CompGuess;
    });
}

void DestroyProgram() {
    CloseHelp();
    // Qt's destructors hide a shown window without waiting for its frame.
    HideShownWindowsSettled();
    delete Form1; // and the dialogs with it
    Form1 = nullptr;
    OpDialog = nullptr;
    StatBox = nullptr;
    GuessDlg = nullptr;
    CompGuess = nullptr;
    AboutBox = nullptr;
    InstallPlatform(nullptr);
}

void EndProgram() {
    // Qt 6.4 on Wayland destroys a window's Wayland objects (its frame
    // callback, its buffers) on this thread while its own event thread for
    // frame callbacks may be dispatching events queued for them; now and then
    // libwayland then aborts ("wl_proxy_unref: Assertion `proxy->refcount >
    // 0' failed"). At the end nothing needs the windows gone: the process's
    // exit closes the connection, and the compositor takes them away.
    if (QGuiApplication::platformName() != QLatin1String("wayland")) {
        DestroyProgram();
        return;
    }
    CloseHelp();
    InstallPlatform(nullptr);
}

int ZemlokMain(int argc, char** argv, const std::function<void()>& started) {
    // Before anything that takes time: a session's signal from here on ends
    // the program with code 0, however early it comes.
    CatchTerminationSignals();
    // On a Wayland session with X beside it, X (see PlatformChoice.h).
    ChoosePlatform();
    ReportFatalStartupErrors(argc > 0 ? argv[0] : nullptr);
    // Qt keeps a reference to the argument count for the application's whole
    // life, which on Wayland is the process's.
    static int argumentCount = 0;
    argumentCount = argc;
    auto application = std::make_unique<QApplication>(argumentCount, argv);
    QApplication& app = *application;
    ApplicationMade();
    // The start-up's waits overlap with work that needs no window: once the
    // application exists, a second thread makes the icon's pictures for the
    // screen (QPainter on a QImage of its own, which Qt allows outside the
    // GUI thread) and has Qt list the fonts, reading the font configuration
    // (QFontDatabase is documented thread-safe), while this thread makes the
    // windows. No thread but this one runs before the application exists:
    // Qt asks for its application object before anything else of it is
    // used.
    std::promise<std::vector<QImage>> icon;
    PrepareProgramIcon(icon.get_future());
    std::thread startupWork([ratio = app.devicePixelRatio(), icon = std::move(icon)]() mutable {
        icon.set_value(IconImages(ratio));
        QFontDatabase::families();
    });
    QtPlatform platform;
    // Ended by the session at any moment: a running game unwinds from
    // wherever it waits, every window goes and nothing more is shown.
    EndOnTerminationSignals([] { EndSession(); });
    // The windows' first text waits, if need be, until the font list is made.
    CreateProgram(platform, DialogsMade::AtFirstUse);
    startupWork.join();
    // A signal that came before the message loop runs (while the program was
    // loaded, the application made, the windows built) ends it here, with
    // nothing shown.
    if (!platform.Halted() && !TerminationSignalled()) {
        Form1->show();
        StartupDone();
        if (started) started();
        app.exec();
    } else {
        StartupDone();
    }
    EndProgram();
    KeepApplicationOnWayland(std::move(application));
    return 0;
}
