#include "TextFit.h"

#include "Controls.h"
#include "Language.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// The style options a button paints itself with (the getters are protected).
struct CheckAccess : QCheckBox {
    using QCheckBox::initStyleOption;
};
struct RadioAccess : QRadioButton {
    using QRadioButton::initStyleOption;
};
struct PushAccess : QPushButton {
    using QPushButton::initStyleOption;
};

QString Plain(QString text) { return text.remove(QLatin1Char('&')); }

QStringList TextsOf(const QWidget* w, const QString& shown) {
    QStringList texts = w->property(kWidestTexts).toStringList();
    if (!shown.isEmpty()) texts << shown;
    return texts;
}

int Widest(const QWidget* w, const QStringList& texts) {
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, w->fontMetrics().horizontalAdvance(Plain(text)));
    return widest;
}

// How much wider the control must be for every text it shows.
int Deficit(QWidget* w) {
    if (auto* push = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton option;
        (push->*(&PushAccess::initStyleOption))(&option);
        QRect room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        // OK and Cancel centre their caption beside the glyph.
        if (auto* bit = qobject_cast<BitButton*>(push)) room = bit->CaptionRect();
        if (!option.icon.isNull()) room.setLeft(room.left() + option.iconSize.width() + 4);
        return Widest(w, TextsOf(w, push->text())) - room.width();
    }
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton option;
        (check->*(&CheckAccess::initStyleOption))(&option);
        const QRect room = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
        return Widest(w, TextsOf(w, check->text())) - room.width();
    }
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton option;
        (radio->*(&RadioAccess::initStyleOption))(&option);
        const QRect room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        return Widest(w, TextsOf(w, radio->text())) - room.width();
    }
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return Widest(w, TextsOf(w, group->title())) + 16 - group->width(); // 8 pixels in, as much on the right
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->wordWrap() || Qt::mightBeRichText(label->text())) return 0;
        int need = 0;
        for (const QString& text : TextsOf(w, label->text()))
            need = std::max(need, label->fontMetrics().boundingRect(label->contentsRect(), int(label->alignment()), text).width());
        return need - label->contentsRect().width();
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        QStringList lines;
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) lines << block.text();
        // The viewport is laid out only once the box is shown: its room is
        // the box's less the frame and, where it may show, the scroll bar.
        const int scrollBar = memo->property(kMayScroll).toBool()
                                  ? memo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, memo)
                                  : 0;
        const int margins = int(2 * memo->document()->documentMargin()) + 1;
        return Widest(w, TextsOf(w, QString()) + lines) + margins + scrollBar - memo->contentsRect().width();
    }
    return 0;
}

// How many pixels taller a text box that never scrolls must be for its
// lines (a script with taller glyphs, such as Chinese, draws taller lines).
int HeightDeficit(QWidget* w) {
    auto* memo = qobject_cast<QPlainTextEdit*>(w);
    if (!memo || memo->property(kMayScroll).toBool() || memo->document()->isEmpty()) return 0;
    const QFontMetrics metrics = memo->fontMetrics();
    int lines = 0, pitch = metrics.lineSpacing();
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        ++lines;
        pitch = std::max(pitch, metrics.boundingRect(block.text()).height());
    }
    const int margins = int(2 * memo->document()->documentMargin()) + 1;
    return lines * pitch + margins - memo->contentsRect().height();
}

struct Placed {
    QWidget* widget;
    QRect was; // as drawn for English
};

// b stands below a, sharing some of its columns.
bool Below(const QRect& a, const QRect& b) {
    return a.bottom() <= b.top() + 1 && a.right() >= b.left() && a.left() <= b.right();
}

bool SideBySide(const QRect& left, const QRect& right) {
    return left.right() <= right.left() + 1 && left.bottom() >= right.top() && left.top() <= right.bottom();
}

