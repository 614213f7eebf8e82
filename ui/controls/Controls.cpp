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
#include <QStyleOptionButton>
#include <qdrawutil.h>
#include <QTimer>
#include <QWindow>

#ifdef ZEMLOK_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <algorithm>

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

void SetBlackText(QWidget* widget) {
    QPalette palette = widget->palette();
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Active, role, Qt::black);
        palette.setColor(QPalette::Inactive, role, Qt::black);
    }
    widget->setPalette(palette);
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

class BorderHints final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The native window exists by now and is not yet mapped.
        if (event->type() == QEvent::Show) WriteMotifHints(static_cast<QWidget*>(watched));
        return false;
    }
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
    qDrawShadeRect(&painter, FrameRect(), palette(), true, 1, 0);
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
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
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

Panel::Panel(QWidget* parent) : QFrame(parent) {
    InstallPaneAccessible();
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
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
