// The real program run as a child process (through zemlok_driver, which
// plays a scenario on the real start-up): every way of ending it ends with
// exit code 0 and shows nothing more (a session's signal too), without a
// display it says so and ends with code 1, and a game waiting for the player's
// guess sleeps instead of spinning.
#include "Catalogue.h"
#include "Language.h"
#include "TestMain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

namespace {

// The driver is looked for beside the test binary itself, so the build must put both in one
// directory. The path comes from the running application object, so this must not be called before
// main has made it.
QString DriverPath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/zemlok_driver"); }

// Starts the program on a game that waits for the player's first guess and
// returns once it waits (the driver then says its process id).
bool StartWaitingForAGuess(QProcess& process) {
    // The child's standard error goes straight to the test's own, which leaves standard output
    // alone to be read and searched here.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(DriverPath(), {QStringLiteral("idle")});
    if (!process.waitForStarted(10000)) return false;
    QString output;
    QElapsedTimer ready;
    ready.start();
    // Output is gathered over several reads because "pid " may arrive late or split between two
    // chunks. The wait of at most a second per round keeps the 60 second limit in force even when
    // nothing is printed.
    while (!output.contains(QStringLiteral("pid ")) && ready.elapsed() < 60000) {
        process.waitForReadyRead(1000);
        output += QString::fromLocal8Bit(process.readAllStandardOutput());
    }
    // The callers check just the returned bool, so what the child printed has to be logged here or
    // it would be lost.
    if (!output.contains(QStringLiteral("pid "))) qWarning("the game never waited for a guess:\n%s", qPrintable(output));
    return output.contains(QStringLiteral("pid "));
}

// The result of one scenario. An exit code still at -1 means the program never started or had to
// be killed. `crashed` stays false in that case, so it is the check for exit code 0 that catches
// it.
struct Run {
    int exitCode = -1;
    bool crashed = false;
    QStringList lines;
};

Run RunScenario(const QString& scenario, const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(DriverPath(), {scenario});
    Run run;
    // A start that fails within 10 seconds and a run that lasts over 90 seconds are handled alike:
    // the child is killed and waited for, and whatever it printed is kept. The added last line
    // then explains the exit code of -1 in the failure message.
    if (!process.waitForStarted(10000) || !process.waitForFinished(90000)) {
        process.kill();
        process.waitForFinished();
        run.lines = QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        run.lines << QStringLiteral("(the program did not end)");
        return run;
    }
    run.exitCode = process.exitCode();
    // On Unix, QProcess reports a child killed by a signal as a crash. This is how the tests tell
    // a signal the program handled from one whose default action ended it.
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.lines = QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return run;
}

// The index of the first line from `from` on that contains `text`, or -1.
int Find(const QStringList& lines, const QString& text, int from = 0) {
    // A `from` equal to the number of lines or beyond it just gives -1, so callers may pass the
    // last match plus one without checking whether that line exists.
    for (int i = from; i < lines.size(); ++i)
        if (lines[i].contains(text)) return i;
    return -1;
}

// The start-up alone, in the given environment.
struct Started {
    // False when the program did not start or was killed after 30 seconds. The tests check it
    // before `crashed`, because the kill itself also sets `crashed` and would otherwise be
    // reported as an abort.
    bool ended = false;
    bool crashed = false;
    int exitCode = -1;
    QString output, errors;
};

// Unlike RunScenario, this leaves the two output channels separate, so that the error text can be
// compared line by line. The other program and arguments are for running something besides the
// driver's "startup" scenario.
Started RunStartup(const QProcessEnvironment& environment, const QString& program = DriverPath(),
                   const QStringList& arguments = {QStringLiteral("startup")}) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Started run;
    run.ended = process.waitForStarted(10000) && process.waitForFinished(30000);
    if (!run.ended) {
        process.kill();
        process.waitForFinished();
    }
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// The processor time a process has used so far, in user and system mode together, counted in clock
// ticks. It is read from Linux's /proc, and -1 means the file could not be opened, for instance
// because the process is gone.
long CpuTicks(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray text = stat.readAll();
    // Fields after the command name, which is in parentheses and may hold spaces.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLong() + fields.value(12).toLong(); // utime + stime
}

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests. When it fails, Qt Test skips the rest, so a missing driver is
    // reported once and not as a failure of each row.
    void initTestCase() { QVERIFY2(QFile::exists(DriverPath()), qPrintable(DriverPath() + " is missing")); }

