#include "Controls.h"

#include "Colours.h"
#include "Language.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <qdrawutil.h>

#include <algorithm>
#include <array>

namespace {
// The focus frame of a radio or check item goes round its indicator and text.
QRect ItemFocusRect(const QWidget* item, const QRect& indicator, const QRect& contents, const QString& text) {
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    const QFontMetrics metrics = item->fontMetrics();
    const QRect caption(contents.left(), contents.center().y() - metrics.height() / 2,
                        metrics.horizontalAdvance(plain) + 1, metrics.height());
    return indicator.united(caption).adjusted(-2, -1, 2, 1).intersected(item->rect());
}
} // namespace

namespace {
// Paints the focus frame over a push button once its style has painted it.
class FocusFramePainter final : public QObject {
public:
    using QObject::QObject;

    void Attach(QPushButton* button) {
        if (qobject_cast<BitButton*>(button) || button->property(kAttached).toBool()) return;
        button->setProperty(kAttached, true);
        button->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget->isWindow()) {
            for (QPushButton* button : widget->findChildren<QPushButton*>()) Attach(button);
            return false;
        }
        if (event->type() != QEvent::Paint || painting_ || !widget->hasFocus() || !qobject_cast<QPushButton*>(widget))
            return false;
        painting_ = true;
        static_cast<QObject*>(widget)->event(event);
        painting_ = false;
        QPainter painter(widget);
        DrawFocusFrame(painter, widget->rect().adjusted(2, 2, -2, -2), widget->palette(),
                       widget->palette().color(QPalette::Button));
        return true;
    }

private:
    static constexpr const char* kAttached = "zemlokFocusFrame";
    bool painting_ = false;
};
} // namespace

void ShowFocusClearly(QWidget* widget) {
    auto* painter = new FocusFramePainter(widget);
    if (widget->isWindow())
        widget->installEventFilter(painter);
    else if (auto* button = qobject_cast<QPushButton*>(widget))
        painter->Attach(button);
}

QPixmap QuestionPicture(const QWidget* box, int size) {
    const qreal ratio = box->devicePixelRatioF();
    const QSize pixels = QSize(size, size) * ratio;
    const QIcon icon = box->style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, box);
    const QPixmap styles = icon.pixmap(QSize(size, size), ratio);
    if (styles.size() == pixels) return styles;

    QPixmap pixmap(pixels);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(1, 1, size - 2, size - 2);
    painter.setPen(QPen(QColor(0x1c, 0x4f, 0x93), 1));
    painter.setBrush(QColor(0x2f, 0x6f, 0xc4));
    painter.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(size * 11 / 16);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(disc, Qt::AlignCenter, QStringLiteral("?"));
    return pixmap;
}

// RadioGroup

namespace {
// An item answers a click anywhere in its cell, not only on its circle and
// text.
class RadioItem : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    // The arrow keys choose the previous or the next item, as a click does,
    // also in a row where none is chosen yet (Qt's own arrows choose only
    // from a chosen item, and otherwise only move the focus).
    void keyPressEvent(QKeyEvent* event) override {
        auto* row = qobject_cast<RadioGroup*>(parentWidget());
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const int step = event->key() == Qt::Key_Left || event->key() == Qt::Key_Up      ? -1
                         : event->key() == Qt::Key_Right || event->key() == Qt::Key_Down ? 1
                                                                                         : 0;
        if (!row || !plain || step == 0) {
            QRadioButton::keyPressEvent(event);
            return;
        }
        int index = 0;
        while (index < row->Count() && row->Item(index) != this) ++index;
        for (int tries = 1; tries < row->Count(); ++tries) {
            const int next = ((index + tries * step) % row->Count() + row->Count()) % row->Count();
            if (!row->Item(next)->isEnabled()) continue;
            row->Item(next)->setFocus(Qt::OtherFocusReason);
            row->SetItemIndex(next);
            break;
        }
        event->accept();
    }

    void paintEvent(QPaintEvent* event) override {
        QRadioButton::paintEvent(event);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
        QPainter painter(this);
        if (isEnabled()) DrawIndicatorEdge(painter, indicator, true, palette());
        if (hasFocus()) {
            const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
            DrawFocusFrame(painter, ItemFocusRect(this, indicator, contents, text()), palette(),
                           palette().color(QPalette::Window));
        }
    }
};
} // namespace

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)), columns_(std::max(1, columns)) {
    group_->setExclusive(true);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new RadioItem(items.at(i), this);
        group_->addButton(button, i);
        buttons_.push_back(button);
        // toggled(true) comes for every new selection, whatever made it, and
        // never for a clearing or for the item that already was selected.
        connect(button, &QAbstractButton::toggled, this, [this](bool checked) {
            if (checked) emit Click();
        });
    }
    ArrangeItems();
}

int RadioGroup::ItemIndex() const {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->isChecked()) return static_cast<int>(i);
    return -1;
}

