#pragma once
// The main function of every window test program, in place of Qt Test's
// QTEST_MAIN and QTEST_GUILESS_MAIN: the same application and the same
// QTest::qExec run, then an end the test cannot hang in.
//
// - On Wayland the application is kept to the end of the process, as the
//   program keeps its own: Qt 6.4's Wayland display now and then deadlocks as
//   the application is destroyed (its destructor waits for the event thread,
//   which waits in libwayland for a read that never finishes). The process's
//   exit closes the connection.
// - From the last check on (qExec has returned), the test must end within
//   EndWithinSeconds: otherwise it fails at once with the stacks of all its
//   threads (through gdb, or eu-stack), instead of waiting for ctest's time
//   limit. An abort in that time (libwayland's assertions, a sanitizer's
//   report) prints the stacks too, before the process dies as it would have.
//
//   ZEMLOK_TEST_MAIN(TestClass)          with a QApplication, as QTEST_MAIN
//   ZEMLOK_TEST_GUILESS_MAIN(TestClass)  with a QCoreApplication

#include <QObject>

namespace ZemlokTest {

inline constexpr int EndWithinSeconds = 30;
// The exit code of a test that did not end in time.
inline constexpr int HungExitCode = 124;

enum class ApplicationKind { Widgets, Guiless };

// Makes the application as Qt Test's own main does. The argument count it
// takes by reference lives as long as the application.
void MakeApplication(ApplicationKind kind, int argc, char** argv);
// QTest::qExec on the application's arguments.
int RunTests(QObject& test);
// From here on the process must end within EndWithinSeconds.
void LastCheckDone();
// The application destroyed, or kept on Wayland; returns status.
int EndApplication(int status);

} // namespace ZemlokTest

#define ZEMLOK_TEST_MAIN_OF_KIND(TestObject, kind)                                                             \
    int main(int argc, char* argv[]) {                                                                         \
        ZemlokTest::MakeApplication(kind, argc, argv);                                                         \
        int status = 0;                                                                                        \
        {                                                                                                      \
            TestObject test;                                                                                   \
            status = ZemlokTest::RunTests(test);                                                               \
            ZemlokTest::LastCheckDone();                                                                       \
        }                                                                                                      \
        return ZemlokTest::EndApplication(status);                                                             \
    }

#define ZEMLOK_TEST_MAIN(TestObject) ZEMLOK_TEST_MAIN_OF_KIND(TestObject, ZemlokTest::ApplicationKind::Widgets)
#define ZEMLOK_TEST_GUILESS_MAIN(TestObject)                                                                   \
    ZEMLOK_TEST_MAIN_OF_KIND(TestObject, ZemlokTest::ApplicationKind::Guiless)
