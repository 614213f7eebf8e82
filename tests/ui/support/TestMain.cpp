#include "TestMain.h"

#include <QApplication>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ZemlokTest {
namespace {

// The application and the arguments it was made with, for the whole process.
QCoreApplication* application = nullptr;
int argumentCount = 0;
char** arguments = nullptr;

// An abort tells the watch through the first pipe and waits on the second
// until the stacks are printed: nothing but write and read in the handler.
int abortedPipe[2] = {-1, -1};
int printedPipe[2] = {-1, -1};

void Say(const std::string& text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t written = write(STDERR_FILENO, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        data += written;
        left -= static_cast<size_t>(written);
    }
}

std::string TestName() {
    const char* path = arguments && arguments[0] ? arguments[0] : "the test";
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// Every thread's stack, by a debugger attached from a child process (gdb,
// else elfutils' eu-stack), on standard error. A debugger that itself hangs
// is stopped after a minute.
void PrintStacks() {
    // Where Yama restricts ptrace to ancestors, the child may still attach.
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
    const std::string pid = std::to_string(getpid());
    // The child allocates nothing: another thread may hold the heap's lock.
    pid_t child = fork();
    if (child == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execlp("gdb", "gdb", "-p", pid.c_str(), "-batch", "-nx", "-ex", "thread apply all bt", static_cast<char*>(nullptr));
        execlp("eu-stack", "eu-stack", "-p", pid.c_str(), static_cast<char*>(nullptr));
        static const char missing[] = "(neither gdb nor eu-stack is there to show the stacks)\n";
        if (write(STDERR_FILENO, missing, sizeof missing - 1) < 0) _exit(127);
        _exit(127);
    }
    if (child < 0) {
        Say("(no process for the debugger: " + std::string(std::strerror(errno)) + ")\n");
        return;
    }
    for (int tenths = 0; tenths < 600; ++tenths) {
        if (waitpid(child, nullptr, WNOHANG) == child) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

void OnAbort(int) {
    char byte = 'a';
    if (write(abortedPipe[1], &byte, 1) == 1) {
        while (read(printedPipe[0], &byte, 1) < 0 && errno == EINTR) {
        }
    }
    signal(SIGABRT, SIG_DFL);
    raise(SIGABRT);
}

void Watch() {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(EndWithinSeconds);
    pollfd aborted{abortedPipe[0], POLLIN, 0};
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        int ready = poll(&aborted, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready > 0) {
            Say("\n=== " + TestName() + " aborted after its last check; the stacks of its threads: ===\n");
            PrintStacks();
            Say("=== end of the stacks ===\n");
            char byte = 'p';
            if (write(printedPipe[1], &byte, 1) != 1) _exit(HungExitCode);
            return;
        }
    }
    Say("\n=== " + TestName() + " did not end within " + std::to_string(EndWithinSeconds) +
        " s of its last check; the stacks of its threads: ===\n");
    PrintStacks();
    Say("=== end of the stacks ===\n");
    _exit(HungExitCode);
}

} // namespace

void MakeApplication(ApplicationKind kind, int argc, char** argv) {
    argumentCount = argc;
    arguments = argv;
    if (kind == ApplicationKind::Widgets)
        application = new QApplication(argumentCount, arguments);
    else
        application = new QCoreApplication(argumentCount, arguments);
    // As Qt Test's own main sets it: fonts measured alike on every screen.
    application->setAttribute(Qt::AA_Use96Dpi, true);
}

int RunTests(QObject& test) {
    return QTest::qExec(&test, argumentCount, arguments);
}

void LastCheckDone() {
    // Both pipes close on exec: the debugger's process holds neither.
    if (pipe2(abortedPipe, O_CLOEXEC) != 0 || pipe2(printedPipe, O_CLOEXEC) != 0) {
        Say("(no pipe for the watch over the test's end)\n");
        return;
    }
    // Detached: the process's exit ends it wherever it waits, and it touches
    // nothing that exit destroys. Waited for until it runs: a thread still
    // starting as the process exits holds memory of its start (the
    // sanitizers' own, seen by LeakSanitizer as a leak).
    std::thread([] {
        char byte = 's';
        if (write(printedPipe[1], &byte, 1) != 1) Say("(the watch over the test's end could not say it runs)\n");
        Watch();
    }).detach();
    pollfd started{printedPipe[0], POLLIN, 0};
    while (poll(&started, 1, 10000) < 0 && errno == EINTR) {
    }
    char byte = 0;
    if (started.revents & POLLIN) {
        if (read(printedPipe[0], &byte, 1) != 1) Say("(the watch over the test's end did not start)\n");
    }
    // An abort from here on has the watch print the stacks first.
    struct sigaction onAbort {};
    onAbort.sa_handler = OnAbort;
    sigemptyset(&onAbort.sa_mask);
    sigaction(SIGABRT, &onAbort, nullptr);
}

int EndApplication(int status) {
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        // Held in a variable to the end, it stays reachable: no leak checker
        // counts it.
        return status;
    }
    delete application;
    application = nullptr;
    return status;
}

} // namespace ZemlokTest
