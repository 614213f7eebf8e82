// The player's side of the game: one guess taken, rated against the
// computer's secret number, shown and written into the history; and the
// solo game built from such turns.
#pragma once

#include <string>

// Waits (blocking, without spinning) until the guess dialog has confirmed
// four digits, then rates and records the guess. Returns early, with nothing
// rated, once the game must stop; the caller tests that right after.
void PlayerTurn();

// The solo game: a fresh secret number, turns until four Bulls, then the
// average and the game count are brought up to date.
void PlaySolo();

// The guess text built from State.GuessDigitIndex ("5012" for 4, 9, 0, 1).
std::string GuessTextFromIndexes();
