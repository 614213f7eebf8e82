// The real program under a scripted hand, for the tests and measurements
// that run it as a child process. It runs the real start-up and then plays
// one scenario: clicks are queued when the game reaches a wait, modal boxes
// are answered as soon as they are shown, and every box and dialog shown is
// printed, one line each, so the caller can check what the user saw.
//
//   zemlok_driver <scenario>     e.g. zemlok_driver close-wait
//
// Scenarios that stay open read commands from standard input ("close",
// "exit-yes"), so the program idles in a real blocking wait meanwhile.
#include "HelpEngine.h"
#include "Language.h"
#include "NumberRecord.h"
#include "Platform.h"
#include "ProgramState.h"
#include "Startup.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

void Say(const QString& line) {
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

void Later(std::function<void()> action) { QTimer::singleShot(0, qApp, std::move(action)); }

void ClickButton(QWidget* box, const QString& text) {
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
        if (button->text() == text) {
            button->click();
            return;
        }
    Say("driver: no button " + text);
}

// The player's own number in a match, and honest ratings against it. As
// the player's guesses never find the computer's number by chance, the
// computer's first guess never finds the player's: a player who has told
// nothing yet may hold another number, and no scenario counts on the
// computer winning at its first guess (a random candidate, 1 in 4536).
NumberRecord PlayerSecret = ParseNumber("5079");
int answersGiven = 0;

std::string NextGuess(int turn) {
    static const char* guesses[] = {"1234", "5678", "9012", "3456", "7890", "2468", "1357"};
    std::string guess = guesses[turn % 7];
    if (guess == State.SecretNumber.Text) guess = guesses[(turn + 1) % 7];
    return guess;
}

void EnterGuess(QDialog* dialog, const std::string& digits) {
    for (std::size_t pos = 1; pos <= 4; ++pos) {
        const int digit = digits[pos - 1] - '0';
        State.GuessDigitIndex[pos] = static_cast<std::int16_t>(digit == 0 ? 9 : digit - 1);
    }
    State.GuessEntered = true;
    dialog->done(QDialog::Accepted);
}

void AnswerHonestly(QDialog* dialog) {
    if (answersGiven++ == 0 && State.ComputerGuess.Text == PlayerSecret.Text) PlayerSecret = ParseNumber("5078");
    State.AnswerBulls = CountBulls(State.ComputerGuess, PlayerSecret);
    State.AnswerHits = CountHits(State.ComputerGuess, PlayerSecret);
    dialog->done(QDialog::Accepted);
}

long PeakResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

// What the scenario does at each point the program reaches.
struct Scenario {
    std::function<void()> started;                           // main window shown
    std::function<void(int wait)> atWait;                    // the player's n-th wait, from 0
    std::function<QString(const QString& title)> messageBox; // the button to press
    std::function<void()> thinking;                          // "Thinking" shown
    std::function<void(const QString& command)> command;     // a line on stdin
    // Where set, these run instead of answering the first message box, the
    // guess dialog, the answer dialog or another dialog, which stay open.
    std::function<void()> atBox, atGuessDialog, atAnswerDialog, atDialog;
    int guessTurn = 0;
    bool findSecret = false; // the first guess is the computer's number
};

Scenario scenario;
int waits = 0;

// Runs a one-time action in place of the answer; true when there was one.
bool Hold(std::function<void()>& action) {
    if (!action) return false;
    Later(std::move(action));
    action = nullptr;
    return true;
}

// The session's signal, sent to the program itself at the chosen moment.
QElapsedTimer signalClock;
int sessionSignal = SIGTERM;
void SendSignal() {
    Say(QStringLiteral("signal %1").arg(sessionSignal));
    signalClock.start();
    kill(getpid(), sessionSignal);
}

// A signal while the application object is being made, from inside its
// construction (Qt runs start-up functions there): before any window.
bool signalAtApplication = false;
// A signal while the windows are made: as the main window, being made, is
// handed its first control.
bool signalAtWindows = false;
class WindowsBeingMade final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded && qobject_cast<TForm1*>(object) &&
            static_cast<QChildEvent*>(event)->child()->isWidgetType()) {
            qApp->removeEventFilter(this);
            SendSignal();
        }
        return false;
    }
};
void SignalAtApplication() {
    if (signalAtApplication) SendSignal();
    if (signalAtWindows) qApp->installEventFilter(new WindowsBeingMade(qApp));
}
Q_COREAPP_STARTUP_FUNCTION(SignalAtApplication)

