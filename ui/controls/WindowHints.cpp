// The window manager's hints and the windows' placement.
#include "WindowHints.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#ifdef ZEMLOK_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <cstdlib>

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

void CentreOuterWindow(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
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
    auto* wait = new QTimer(window);
    wait->setInterval(10);
    QObject::connect(wait, &QTimer::timeout, window, [window, wait, tries = 0]() mutable {
        const bool framed = window->windowHandle() && !window->windowHandle()->frameMargins().isNull();
        if (framed && window->isVisible()) CentreOuterWindow(window);
        if (framed || !window->isVisible() || ++tries >= 200) wait->deleteLater();
        if (framed || !window->isVisible() || tries >= 200) wait->stop();
    });
    wait->start();
}
