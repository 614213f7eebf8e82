#include "ScriptedPlayer.h"

#include "Catalogue.h"
#include "Commands.h"
#include "Lifecycle.h"
#include "Match.h"
#include "NumberRecord.h"
#include "ProgramState.h"
#include "Random.h"

#include <stdexcept>

ScriptedPlayer::ScriptedPlayer(std::uint64_t seed) {
    State = ProgramState{};
    InstallPlatform(this);
    InitProgramState();
    RandSeed(seed);
    label1.caption = "Label1";
    label2.caption = "Label2";
    label3.caption = "Label3";
}

ScriptedPlayer::~ScriptedPlayer() {
    InstallPlatform(nullptr);
    State = ProgramState{};
}

void ScriptedPlayer::Record(const std::string& event) {
    if (terminated || halted) shownAfterEnd = true;
    events.push_back(event);
}

// --- Script -----------------------------------------------------------------

ScriptedPlayer& ScriptedPlayer::Guess(const std::string& digits) {
    if (digits.size() != 4) throw std::invalid_argument("a guess has four digits: " + digits);
    auto index = [](char c) { return static_cast<std::int16_t>(c == '0' ? 9 : c - '1'); };
    return GuessIndexes(index(digits[0]), index(digits[1]), index(digits[2]), index(digits[3]));
}

ScriptedPlayer& ScriptedPlayer::GuessIndexes(std::int16_t a, std::int16_t b, std::int16_t c, std::int16_t d) {
    return AtWait([a, b, c, d] {
        GuessButtonPressed();
        State.GuessDigitIndex[1] = a;
        State.GuessDigitIndex[2] = b;
        State.GuessDigitIndex[3] = c;
        State.GuessDigitIndex[4] = d;
        if (a == -1 || b == -1 || c == -1 || d == -1) State.GuessEntered = false;
    });
}

ScriptedPlayer& ScriptedPlayer::CancelGuess() {
    return AtWait([] {
        GuessButtonPressed();
        // The dialog opens empty; one digit is picked before Cancel.
        ClearGuessDigits();
        State.GuessDigitIndex[1] = 0;
        State.GuessEntered = false;
    });
}

ScriptedPlayer& ScriptedPlayer::IncompleteGuess() { return GuessIndexes(0, 1, 2, -1); }

ScriptedPlayer& ScriptedPlayer::ConfirmExit() {
    return AtWait([this] {
        Record("confirm:Really Quit?");
        RequestQuit();
    });
}

ScriptedPlayer& ScriptedPlayer::DeclineExit() {
    return AtWait([this] { Record("confirm:Really Quit?"); });
}

ScriptedPlayer& ScriptedPlayer::CloseWindow() {
    return AtWait([this] {
        Record("close");
        RequestQuit();
    });
}

ScriptedPlayer& ScriptedPlayer::ChooseStartGame() {
    return AtWait([this] {
        Record("command:Start Game");
        StartGame();
    });
}

ScriptedPlayer& ScriptedPlayer::EndTheSession() {
    return AtWait([this] {
        Record("session end");
        EndSession();
    });
}

ScriptedPlayer& ScriptedPlayer::AtWait(std::function<void()> action) {
    actions_.push_back(std::move(action));
    return *this;
}

ScriptedPlayer& ScriptedPlayer::GuessTheSecret() {
    return AtWait([this] {
        const std::string text = State.SecretNumber.Text;
        auto index = [](char c) { return static_cast<std::int16_t>(c == '0' ? 9 : c - '1'); };
        GuessButtonPressed();
        for (std::size_t pos = 1; pos <= 4; ++pos) State.GuessDigitIndex[pos] = index(text[pos - 1]);
    });
}

ScriptedPlayer& ScriptedPlayer::PinSecret(const std::string& digits) {
    if (digits.size() != 4) throw std::invalid_argument("a secret number has four digits: " + digits);
    pinnedSecret_ = digits;
    return *this;
}

ScriptedPlayer& ScriptedPlayer::Answer(std::int16_t bulls, std::int16_t hits) {
    answers_.push_back([bulls, hits] {
        State.AnswerBulls = bulls;
        State.AnswerHits = hits;
    });
    return *this;
}

ScriptedPlayer& ScriptedPlayer::CancelAnswer() { return Answer(-1, -1); }

ScriptedPlayer& ScriptedPlayer::AnswerOnlyBulls(std::int16_t bulls) { return Answer(bulls, -1); }

ScriptedPlayer& ScriptedPlayer::CloseAnswer() {
    answers_.push_back([] {});
    return *this;
}

ScriptedPlayer& ScriptedPlayer::AnswerBy(std::function<void()> rate) {
    answers_.push_back(std::move(rate));
    return *this;
}

