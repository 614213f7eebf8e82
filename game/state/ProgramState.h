// ProgramState: the one set of program-wide variables through which the
// game routines and the windows talk. Handlers of the windows only set flags
// and values here; the game loop reads them after each call that processes
// window messages.
#pragma once

#include "CandidateList.h"
#include "NumberRecord.h"
#include "OneBased.h"
#include "Real48.h"
#include "Text.h"

#include <cstdint>
#include <string>

struct ProgramState {
    // Item chosen in each row of the guess dialog: 0..8 the digits 1..9, 9 the
    // digit 0 (rows 2 to 4 only), -1 nothing chosen.
    OneBased<std::int16_t, 4> GuessDigitIndex{{-1, -1, -1, -1}};
    bool PlayerStartedMatch = false;
    std::int16_t StartOrder = 0;   // 0 Player Starts, 1 Computer Starts, 2 Random, 3 Alternating
    bool OpponentEnabled = false;  // match against the computer, else the solo game
    std::int16_t ComputerType = 0; // 0 "Beginner ", 1 "Master", 2 "Deep Thought"
    bool AnalyzeEnabled = false;
    std::int16_t TurnNumber = 0;
    bool GameInProgress = false;
    bool PlayerSolved = false;
    bool ComputerSolved = false;
    bool PlayerTurnPending = false;
    bool ComputerTurnPending = false;
    bool GameAborted = false;
    Real48 AverageTurns;      // average turns of the solo games since the last reset
    std::int16_t WinCount = 0; // matches won, or solo games finished
    std::int16_t LossCount = 0;
    std::int16_t TieCount = 0;
    NumberRecord PlayerGuess;
    NumberRecord ComputerGuess;
    NumberRecord SecretNumber;
    Text TurnCaption{Msg::TurnNumber, {"0"}};
    CandidateList Candidates;
    std::int16_t FirstComputerGuess = 0;
    bool PoorFirstAnswer = false;
    bool GuessEntered = false;
    std::int16_t AnswerHits = 0;
    std::int16_t AnswerBulls = 0;
    bool QuitRequested = false;
    bool WaitingForPlayer = false;

    // One game loop at a time: set while StartGame runs a game. Start Game
    // chosen meanwhile only sets RestartRequested; the running loop unwinds
    // at its next test point and the outermost StartGame begins the new game.
    bool GameLoopRunning = false;
    bool RestartRequested = false;
    // The program has been ended at once (the platform's Halt): every window
    // is gone, nothing more is shown, and every loop unwinds.
    bool ProgramHalted = false;
    // These three are written by the game's lifecycle alone
    // (game/flow/Lifecycle.h), and set back by InitProgramState.
};

extern ProgramState State;

// Sets the start-up values and seeds the random generator; once per run,
// before any window exists.
void InitProgramState();

// Zeroes the statistics and nothing else.
void ResetStatistics();

// TurnCaption becomes "Turn Number:" and TurnNumber in decimal, whole.
void SetTurnCaption();

// Every row of the guess dialog back to "nothing chosen" (-1).
void ClearGuessDigits();

// One more for a 16-bit counter (games, wins, turns). It stops at 32767
// instead of wrapping round to -32768.
inline void CountUp(std::int16_t& counter) {
    if (counter < INT16_MAX) ++counter;
}

// True when the running game is given up at once, even where a quit is not
// looked at (the answer dialog's loop): a new game was asked for, or the
// program has been ended and no window can be shown any more.
inline bool GameAbandoned() { return State.RestartRequested || State.ProgramHalted; }

// True when the running game loop must stop at this test point: the program
// is ending, or a new game was asked for.
inline bool GameMustStop() { return State.QuitRequested || GameAbandoned(); }
