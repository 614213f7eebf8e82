// A stand-in for the windows: it plays the player's part from a script and
// records everything the game showed, in English. Each time the game waits for the
// player, the next scripted action runs; each time the answer dialog opens,
// the next scripted answer is given (or an honest one, if a secret is set).
//
//   ScriptedPlayer player;                 // installs itself, fresh state
//   player.Guess("1052").Guess("3467");    // what the player will enter
//   StartGame();
//   EXPECT_EQ(player.messages.back(), "That's It! You Won in 2 Turns!");
#pragma once

#include "Platform.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

struct LabelState {
    std::string caption;
    bool visible = false;
    bool enabled = false;
};

class ScriptedPlayer : public Platform {
public:
    // Installs the player as the platform and resets ProgramState to its
    // start-up values with a fixed random seed.
    explicit ScriptedPlayer(std::uint64_t seed = 1);
    ~ScriptedPlayer() override;

    // --- What the player does at the next wait for a guess ---------------
    // Four digits typed and confirmed, e.g. "5012".
    ScriptedPlayer& Guess(const std::string& digits);
    // The guess dialog left with OK (GuessDigitIndex as given, -1 for an
    // empty row) or with Cancel.
    ScriptedPlayer& GuessIndexes(std::int16_t a, std::int16_t b, std::int16_t c, std::int16_t d);
    ScriptedPlayer& CancelGuess();
    ScriptedPlayer& IncompleteGuess(); // OK with the last row empty
    ScriptedPlayer& ConfirmExit();     // Exit, answered Yes
    ScriptedPlayer& DeclineExit();     // Exit, answered No
    ScriptedPlayer& CloseWindow();     // title-bar close or Alt+F4
    ScriptedPlayer& ChooseStartGame(); // the Start Game command
    // The desktop session ends the program (SIGTERM, SIGINT, SIGHUP), as the
    // signal handler does it.
    ScriptedPlayer& EndTheSession();
    // Any other action at the next wait.
    ScriptedPlayer& AtWait(std::function<void()> action);
    // Guesses the secret number at once (used to end a game quickly).
    ScriptedPlayer& GuessTheSecret();
    // From the next wait for a guess on, the computer's secret number is
    // this one: the game has drawn its own by then and rated nothing yet.
    // Set it again before each game that needs it.
    ScriptedPlayer& PinSecret(const std::string& digits);

    // --- What the player answers in the answer dialog ---------------------
    ScriptedPlayer& Answer(std::int16_t bulls, std::int16_t hits);
    ScriptedPlayer& CancelAnswer();
    ScriptedPlayer& AnswerOnlyBulls(std::int16_t bulls);
    // The dialog closed through its title bar: no handler runs, so
    // State.AnswerBulls and State.AnswerHits keep what they held.
    ScriptedPlayer& CloseAnswer();
    // The next answer is whatever rate() leaves in State.AnswerBulls and
    // State.AnswerHits when the dialog opens (it may look at
    // State.ComputerGuess).
    ScriptedPlayer& AnswerBy(std::function<void()> rate);
    // Rate every further computer guess honestly against this number (once
    // the scripted answers are used up).
    ScriptedPlayer& HonestAgainst(std::int16_t playerSecret);

    // The session ends while the answer dialog is open: no answer is given.
    ScriptedPlayer& EndTheSessionInAnswer();

    // Runs action at the n-th call (1-based, counting from now) of
    // ProcessMessages, e.g. to quit while the computer thinks.
    ScriptedPlayer& AtProcessMessages(long n, std::function<void()> action);
    // Runs action while the next message box with this text is open.
    ScriptedPlayer& AtMessage(const std::string& text, std::function<void()> action);

