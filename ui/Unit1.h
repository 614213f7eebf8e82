// TForm1: the main window with its menu.
#pragma once

#include <QMainWindow>

class QAction;
class QCloseEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    // The keepers of the focus go first: the controls they watch are hidden
    // as the window goes, when it is no longer a TForm1 to call back.
    ~TForm1() override;

    QMenuBar* MainMenu1;
    QMenu* File1;
    QMenu* Help1;
    QAction* StartGame1;
    QAction* N1;
    QAction* Statistics1;
    QAction* N2;
    QAction* Exit1;
    QAction* Options1;
    QAction* Contents1;
    QAction* N3;
    QAction* AboutZemlok1;
    QLabel* Label1;         // turn caption
    QPlainTextEdit* Memo1;  // history of the player's rated guesses
    QLabel* Image1;
    QPushButton* GBut;      // "Enter Guess"
    QLabel* Label2;         // "Thinking"
    QLabel* Label3;         // progress percentage

    void Exit1Click();
    void Options1Click();
    void StartGame1Click();
    void Statistics1Click();
    void GButClick();
    void AboutZemlok1Click();
    void Contents1Click();
    void FormClose(QCloseEvent* event);

    // The five boxes and dialogs, made once, the first time one is needed
    // (or at once, for whoever needs them all before that): the start-up
    // then has only the main window to make before it is on the screen.
    void MakeDialogs();

    // True while a modal box or dialog of the program is open. The main
    // window then counts as disabled: its menu commands and Enter Guess do
    // nothing, whatever triggers them (the mouse and the keyboard cannot,
    // an accessibility client or another program can).
    static bool ModalOpen();

    // A screen reader hears the turn when Enter Guess takes the focus, and
    // the note (if any) that comes first: what a sighted player sees
    // elsewhere, or nowhere.
    void DescribeGuessButton(const QString& note = QString());

    // The keyboard focus stands on a visible control that takes it: Enter
    // Guess, else the history, else the picture. Run whenever one of them
    // is hidden, shown, enabled or disabled, and when the window comes back.
    void KeepFocusOnVisibleControl();

    // The first showing maps the window before it tells the screen reader
    // anything (see Dress); a hiding waits for its last frame
    // (HideWhenSettled).
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The controls' texts, names and greyed states, given at the first
    // showing, right after the map.
    void Dress();
    bool dressed_ = false;

    // A menu item's command runs from the event loop once the trigger has
    // returned, so that an accessibility client pressing it gets its reply
    // at once and not after the box it opens (or the whole game) is over.
    void ConnectCommand(QAction* item, void (TForm1::*handler)());
    // The items, not the menu titles: the menu bar looks the same, and the
    // accessibility tree reports the items insensitive while a box is open.
    void SetCommandsSensitive(bool sensitive);
};

// The program-wide main window, created first at start-up.
extern TForm1* Form1;
