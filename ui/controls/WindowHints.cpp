// The window manager's hints and the windows' placement.
#include "WindowHints.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>

#ifdef ZEMLOK_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <vector>
#include <functional>
#include <cstdlib>
#include <memory>

namespace {

#ifdef ZEMLOK_HAVE_XCB
// The Motif window manager hints, as every X window manager reads them.
void WriteMotifHints(QWidget* window) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window->windowHandle()) return;
    enum : quint32 { HintFunctions = 1, HintDecorations = 2 };
    enum : quint32 { FuncResize = 2, FuncMove = 4, FuncMinimize = 8, FuncMaximize = 16, FuncClose = 32 };
    enum : quint32 { DecorBorder = 2, DecorResize = 4, DecorTitle = 8, DecorMenu = 16, DecorMinimize = 32, DecorMaximize = 64 };
    const Qt::WindowFlags flags = window->windowFlags();
    const bool resizable = window->minimumSize() != window->maximumSize();
    quint32 functions = FuncMove, decorations = DecorBorder | DecorTitle;
    if (resizable) {
        functions |= FuncResize;
        decorations |= DecorResize;
    }
    if (flags & Qt::WindowSystemMenuHint) decorations |= DecorMenu;
    if (flags & Qt::WindowMinimizeButtonHint) {
        functions |= FuncMinimize;
        decorations |= DecorMinimize;
    }
    if (resizable && (flags & Qt::WindowMaximizeButtonHint)) {
        functions |= FuncMaximize;
        decorations |= DecorMaximize;
    }
    if (flags & Qt::WindowCloseButtonHint) functions |= FuncClose;
    const quint32 hints[5] = {HintFunctions | HintDecorations, functions, decorations, 0, 0};

    xcb_connection_t* connection = x11->connection();
    const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    if (!atom) return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), atom->atom,
                        atom->atom, 32, 5, hints);
    xcb_flush(connection);
    free(atom);
}
#else
void WriteMotifHints(QWidget*) {}
#endif

// The hints are written when the native window is about to be mapped: its
// own show event has run by then, in which a message box fixes its size.
class BorderHints final : public QObject {
public:
    explicit BorderHints(QWidget* window) : QObject(window), window_(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        if (watched == window_) {
            // The native window exists by now; its own show comes next.
            if (QWindow* native = window_->windowHandle(); native && native != handle_) {
                if (handle_) handle_->removeEventFilter(this);
                handle_ = native;
                native->installEventFilter(this);
            }
        } else if (watched == handle_) {
            WriteMotifHints(window_);
        }
        return false;
    }

private:
    QWidget* window_;
    QPointer<QWindow> handle_;
};

} // namespace

void UseBorderHints(QWidget* window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    window->installEventFilter(new BorderHints(window));
}

QMargins ExpectedFrame(const QWidget* window) {
    QMargins frame = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    if (frame.isNull()) {
        // Not framed yet: the program's windows share one kind of frame.
        for (QWidget* other : QApplication::topLevelWidgets())
            if (other != window && other->isVisible() && other->windowHandle() &&
                !other->windowHandle()->frameMargins().isNull()) {
                frame = other->windowHandle()->frameMargins();
                break;
            }
    }
    return frame;
}

namespace {
QScreen* ScreenOf(const QWidget* window) {
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}
} // namespace

namespace {
void FitFixedOnScreen(QWidget* window, QSize room, bool resizable);

// Runs the action once the window manager has framed the window (Qt says
// nothing when it has), if the window is still shown; gives up after ten
// seconds.
void WhenFramed(QWidget* window, std::function<void()> action) {
    auto* wait = new QTimer(window);
    wait->setInterval(10);
    QObject::connect(wait, &QTimer::timeout, window, [window, wait, action = std::move(action), tries = 0]() mutable {
        const bool framed = window->windowHandle() && !window->windowHandle()->frameMargins().isNull();
        if (framed && window->isVisible()) action();
        if (framed || !window->isVisible() || ++tries >= 1000) {
            wait->stop();
            wait->deleteLater();
        }
    });
    wait->start();
}
} // namespace

