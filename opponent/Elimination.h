// Narrowing the candidates after the player has rated a computer guess.
// Both filters rate every candidate against State.ComputerGuess and unlink
// the ones the answer rules out; the list stays ascending.
#pragma once

#include <cstdint>

// "Beginner ": acts only on answers whose Bulls + Hits is 4 (keep the
// arrangements of the guess's digits) or 0 (keep numbers sharing no digit).
void BeginnerFilter(std::int16_t hits, std::int16_t bulls);

// "Master" and "Deep Thought": keeps exactly the candidates that would have
// earned this answer. Shows "Thinking" and its progress in Label2/Label3,
// processes window messages every 100 candidates and stops at the next
// candidate once the game must stop.
void ExactFilter(std::int16_t hits, std::int16_t bulls);