void RadioGroup::SetItemIndex(int index) {
    if (index >= 0 && index < Count()) {
        buttons_[static_cast<std::size_t>(index)]->setChecked(true);
        return;
    }
    const int selected = ItemIndex();
    if (selected < 0) return;
    // An exclusive group refuses to uncheck its last checked button.
    group_->setExclusive(false);
    buttons_[static_cast<std::size_t>(selected)]->setChecked(false);
    group_->setExclusive(true);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ArrangeItems();
}

void RadioGroup::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) ArrangeItems();
}

// The group draws its frame as the bevels are drawn, an etched line, with the
// title standing on its top line; the items stand below the title, inside the
// line. Styles that draw the title above a lower frame would otherwise run
// the frame through the first row of circles in a low group.
QRect RadioGroup::TitleRect() const {
    const QFontMetrics metrics = fontMetrics();
    return QRect(8, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
}

QRect RadioGroup::FrameRect() const {
    const int top = fontMetrics().height() / 2;
    return QRect(0, top, width(), height() - top);
}

void RadioGroup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect title = TitleRect();
    painter.setClipRegion(QRegion(rect()) - title);
    qDrawShadeRect(&painter, FrameRect(), EtchedLine(palette()), true, 1, 0);
    painter.setClipping(false);
    style()->drawItemText(&painter, title, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), this->title(),
                          QPalette::WindowText);
}

// Items fill each column from the top before the next column starts; the
// cells share the room inside the frame and below the title evenly.
void RadioGroup::ArrangeItems() {
    if (buttons_.empty()) return;
    const int count = Count();
    const int perColumn = (count + columns_ - 1) / columns_;
    const int line = 2; // the etched line's width
    const int left = 8;
    // The title's height alone: measuring its width would shape the text,
    // which start-up need not pay for.
    const int top = std::max(fontMetrics().height(), FrameRect().top() + line);
    const int bottom = FrameRect().bottom() - line; // the last row inside the line
    const int cellWidth = std::max(1, (width() - 2 * left + 4) / columns_);
    const int room = std::max(perColumn, bottom - top + 1);
    const int cellHeight = room / perColumn;
    const int extra = (room % perColumn) / 2;
    for (int i = 0; i < count; ++i) {
        const int column = i / perColumn;
        const int row = i % perColumn;
        buttons_[static_cast<std::size_t>(i)]->setGeometry(left + column * cellWidth, top + extra + row * cellHeight,
                                                           cellWidth, cellHeight);
    }
}

// CheckBox

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
    connect(this, &QCheckBox::toggled, this, &CheckBox::Click);
}

void CheckBox::paintEvent(QPaintEvent* event) {
    QCheckBox::paintEvent(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    QPainter painter(this);
    if (isEnabled()) DrawIndicatorEdge(painter, indicator, false, palette());
    if (hasFocus()) {
        const QRect contents = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
        DrawFocusFrame(painter, ItemFocusRect(this, indicator, contents, text()), palette(),
                       palette().color(QPalette::Window));
    }
}

// BitButton

namespace {

// The glyph stands 2 pixels inside the button's 2-pixel frame; the focus
// frame 3 pixels inside the edge.
constexpr int kGlyphLeft = 2 + 2;
constexpr int kGlyphSize = 16;
constexpr int kFocusInset = 3;

// The glyph keeps its green or red where that stands out from the button's
// face at 3:1 (from every shade of a face's gradient), else the least
// lighter or darker one that does: on a dark button the red is lightened.
QColor GlyphColour(const QColor& preferred, const QColor& face) { return StandingOutOnShades(preferred, face, 3.3); }

QPixmap DrawGlyph(BitButton::Kind kind, bool enabled, const QColor& face, qreal ratio) {
    const int size = kGlyphSize;
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (kind == BitButton::Kind::Ok) {
        QPainterPath tick;
        tick.moveTo(2.5, 8.5);
        tick.lineTo(6.5, 12.5);
        tick.lineTo(13.5, 3.5);
        painter.setPen(QPen(enabled ? GlyphColour(QColor(0x1e, 0x8c, 0x2e), face) : QColor(0xa0, 0xa0, 0xa0), 2.6, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
    } else {
        painter.setPen(QPen(enabled ? GlyphColour(QColor(0xc8, 0x24, 0x1e), face) : QColor(0xa0, 0xa0, 0xa0), 2.6, Qt::SolidLine,
                            Qt::RoundCap));
        painter.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        painter.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    }
    return pixmap;
}

} // namespace

BitButton::BitButton(Kind kind, QWidget* parent)
    : QPushButton(Tr(kind == Kind::Ok ? Msg::Ok : Msg::Cancel), parent), kind_(kind) {
    if (kind == Kind::Ok) setDefault(true);
    connect(this, &QPushButton::clicked, this, [this] {
        emit Click();
        if (auto* form = qobject_cast<QDialog*>(window()))
            form->done(kind_ == Kind::Ok ? QDialog::Accepted : QDialog::Rejected);
    });
}

QRect BitButton::CaptionRect() const {
    return rect().adjusted(kGlyphLeft + kGlyphSize + 1, 0, -(kFocusInset + 1 + 1), 0);
}

void BitButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

    const QPixmap glyph = DrawGlyph(kind_, isEnabled(), palette().color(QPalette::Button), devicePixelRatioF());
    painter.drawPixmap(kGlyphLeft, (height() - kGlyphSize) / 2, glyph);

    QRect textRect = CaptionRect();
    if (isDown()) textRect.translate(1, 1);
    style()->drawItemText(&painter, textRect, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
                          QPalette::ButtonText);
    if (hasFocus()) DrawFocusFrame(painter, rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset), palette(),
                                    palette().color(QPalette::Button));
}

// ScrollBar

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
    KeepArrowsClear();
}

