// The real program run as a child process (through zemlok_driver, which
// plays a scenario on the real start-up): every way of ending it ends with
// exit code 0 and shows nothing more, and a game waiting for the player's
// guess sleeps instead of spinning.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <unistd.h>

namespace {

QString DriverPath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/zemlok_driver"); }

struct Run {
    int exitCode = -1;
    bool crashed = false;
    QStringList lines;
};

Run RunScenario(const QString& scenario) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(DriverPath(), {scenario});
    Run run;
    if (!process.waitForStarted(10000) || !process.waitForFinished(90000)) {
        process.kill();
        process.waitForFinished();
        run.lines = QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        run.lines << QStringLiteral("(the program did not end)");
        return run;
    }
    run.exitCode = process.exitCode();
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.lines = QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return run;
}

// The index of the first line from `from` on that contains `text`, or -1.
int Find(const QStringList& lines, const QString& text, int from = 0) {
    for (int i = from; i < lines.size(); ++i)
        if (lines[i].contains(text)) return i;
    return -1;
}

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
    void initTestCase() { QVERIFY2(QFile::exists(DriverPath()), qPrintable(DriverPath() + " is missing")); }

    // Each row: the scenario, the lines the user must have seen in this
    // order, and a text that must not appear after the last of them.
    void endsWithCodeZeroAndShowsNothingMore_data() {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QStringList>("seen");
        QTest::addColumn<QString>("neverAfter");
        const QString confirm = QStringLiteral("box Confirm: Really Quit?");
        QTest::newRow("Exit, Yes, no game") << "exit-yes-idle" << QStringList{confirm} << "box";
        QTest::newRow("Exit, No, no game: still running")
            << "exit-no-idle" << QStringList{confirm, "still running"} << "box";
        QTest::newRow("close, no game: no question") << "close-idle" << QStringList{} << "box";
        QTest::newRow("Exit, Yes, match waiting for a guess")
            << "exit-yes-wait" << QStringList{"wait 0", confirm} << "box";
        QTest::newRow("close, match waiting for a guess: no question")
            << "close-wait" << QStringList{"wait 0"} << "box";
        QTest::newRow("Exit, Yes, solo game waiting for a guess")
            << "solo-exit-yes-wait" << QStringList{"wait 0", confirm} << "box";
        QTest::newRow("close, solo game waiting for a guess: no question")
            << "solo-close-wait" << QStringList{"wait 0"} << "box";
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
        QVERIFY2(extra < 0, qPrintable("still showed \"" + run.lines.value(extra) + "\" at the end:\n  " + transcript));
        QVERIFY2(Find(run.lines, QStringLiteral("exit 0")) >= 0,
                 qPrintable("the start-up did not return 0:\n  " + transcript));
    }

    // A game waiting for the player's guess must sleep in a blocking wait:
    // a polling loop would keep a core busy for as long as the player thinks.
    void idleGameUsesNoCpu() {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(DriverPath(), {QStringLiteral("idle")});
        QVERIFY(process.waitForStarted(10000));
        QString output;
        QElapsedTimer ready;
        ready.start();
        while (!output.contains(QStringLiteral("pid ")) && ready.elapsed() < 60000) {
            process.waitForReadyRead(1000);
            output += QString::fromLocal8Bit(process.readAllStandardOutput());
        }
        QVERIFY2(output.contains(QStringLiteral("pid ")), qPrintable("the game never waited for a guess:\n" + output));

        const long before = CpuTicks(process.processId());
        QElapsedTimer clock;
        clock.start();
        QTest::qSleep(5000);
        const long after = CpuTicks(process.processId());
        const double seconds = clock.elapsed() / 1000.0;
        QVERIFY(before >= 0 && after >= 0);
        const double share = (after - before) / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
        qInfo("CPU while waiting for a guess: %.2f%% of one core over %.1f s", share * 100, seconds);
        QVERIFY2(share < 0.02, qPrintable(QStringLiteral("the waiting game used %1% of a core").arg(share * 100)));

        process.write("close\n");
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(ProgramTest)
#include "program_test.moc"