    // Each row: the scenario, the lines the user must have seen in this
    // order, and a text that must not appear after the last of them.
    void endsWithCodeZeroAndShowsNothingMore_data() {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QStringList>("seen");
        QTest::addColumn<QString>("neverAfter");
        // This text itself contains "box". Rows that end with it therefore also require that the
        // question is not asked a second time.
        const QString confirm = QStringLiteral("box Confirm: Really Quit?");
        QTest::newRow("Exit, Yes, no game") << "exit-yes-idle" << QStringList{confirm} << "box";
        QTest::newRow("Exit, No, no game: still running")
            << "exit-no-idle" << QStringList{confirm, "still running"} << "box";
        // With nothing in the list, the search for "box" starts at the first line, so this row
        // allows no box in the whole run.
        QTest::newRow("close, no game: no question") << "close-idle" << QStringList{} << "box";
        QTest::newRow("Exit, Yes, match waiting for a guess")
            << "exit-yes-wait" << QStringList{"wait 0", confirm} << "box";
        QTest::newRow("close, match waiting for a guess: no question")
            << "close-wait" << QStringList{"wait 0"} << "box";
        QTest::newRow("Exit, Yes, solo game waiting for a guess")
            << "solo-exit-yes-wait" << QStringList{"wait 0", confirm} << "box";
        QTest::newRow("close, solo game waiting for a guess: no question")
            << "solo-close-wait" << QStringList{"wait 0"} << "box";
        // Boxes shown before the last listed text are allowed, so the question and the rating do
        // not count against this row. The check for further boxes begins after "wait 1", where the
        // game waits for the next guess.
        QTest::newRow("Exit, No, match waiting: the game goes on and rates the guess")
            << "exit-no-wait" << QStringList{"wait 0", confirm, "guess dialog", " Hits:", "wait 1"} << "box";
        QTest::newRow("close while the computer thinks") << "close-thinking" << QStringList{"thinking"} << "box";
        QTest::newRow("Exit, Yes, while the computer thinks")
            << "exit-yes-thinking" << QStringList{"thinking", confirm} << "box";
        QTest::newRow("Exit, Yes, between games")
            << "exit-yes-between-games" << QStringList{"That's It! You Won in 1 Turns!", "game over", confirm} << "box";
    }

    void endsWithCodeZeroAndShowsNothingMore() {
        QFETCH(QString, scenario);
        QFETCH(QStringList, seen);
        QFETCH(QString, neverAfter);
        const Run run = RunScenario(scenario);
        const QString transcript = run.lines.join(QStringLiteral("\n  "));
        QVERIFY2(!run.crashed, qPrintable("the program crashed; it showed:\n  " + transcript));
        QVERIFY2(run.exitCode == 0,
                 qPrintable(QStringLiteral("exit code %1; it showed:\n  ").arg(run.exitCode) + transcript));
        int at = -1;
        for (const QString& line : seen) {
            at = Find(run.lines, line, at + 1);
            QVERIFY2(at >= 0, qPrintable("never saw \"" + line + "\"; it showed:\n  " + transcript));
        }
        const int extra = Find(run.lines, neverAfter, at + 1);
        // value() accepts the -1 that stands for no match and gives an empty string, so the
        // message can be built on a passing run as well.
        QVERIFY2(extra < 0, qPrintable("still showed \"" + run.lines.value(extra) + "\" at the end:\n  " + transcript));
        // The process's exit code alone is not enough: the driver must also have printed the value
        // that the start-up returned.
        QVERIFY2(Find(run.lines, QStringLiteral("exit 0")) >= 0,
                 qPrintable("the start-up did not return 0:\n  " + transcript));
    }

