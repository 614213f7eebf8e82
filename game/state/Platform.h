// What the game needs of the windows and of the window framework, and
// nothing more. Every text goes as a message of the catalogue with its
// values (Text.h), never spelled out: the windows translate it. The game code calls these through Ui(); the desktop program
// installs its Qt implementation, the tests a scripted player.
//
//   Ui().Label1().SetCaption(State.TurnCaption);
//   Ui().GBut().SetFocus();
#pragma once

#include "Text.h"

// Scroll bars of the history box.
enum class ScrollStyle { ssNone, ssVertical };

class LabelControl {
public:
    virtual void SetCaption(const Text& caption) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;

protected:
    ~LabelControl() = default;
};

// The history box: a read-only multi-line text box, one rated guess a line.
class MemoControl {
public:
    virtual void AddLine(const Text& line) = 0;
    virtual int LineCount() const = 0;
    virtual void Clear() = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetScrollBars(ScrollStyle style) = 0;

protected:
    ~MemoControl() = default;
};

class ButtonControl {
public:
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetFocus() = 0;

protected:
    ~ButtonControl() = default;
};

class Platform {
public:
    virtual ~Platform() = default;

    // The main window's controls.
    virtual LabelControl& Label1() = 0; // turn caption
    virtual LabelControl& Label2() = 0; // "Thinking"
    virtual LabelControl& Label3() = 0; // progress percentage
    virtual MemoControl& Memo1() = 0;   // history of the player's guesses
    virtual ButtonControl& GBut() = 0;  // "Enter Guess"

    // The plain message box: the text, no icon, one OK button; modal, returns
    // when it is closed.
    virtual void ShowMessage(const Text& text) = 0;

    // Shows the answer dialog modally for State.ComputerGuess; it leaves its
    // result in State.AnswerBulls and State.AnswerHits.
    virtual void ShowCompGuess() = 0;

    // Runs the handlers of every pending window message and returns when none
    // is left. Never blocks.
    virtual void ProcessMessages() = 0;

    // Blocks until at least one window message has arrived (and may handle
    // it). The player's wait calls this so that an idle game uses no CPU.
    virtual void WaitMessage() = 0;

    // Asks the framework to end the program once the current handler has
    // returned to the message loop.
    virtual void Terminate() = 0;

    // Ends the program now with exit code 0: every window goes. The game's
    // lifecycle calls it once, with State.ProgramHalted already set; the game
    // code then returns straight up its stack and shows nothing more.
    virtual void Halt() = 0;
};

// The platform the game talks to; installed once at start-up (or by a test).
Platform& Ui();
void InstallPlatform(Platform* platform);