void ScrollBar::changeEvent(QEvent* event) {
    QScrollBar::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !adjusting_) KeepArrowsClear();
}

// From the palette the bar would have (the application's), so that a new
// palette reaches it.
void ScrollBar::KeepArrowsClear() {
    adjusting_ = true;
    const QPalette from = QApplication::palette(this);
    QPalette palette = this->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor face = from.color(group, QPalette::Button);
        const QColor arrow = ContrastRatio(Qt::black, face) >= ContrastRatio(Qt::white, face) ? QColor(Qt::black)
                                                                                              : QColor(Qt::white);
        palette.setColor(group, QPalette::WindowText, arrow);
        palette.setColor(group, QPalette::ButtonText, arrow);
    }
    for (auto role : {QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, from.color(QPalette::Disabled, role));
    setPalette(palette);
    adjusting_ = false;
}

void ScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!isEnabled() || minimum() == maximum()) return;
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    if (handle.isEmpty()) return;
    // Standing out from the groove (the style draws it from the button or
    // the window colour) and from the text box's page beside it.
    QColor line = palette().color(QPalette::Dark);
    for (const QColor& face : {palette().color(QPalette::Button), palette().color(QPalette::Window),
                               palette().color(QPalette::Base)})
        line = StandingOutOnShades(line, face, 3.3);
    QPainter painter(this);
    painter.setPen(QPen(line, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(handle).adjusted(0.5, 0.5, -0.5, -0.5));
    // Each arrow that can act, solid over the style's softened one (a
    // style draws a small arrow faint at a scale of 1).
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::ButtonText));
    const bool vertical = orientation() == Qt::Vertical;
    for (auto control : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
        const bool forward = control == QStyle::SC_ScrollBarAddLine;
        if (value() == (forward ? maximum() : minimum())) continue;
        const QRectF button = style()->subControlRect(QStyle::CC_ScrollBar, &option, control, this);
        if (button.width() < 6 || button.height() < 6) continue;
        const QPointF c = button.center();
        const qreal half = std::min(button.width(), button.height()) / 4, tip = forward ? half / 2 + 0.5 : -half / 2 - 0.5;
        const std::array<QPointF, 3> points = vertical ? std::array<QPointF, 3>{QPointF(c.x() - half, c.y() - tip),
                                                                   QPointF(c.x() + half, c.y() - tip), QPointF(c.x(), c.y() + tip)}
                                          : std::array<QPointF, 3>{QPointF(c.x() - tip, c.y() - half),
                                                                   QPointF(c.x() - tip, c.y() + half), QPointF(c.x() + tip, c.y())};
        painter.drawPolygon(points.data(), 3);
    }
}

// Bevel, Panel, Label

namespace {
// A bevel or a panel is a plain pane to accessibility tools: as Qt's frame
// it would be listed as one more window inside the dialog.
QAccessibleInterface* PaneAccessible(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && (dynamic_cast<Bevel*>(widget) || dynamic_cast<Panel*>(widget)))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    return nullptr;
}

void InstallPaneAccessible() {
    static const bool installed = (QAccessible::installFactory(&PaneAccessible), true);
    (void)installed;
}
} // namespace

Bevel::Bevel(QWidget* parent) : QFrame(parent) {
    InstallPaneAccessible();
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Bevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    qDrawShadeRect(&painter, rect(), EtchedLine(palette()), true, lineWidth(), midLineWidth());
}

Panel::Panel(QWidget* parent) : QFrame(parent) {
    InstallPaneAccessible();
    setAutoFillBackground(true);
    UseFixedFace(this, Qt::white, Qt::black);
    setFrameStyle(QFrame::NoFrame);
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor shadow(0x80, 0x80, 0x80);
    const QColor light(Qt::white);
    const QColor dark(0x40, 0x40, 0x40);
    const QColor face(0xd4, 0xd0, 0xc8);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    auto frame = [&painter](const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topLeft(), box.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomRight());
    };
    frame(r, shadow, light);                       // lowered outer bevel
    frame(r.adjusted(1, 1, -1, -1), face, dark);   // raised inner bevel
}

Label::Label(const QString& caption, QWidget* parent, Sizing sizing) : QLabel(caption, parent) {
    if (sizing == Sizing::Now) adjustSize();
}

void Label::SetCaption(const QString& caption) {
    setText(caption);
    adjustSize();
}
