#include "Controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRegion>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <qdrawutil.h>
#include <QTimer>
#include <QWindow>

#ifdef ZEMLOK_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <cmath>

QFont DialogFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

QFont SystemFont(bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    font.setBold(bold);
    return font;
}

void UseFixedFace(QWidget* widget, const QColor& face, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, face);
    for (auto group : {QPalette::Active, QPalette::Inactive}) palette.setColor(group, QPalette::WindowText, text);
    widget->setPalette(palette);
}

// Colours that stand out

namespace {
double Luminance(const QColor& colour) {
    auto channel = [](float v) { return v <= 0.04045f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor c = colour.toRgb();
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double t) {
    auto mix = [t](float a, float b) { return a + (b - a) * float(t); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()));
}

// The palette a frame's etched line is drawn with: its dark line stands out
// on the face at 3:1, as the light line alone never does on a light face.
QPalette EtchedLine(QPalette palette) {
    palette.setColor(QPalette::Dark, StandingOut(palette.color(QPalette::Dark), palette.color(QPalette::Window)));
    return palette;
}

// The edge of a radio or check indicator, drawn over the style's own, which
// most styles draw too faint to find at 3:1. A round edge is smoothed, and
// so drawn darker, for its softened pixels to stand out at 3:1 too.
void DrawIndicatorEdge(QPainter& painter, const QRect& indicator, bool round, const QPalette& palette) {
    const QColor edge =
        StandingOut(palette.color(QPalette::Dark), palette.color(QPalette::Window), round ? 4.5 : 3.3);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, round);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(edge, 1));
    const QRectF r = QRectF(indicator).adjusted(0.5, 0.5, -0.5, -0.5);
    if (round)
        painter.drawEllipse(r);
    else
        painter.drawRect(r);
    painter.restore();
}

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

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor StandingOut(const QColor& preferred, const QColor& face, double ratio) {
    if (ContrastRatio(preferred, face) >= ratio) return preferred;
    const QColor target = ContrastRatio(Qt::black, face) >= ContrastRatio(Qt::white, face) ? QColor(Qt::black)
                                                                                           : QColor(Qt::white);
    if (ContrastRatio(target, face) < ratio) return target;
    double low = 0, high = 1; // the least mix that stands out lies between
    for (int i = 0; i < 16; ++i) {
        const double t = (low + high) / 2;
        (ContrastRatio(Mix(preferred, target, t), face) >= ratio ? high : low) = t;
    }
    return Mix(preferred, target, high);
}

void DrawFocusFrame(QPainter& painter, const QRect& rect, const QPalette& palette, const QColor& face) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // With room to spare: a style may shade the face under the frame lighter
    // or darker than the palette's colour (a button's gradient).
    painter.setPen(QPen(StandingOut(palette.color(QPalette::Highlight), face, 4.5), 1));
    painter.drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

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

// The window's border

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

// RadioGroup

namespace {
// An item answers a click anywhere in its cell, not only on its circle and
// text.
class RadioItem : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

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

QPixmap DrawGlyph(BitButton::Kind kind, bool enabled, qreal ratio) {
    const int size = 16;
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
        painter.setPen(QPen(enabled ? QColor(0x1e, 0x8c, 0x2e) : QColor(0xa0, 0xa0, 0xa0), 2.6, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
    } else {
        painter.setPen(QPen(enabled ? QColor(0xc8, 0x24, 0x1e) : QColor(0xa0, 0xa0, 0xa0), 2.6, Qt::SolidLine,
                            Qt::RoundCap));
        painter.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        painter.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    }
    return pixmap;
}

} // namespace

BitButton::BitButton(Kind kind, QWidget* parent)
    : QPushButton(kind == Kind::Ok ? QStringLiteral("OK") : QStringLiteral("Cancel"), parent), kind_(kind) {
    if (kind == Kind::Ok) setDefault(true);
    connect(this, &QPushButton::clicked, this, [this] {
        emit Click();
        if (auto* form = qobject_cast<QDialog*>(window()))
            form->done(kind_ == Kind::Ok ? QDialog::Accepted : QDialog::Rejected);
    });
}

void BitButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

    const int margin = 2;
    const QPixmap glyph = DrawGlyph(kind_, isEnabled(), devicePixelRatioF());
    const int glyphSize = 16;
    const QRect glyphRect(margin + 2, (height() - glyphSize) / 2, glyphSize, glyphSize);
    painter.drawPixmap(glyphRect.topLeft(), glyph);

