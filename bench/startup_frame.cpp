// What the player sees of the start-up: the moment the main window is mapped
// on the X server and the moment its first frame is painted, for the game
// and, built from Qt's widgets alone, a window like its main window and an
// empty one. Each moment is printed as CLOCK_MONOTONIC nanoseconds, the
// clock bench/startup_frame.py starts the process by.
//
//   zemlok_startup_frame game|comparable|empty
#include "Startup.h"
#include "Unit1.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

void Say(const char* moment) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%s %lld\n", moment, static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
}

// Reports the window's MapNotify (on X) and the end of its first paint,
// then ends the program.
class FirstFrame final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit FirstFrame(QWidget* window) : window_(window) {
        window_->winId(); // the native window exists once shown
        qApp->installNativeEventFilter(this);
        window_->windowHandle()->installEventFilter(this);
        if (QGuiApplication::platformName() != QLatin1String("xcb")) mapped_ = true;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (mapped_ || type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
            reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == window_->winId()) {
            mapped_ = true;
            Say("mapped");
        }
        return false;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (painted_ || event->type() != QEvent::Expose || !window_->windowHandle()->isExposed()) return false;
        painted_ = true;
        // The window paints its widgets into its backing store and flushes
        // it to the screen as it handles the expose.
        static_cast<QObject*>(watched)->event(event);
        Say("painted");
        QCoreApplication::exit(0);
        return true;
    }

private:
    QWidget* window_;
    bool mapped_ = false;
    bool painted_ = false;
};

// A window built like the main window, from Qt's widgets alone: a menu bar
// with two menus, four labels, a read-only text box and a button, at fixed
// places in a fixed-size client area.
void BuildComparable(QMainWindow& window) {
    window.setWindowTitle(QStringLiteral("Zemlok"));
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Game"));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    game->addAction(QStringLiteral("&Start Game"));
    game->addSeparator();
    game->addAction(QStringLiteral("S&tatistics"));
    game->addAction(QStringLiteral("&Options..."));
    game->addSeparator();
    game->addAction(QStringLiteral("E&xit"));
    help->addAction(QStringLiteral("&Help"));
    help->addSeparator();
    help->addAction(QStringLiteral("&About Zemlok"));
    auto* client = new QWidget(&window);
    client->setFixedSize(217, 370);
    window.setCentralWidget(client);
    auto* turn = new QLabel(QStringLiteral("Turn Number:1"), client);
    turn->setGeometry(21, 23, 90, 16);
    turn->setEnabled(false);
    auto* picture = new QLabel(client);
    picture->setGeometry(152, 8, 65, 65);
    auto* history = new QPlainTextEdit(client);
    history->setGeometry(16, 64, 177, 198);
    history->setReadOnly(true);
    history->hide();
    auto* button = new QPushButton(QStringLiteral("Enter Guess"), client);
    button->setGeometry(56, 280, 99, 33);
    button->setEnabled(false);
    auto* thinking = new QLabel(QStringLiteral("Thinking"), client);
    thinking->setGeometry(26, 290, 56, 16);
    thinking->hide();
    auto* progress = new QLabel(QStringLiteral("0%"), client);
    progress->setGeometry(130, 290, 65, 17);
    progress->hide();
}

int QtWindow(int argc, char** argv, bool comparable) {
    QApplication app(argc, argv);
    QMainWindow window;
    if (comparable)
        BuildComparable(window);
    else
        window.resize(217, 370);
    window.show();
    FirstFrame frame(&window);
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    const char* kind = argc > 1 ? argv[1] : "";
    int count = 1; // the programs take no arguments
    char* args[] = {argv[0], nullptr};
    if (std::strcmp(kind, "empty") == 0) return QtWindow(count, args, false);
    if (std::strcmp(kind, "comparable") == 0) return QtWindow(count, args, true);
    if (std::strcmp(kind, "game") == 0) {
        FirstFrame* frame = nullptr;
        const int code = ZemlokMain(count, args, [&frame] { frame = new FirstFrame(Form1); });
        delete frame;
        return code;
    }
    std::fprintf(stderr, "usage: %s game|comparable|empty\n", argv[0]);
    return 2;
}
