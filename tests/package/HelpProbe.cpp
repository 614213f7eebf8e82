// Loaded into an installed program (LD_PRELOAD) to check that it finds its
// help file: once the main window is up it chooses Help > Help, as a player
// would, prints what the program then shows and ends the program.
//   help window: <title>      the help file was found and opened
//   help box: <text>          the program said it could not open it
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Report(const QString& line, int code) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
    std::_Exit(code);
}

QWidget* TopLevel(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name)) return widget;
    return nullptr;
}

void ChooseHelp(QWidget* mainWindow) {
    auto* help = mainWindow->findChild<QAction*>(QStringLiteral("Contents1"));
    if (!help) Report(QStringLiteral("probe: no Help command"), 2);
    // The command runs from the event loop right after the trigger, and a
    // message box runs its own loop inside it: look for either from there.
    auto* look = new QTimer(qApp);
    QObject::connect(look, &QTimer::timeout, qApp, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            Report(QStringLiteral("help box: ") + box->text(), 1);
        if (QWidget* window = TopLevel("HelpWindow"); window && window->isVisible())
            Report(QStringLiteral("help window: ") + window->windowTitle(), 0);
    });
    look->start(20);
    help->trigger();
}

// Waits for the main window to be shown, as a player would.
void Install() {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll] {
        QWidget* mainWindow = TopLevel("Form1");
        if (!mainWindow || !mainWindow->isVisible()) return;
        poll->stop();
        ChooseHelp(mainWindow);
    });
    poll->start(50);
    QTimer::singleShot(30000, qApp, [] { Report(QStringLiteral("probe: timed out"), 3); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