    QRect textRect = rect();
    textRect.setLeft(glyphRect.right() + 1);
    if (isDown()) textRect.translate(1, 1);
    style()->drawItemText(&painter, textRect, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
                          QPalette::ButtonText);
    if (hasFocus()) DrawFocusFrame(painter, rect().adjusted(3, 3, -3, -3), palette(), palette().color(QPalette::Button));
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

// Form

Form::Form(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    UseBorderHints(this);
}

void Form::PlaceAt(int left, int top) { move(left, top); }

// Orca speaks neither a change of name nor of description here (Qt sends
// the object where Orca reads the new text), and an object that takes the
// focus only when it is not the one it spoke last. So the note becomes the
// description of the controls concerned and of the form, and the bus is
// told that one of them, not the one spoken last, has the focus: the
// keyboard focus itself stays where it is.
void Form::TellScreenReader(const QString& text, QWidget* about) {
    // Only the controls a reader may speak next carry the note (the form's
    // buttons, the focused control, the item concerned): each change of a
    // description is one more event the reader has to process.
    std::vector<QPointer<QWidget>> carriers;
    for (BitButton* button : findChildren<BitButton*>()) carriers.emplace_back(button);
    for (QWidget* control : {focusWidget(), about})
        if (control) carriers.emplace_back(control);
    for (const QPointer<QWidget>& control : described_)
        if (control && std::find(carriers.begin(), carriers.end(), control) == carriers.end())
            control->setAccessibleDescription(QString());
    for (const QPointer<QWidget>& control : carriers) control->setAccessibleDescription(text);
    described_ = carriers;
    setAccessibleDescription(text);
    if (text.isEmpty() || !isVisible() || !QAccessible::isActive()) return;
    QWidget* said = this;
    for (QWidget* candidate : {about, focusWidget()})
        if (candidate && candidate != spoken_ && candidate->isVisible()) {
            said = candidate;
            break;
        }
    QAccessibleEvent focus(said, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    spoken_ = said;
}

void Form::SetTabOrder(std::initializer_list<QWidget*> controls) {
    std::vector<QWidget*> chain;
    for (QWidget* control : controls) {
        if (auto* group = qobject_cast<RadioGroup*>(control)) {
            for (int i = 0; i < group->Count(); ++i) chain.push_back(group->Item(i));
        } else {
            chain.push_back(control);
        }
    }
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    if (controls.size() == 0) return;
    if (auto* form = qobject_cast<Form*>((*controls.begin())->window())) form->tabStops_.assign(controls);
}

namespace {
// The control a tab stop gives the focus to, or none when it cannot take it
// now: a group's selected item, else its first item.
QWidget* TabTarget(QWidget* stop) {
    if (!stop->isEnabled() || !stop->isVisible()) return nullptr;
    if (auto* group = qobject_cast<RadioGroup*>(stop)) {
        if (group->Count() == 0) return nullptr;
        QWidget* item = group->Item(std::max(0, group->ItemIndex()));
        return item->isEnabled() && item->isVisible() ? item : nullptr;
    }
    return (stop->focusPolicy() & Qt::TabFocus) ? stop : nullptr;
}
} // namespace

// Qt would walk every item of a group in turn, so that Tab lands on its
// first item and one Space changes the choice by accident.
bool Form::focusNextPrevChild(bool next) {
    QWidget* focus = focusWidget();
    const int count = static_cast<int>(tabStops_.size());
    int current = -1;
    for (int i = 0; i < count && focus; ++i)
        if (tabStops_[static_cast<std::size_t>(i)] == focus || tabStops_[static_cast<std::size_t>(i)]->isAncestorOf(focus))
            current = i;
    if (current < 0) return QDialog::focusNextPrevChild(next);
    for (int step = 1; step <= count; ++step) {
        const int index = ((current + (next ? step : -step)) % count + count) % count;
        if (QWidget* target = TabTarget(tabStops_[static_cast<std::size_t>(index)])) {
            target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

void Form::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        if (centreAtFirstShowing_ && !shownBefore_) CentreOuterWindow(this);
        shownBefore_ = true;
        qApp->installEventFilter(this);
        FormActivate();
        if (activeControl_) activeControl_->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

void Form::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) qApp->removeEventFilter(this);
    QDialog::hideEvent(event);
}

void Form::closeEvent(QCloseEvent* event) {
    if (event->spontaneous() && !(windowFlags() & Qt::WindowCloseButtonHint)) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void Form::keyPressEvent(QKeyEvent* event) {
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        // Esc is the Cancel button's key, so Cancel's handler runs as for a
        // click; a form without a Cancel button stays open.
        for (BitButton* button : findChildren<BitButton*>()) {
            if (button->ButtonKind() == BitButton::Kind::Cancel && button->isVisible() && button->isEnabled()) {
                button->click();
                break;
            }
        }
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this)
        spoken_ = static_cast<QWidget*>(watched);
    if (keyPreview_ && event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* receiver = static_cast<QWidget*>(watched);
        // A key a control ignores travels on to its parents; the form sees it
        // once, at the control that has the focus.
        QWidget* target = focusWidget() ? focusWidget() : this;
        if (receiver == target && receiver->window() == this) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            if (text.size() == 1 && !command) FormKeyPress(text.front());
        }
    }
    return QDialog::eventFilter(watched, event);
}
