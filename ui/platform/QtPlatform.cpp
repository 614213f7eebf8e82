#include "QtPlatform.h"

#include "Controls.h"
#include "Fonts.h"
#include "Language.h"
#include "WindowHints.h"
#include "ProgramState.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QKeyEvent>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace {

// The main window, once attached: every box of the program stands over it.
QPointer<QWidget> boxOwner;

// A message box that stands in the middle of the screen rather than over
// its parent, as the game's boxes always have. A box with a short text
// ("You LOST!") is made wide enough for the title bar to show its whole
// title, on X and on Wayland.
class CentredMessageBox final : public SettledHide<QMessageBox> {
public:
    explicit CentredMessageBox(QWidget* parent) : SettledHide(parent) {
        setWindowModality(Qt::ApplicationModal);
        setFont(SystemFont());
        UseBorderHints(this);
        ShowFocusClearly(this);
    }

protected:
    void showEvent(QShowEvent* event) override {
        // The box sizes itself from its layout whenever it lays itself out
        // again, so the title's room is an item of the layout.
        if (auto* grid = qobject_cast<QGridLayout*>(layout()); grid && !titleRoom_) {
            titleRoom_ = new QSpacerItem(TitleRoom(this), 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
            grid->addItem(titleRoom_, grid->rowCount(), 0, 1, grid->columnCount());
        }
        QMessageBox::showEvent(event);
        FitMessageOnScreen(this);
        CentreOuterWindow(this);
    }

    // The box lays itself out again now and then (its text, its font);
    // wherever it was placed, it stays whole on the screen.
    void resizeEvent(QResizeEvent* event) override {
        QMessageBox::resizeEvent(event);
        if (isVisible()) KeepOnScreen(this);
    }

    // An Alt+letter the box has no button for is a menu command of the
    // main window, which waits while the box is open: a screen reader hears
    // so from the box (its button, spoken last, would be passed over).
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier && event->key() >= Qt::Key_A &&
            event->key() <= Qt::Key_Z) {
            if (!toldKept_) told_ = accessibleDescription();
            toldKept_ = true;
            setAccessibleDescription(told_.isEmpty() ? Tr(Msg::MenuWaits)
                                                     : Tr(Msg::MenuWaitsAndTold, {Tr(Msg::MenuWaits), told_}));
            if (QAccessible::isActive()) {
                QAccessibleEvent focus(this, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            }
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

private:
    QSpacerItem* titleRoom_ = nullptr;
    QString told_;          // the box's own description
    bool toldKept_ = false;
};

} // namespace

QString ProgramFileName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

void ShowPlainMessage(const QString& text) {
    CentredMessageBox box(boxOwner);
    box.setWindowTitle(ProgramFileName());
    box.setIcon(QMessageBox::NoIcon);
    box.setText(text);
    QPushButton* ok = box.addButton(Tr(Msg::BoxOk), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

bool ConfirmQuit() {
    CentredMessageBox box(boxOwner);
    box.setWindowTitle(Tr(Msg::ConfirmTitle));
    box.setIcon(QMessageBox::Question);
    if (auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
        icon->setAccessibleName(Tr(Msg::QuestionIcon));
        icon->setPixmap(QuestionPicture(&box)); // sharp at the screen's pixel ratio
    }
    box.setText(Tr(Msg::ReallyQuit));
    QPushButton* yes = box.addButton(Tr(Msg::Yes), QMessageBox::YesRole);
    QPushButton* no = box.addButton(Tr(Msg::No), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

// The main window's controls as the game sees them.

class QtPlatform::Label final : public LabelControl {
public:
    explicit Label(QLabel& label) : label(label) {}
    // The label sizes itself to its text, keeping its top-left corner.
    void SetCaption(const Text& caption) override {
        label.setText(Tr(caption));
        label.adjustSize();
    }
    void SetVisible(bool visible) override { label.setVisible(visible); }
    void SetEnabled(bool enabled) override { label.setEnabled(enabled); }

private:
    QLabel& label;
};

class QtPlatform::Memo final : public MemoControl {
public:
    explicit Memo(QPlainTextEdit& memo) : memo(memo) {}
    void AddLine(const Text& line) override { memo.appendPlainText(Tr(line)); }
    // An empty box holds no line, though its document has one empty block.
    int LineCount() const override { return memo.document()->isEmpty() ? 0 : memo.document()->blockCount(); }
    void Clear() override { memo.clear(); }
    void SetVisible(bool visible) override { memo.setVisible(visible); }
    void SetEnabled(bool enabled) override { memo.setEnabled(enabled); }
    void SetScrollBars(ScrollStyle style) override {
        memo.setVerticalScrollBarPolicy(style == ScrollStyle::ssVertical ? Qt::ScrollBarAlwaysOn
                                                                         : Qt::ScrollBarAlwaysOff);
    }

private:
    QPlainTextEdit& memo;
};

class QtPlatform::Button final : public ButtonControl {
public:
    explicit Button(QPushButton& button) : button(button) {}
    void SetVisible(bool visible) override { button.setVisible(visible); }
    void SetEnabled(bool enabled) override { button.setEnabled(enabled); }
    void SetFocus() override { button.setFocus(Qt::OtherFocusReason); }

private:
    QPushButton& button;
};

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

void QtPlatform::AttachMainWindow(const MainWindowControls& controls) {
    boxOwner = &controls.window;
    label1_ = std::make_unique<Label>(controls.label1);
    label2_ = std::make_unique<Label>(controls.label2);
    label3_ = std::make_unique<Label>(controls.label3);
    memo1_ = std::make_unique<Memo>(controls.memo1);
    gBut_ = std::make_unique<Button>(controls.gBut);
}

void QtPlatform::AttachAnswerDialog(std::function<QDialog&()> dialog) { answerDialog_ = std::move(dialog); }

bool QtPlatform::Halted() const { return State.ProgramHalted; }

LabelControl& QtPlatform::Label1() { return *label1_; }
LabelControl& QtPlatform::Label2() { return *label2_; }
LabelControl& QtPlatform::Label3() { return *label3_; }
MemoControl& QtPlatform::Memo1() { return *memo1_; }
ButtonControl& QtPlatform::GBut() { return *gBut_; }

// Once the program has been ended nothing is shown and no message is
// handled: the game only unwinds.

void QtPlatform::ShowMessage(const Text& text) {
    if (Halted()) return;
    ShowPlainMessage(Tr(text));
}

void QtPlatform::ShowCompGuess() {
    if (Halted()) return;
    answerDialog_().exec();
}

void QtPlatform::ProcessMessages() {
    if (Halted()) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtPlatform::WaitMessage() {
    if (Halted()) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Ending every running event loop, the main one included, lets the current
// handler finish and then returns from the main loop with code 0.
void QtPlatform::Terminate() { QCoreApplication::exit(0); }

void QtPlatform::Halt() {
    HideShownWindowsSettled();
    QCoreApplication::exit(0);
}