ScriptedPlayer& ScriptedPlayer::HonestAgainst(std::int16_t playerSecret) {
    honestSecret_ = playerSecret;
    return *this;
}

ScriptedPlayer& ScriptedPlayer::EndTheSessionInAnswer() {
    answers_.push_back([this] {
        Record("session end");
        EndSession();
    });
    return *this;
}

ScriptedPlayer& ScriptedPlayer::AtProcessMessages(long n, std::function<void()> action) {
    processHooks_.emplace_back(processCalls + n, std::move(action));
    return *this;
}

ScriptedPlayer& ScriptedPlayer::AtMessage(const std::string& text, std::function<void()> action) {
    messageHooks_.emplace_back(text, std::move(action));
    return *this;
}

// --- Platform ---------------------------------------------------------------

void ScriptedPlayer::Label::SetCaption(const Text& text) {
    const std::string caption = English(text);
    state_.caption = caption;
    if (name_ == "Label3") owner_.label3Captions.push_back(caption);
    if (name_ == "Label1") owner_.Record("Label1:" + caption);
}

void ScriptedPlayer::Memo::AddLine(const Text& text) {
    const std::string line = English(text);
    owner_.history.push_back(line);
    owner_.Record("history:" + line);
}

void ScriptedPlayer::Memo::Clear() {
    owner_.history.clear();
    owner_.Record("history cleared");
}

void ScriptedPlayer::Button::SetFocus() {
    owner_.gbutFocused = true;
    bool rowsClear = true;
    for (auto index : State.GuessDigitIndex) rowsClear = rowsClear && index == -1;
    owner_.turnStarts.push_back({rowsClear, owner_.label1.enabled});
}

void ScriptedPlayer::Button::SetVisible(bool visible) {
    owner_.gbutVisible = visible;
    if (!visible) owner_.gbutFocused = false;
}

void ScriptedPlayer::ShowMessage(const Text& shown) {
    const std::string text = English(shown);
    if (halted) ++boxesAfterHalt;
    messages.push_back(text);
    Record("message:" + text);
    for (auto it = messageHooks_.begin(); it != messageHooks_.end(); ++it) {
        if (it->first != text) continue;
        auto action = std::move(it->second);
        messageHooks_.erase(it);
        action();
        break;
    }
}

void ScriptedPlayer::ShowCompGuess() {
    if (halted) {
        ++boxesAfterHalt;
        Record("answer dialog after the end:" + State.ComputerGuess.Text);
        throw std::runtime_error("the answer dialog was asked for after the program had ended");
    }
    ++compGuessShown;
    Record("answer dialog:" + State.ComputerGuess.Text);
    if (!answers_.empty()) {
        auto answer = std::move(answers_.front());
        answers_.pop_front();
        answer();
    } else if (honestSecret_ != 0) {
        const NumberRecord secret = ParseNumber(std::to_string(honestSecret_));
        State.AnswerBulls = CountBulls(State.ComputerGuess, secret);
        State.AnswerHits = CountHits(State.ComputerGuess, secret);
    } else {
        throw std::runtime_error("the answer dialog opened for " + State.ComputerGuess.Text +
                                 " with no answer left in the script");
    }
}

void ScriptedPlayer::ProcessMessages() {
    ++processCalls;
    // No pass of the game comes near this between two waits (the longest,
    // the exact elimination, processes messages 46 times).
    if (++processCallsSinceWait_ > 1000000)
        throw std::runtime_error("the game processes window messages over and over without waiting for one");
    // Every hook due at this call runs, in the order it was added; the due
    // ones are taken out first because an action may add hooks of its own.
    std::vector<std::function<void()>> due;
    for (auto it = processHooks_.begin(); it != processHooks_.end();) {
        if (it->first == processCalls) {
            due.push_back(std::move(it->second));
            it = processHooks_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& action : due) action();
}

void ScriptedPlayer::WaitMessage() {
    // Once the program has ended the platform waits for nothing and returns
    // at once: a wait here would spin.
    if (halted) throw std::runtime_error("the game waited for the player after the program had ended");
    ++waitCalls;
    processCallsSinceWait_ = 0;
    if (!pinnedSecret_.empty()) {
        State.SecretNumber = ParseNumber(pinnedSecret_);
        pinnedSecret_.clear();
    }
    if (actions_.empty())
        throw std::runtime_error("the game waits for the player with nothing left in the script (turn " +
                                 std::to_string(State.TurnNumber) + ")");
    auto action = std::move(actions_.front());
    actions_.pop_front();
    action();
}

void ScriptedPlayer::Terminate() {
    terminated = true;
    events.push_back("terminate");
}

void ScriptedPlayer::Halt() {
    halted = true;
    events.push_back("halt");
}
