#include "ReaderCatchUp.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

constexpr int kLookEveryMs = 20;
constexpr qint64 kLookForMs = 3000;

} // namespace

ActivationCatchUp::ActivationCatchUp(QWidget* window, std::function<bool()> bridgeUp)
    : QObject(window), window_(window), bridgeUp_(std::move(bridgeUp)) {
    if (!bridgeUp_) bridgeUp_ = [] { return QAccessible::isActive(); };
    look_.setInterval(kLookEveryMs);
    connect(&look_, &QTimer::timeout, this, &ActivationCatchUp::Look);
    window->installEventFilter(this);
}

bool ActivationCatchUp::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) return false;
    if (event->type() == QEvent::WindowActivate && !bridgeUp_()) {
        since_.start();
        look_.start();
    }
    return false;
}

void ActivationCatchUp::Look() {
    if (!bridgeUp_()) {
        if (since_.elapsed() >= kLookForMs) look_.stop();
        return;
    }
    look_.stop();
    if (!window_->isActiveWindow()) return; // the reader hears of the active one itself
    QAccessible::State active;
    active.active = true;
    QAccessibleStateChangeEvent activated(window_, active);
    QAccessible::updateAccessibility(&activated);
    QWidget* focus = QApplication::focusWidget();
    if (focus) { // the active window's
        QAccessibleEvent focused(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&focused);
    }
}
