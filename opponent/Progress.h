// The progress display of the computer's long passes (the exact elimination
// and the Deep Thought scoring): "Thinking" in Label2 and the share of the
// candidates taken so far in Label3.
//
//   ShowProgress();                            // "Thinking", "0%"
//   if (processed % 100 == 0) UpdateProgress(processed, total);
//   HideProgress();
#pragma once

#include <cstdint>

// Both labels shown and enabled, "Thinking" and "0%", then the window
// messages processed so that the player sees them.
void ShowProgress();

// Label3 shows the percentage of processed out of total, then the window
// messages are processed.
void UpdateProgress(std::int16_t processed, std::int16_t total);

// Both labels hidden and disabled.
void HideProgress();

// processed / total in percent, rounded to the nearest integer and a half to
// the even neighbour, computed exactly: 230 of 400 is 57.5, which gives 58
// (in floating point 0.575 * 100 falls just below the half). Requires
// 0 <= processed <= total and total >= 1.
std::int16_t PercentDone(std::int16_t processed, std::int16_t total);