    // The program speaks the desktop's language as Qt reads it: LANGUAGE's
    // list first, else LC_ALL, LC_MESSAGES, LANG; the first language that is
    // English or has a translation wins, and none of them means English.
    void followsTheDesktopsLanguage_data() {
        QTest::addColumn<QStringList>("variables"); // NAME=value, the others unset
        QTest::addColumn<QStringList>("seen");
        const QStringList english{"That's It! You Won in 1 Turns!", "box Confirm: Really Quit?"};
        // German as its translation words it.
        QCOMPARE(UseLanguages({"de"}), QStringLiteral("de"));
        const QStringList german{Tr(Text::Counted(Msg::WonInTurns, 1)),
                                 "box " + Tr(Msg::ConfirmTitle) + ": " + Tr(Msg::ReallyQuit)};
        QVERIFY2(german != english, "the German translation leaves these texts in English");
        QTest::newRow("C") << QStringList{"LANG=C"} << english;
        QTest::newRow("nothing set") << QStringList{} << english;
        QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << german;
        QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LANG=en_GB.UTF-8", "LC_MESSAGES=de_AT.UTF-8"} << german;
        QTest::newRow("LC_ALL over LC_MESSAGES") << QStringList{"LC_MESSAGES=en_US.UTF-8", "LC_ALL=de_CH.UTF-8"} << german;
        QTest::newRow("LANGUAGE over LC_ALL") << QStringList{"LC_ALL=en_US.UTF-8", "LANGUAGE=de"} << german;
        QTest::newRow("LANGUAGE's next language") << QStringList{"LANG=ja_JP.UTF-8", "LANGUAGE=ja:de"} << german;
        QTest::newRow("English before German") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en_GB:de"} << english;
        QTest::newRow("no translation") << QStringList{"LANG=xx_YY.UTF-8"} << english;
    }

