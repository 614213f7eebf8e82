// A test program whose end is chosen by ZEMLOK_PROBE_END, for the tests of
// the window tests' main function: "hang" (the main thread waits for ever
// as its test object goes, with a second thread of its own waiting too),
// "abort", or by default a plain end that says at exit whether the
// application was kept.
#include "TestMain.h"

#include <QCoreApplication>
#include <QTest>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

std::mutex never;
std::condition_variable neverSignalled;

[[gnu::noinline]] void HangAfterTheLastCheck() {
    std::thread([] {
        std::unique_lock lock(never);
        neverSignalled.wait(lock, [] { return false; });
    }).detach();
    std::unique_lock lock(never);
    neverSignalled.wait(lock, [] { return false; });
}

[[gnu::noinline]] void AbortAfterTheLastCheck() {
    std::abort();
}

void SayWhetherKept() {
    std::printf("application at exit: %s\n", QCoreApplication::instance() ? "kept" : "destroyed");
    std::fflush(stdout);
}

} // namespace

class TestMainProbe : public QObject {
    Q_OBJECT

public:
    ~TestMainProbe() override {
        const QByteArray end = qgetenv("ZEMLOK_PROBE_END");
        if (end == "hang") HangAfterTheLastCheck();
        if (end == "abort") AbortAfterTheLastCheck();
    }

private slots:
    void theOnlyCheck() {
        std::atexit(SayWhetherKept);
        QVERIFY(QCoreApplication::instance());
    }
};

ZEMLOK_TEST_MAIN(TestMainProbe)
#include "TestMainProbe.moc"