// A signal as the program ends: the main window closed, and once more after
// the start-up has returned.
bool signalAtEnd = false;

class Watcher final : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget) return false;
        if (Form1 && widget == Form1->GBut) {
            const int wait = waits++;
            Say(QStringLiteral("wait %1").arg(wait));
            if (scenario.atWait) Later([wait] { scenario.atWait(wait); });
        } else if (Form1 && widget == Form1->Label2) {
            Say(QStringLiteral("thinking"));
            if (scenario.thinking) Later(scenario.thinking);
        } else if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            Say(QStringLiteral("box %1: %2").arg(box->windowTitle(), box->text()));
            if (Hold(scenario.atBox)) return false;
            const QString button = scenario.messageBox ? scenario.messageBox(box->windowTitle()) : Tr(Msg::BoxOk);
            Later([box, button] { ClickButton(box, button); });
        } else if (auto* dialog = qobject_cast<QDialog*>(widget)) {
            if (dialog == GuessDlg) {
                Say(QStringLiteral("guess dialog"));
                if (Hold(scenario.atGuessDialog)) return false;
                Later([dialog] {
                    EnterGuess(dialog, scenario.findSecret ? State.SecretNumber.Text : NextGuess(scenario.guessTurn++));
                });
            } else if (dialog == CompGuess) {
                Say(QStringLiteral("answer dialog"));
                if (Hold(scenario.atAnswerDialog)) return false;
                Later([dialog] { AnswerHonestly(dialog); });
            } else {
                Say(QStringLiteral("dialog %1").arg(dialog->windowTitle()));
                Hold(scenario.atDialog);
            }
        }
        return false;
    }
};

// The item is triggered and its command, which runs from the event loop,
// has run on return.
void Trigger(QAction* action) {
    action->trigger();
    QCoreApplication::sendPostedEvents(Form1, QEvent::MetaCall);
}
void StartMatch() { Later([] { Trigger(Form1->StartGame1); }); }
void CloseWindow() { Form1->close(); }
// The buttons as the player's language writes them.
QString Yes(const QString& title) { return title == Tr(Msg::ConfirmTitle) ? Tr(Msg::Yes) : Tr(Msg::BoxOk); }
QString No(const QString& title) { return title == Tr(Msg::ConfirmTitle) ? Tr(Msg::No) : Tr(Msg::BoxOk); }

// Reads commands from standard input without busy waiting.
void ListenToStdin() {
    auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier] {
        char buffer[256];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer - 1);
        if (n <= 0) {
            notifier->setEnabled(false);
            return;
        }
        buffer[n] = '\0';
        for (const QString& line : QString::fromLocal8Bit(buffer).split('\n', Qt::SkipEmptyParts))
            if (scenario.command) scenario.command(line.trimmed());
    });
}

void OnCommand(const QString& command) {
    if (command == QLatin1String("close")) CloseWindow();
    if (command == QLatin1String("exit-yes")) Trigger(Form1->Exit1);
}

// For pictures of every window: "show <window>" opens it as the program
// does and leaves it open, then says "picture <window> <X window id>" once
// it has had time to paint; "hide" closes it again.
void ShowForPicture(const QString& window) {
    auto ready = [window] {
        QTimer::singleShot(500, qApp, [window] {
            QWidget* shown = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : Form1;
            Say(QStringLiteral("picture %1 %2").arg(window).arg(shown->winId()));
        });
    };
    Form1->MakeDialogs();
    if (window == "main-window") {
        ready();
    } else if (window == "guess-dialog") {
        // Two digits picked: the caption shows the guess as it grows.
        scenario.atGuessDialog = [ready] {
            GuessDlg->RadioGroup1->SetItemIndex(4);
            GuessDlg->RadioGroup2->SetItemIndex(9);
            ready();
        };
        Later([] { Form1->GBut->click(); });
    } else if (window == "answer-dialog") {
        scenario.atAnswerDialog = ready;
        Later([] {
            State.ComputerGuess = ParseNumber("5079");
            CompGuess->exec();
        });
    } else if (window == "message-box") {
        scenario.atBox = ready;
        Later([] { Ui().ShowMessage(Text(Msg::ComputerGuessIs, {"5079"})); });
    } else {
        QDialog* dialog = window == "options" ? static_cast<QDialog*>(OpDialog)
                          : window == "statistics" ? static_cast<QDialog*>(StatBox)
                                                   : static_cast<QDialog*>(AboutBox);
        scenario.atDialog = ready;
        Later([dialog] { dialog->exec(); });
    }
}

