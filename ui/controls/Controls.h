// The controls layer: the few Qt widgets the dialogs are built from, each
// with exactly the behaviour the dialogs' handlers rely on, where Qt's own
// differs (a radio group that can be cleared and raises its click on every
// new selection, from code too; a check box whose change from code raises its
// click; OK and Cancel buttons that end a modal form; key preview; an
// activation event at each showing).
//
//   auto* row = new RadioGroup("Bulls", {"0", "1", "2", "3", "4"}, 5, this);
//   connect(row, &RadioGroup::Click, this, &TCompGuess::RadioGroup1Click);
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStringList>

#include <cstddef>
#include <initializer_list>
#include <vector>

class QButtonGroup;
class QRadioButton;

// The dialogs' font: "MS Sans Serif", 11 pixels, bold, or the nearest
// sans-serif where it is missing.
QFont DialogFont();

// The font of the main window, the message boxes, the statistics and about
// boxes: the nearest sans-serif to the classic system font, 13 pixels high.
QFont SystemFont(bool bold = false);

// The colours. A window's face and text follow the desktop's palette, so that
// a dark or high-contrast scheme reaches every window; where a window keeps a
// face of its own (the statistics box's and the about panel's white), its
// text keeps the black that face needs, whatever the desktop's text colour.
// Buttons always follow the palette.
void UseFixedFace(QWidget* widget, const QColor& face, const QColor& text);

// The contrast ratio of two colours (1 to 21), as WCAG 2.1 measures it.
double ContrastRatio(const QColor& a, const QColor& b);

// A colour for a line drawn on face that stands out at ratio or more: the
// preferred colour when it does, else the least mix of it with black or
// white that does.
QColor StandingOut(const QColor& preferred, const QColor& face, double ratio = 3.3);

// The focus frame every control of the program draws while it has the
// focus: a solid line just inside rect, in the palette's highlight where it
// stands out on face, else the least darker or lighter highlight that does.
void DrawFocusFrame(QPainter& painter, const QRect& rect, const QPalette& palette, const QColor& face);

// Gives a plain push button the program's focus frame on top of what its
// style draws; for a window, every push button in it at each showing.
void ShowFocusClearly(QWidget* widget);

// The question mark of "Really Quit?", size pixels square, with a device
// pixel for every pixel the box's screen shows: the style's own picture
// where it has one that large (an icon theme's), else drawn here, as the
// style's 32-pixel picture stretched would blur.
QPixmap QuestionPicture(const QWidget* box, int size = 32);

// Gives a top-level window's border to the window manager at each showing,
// from its window flags: a title bar and a thin border, the window menu,
// minimize and close as the flags ask, never maximize or resizing for a
// window of fixed size. (Qt's own hints always allow resizing, and leave a
// title bar without buttons to the window manager's defaults.)
void UseBorderHints(QWidget* window);

// Moves a window about to be shown so that its whole outer window, title bar
// and frame included, stands in the middle of its screen. Until the window
// manager has framed it once, its frame is taken to be the main window's.
void CentreOuterWindow(QWidget* window);

// A titled frame holding radio items in columns; at most one is selected.
// Click is raised whenever an item becomes selected: by the mouse, the arrow
// keys or SetItemIndex. Clearing (-1) and re-selecting the selected item
// raise nothing.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent);

    int ItemIndex() const; // -1 when nothing is selected
    // Another real item: selects it and raises Click. -1 (or an index out of
    // range): clears the selection silently. The selected item: nothing.
    void SetItemIndex(int index);

    int Count() const { return static_cast<int>(buttons_.size()); }
    QRadioButton* Item(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TitleRect() const;
    QRect FrameRect() const;
    void ArrangeItems();

    QButtonGroup* group_;
    std::vector<QRadioButton*> buttons_;
    int columns_;
};

// A check box whose change of state raises Click, from the mouse or from code.
class CheckBox : public QCheckBox {
    Q_OBJECT

public:
    CheckBox(const QString& caption, QWidget* parent);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The OK and Cancel buttons of a form. A press raises Click first, then ends
// the form's modal showing with Accepted (OK) or Rejected (Cancel). OK is the
// default button (Enter), Cancel the one Esc presses. The glyph sits 2 pixels
// from the left edge, the caption is centred in the rest.
class BitButton : public QPushButton {
    Q_OBJECT

public:
    enum class Kind { Ok, Cancel };

    BitButton(Kind kind, QWidget* parent);
    Kind ButtonKind() const { return kind_; }

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
};

// A sunken frame drawn around a set of controls; it takes no input.
class Bevel : public QFrame {
public:
    explicit Bevel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A white panel with a raised inner bevel inside a lowered outer one.
class Panel : public QFrame {
public:
    explicit Panel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A label that sizes itself to its text. A label kept hidden until its
// caption is set may leave the measuring until SetCaption: measuring the
// first text in a font loads that font, which a window created hidden at
// start-up need not pay for before it is first shown.
class Label : public QLabel {
public:
    enum class Sizing { Now, AtSetCaption };
    Label(const QString& caption, QWidget* parent, Sizing sizing = Sizing::Now);
    void SetCaption(const QString& caption);
};

// A fixed-size form shown modally (exec() or ShowModal()). FormActivate runs
// at each showing; with key preview on, FormKeyPress sees every character
// typed in the form before the focused control, which then gets it unchanged.
// Esc presses the Cancel button (nothing when there is none); the title-bar
// close ends the showing with Rejected and runs no button handler.
class Form : public QDialog {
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
    std::vector<QWidget*> tabStops_;
    QWidget* spoken_ = nullptr; // what a screen reader took for the focus last
    std::vector<QPointer<QWidget>> described_; // the controls that carry the note
    bool keyPreview_ = false;
    bool centreAtFirstShowing_ = false;
    bool shownBefore_ = false;
    QWidget* activeControl_ = nullptr;
};
