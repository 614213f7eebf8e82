// Numbers of the game: four decimal digits, pairwise different, the first
// never 0 (the 4536 values 1023..9876), and the rules that rate one against
// another. All routines are pure except MakeSecretNumber, which draws from
// the program's random generator.
#pragma once

#include "OneBased.h"

#include <cstdint>
#include <string>

// One number in the three forms the game needs: as shown, as a value, and
// as digits (Digits[1] the thousands, Digits[4] the units). Copied whole.
struct NumberRecord {
    std::string Text;                 // at most 255 characters
    std::int16_t Value = 0;
    OneBased<std::int16_t, 4> Digits; // filled by the digit rule

    friend bool operator==(const NumberRecord&, const NumberRecord&) = default;
};

// The four digits of v by the game's digit rule (truncating division, each
// remainder taking the sign of the dividend).
OneBased<std::int16_t, 4> DigitsOf(std::int16_t v);

// A record from a decimal text of four digits; Text is kept unchanged.
NumberRecord ParseNumber(const std::string& text);

// True when the four digits of v are pairwise different. Range and first
// digit are the caller's business.
bool HasDistinctDigits(std::int16_t v);

// A uniformly drawn valid number.
NumberRecord MakeSecretNumber();

// Digits equal in value and position.
std::int16_t CountBulls(const NumberRecord& a, const NumberRecord& b);

// Digits of a found in b at another position.
std::int16_t CountHits(const NumberRecord& a, const NumberRecord& b);

// CountHits on plain values, for the inner loops of the computer's scoring.
std::int16_t CountValueHits(std::int16_t x, std::int16_t g);

// The number of zero digits of |g - x| written with four digits. A cheap
// stand-in for the Bulls that the Deep Thought scoring uses on purpose; it
// differs from the exact Bulls when the subtraction borrows.
std::int16_t EstimateBulls(std::int16_t x, std::int16_t g);
