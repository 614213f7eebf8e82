// The controls: the few Qt widgets the dialogs are built from, each
// with exactly the behaviour the dialogs' handlers rely on, where Qt's own
// differs (a radio group that can be cleared and raises its click on every
// new selection, from code too; a check box whose change from code raises its
// click; OK and Cancel buttons that end a modal form), and the pictures
// they draw themselves.
//
//   auto* row = new RadioGroup("Bulls", {"0", "1", "2", "3", "4"}, 5, this);
//   connect(row, &RadioGroup::Click, this, &TCompGuess::RadioGroup1Click);
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>

#include <cstddef>
#include <vector>

class QButtonGroup;
class QRadioButton;

// Gives a plain push button the program's focus frame on top of what its
// style draws; for a window, every push button in it at each showing.
void ShowFocusClearly(QWidget* widget);

// The question mark of "Really Quit?", size pixels square, with a device
// pixel for every pixel the box's screen shows: the style's own picture
// where it has one that large (an icon theme's), else drawn here, as the
// style's 32-pixel picture stretched would blur.
QPixmap QuestionPicture(const QWidget* box, int size = 32);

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
    // Where the caption is centred: right of the glyph, and clear of the
    // focus frame drawn 3 pixels inside the edge, with a pixel to spare.
    QRect CaptionRect() const;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
};

// A scroll bar whose handle stands out from its groove and from the text
// beside it at 3:1 in every style (a line round the handle, drawn over the
// style's own), and whose arrows are drawn in black or white, whichever
// stands out more from the buttons' face (styles draw them softened).
class ScrollBar : public QScrollBar {
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void KeepArrowsClear();
    bool adjusting_ = false;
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
