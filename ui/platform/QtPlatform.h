// The game's platform on Qt: the main window's controls, the message boxes,
// the answer dialog and the framework's message loop. It knows no window of
// the program: the windows hand in what it needs once they exist.
//
//   QtPlatform platform;            // before InitProgramState
//   InstallPlatform(&platform);
//   platform.AttachMainWindow({*Form1, *Form1->Label1, *Form1->Label2,
//                              *Form1->Label3, *Form1->Memo1, *Form1->GBut});
//   platform.AttachAnswerDialog([]() -> QDialog& { return *CompGuess; });
#pragma once

#include "Platform.h"

#include <QString>

#include <functional>
#include <memory>

class QDialog;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The program file's name without its directory: the title of every plain
// message box.
QString ProgramFileName();

// The plain message box: the text, no icon, one "&OK" button; modal and
// centred on the screen, owned by the attached main window. Returns when it
// is closed.
void ShowPlainMessage(const QString& text);

// The Exit confirmation ("Really Quit?"): true when answered Yes. Enter
// means Yes, Esc and the title-bar close mean No.
bool ConfirmQuit();

// The main window's controls that the game reaches, and the window itself,
// which owns the message boxes.
struct MainWindowControls {
    QWidget& window;
    QLabel& label1;         // turn caption
    QLabel& label2;         // "Thinking"
    QLabel& label3;         // progress percentage
    QPlainTextEdit& memo1;  // history of the player's guesses
    QPushButton& gBut;      // "Enter Guess"
};

class QtPlatform final : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    // The controls exist only once the main window has been created, which
    // is after the game state has been initialised through this platform.
    void AttachMainWindow(const MainWindowControls& controls);
    // The answer dialog, shown modally for each computer's guess: dialog()
    // gives it, made when it is first asked for.
    void AttachAnswerDialog(std::function<QDialog&()> dialog);

    // True once the program has been ended (State.ProgramHalted): it shows
    // nothing more.
    bool Halted() const;

    // Platform
    LabelControl& Label1() override;
    LabelControl& Label2() override;
    LabelControl& Label3() override;
    MemoControl& Memo1() override;
    ButtonControl& GBut() override;
    void ShowMessage(const Text& text) override;
    void ShowCompGuess() override;
    void ProcessMessages() override;
    void WaitMessage() override;
    void Terminate() override;
    void Halt() override;

private:
    class Label;
    class Memo;
    class Button;

    std::unique_ptr<Label> label1_, label2_, label3_;
    std::unique_ptr<Memo> memo1_;
    std::unique_ptr<Button> gBut_;
    std::function<QDialog&()> answerDialog_;
};
