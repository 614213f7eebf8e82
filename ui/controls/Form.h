// The form every dialog and box of the program is: a fixed-size window shown
// modally, with key preview, an activation at each showing, a tab order in
// which a radio group is one stop, and notes for a screen reader.
#pragma once

#include "WindowHints.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

// A fixed-size form shown modally (exec() or ShowModal()). FormActivate runs
// at each showing; with key preview on, FormKeyPress sees every character
// typed in the form before the focused control, which then gets it unchanged.
// Esc presses the Cancel button (nothing when there is none); the title-bar
// close ends the showing with Rejected and runs no button handler.
class Form : public SettledHide<QDialog> {
    Q_OBJECT

public:
    explicit Form(QWidget* parent);

    int ShowModal() { return exec(); }

    void SetClientSize(int width, int height) { setFixedSize(width, height); }
    // At this screen position, kept where the user moves it later.
    void PlaceAt(int left, int top);
    // Centred on the screen at the first showing, then left where it is.
    void CentreAtFirstShowing() { centreAtFirstShowing_ = true; }

    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on) { keyPreview_ = on; }

    // The control that gets the keyboard focus at each showing.
    void SetActiveControl(QWidget* control) { activeControl_ = control; }

    // What a screen reader is to say now, in words a sighted player reads
    // elsewhere (a caption, a choice), said with the control it is about
    // (the item just chosen or refused), else with the focused control or
    // the form. Empty: nothing to say, and the controls carry no note.
    void TellScreenReader(const QString& text, QWidget* about = nullptr);

    // Tab order in the given sequence. A radio group is one stop: Tab and
    // Shift+Tab enter it at its selected item (the first when none is),
    // and the arrow keys move within it.
    static void SetTabOrder(std::initializer_list<QWidget*> controls);


protected:
    virtual void FormActivate() {}
    virtual void FormKeyPress(QChar key) { (void)key; }

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // A form without a close button ignores the window manager's close.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool PressDefaultButton(QWidget* receiver, const QKeyEvent* key);
    // A screen reader hears that a key did nothing here, and why.
    void SayRefused(const QString& text);
    void RestoreRefusedNotes();
    std::vector<std::pair<QPointer<QWidget>, QString>> refusedNotes_; // own notes of the refusal's carriers

    std::vector<QWidget*> tabStops_;
    QWidget* spoken_ = nullptr; // what a screen reader took for the focus last
    std::vector<QPointer<QWidget>> described_; // the controls that carry the note
    bool keyPreview_ = false;
    bool centreAtFirstShowing_ = false;
    bool shownBefore_ = false;
    QWidget* activeControl_ = nullptr;
};
