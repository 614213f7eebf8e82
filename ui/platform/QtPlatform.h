// The game's platform on Qt: the main window's controls, the message boxes,
// the answer dialog and the framework's message loop.
//
//   QtPlatform platform;            // before InitProgramState
//   InstallPlatform(&platform);
//   platform.AttachMainWindow(*Form1);
#pragma once

#include "Platform.h"

#include <QString>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TForm1;

// The program file's name without its directory: the title of every plain
// message box.
QString ProgramFileName();

// The plain message box: the text, no icon, one "&OK" button; modal and
// centred on the screen. Returns when it is closed.
void ShowPlainMessage(const QString& text);

// The Exit confirmation ("Really Quit?"): true when answered Yes. Enter
// means Yes, Esc and the title-bar close mean No.
bool ConfirmQuit();

class QtPlatform final : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    // The controls exist only once the main window has been created, which
    // is after the game state has been initialised through this platform.
    void AttachMainWindow(TForm1& form);

    // True once Halt has run: the program is ending and shows nothing more.
    bool Halted() const { return halted_; }

    // Platform
    LabelControl& Label1() override;
    LabelControl& Label2() override;
    LabelControl& Label3() override;
    MemoControl& Memo1() override;
    ButtonControl& GBut() override;
    void ShowMessage(const std::string& text) override;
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
    bool halted_ = false;
};
