#include "DesktopSession.h"

#include "Language.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Held-back messages of the application's construction.

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

std::mutex heldLock;
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;
std::string programName = "zemlok";

QString Captured(const QString& text, const QString& pattern) {
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

// What went wrong, from Qt's fatal message and the messages before it: the
// display, the platform plugin named, or else Qt's own words.
QString FatalStartupError(const QString& fatal) {
    QString missingPlugin, failedPlugin, reason;
    for (const HeldMessage& message : held) {
        // X's display, or Wayland's: either way the display is not there.
        if ((message.category == "qt.qpa.xcb" && message.text.startsWith(QLatin1String("could not connect to display"))) ||
            message.text.startsWith(QLatin1String("Failed to create wl_display")))
            return Tr(Msg::NoDisplay);
        const QString missing = Captured(message.text, QStringLiteral(R"re(Could not find the Qt platform plugin "([^"]*)")re"));
        const QString failed = Captured(message.text, QStringLiteral(R"re(Could not load the Qt platform plugin "([^"]*)")re"));
        if (!missing.isEmpty()) missingPlugin = missing;
        else if (!failed.isEmpty()) failedPlugin = failed;
        else if (message.type != QtDebugMsg && message.type != QtInfoMsg) reason = message.text.trimmed();
    }
    const QString available = Captured(fatal, QStringLiteral(R"(Available platform plugins are: ([^\n]*?)\.?\s*$)"));
    if (!missingPlugin.isEmpty()) {
        QString line = Tr(Msg::NoSuchPlugin, {missingPlugin});
        if (!available.isEmpty()) line = Tr(Msg::PluginsAvailable, {line, available});
        return line;
    }
    if (!failedPlugin.isEmpty()) {
        QString line = Tr(Msg::PluginNotStarted, {failedPlugin});
        if (!reason.isEmpty()) line += QStringLiteral(": ") + reason;
        return line;
    }
    const QString first = fatal.trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
    return Tr(Msg::CannotStart, {first.isEmpty() ? Tr(Msg::UnknownError) : first});
}

// Until the application exists its messages are held back; from then on
// until the message loop runs they are passed on at once. A fatal one in
// either time is the start-up's failure.
bool applicationMade = false;

void StartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::unique_lock<std::mutex> lock(heldLock);
    if (type == QtFatalMsg) {
        const QByteArray line = FatalStartupError(text).toLocal8Bit();
        std::fprintf(stderr, "%s: %s\n", programName.c_str(), line.constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (!applicationMade) {
        held.push_back({type, context.category ? context.category : "default", text});
        return;
    }
    lock.unlock();
    if (previousHandler) previousHandler(type, context, text);
}

// The termination signals: a flag and a self-pipe, both written by the
// handler alone.

volatile std::sig_atomic_t signalled = 0;
int signalPipe[2] = {-1, -1};
bool caught = false;

extern "C" void NoteSignal(int) {
    const int saved = errno;
    signalled = 1;
    const char byte = 1;
    if (signalPipe[1] >= 0) {
        [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
    }
    errno = saved;
}

} // namespace

void CatchTerminationSignals() {
    if (caught) return;
    caught = true;
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) signalPipe[0] = signalPipe[1] = -1;
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigset_t handled;
    sigemptyset(&handled);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction inherited {};
        // A background job of a shell starts with SIGINT ignored, nohup with
        // SIGHUP: what the user asked for stays so.
        if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
        sigaddset(&handled, signal);
    }
    pthread_sigmask(SIG_UNBLOCK, &handled, nullptr);
}

bool TerminationSignalled() { return signalled != 0; }

void EndOnTerminationSignals(std::function<void()> end) {
    CatchTerminationSignals();
    if (signalPipe[0] < 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [end = std::move(end)] {
        char buffer[16];
        while (read(signalPipe[0], buffer, sizeof buffer) > 0) {
        }
        end();
    });
}

void ReportFatalStartupErrors(const char* programPath) {
    if (programPath && *programPath) {
        const char* slash = std::strrchr(programPath, '/');
        programName = slash ? slash + 1 : programPath;
    }
    previousHandler = qInstallMessageHandler(StartupMessage);
}

void ApplicationMade() {
    std::vector<HeldMessage> earlier;
    {
        const std::lock_guard<std::mutex> lock(heldLock);
        earlier.swap(held);
        applicationMade = true;
    }
    for (const HeldMessage& message : earlier) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        if (previousHandler) previousHandler(message.type, context, message.text);
    }
}

void StartupDone() { qInstallMessageHandler(previousHandler); }
