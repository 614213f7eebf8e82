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
#include <QDBusConnection>
#include <QFontDatabase>
#include <QImageReader>
#include <QThread>

#include <fontconfig/fontconfig.h>
#include <future>
#include <thread>
#include <vector>

namespace {

// Whether the platform the application is about to open is one of the
// desktop ones (X or Wayland), whose accessibility bridge connects to the
// session bus at start-up. Opened early, the connection is ready by the time
// the first window is made; on other platforms (offscreen, say) nothing
// opens it.
bool PlatformUsesSessionBus() {
    const QByteArray requested = qgetenv("QT_QPA_PLATFORM");
    if (!requested.isEmpty()) return requested.startsWith("xcb") || requested.startsWith("wayland");
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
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

int ZemlokMain(int argc, char** argv, const std::function<void()>& started) {
    ChoosePlatform();
    ExitWhenNoDisplay(argc > 0 ? argv[0] : nullptr);
    // This thread is the program's main thread, whichever helper below
    // reaches Qt first.
    QThread::currentThread();
    // The start-up's waits overlap with work that needs no window. While the
    // application opens its display, a second thread has fontconfig read its
    // configuration and has Qt load its image format plugins, which the first
    // picture read (the menu bar's own button icon) would otherwise load on
    // this thread: Qt asks every plugin before its own PNG reader. (They are
    // looked for where Qt keeps them and on QT_PLUGIN_PATH, not next to the
    // program, which brings none.) Once the application exists the thread
    // makes the icon's pictures for the screen and has Qt list the fonts. A
    // third thread opens the connection to the session bus that the
    // accessibility bridge of a desktop platform waits for at the first
    // control's caption.
    std::promise<qreal> applicationMade;
    std::promise<std::vector<QImage>> icon;
    PrepareProgramIcon(icon.get_future());
    std::thread startupWork([ratio = applicationMade.get_future(), icon = std::move(icon)]() mutable {
        FcInit();
        QImageReader::supportedImageFormats();
        icon.set_value(IconImages(ratio.get()));
        QFontDatabase::families();
    });
    std::thread sessionBus;
    if (PlatformUsesSessionBus()) sessionBus = std::thread([] { QDBusConnection::sessionBus(); });
    QApplication app(argc, argv);
    DisplayOpened();
    applicationMade.set_value(app.devicePixelRatio());
    if (sessionBus.joinable()) sessionBus.join();
    QtPlatform platform;
    // Ended by the session at any moment: a running game unwinds from
    // wherever it waits, every window goes and nothing more is shown.
    EndOnTerminationSignals([] { EndSession(); });
    // The windows' first text waits, if need be, until the font list is made.
    CreateProgram(platform);
    startupWork.join();
    // A signal while the state was initialised has ended the program before
    // its message loop ran.
    if (!platform.Halted()) {
        Form1->show();
        if (started) started();
        app.exec();
    }
    DestroyProgram();
    return 0;
}