QSize ClientRoom(const QWidget* window) {
    QScreen* screen = ScreenOf(window);
    if (!screen) return window->size();
    return screen->availableGeometry().size().shrunkBy(ExpectedFrame(window));
}

void KeepOnScreen(QWidget* window) {
    QScreen* screen = ScreenOf(window);
    if (!screen) return;
    const QMargins frame = ExpectedFrame(window);
    const QRect area = screen->availableGeometry();
    const QRect outer = window->geometry().marginsAdded(frame); // the client area's, on the desktop
    QPoint topLeft = outer.topLeft();
    topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - outer.width())));
    topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - outer.height())));
    if (topLeft == outer.topLeft()) return;
    // A window about to be mapped is placed by its client area; a native
    // window's position is its client area's, framed or not.
    const QPoint client = topLeft + QPoint(frame.left(), frame.top());
    if (QWindow* native = window->windowHandle(); native && native->isVisible())
        native->setPosition(client);
    else
        window->move(client);
}

void FitOnScreen(QWidget* window) {
    static const QString kName = QStringLiteral("ScreenFit");
    const QSize room = ClientRoom(window);
    // A window whose layout fixes its size is fixed before the layout has
    // first run too.
    const bool resizable = window->minimumSize() != window->maximumSize() &&
                           !(window->layout() && window->layout()->sizeConstraint() == QLayout::SetFixedSize);
    if (resizable && !window->size().boundedTo(room).isEmpty()) window->resize(window->size().boundedTo(room));
    FitFixedOnScreen(window, room, resizable);
    if (!window->windowHandle() || !window->windowHandle()->frameMargins().isNull() ||
        QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // Measured again once the window manager has framed the window: its
    // frame may differ from the one expected (a resizable window's has
    // handles).
    WhenFramed(window, [window] { FitOnScreen(window); });
}

namespace {
void FitFixedOnScreen(QWidget* window, QSize room, bool resizable) {
    static const QString kName = QStringLiteral("ScreenFit");
    if (resizable) {
        KeepOnScreen(window);
        return;
    }
    auto* mainWindow = qobject_cast<QMainWindow*>(window);
    auto* scroll = mainWindow ? qobject_cast<QScrollArea*>(mainWindow->centralWidget())
                              : window->findChild<QScrollArea*>(kName, Qt::FindDirectChildrenOnly);
    if (scroll && scroll->objectName() != kName) scroll = nullptr;
    const int menu = mainWindow && mainWindow->menuWidget() ? mainWindow->menuWidget()->sizeHint().height() : 0;
    // The size the window has by design, with the room the menu takes.
    const QSize design = scroll ? scroll->widget()->size() + QSize(0, menu)
                                : (mainWindow && mainWindow->centralWidget() ? mainWindow->centralWidget()->size() +
                                                                                   QSize(0, menu)
                                                                             : window->size());
    const bool whole = design.width() <= room.width() && design.height() <= room.height();
    if (!scroll && !whole) {
        scroll = new QScrollArea;
        scroll->setObjectName(kName);
        scroll->setFrameShape(QFrame::NoFrame);
        if (mainWindow) {
            QWidget* central = mainWindow->takeCentralWidget();
            scroll->setWidget(central);
            mainWindow->setCentralWidget(scroll);
        } else {
            auto* contents = new QWidget;
            contents->setFixedSize(window->size());
            const QList<QWidget*> controls = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (QWidget* control : controls) {
                if (control->isWindow()) continue;
                const QRect place = control->geometry();
                const bool shown = !control->isHidden();
                control->setParent(contents);
                control->setGeometry(place);
                control->setVisible(shown);
            }
            scroll->setParent(window);
            scroll->setWidget(contents);
            scroll->show();
        }
    }
    const QSize fits(std::min(design.width(), room.width()), std::min(design.height(), room.height()));
    if (scroll && mainWindow) {
        scroll->setFixedSize(fits - QSize(0, menu));
        // The window takes its new size now, before it is placed: a resize
        // left for later would put back the place it had.
        if (mainWindow->layout()) mainWindow->layout()->activate();
    } else if (scroll) {
        window->setFixedSize(fits);
        scroll->setGeometry(QRect(QPoint(), fits));
    }
    KeepOnScreen(window);
}
} // namespace

void FitMessageOnScreen(QMessageBox* box) {
    const QSize room = ClientRoom(box);
    auto* grid = qobject_cast<QGridLayout*>(box->layout());
    // The box has just fixed its size; its controls take their places now.
    if (grid) grid->activate();
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if ((box->width() > room.width() || box->height() > room.height()) && grid && label &&
        grid->indexOf(label) >= 0) {
        int row = 0, column = 0, rows = 1, columns = 1;
        grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
        const QSize text = label->size();
        const QSize others = box->size() - text;
        grid->removeWidget(label);
        auto* scroll = new QScrollArea(box);
        scroll->setObjectName(QStringLiteral("ScreenFit"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidgetResizable(true);
        label->setWordWrap(true);
        scroll->setWidget(label);
        const int lines = 3 * box->fontMetrics().height();
        const QSize shown(std::max(lines, std::min(text.width(), room.width() - others.width())),
                          std::max(lines, std::min(text.height(), room.height() - others.height())));
        scroll->setFixedSize(shown);
        grid->addWidget(scroll, row, column, rows, columns);
        box->setFixedSize((shown + others).boundedTo(room));
    }
    KeepOnScreen(box);
}

int TitleRoom(const QWidget* window) {
    QFont bold = window->font();
    bold.setBold(true);
    const QFontMetrics x(bold);
    const QString title = window->windowTitle();
    const int besideButtons = x.horizontalAdvance(title) + 4 * (x.height() + 8) + 16;
    if (QGuiApplication::platformName() != QLatin1String("wayland")) return besideButtons;
    // Qt's decorations centre the title as measured in the default font but
    // draw it 14 pixels high, and cut it 5 pixels before the minimize
    // button. Measured on weston with Qt 6.4: "Confirm" shows whole in a
    // window 199 pixels wide and cut at 187; 8 pixels more to spare.
    QFont drawn;
    drawn.setPixelSize(14);
    const int room = 2 * QFontMetrics(drawn).horizontalAdvance(title) - QFontMetrics(QFont()).horizontalAdvance(title) + 148;
    return std::max(besideButtons, room);
}

void CentreOuterWindow(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QMargins frame = ExpectedFrame(window);
    const QSize outer = window->size().grownBy(frame);
    const QRect area = screen->availableGeometry();
    const QPoint outerTopLeft(area.x() + (area.width() - outer.width()) / 2,
                              area.y() + (area.height() - outer.height()) / 2);
    // A move places the outer window where its frame is known, else the
    // client area.
    const bool ownFrameKnown = window->windowHandle() && !window->windowHandle()->frameMargins().isNull();
    window->move(ownFrameKnown ? outerTopLeft : outerTopLeft + QPoint(frame.left(), frame.top()));
    if (!frame.isNull() || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    // No window framed yet to learn the frame from: centre again once the
    // window manager has framed this one.
    WhenFramed(window, [window] { CentreOuterWindow(window); });
}

// --- Hiding a window once its frame is settled ---

bool HidingWaitsForFrame() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
           QLibraryInfo::version() < QVersionNumber(6, 5);
}

namespace {

// Longest wait for a window's frame. Qt itself takes a window whose frame
// is not done within 100 ms for one the compositor does not draw (hidden
// under another, or on no output), whose frame may never be done; a slow
// machine gets some more.
constexpr int FrameWaitMs = 250;

// Waits for the UpdateRequest that QWindow::requestUpdate() asks for. Qt's
// Wayland client sends it only when the window has no frame callback
// outstanding: at once (a queued call) when it has none, else after its
// frame thread has freed the callback of the frame just done. The request
// is taken here and not passed on, for the widget would answer it with a
// repaint, a new frame. Qt clears the window's pending request before it
// sends the event, so none is left behind.
class FrameSettled final : public QObject {
public:
    explicit FrameSettled(QWindow* window) : window_(window) { window->installEventFilter(this); }

    // True when the request came before the deadline. Events are handled
    // meanwhile as in the program's own waits, but no key or click: they stay
    // queued for the loop that runs next. (Not a QEventLoop: one started once
    // the application has been told to quit returns at once.)
    bool Wait(const QDeadlineTimer& deadline) {
        settled_ = false;
        if (!window_) return false;
        window_->requestUpdate();
        QTimer wakeUp; // ends the last wait for events at the deadline
        wakeUp.setSingleShot(true);
        wakeUp.start(static_cast<int>(std::max<qint64>(0, deadline.remainingTime())));
        while (!settled_ && window_ && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
        return settled_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || event->type() != QEvent::UpdateRequest) return false;
        settled_ = true;
        return true;
    }

private:
    QPointer<QWindow> window_;
    bool settled_ = false;
};

// The windows waiting for their frame, and those being hidden after it.
std::vector<const QWidget*> waitingWindows;
std::vector<const QWidget*> hidingWindows;

bool Holds(const std::vector<const QWidget*>& windows, const QWidget* window) {
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

void Drop(std::vector<const QWidget*>& windows, const QWidget* window) {
    windows.erase(std::find(windows.begin(), windows.end(), window));
}

} // namespace

void HideWhenSettled(QWidget* window, const std::function<void()>& hide) {
    if (!HidingWaitsForFrame() || !window->isWindow() || !window->isVisible() || !window->windowHandle() ||
        Holds(hidingWindows, window)) {
        hide();
        return;
    }
    // Hidden again from inside the wait (a second click on its button, a
    // timer): the wait under way hides it.
    if (Holds(waitingWindows, window)) return;
    QPointer<QWidget> guard(window);
    waitingWindows.push_back(window);
    // What is waiting to be painted is painted now, and nothing after it: a
    // frame committed during the wait would ask for a callback of its own.
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    const bool updates = window->updatesEnabled();
    window->setUpdatesEnabled(false);
    {
        FrameSettled settled(window->windowHandle());
        const QDeadlineTimer deadline(FrameWaitMs);
        // The first request may be sent for a frame that was done before the
        // last repaint, while that repaint's callback is still outstanding;
        // the second then waits for it. With no frame outstanding the second
        // comes at once.
        for (int request = 0; request < 2 && guard && settled.Wait(deadline); ++request) {
        }
    }
    Drop(waitingWindows, window);
    if (!guard) return;
    hidingWindows.push_back(window);
    if (window->isVisible()) hide();
    Drop(hidingWindows, window);
    if (guard && updates) window->setUpdatesEnabled(true);
}

void HideSettled(QWidget* window) {
    if (window->isVisible()) HideWhenSettled(window, [window] { window->hide(); });
}

void HideShownWindowsSettled() {
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) windows.emplace_back(window);
    for (const QPointer<QWidget>& window : windows)
        if (window) HideSettled(window);
}

void PopUpSettled(QMenu* standard, const QPoint& at) {
    const std::unique_ptr<QMenu> made(standard);
    if (!made) return;
    auto* menu = new SettledHide<QMenu>(made->parentWidget());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* item : made->actions()) {
        if (item->parent() == made.get()) item->setParent(menu);
        menu->addAction(item);
    }
    menu->popup(at);
}
