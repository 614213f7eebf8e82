// What the long randomized tests share: the seed a run starts from, an
// independent rating of two numbers, and a player who plays whole games on
// their own through the scripted player (random guesses until a planned
// turn, the computer's guesses rated honestly unless a lie is planned).
//
//   std::mt19937_64 rng(SoakSeed("leaks", 1));
//   AutoPlayer me(player, rng);  me.NewGame(/*solveAt*/ 3);  StartGame();
#pragma once

#include "Commands.h"
#include "ProgramState.h"
#include "ScriptedPlayer.h"
#include "TestSeed.h"

#include <cstdint>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

// The seed of a randomized run (see TestSeed), named after the run so that
// a file with several of them says which seed belongs to which.
inline std::uint64_t SoakSeed(const char* run, std::uint64_t fixed) {
    std::cout << "[   run    ] " << run << "\n";
    return TestSeed(fixed);
}

inline std::vector<std::int16_t> AllNumbers() {
    std::vector<std::int16_t> all;
    for (int v = 1023; v <= 9876; ++v) {
        const std::string t = std::to_string(v);
        if (t[0] != t[1] && t[0] != t[2] && t[0] != t[3] && t[1] != t[2] && t[1] != t[3] && t[2] != t[3])
            all.push_back(static_cast<std::int16_t>(v));
    }
    return all;
}

inline std::int16_t RandomNumber(std::mt19937_64& rng) {
    static const std::vector<std::int16_t> all = AllNumbers();
    return all[std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(rng)];
}

struct Rating {
    int bulls = 0, hits = 0;
    friend bool operator==(const Rating&, const Rating&) = default;
};

// Worked out on the decimal texts, apart from the game's own routines, so
// that the tests do not check the game against itself.
inline Rating Rate(std::int16_t number, std::int16_t guess) {
    const std::string n = std::to_string(number), g = std::to_string(guess);
    Rating r;
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j < 4; ++j)
            if (g[i] == n[j]) ++(i == j ? r.bulls : r.hits);
    return r;
}

inline std::string ToString(Rating r) { return std::to_string(r.bulls) + "B" + std::to_string(r.hits) + "H"; }

// Every answer the answer dialog accepts: Bulls + Hits at most 4, never
// 3 Bulls with 1 Hits.
inline std::vector<Rating> ValidAnswers() {
    std::vector<Rating> answers;
    for (int b = 0; b <= 4; ++b)
        for (int h = 0; b + h <= 4; ++h)
            if (!(b == 3 && h == 1)) answers.push_back({b, h});
    return answers;
}

inline void EnterGuess(std::int16_t value) {
    const std::string text = std::to_string(value);
    GuessButtonPressed();
    for (std::size_t pos = 1; pos <= 4; ++pos)
        State.GuessDigitIndex[pos] = static_cast<std::int16_t>(text[pos - 1] == '0' ? 9 : text[pos - 1] - '1');
}

// Plays the player's side of every game through one scripted player. At
// each wait it enters a guess (the secret at the planned guess, otherwise a
// random miss) and it rates every computer guess (honestly against its own
// number, or with a planned lie). Hooks see every wait and every rating.
class AutoPlayer {
public:
    AutoPlayer(ScriptedPlayer& player, std::mt19937_64& rng) : player_(player), rng_(rng) {
        KeepWaiting();
        KeepAnswering();
    }

    // A new game: the player's own number is drawn afresh; the player finds
    // the computer's number with guess solveAt (0: never).
    void NewGame(int solveAt) {
        secret = RandomNumber(rng_);
        solveAt_ = solveAt;
        playerGuesses = 0;
        lies.clear();
        answered.clear();
    }

    // Planned lies: the computer's guess number n (1-based) is answered so.
    std::vector<std::pair<int, Rating>> lies;
    // How often the player leaves a dialog without a complete entry first:
    // the guess dialog with Cancel or with a row empty, the answer dialog
    // with Cancel or with only the Bulls chosen.
    double fumbles = 0;
    // Runs at every wait before the guess is entered; true skips the guess
    // (the hook did something else with the wait).
    std::function<bool()> onWait;
    // Runs at every rating with the guess and the answer about to be given;
    // it may change the answer.
    std::function<void(std::int16_t guess, Rating& answer)> onAnswer;

    std::int16_t secret = 0;
    int playerGuesses = 0;
    std::vector<std::pair<std::int16_t, Rating>> answered; // the computer's guesses and their answers

private:
    void KeepWaiting() {
        player_.AtWait([this] {
            KeepWaiting();
            if (onWait && onWait()) return;
            if (Fumble()) {
                GuessButtonPressed();
                ClearGuessDigits();
                State.GuessDigitIndex[1] = 0;
                State.GuessEntered = false;
                return;
            }
            ++playerGuesses;
            const std::int16_t target = State.SecretNumber.Value;
            std::int16_t guess = target;
            if (playerGuesses != solveAt_)
                while (guess == target) guess = RandomNumber(rng_);
            EnterGuess(guess);
        });
    }

    void KeepAnswering() {
        player_.AnswerBy([this] {
            KeepAnswering();
            if (Fumble()) {
                State.AnswerBulls = Fumble() ? std::int16_t{-1} : std::int16_t{1};
                State.AnswerHits = -1;
                return;
            }
            const std::int16_t guess = State.ComputerGuess.Value;
            Rating answer = Rate(secret, guess);
            const int n = static_cast<int>(answered.size()) + 1;
            for (const auto& [at, lie] : lies)
                if (at == n) answer = lie;
            if (onAnswer) onAnswer(guess, answer);
            answered.emplace_back(guess, answer);
            State.AnswerBulls = static_cast<std::int16_t>(answer.bulls);
            State.AnswerHits = static_cast<std::int16_t>(answer.hits);
        });
    }

    bool Fumble() { return fumbles > 0 && std::bernoulli_distribution(fumbles)(rng_); }

    ScriptedPlayer& player_;
    std::mt19937_64& rng_;
    int solveAt_ = 0;
};