    void followsTheDesktopsLanguage() {
        QFETCH(QStringList, variables);
        QFETCH(QStringList, seen);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) environment.remove(QString::fromLatin1(name));
        for (const QString& variable : variables)
            environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
        const Run run = RunScenario(QStringLiteral("exit-yes-between-games"), environment);
        const QString transcript = run.lines.join(QStringLiteral("\n  "));
        QVERIFY2(run.exitCode == 0, qPrintable(QStringLiteral("exit code %1:\n  ").arg(run.exitCode) + transcript));
        for (const QString& line : seen)
            QVERIFY2(Find(run.lines, line) >= 0, qPrintable("never saw \"" + line + "\"; it showed:\n  " + transcript));
    }

    // The session's SIGTERM (a logout), SIGINT and SIGHUP end the program as
    // the main window's close does, at whatever moment they come: exit code
    // 0, within a second, and no box or dialog after them.
    void sessionSignalEndsTheProgramAtAnyMoment_data() {
        // The scenario name tells the driver both the moment and the signal. The test body also
        // looks at some of these names, "signal-help-hup" and the prefixes "signal-application-"
        // and "signal-windows-", so renaming them here alone would silently drop their extra setup
        // or check.
        QTest::addColumn<QString>("scenario");
        QTest::newRow("SIGTERM, no game") << "signal-idle-term";
        QTest::newRow("SIGINT, waiting for a guess") << "signal-wait-int";
        QTest::newRow("SIGHUP, rating message box open") << "signal-message-hup";
        QTest::newRow("SIGTERM, guess dialog open") << "signal-guess-term";
        QTest::newRow("SIGTERM, answer dialog open") << "signal-answer-term";
        QTest::newRow("SIGINT, answer dialog open") << "signal-answer-int";
        QTest::newRow("SIGTERM, computer thinking") << "signal-thinking-term";
        QTest::newRow("SIGHUP, statistics box open during a game") << "signal-statistics-hup";
        QTest::newRow("SIGTERM, Exit's question open") << "signal-confirm-term";
        QTest::newRow("SIGTERM, application being made") << "signal-application-term";
        QTest::newRow("SIGINT, application being made") << "signal-application-int";
        QTest::newRow("SIGHUP, application being made") << "signal-application-hup";
        QTest::newRow("SIGTERM, windows being made") << "signal-windows-term";
        QTest::newRow("SIGHUP, windows being made") << "signal-windows-hup";
        QTest::newRow("SIGTERM, help being shown") << "signal-help-term";
        QTest::newRow("SIGHUP, a help file of 10,000 list lines being shown") << "signal-help-hup";
        QTest::newRow("SIGINT, main window closing") << "signal-end-int";
    }

    void sessionSignalEndsTheProgramAtAnyMoment() {
        QFETCH(QString, scenario);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Declared outside the if block because its destructor deletes the directory: the help
        // file must still exist while the driver runs.
        QTemporaryDir dir;
        if (scenario == QLatin1String("signal-help-hup")) {
            // The largest list a help file may hold, which Qt would take
            // seconds to lay out whole.
            QFile help(dir.filePath(QStringLiteral("HUGE.HLP")));
            QVERIFY(help.open(QIODevice::WriteOnly));
            help.write("@topic Index\n= Everything\n");
            for (int i = 0; i < 10000; ++i) help.write("- list item " + QByteArray::number(i) + " of a long list\n");
            // Closing writes out what is still buffered, so the driver finds the complete list of
            // items 0 to 9999.
            help.close();
            environment.insert(QStringLiteral("ZEMLOK_DRIVER_HELP"), help.fileName());
        }
        const Run run = RunScenario(scenario, environment);
        const QString transcript = run.lines.join(QStringLiteral("\n  "));
        QVERIFY2(!run.crashed, qPrintable("the program was killed; it showed:\n  " + transcript));
        QVERIFY2(run.exitCode == 0,
                 qPrintable(QStringLiteral("exit code %1; it showed:\n  ").arg(run.exitCode) + transcript));
        // The driver's "signal " line marks the moment of the signal. Without it the checks below
        // would prove nothing, so a scenario that never got that far fails here.
        const int signal = Find(run.lines, QStringLiteral("signal "));
        QVERIFY2(signal >= 0, qPrintable("the moment never came; it showed:\n  " + transcript));
        // Whatever was on screen when the signal came was printed earlier and is not counted. A
        // "wait" after it would mean that the game had gone on to ask for another guess.
        for (const QString& shown : {QStringLiteral("box"), QStringLiteral("dialog"), QStringLiteral("wait")}) {
            const int after = Find(run.lines, shown, signal + 1);
            QVERIFY2(after < 0, qPrintable("still showed \"" + run.lines.value(after) + "\":\n  " + transcript));
        }
        const int ended = Find(run.lines, QStringLiteral("ended "), signal);
        QVERIFY2(ended >= 0, qPrintable("the message loop never returned:\n  " + transcript));
        // The second word of the line is the time in milliseconds: "ended 240" gives 240 and
        // passes, while "ended 1200" is over the limit of one second.
        const int ms = run.lines[ended].section(' ', 1, 1).toInt();
        QVERIFY2(ms <= 1000, qPrintable(run.lines[ended]));
        // When the signal comes during start-up, the main window must not appear at all, so here
        // the whole transcript is searched and not just the part after the signal.
        if (scenario.startsWith(QLatin1String("signal-application-")) || scenario.startsWith(QLatin1String("signal-windows-")))
            QVERIFY2(Find(run.lines, QStringLiteral("main window shown")) < 0,
                     qPrintable("the main window was shown after the signal:\n  " + transcript));
    }

    // The same signals from outside, as a session manager or `kill` sends
    // them to a game waiting for the player.
    void signalFromOutsideEndsWithCodeZero_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void signalFromOutsideEndsWithCodeZero() {
        QFETCH(int, signal);
        // If a check returns early, the QProcess destructor kills a child that is still running,
        // so a failed row leaves no game behind.
        QProcess process;
        QVERIFY(StartWaitingForAGuess(process));
        ::kill(static_cast<pid_t>(process.processId()), signal);
        const bool ended = process.waitForFinished(10000);
        // The kill has to come before the check, since QVERIFY2 leaves the function when it fails.
        if (!ended) process.kill();
        QVERIFY2(ended, "the program did not end");
        QVERIFY2(process.exitStatus() == QProcess::NormalExit, "the signal killed the program");
        QCOMPARE(process.exitCode(), 0);
    }

    // A signal the program was started with ignored (SIGINT for a shell's
    // background job, SIGHUP under nohup) stays ignored; the others still
    // end it.
    void signalIgnoredAtStartStaysIgnored_data() {
        // The name as the shell's trap command takes it, without "SIG". It must stand for the same
        // signal as the number in the next column.
        QTest::addColumn<QString>("ignored");
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << "INT" << int(SIGINT);
        QTest::newRow("SIGHUP") << "HUP" << int(SIGHUP);
        QTest::newRow("SIGTERM") << "TERM" << int(SIGTERM);
    }

    void signalIgnoredAtStartStaysIgnored() {
        QFETCH(QString, ignored);
        QFETCH(int, signal);
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // An empty trap makes the shell ignore the signal, and an ignored signal stays ignored
        // across exec. The exec also lets the driver take over the shell's process id, so the
        // signals sent below reach the driver and not a shell around it. "$0" is the argument
        // after the command text, the driver's path, quoted so that it may hold spaces.
        process.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("trap '' %1; exec \"$0\" idle").arg(ignored),
                                             DriverPath()});
        QString output;
        QElapsedTimer ready;
        ready.start();
        while (!output.contains(QStringLiteral("pid ")) && ready.elapsed() < 60000 && process.state() != QProcess::NotRunning) {
            process.waitForReadyRead(1000);
            output += QString::fromLocal8Bit(process.readAllStandardOutput());
        }
        QVERIFY2(output.contains(QStringLiteral("pid ")), qPrintable(output));
        ::kill(static_cast<pid_t>(process.processId()), signal);
        // Passing means that this wait runs out, so each row takes at least a second and a half.
        QVERIFY2(!process.waitForFinished(1500), "the ignored signal ended the program");
        // A signal that is not ignored in this row: SIGTERM for the SIGINT and SIGHUP rows, and
        // SIGINT for the SIGTERM row. It shows that the program still reacts to signals and was
        // not merely stuck.
        const int other = signal == SIGTERM ? SIGINT : SIGTERM;
        ::kill(static_cast<pid_t>(process.processId()), other);
        const bool ended = process.waitForFinished(10000);
        if (!ended) process.kill();
        QVERIFY2(ended, "the program did not end on a signal it was not told to ignore");
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }

    // Every way the start-up can fail says what went wrong, on one line, and
    // ends with code 1 (Qt's own message names a missing platform plugin and
    // lists those there are).
    void fatalStartupErrorSaysWhatWentWrong_data() {
        QTest::addColumn<QString>("program");    // "driver" or "zemlok"
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment"); // NAME=value
        QTest::addColumn<QString>("line");       // the last line, without the program's name
        QTest::addColumn<bool>("alone");         // nothing printed before it
        // The expected text stops after "(available: " because the list depends on the Qt
        // installation. The test compares just the beginning of the line.
        QTest::newRow("no such platform plugin") << "driver" << QStringList{"startup"}
            << QStringList{"QT_QPA_PLATFORM=nonesuch"} << "no such platform plugin \"nonesuch\" (available: " << true;
        QTest::newRow("zemlok -platform nonesuch") << "zemlok" << QStringList{"-platform", "nonesuch"}
            << QStringList{} << "no such platform plugin \"nonesuch\" (available: " << true;
        QTest::newRow("a Wayland display that cannot be reached") << "driver" << QStringList{"startup"}
            << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=zemlok-test-nonesuch"}
            << "no display could be opened" << true;
        // Other lines may precede the message here, so `alone` is false and the last line is the
        // one compared.
        QTest::newRow("a platform without a screen") << "driver" << QStringList{"startup"}
            << QStringList{"QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/zemlok-fb"}
            << "cannot start: Cannot create window: no screens available" << false;
    }

    void fatalStartupErrorSaysWhatWentWrong() {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(QString, line);
        QFETCH(bool, alone);
        QTemporaryDir runtime;
        // An empty runtime directory keeps the user's real Wayland socket out of reach. It is open
        // to its owner alone, as XDG_RUNTIME_DIR must be; a warning from Qt about its permissions
        // would break the rows that allow a single line.
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The display settings of the test's own session are removed first and the row's settings
        // added after. In the opposite order, the removal would also take away the values the row
        // needs.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        // The text is split at the first equals sign and later ones stay in the value:
        // "QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/zemlok-fb" sets QT_QPA_PLATFORM to
        // "linuxfb:fb=/nonexistent/zemlok-fb".
        for (const QString& setting : environment) env.insert(setting.section('=', 0, 0), setting.section('=', 1));
        const QString path = program == QLatin1String("zemlok") ? QStringLiteral(ZEMLOK_PROGRAM) : DriverPath();
        const Started run = RunStartup(env, path, arguments);
        // Without the Wayland plugin the program fails for a different reason than the row is
        // about. This must be decided before the checks below, which would report the other
        // message as a failure.
        if (environment.contains(QStringLiteral("QT_QPA_PLATFORM=wayland")) && run.errors.contains(QLatin1String("no such platform plugin \"wayland\"")))
            QSKIP("Qt's Wayland platform plugin is not installed");
        QVERIFY2(run.ended, "the program did not end");
        QVERIFY2(!run.crashed, qPrintable("the program aborted:\n" + run.errors));
        QCOMPARE(run.exitCode, 1);
        const QStringList lines = run.errors.split('\n', Qt::SkipEmptyParts);
        const QString name = QFileInfo(path).fileName();
        QVERIFY2(!lines.isEmpty() && lines.back().startsWith(name + QStringLiteral(": ") + line),
                 qPrintable("it printed:\n" + run.errors));
        if (alone) QVERIFY2(lines.size() == 1, qPrintable("it printed:\n" + run.errors));
        // "offscreen" must be among the plugins listed, which shows that the message names real
        // ones and not an empty list.
        if (line.startsWith(QLatin1String("no such platform plugin")))
            QVERIFY2(lines.back().contains(QLatin1String("offscreen")), qPrintable(lines.back()));
        QVERIFY2(!run.output.contains(QStringLiteral("shown")), qPrintable(run.output));
    }

    // Qt's warnings while the application is made are held back until it
    // exists, then printed: a platform left out of the list that was tried
    // is still named.
    void warningsOfTheApplicationsMakingArePrinted() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("zemlok-nonesuch;offscreen"));
        const Started run = RunStartup(env, DriverPath(), {QStringLiteral("startup")});
        QVERIFY2(run.ended, "the program did not end");
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.output.contains(QStringLiteral("shown")), qPrintable(run.output));
        QVERIFY2(run.errors.contains(QLatin1String("zemlok-nonesuch")),
                 qPrintable("Qt's warning about the missing platform was lost; it printed:\n" + run.errors));
    }

    // Without a display the program says so in one plain line and ends with
    // code 1, rather than aborting.
    void noDisplayIsOneLineAndCodeOne_data() {
        QTest::addColumn<QString>("display"); // empty: DISPLAY unset
        QTest::newRow("DISPLAY unset") << QString();
        QTest::newRow("a display that cannot be opened") << QStringLiteral(":4711");
    }

    void noDisplayIsOneLineAndCodeOne() {
        QFETCH(QString, display);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The X11 plugin is forced so that DISPLAY decides the outcome, even when the tests
        // themselves run on another platform.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (display.isEmpty()) environment.remove(QStringLiteral("DISPLAY"));
        else environment.insert(QStringLiteral("DISPLAY"), display);
        const Started run = RunStartup(environment);
        QVERIFY2(run.ended, "the program did not end");
        QVERIFY2(!run.crashed, qPrintable("the program aborted:\n" + run.errors));
        QCOMPARE(run.exitCode, 1);
        const QStringList lines = run.errors.split('\n', Qt::SkipEmptyParts);
        // The whole line is compared and must be the only one, so a warning printed by Qt or a
        // library also fails this test.
        QVERIFY2(lines.size() == 1 && lines.front() == QStringLiteral("zemlok_driver: no display could be opened"),
                 qPrintable("it printed:\n" + run.errors));
        QVERIFY2(!run.output.contains(QStringLiteral("shown")), qPrintable(run.output));
    }

    // The fatal message is in the desktop's language too, though it is told
    // before the application exists.
    void noDisplayIsToldInTheDesktopsLanguage() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        const Started run = RunStartup(environment);
        QVERIFY2(run.ended, "the program did not end");
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(UseLanguages({"de"}), QStringLiteral("de"));
        QVERIFY(Tr(Msg::NoDisplay) != English(Text(Msg::NoDisplay)).c_str());
        QCOMPARE(run.errors.trimmed(), QStringLiteral("zemlok_driver: ") + Tr(Msg::NoDisplay));
    }

    // A desktop whose session bus cannot be reached (or none at all, with
    // no display to start one on) still gets the program: it opens its
    // window and ends as ever.
    void startsWithoutAReachableSessionBus() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Just the bus address is changed. The display settings stay those of the test run, since
        // the program is expected to show its window.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=/nonexistent/zemlok-test-bus"));
        const Started run = RunStartup(environment);
        QVERIFY2(run.ended, "the program did not end");
        QVERIFY2(!run.crashed, qPrintable(run.output + run.errors));
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.output.contains(QStringLiteral("shown")), qPrintable(run.output + run.errors));
    }

    // A game waiting for the player's guess must sleep in a blocking wait:
    // a polling loop would keep a core busy for as long as the player thinks.
    void idleGameUsesNoCpu() {
        QProcess process;
        QVERIFY(StartWaitingForAGuess(process));

        const long before = CpuTicks(process.processId());
        QElapsedTimer clock;
        clock.start();
        QTest::qSleep(5000);
        const long after = CpuTicks(process.processId());
        // The time that really passed is used, since a sleep may last longer than asked.
        const double seconds = clock.elapsed() / 1000.0;
        // Two failed readings would both be -1 and give a share of 0, which would pass, so they
        // are ruled out first.
        QVERIFY(before >= 0 && after >= 0);
        // With 100 ticks per second, 5 ticks over 5 seconds are 0.05 / 5 = 0.01, or 1% of a core,
        // and pass. 10 ticks give 0.02, which is no longer below the limit.
        const double share = (after - before) / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
        qInfo("CPU while waiting for a guess: %.2f%% of one core over %.1f s", share * 100, seconds);
        QVERIFY2(share < 0.02, qPrintable(QStringLiteral("the waiting game used %1% of a core").arg(share * 100)));

        // The driver takes this command on its standard input. The text is sent while
        // waitForFinished runs, and the game must then end normally from its waiting state.
        process.write("close\n");
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }
};

ZEMLOK_TEST_GUILESS_MAIN(ProgramTest)
#include "program_test.moc"