    // --- What the game showed ---------------------------------------------
    std::vector<std::string> messages; // every message box, in order
    std::vector<std::string> history;  // Memo1's lines as they stand
    std::vector<std::string> events;   // everything, in order, one line each
    LabelState label1, label2, label3;
    // How each player's turn found the game as it offered Enter Guess (when
    // the button took the focus, just before the wait).
    struct TurnStart {
        bool rowsClear;     // every row of GuessDigitIndex at -1
        bool label1Enabled; // the turn caption drawn as active
    };
    std::vector<TurnStart> turnStarts;
    std::vector<std::string> label3Captions; // every caption Label3 showed
    bool memoVisible = false, memoEnabled = false;
    ScrollStyle memoScrollBars = ScrollStyle::ssNone;
    std::vector<ScrollStyle> scrollBarsSet; // every style given to Memo1, in order
    bool gbutVisible = false, gbutEnabled = false, gbutFocused = false;
    int compGuessShown = 0;
    long processCalls = 0;
    long waitCalls = 0;
    bool terminated = false; // Terminate() was called
    bool halted = false;     // Halt() was called
    // Something was shown after the program had been ended.
    bool shownAfterEnd = false;
    // Message boxes and showings of the answer dialog asked for after Halt,
    // when every window is gone. The Qt platform refuses them; the game must
    // not ask. (A showing of the dialog after Halt would come back at once
    // with no answer, over and over, so the player stops the game there.)
    int boxesAfterHalt = 0;

    std::size_t PendingActions() const { return actions_.size(); }

    // --- Platform ----------------------------------------------------------
    LabelControl& Label1() override { return label1Control_; }
    LabelControl& Label2() override { return label2Control_; }
    LabelControl& Label3() override { return label3Control_; }
    MemoControl& Memo1() override { return memo_; }
    ButtonControl& GBut() override { return button_; }
    void ShowMessage(const Text& text) override;
    void ShowCompGuess() override;
    void ProcessMessages() override;
    void WaitMessage() override;
    void Terminate() override;
    void Halt() override;

private:
    class Label : public LabelControl {
    public:
        Label(ScriptedPlayer& owner, LabelState& state, std::string name)
            : owner_(owner), state_(state), name_(std::move(name)) {}
        void SetCaption(const Text& caption) override;
        void SetVisible(bool visible) override { state_.visible = visible; }
        void SetEnabled(bool enabled) override { state_.enabled = enabled; }

    private:
        ScriptedPlayer& owner_;
        LabelState& state_;
        std::string name_;
    };
    class Memo : public MemoControl {
    public:
        explicit Memo(ScriptedPlayer& owner) : owner_(owner) {}
        void AddLine(const Text& line) override;
        int LineCount() const override { return static_cast<int>(owner_.history.size()); }
        void Clear() override;
        void SetVisible(bool visible) override { owner_.memoVisible = visible; }
        void SetEnabled(bool enabled) override { owner_.memoEnabled = enabled; }
        void SetScrollBars(ScrollStyle style) override {
            owner_.memoScrollBars = style;
            owner_.scrollBarsSet.push_back(style);
        }

    private:
        ScriptedPlayer& owner_;
    };
    class Button : public ButtonControl {
    public:
        explicit Button(ScriptedPlayer& owner) : owner_(owner) {}
        void SetVisible(bool visible) override;
        void SetEnabled(bool enabled) override { owner_.gbutEnabled = enabled; }
        void SetFocus() override;

    private:
        ScriptedPlayer& owner_;
    };

    void Record(const std::string& event);

    Label label1Control_{*this, label1, "Label1"};
    Label label2Control_{*this, label2, "Label2"};
    Label label3Control_{*this, label3, "Label3"};
    Memo memo_{*this};
    Button button_{*this};
    std::deque<std::function<void()>> actions_;
    std::deque<std::function<void()>> answers_;
    std::int16_t honestSecret_ = 0;
    std::string pinnedSecret_; // empty: the game's own draw stands
    std::vector<std::pair<long, std::function<void()>>> processHooks_;
    std::vector<std::pair<std::string, std::function<void()>>> messageHooks_;
    // Calls of ProcessMessages since the last WaitMessage: a wait that spins
    // instead of blocking never reaches the script, and this stops it.
    long processCallsSinceWait_ = 0;
};