// Widens w's children for their texts (and makes a text box that cannot
// scroll taller for its lines), moves and widens the rest of them to match,
// and returns how large w itself must then be. Each grows by what
// it lacks and no more: English, where nothing lacks room, moves nothing.
QSize FitChildren(QWidget* w) {
    std::vector<Placed> children;
    for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) continue;
        // A control not shown yet has not been told its size: a radio group
        // arranges its items only then. It is told now, as showing it would.
        if (child->testAttribute(Qt::WA_PendingResizeEvent)) {
            QResizeEvent resized(child->size(), child->size());
            QCoreApplication::sendEvent(child, &resized);
        }
        children.push_back({child, child->geometry()});
    }
    if (children.empty()) return w->size();
    for (const Placed& placed : children) {
        QWidget* child = placed.widget;
        // Frames, panels and groups hold controls; a text box's or a
        // button's own parts are laid out by Qt.
        const bool holdsControls = !qobject_cast<QAbstractScrollArea*>(child) && !qobject_cast<QLabel*>(child) &&
                                   !qobject_cast<QAbstractButton*>(child);
        const QSize inner = holdsControls ? FitChildren(child) : child->size();
        child->resize(child->size().expandedTo(inner));
        if (const int missing = Deficit(child); missing > 0) child->resize(child->width() + missing, child->height());
        if (const int missing = HeightDeficit(child); missing > 0) child->resize(child->width(), child->height() + missing);
    }
    // The controls to the right of a wider one move along as far as it
    // now reaches, keeping the gap between them up to 6 pixels; a frame
    // around controls keeps its margin on their right.
    for (bool moved = true; moved;) {
        moved = false;
        for (const Placed& a : children)
            for (const Placed& b : children) {
                if (a.widget == b.widget) continue;
                QRect now = b.widget->geometry();
                if (SideBySide(a.was, b.was)) {
                    const int gap = std::min(b.was.left() - a.was.right() - 1, 6);
                    const int x = std::max(b.was.x(), a.widget->geometry().right() + 1 + gap);
                    if (x > now.x()) {
                        b.widget->move(x, now.y());
                        moved = true;
                    }
                } else if (Below(a.was, b.was)) {
                    const int gap = b.was.top() - a.was.bottom() - 1;
                    const int y = std::max(b.was.y(), a.widget->geometry().bottom() + 1 + gap);
                    if (y > now.y()) {
                        b.widget->move(now.x(), y);
                        moved = true;
                    }
                } else if (b.was.contains(a.was) && b.was != a.was) {
                    const int right = a.widget->geometry().right() + std::min(b.was.right() - a.was.right(), 8);
                    if (right > now.right()) {
                        b.widget->resize(right - now.x() + 1, now.height());
                        moved = true;
                    }
                    const int bottom = a.widget->geometry().bottom() + std::min(b.was.bottom() - a.was.bottom(), 8);
                    if (a.widget->geometry().bottom() > a.was.bottom() && bottom > b.widget->geometry().bottom()) {
                        b.widget->resize(b.widget->width(), bottom - now.y() + 1);
                        moved = true;
                    }
                }
            }
    }
    // The holder itself: as wide as its controls now reach, keeping their
    // margin on the right up to 8 pixels.
    int width = w->width(), height = w->height();
    for (const Placed& placed : children) {
        width = std::max(width, placed.widget->geometry().right() + 1 +
                                    std::clamp(w->width() - 1 - placed.was.right(), 0, 8));
        if (placed.widget->geometry().bottom() > placed.was.bottom())
            height = std::max(height, placed.widget->geometry().bottom() + 1 +
                                          std::clamp(w->height() - 1 - placed.was.bottom(), 0, 8));
    }
    return {width, height};
}

void Fit(QWidget* window) {
    const QSize size = FitChildren(window);
    const int width = size.width(), height = size.height();
    if (width > window->width()) {
        if (window->minimumWidth() == window->maximumWidth())
            window->setFixedWidth(width);
        else
            window->resize(width, window->height());
    }
    if (height > window->height()) {
        if (window->minimumHeight() == window->maximumHeight())
            window->setFixedHeight(height);
        else
            window->resize(window->width(), height);
    }
}

// Another style draws the controls with other margins: the window is
// fitted again (it only ever grows), once every control has taken the
// style, which Qt tells them in no set order.
class RefitOnStyleChange final : public QObject {
public:
    explicit RefitOnStyleChange(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::StyleChange)
            QMetaObject::invokeMethod(this, [this] { Fit(window_); }, Qt::QueuedConnection);
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

void FitToTexts(QWidget* window) {
    if (!TranslationLoaded()) return;
    Fit(window);
    new RefitOnStyleChange(window);
}