void HidePicture() {
    QWidget* shown = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(shown)) box->buttons().front()->click();
    else if (auto* dialog = qobject_cast<QDialog*>(shown)) dialog->done(QDialog::Rejected);
}

bool Choose(const QString& name) {
    Scenario& s = scenario;
    if (name == "exit-yes-idle") {
        s.started = [] { Later([] { Trigger(Form1->Exit1); }); };
        s.messageBox = Yes;
    } else if (name == "close-idle") {
        s.started = [] { Later(CloseWindow); };
    } else if (name == "exit-no-idle") {
        // Exit declined, then the window closed: the program was still running.
        s.started = [] { Later([] { Trigger(Form1->Exit1); Say("still running"); CloseWindow(); }); };
        s.messageBox = No;
    } else if (name == "exit-yes-wait" || name == "solo-exit-yes-wait") {
        s.started = [name] {
            State.OpponentEnabled = !name.startsWith("solo");
            StartMatch();
        };
        s.atWait = [](int) { Trigger(Form1->Exit1); };
        s.messageBox = Yes;
    } else if (name == "close-wait" || name == "solo-close-wait") {
        s.started = [name] {
            State.OpponentEnabled = !name.startsWith("solo");
            StartMatch();
        };
        s.atWait = [](int) { CloseWindow(); };
    } else if (name == "exit-no-wait") {
        // Exit declined at the first wait; the game goes on and rates a guess;
        // the window is closed at the next wait.
        s.started = [] { StartMatch(); };
        s.atWait = [](int wait) {
            if (wait == 0) {
                Trigger(Form1->Exit1);
                Form1->GBut->click();
            } else {
                CloseWindow();
            }
        };
        s.messageBox = No;
    } else if (name == "close-thinking") {
        s.started = [] {
            State.StartOrder = 1; // the computer starts
            StartMatch();
        };
        s.thinking = [] { CloseWindow(); };
    } else if (name == "exit-yes-thinking") {
        s.started = [] {
            State.StartOrder = 1; // the computer starts
            StartMatch();
        };
        s.thinking = [] { Trigger(Form1->Exit1); };
        s.messageBox = Yes;
    } else if (name == "exit-yes-between-games") {
        // A solo game won at once, then Exit with no game running.
        s.findSecret = true;
        s.started = [] {
            Later([] {
                State.OpponentEnabled = false;
                Trigger(Form1->StartGame1);
                Say(QStringLiteral("game over"));
                Trigger(Form1->Exit1);
            });
        };
        s.atWait = [](int) { Form1->GBut->click(); };
        s.messageBox = Yes;
    } else if (name == "idle") {
        s.started = [] { StartMatch(); ListenToStdin(); };
        s.atWait = [](int) { Say(QStringLiteral("pid %1").arg(getpid())); };
        s.command = OnCommand;
        s.messageBox = Yes;
    } else if (name == "play") {
        // A match with four turns played, left waiting for the player's
        // fifth guess: for screenshots and memory measurements. Deep Thought
        // may find the player's number sooner; another match is played then.
        static int turns = 0;
        static bool ready = false;
        s.started = [] {
            State.ComputerType = 2; // Deep Thought, the most memory-hungry
            StartMatch();
            ListenToStdin();
            auto* ended = new QTimer(qApp);
            ended->setInterval(100);
            QObject::connect(ended, &QTimer::timeout, qApp, [ended] {
                if (ready) {
                    ended->stop();
                } else if (turns > 0 && !State.GameLoopRunning) {
                    turns = 0;
                    StartMatch();
                }
            });
            ended->start();
        };
        s.atWait = [](int) {
            if (++turns < 5) {
                Form1->GBut->click();
                return;
            }
            ready = true;
            const QRect frame = Form1->frameGeometry();
            Say(QStringLiteral("ready %1 %2 %3 %4 peak-kib %5")
                    .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                    .arg(PeakResidentKiB()));
        };
        s.command = [](const QString& command) {
            if (command.startsWith(QLatin1String("show "))) ShowForPicture(command.mid(5));
            else if (command == QLatin1String("hide")) HidePicture();
            else OnCommand(command);
        };
        s.messageBox = Yes;
    } else if (name.startsWith("signal-")) {
        // signal-<moment>-<term|int|hup>: the session ends the program at
        // that moment; boxes and dialogs shown meanwhile are answered as
        // usual, the one open at the moment stays open.
        const QString moment = name.section('-', 1, 1);
        const QString which = name.section('-', 2, 2);
        sessionSignal = which == "int" ? SIGINT : which == "hup" ? SIGHUP : SIGTERM;
        if (moment == "application" || moment == "windows") {
            (moment == "application" ? signalAtApplication : signalAtWindows) = true;
            s.started = [] { Say("main window shown"); };
            return true;
        }
        if (moment == "help") {
            // The help window being laid out and shown: the signal comes
            // first and is taken as soon as the help has been shown.
            s.started = [] {
                Later([] {
                    const QByteArray file = qgetenv("ZEMLOK_DRIVER_HELP");
                    SendSignal();
                    if (OpenHelpContents(file.isEmpty() ? ApplicationHelpFile() : QString::fromLocal8Bit(file)))
                        Say("help shown");
                });
            };
            return true;
        }
        if (moment == "end") {
            signalAtEnd = true;
            s.started = [] {
                Later([] {
                    CloseWindow();
                    SendSignal();
                });
            };
            return true;
        }
        s.started = [moment] {
            State.StartOrder = moment == "answer" || moment == "thinking" ? 1 : 0; // who starts
            if (moment == "idle") Later(SendSignal);
            else StartMatch();
        };
        s.atWait = [moment](int) {
            if (moment == "wait") SendSignal();
            else if (moment == "statistics") Trigger(Form1->Statistics1);
            else if (moment == "confirm") Trigger(Form1->Exit1);
            else Form1->GBut->click();
        };
        if (moment == "message" || moment == "confirm") s.atBox = SendSignal;
        if (moment == "guess") s.atGuessDialog = SendSignal;
        if (moment == "answer") s.atAnswerDialog = SendSignal;
        if (moment == "statistics") s.atDialog = SendSignal;
        if (moment == "thinking") s.thinking = SendSignal;
    } else if (name == "startup") {
        // The icon's sizes in device pixels follow the line the start-up
        // bench times.
        s.started = [] {
            Later([] {
                Say("shown");
                Say(QStringLiteral("platform ") + QGuiApplication::platformName());
                QStringList sizes;
                for (QSize size : Form1->windowIcon().availableSizes()) sizes << QString::number(size.width());
                Say(QStringLiteral("icon ") + sizes.join(QLatin1Char(' ')));
                QCoreApplication::exit(0);
            });
        };
    } else {
        return false;
    }
    return true;
}

// The smallest Qt Widgets program that shows one empty window, for
// comparing start-up times.
int MinimalWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(217, 370);
    window.show();
    QTimer::singleShot(0, &app, [] { Say("shown"); QCoreApplication::exit(0); });
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: zemlok_driver <scenario>\n");
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    // The program itself takes no arguments.
    std::vector<char*> args{argv[0]};
    args.push_back(nullptr);
    int count = 1;
    if (name == "minimal") return MinimalWindow(count, args.data());
    if (!Choose(name)) {
        std::fprintf(stderr, "zemlok_driver: unknown scenario %s\n", argv[1]);
        return 2;
    }
    Watcher watcher;
    const int code = ZemlokMain(count, args.data(), [&watcher] {
        qApp->installEventFilter(&watcher);
        // A scenario that goes wrong must not hang the tests.
        QTimer::singleShot(60000, qApp, [] {
            Say("driver: timed out");
            std::_Exit(3);
        });
        if (scenario.started) scenario.started();
    });
    if (signalClock.isValid()) Say(QStringLiteral("ended %1 ms after the signal").arg(signalClock.elapsed()));
    if (signalAtEnd) kill(getpid(), sessionSignal);
    Say(QStringLiteral("exit %1").arg(code));
    return code;
}
