#include "Startup.h"

#include "Controls.h"
#include "DesktopSession.h"
#include "HelpEngine.h"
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

#include <QApplication>
#include <QFontDatabase>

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

} // namespace

void CreateProgram(QtPlatform& platform) {
    InstallPlatform(&platform);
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

    Form1 = new TForm1;
    OpDialog = new TOpDialog(Form1);
    StatBox = new TStatBox(Form1);
    GuessDlg = new TGuessDlg(Form1);
    QObject::connect(GuessDlg, &TGuessDlg::GuessLeftIncomplete, Form1, &TForm1::DescribeGuessButton);
    CompGuess = new TCompGuess(Form1);
    AboutBox = new TAboutBox(Form1);
    QApplication::setWindowIcon(Form1->windowIcon());
    platform.AttachMainWindow({*Form1, *Form1->Label1, *Form1->Label2, *Form1->Label3, *Form1->Memo1, *Form1->GBut});
    platform.AttachAnswerDialog(*CompGuess);
}

void DestroyProgram() {
    CloseHelp();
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
    CreateProgram(platform);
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
