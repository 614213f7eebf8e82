#include "Form.h"

#include "Controls.h"
#include "Language.h"
#include "WindowHints.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QRadioButton>
#include <QShowEvent>

#include <algorithm>

Form::Form(QWidget* parent) : SettledHide(parent) {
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
// What a screen reader calls a control: its accessible name, else its text.
QString AccessibleNameOf(const QWidget* control) {
    if (!control->accessibleName().isEmpty()) return control->accessibleName();
    QString text = control->property("text").toString();
    text.remove(QLatin1Char('&'));
    return text.isEmpty() ? control->windowTitle() : text;
}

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
    if (current < 0) {
        // With no other control to go to, Qt would give the focus to the
        // same control again, which a screen reader passes over in silence.
        bool other = false;
        for (QWidget* w = focus ? focus->nextInFocusChain() : nullptr; w && w != focus && !other;
             w = w->nextInFocusChain())
            other = w->window() == this && w != this && w->isVisible() && w->isEnabled() &&
                    (w->focusPolicy() & Qt::TabFocus);
        if (focus && !other) {
            SayRefused(Tr(Msg::OnlyControlHere, {AccessibleNameOf(focus)}));
            return true;
        }
        return QDialog::focusNextPrevChild(next);
    }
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
        FitOnScreen(this);
        qApp->installEventFilter(this);
        FormActivate();
        if (activeControl_) activeControl_->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

void Form::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) {
        qApp->removeEventFilter(this);
        RestoreRefusedNotes();
    }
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
        bool pressed = false;
        for (BitButton* button : findChildren<BitButton*>()) {
            if (button->ButtonKind() == BitButton::Kind::Cancel && button->isVisible() && button->isEnabled()) {
                button->click();
                pressed = true;
                break;
            }
        }
        if (!pressed) SayRefused(Tr(Msg::EscDoesNotClose));
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The note is told with the form or the focused control, whichever a screen
// reader did not speak last, in front of what that one says already (a
// box's figures, a control's own note); both get their own back at the next
// key or showing.
void Form::SayRefused(const QString& text) {
    RestoreRefusedNotes();
    if (!isVisible()) return;
    QWidget* focus = focusWidget() ? focusWidget() : this;
    QWidget* said = focus == spoken_ ? this : focus;
    for (QWidget* carrier : {static_cast<QWidget*>(this), focus}) {
        if (std::any_of(refusedNotes_.begin(), refusedNotes_.end(),
                        [carrier](const auto& kept) { return kept.first == carrier; }))
            continue;
        const QString own = carrier->accessibleDescription();
        refusedNotes_.emplace_back(carrier, own);
        carrier->setAccessibleDescription(own.isEmpty() ? text : text + QLatin1Char(' ') + own);
    }
    if (!QAccessible::isActive()) return;
    QAccessibleEvent focusEvent(said, QAccessible::Focus);
    QAccessible::updateAccessibility(&focusEvent);
    spoken_ = said;
}

void Form::RestoreRefusedNotes() {
    for (const auto& [carrier, own] : refusedNotes_)
        if (carrier) carrier->setAccessibleDescription(own);
    refusedNotes_.clear();
}

namespace {
// Enter and the keypad's Enter, with no other modifier.
bool IsEnterKey(const QKeyEvent* key) {
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
}
} // namespace

// Enter is the form's OK wherever the focus is but on a push button, which
// Enter presses (Cancel with the focus is Cancel). Qt leaves it to the
// platform theme which keys press a focused check box or radio item:
// GNOME's theme lists Enter with Space, so without this Enter would tick the
// box or choose the item and leave the form open.
bool Form::PressDefaultButton(QWidget* receiver, const QKeyEvent* key) {
    if (!IsEnterKey(key) || qobject_cast<QPushButton*>(receiver) || receiver->window() != this) return false;
    for (BitButton* button : findChildren<BitButton*>()) {
        if (button->isDefault() && button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this)
        spoken_ = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() && watched == focusWidget() &&
        PressDefaultButton(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() && watched == focusWidget()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        RestoreRefusedNotes();
        // An Alt+letter here is a menu command of the window behind, which
        // waits while the form is open.
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier && key->key() >= Qt::Key_A &&
            key->key() <= Qt::Key_Z)
            SayRefused(Tr(Msg::MenuWaits));
    }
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
