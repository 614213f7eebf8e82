// Tables the computer's long passes rate candidates with: every number in
// play has four different digits, so the digits two numbers share are the
// bits their digit sets (bit d for the digit d) have in common.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

// Bits set in a 10-bit digit set, by table: the portable build has no
// population-count instruction.
inline constexpr std::array<std::uint8_t, 1024> kBitCount = [] {
    std::array<std::uint8_t, 1024> bits{};
    for (unsigned m = 0; m < 1024; ++m) bits[m] = static_cast<std::uint8_t>(std::popcount(m));
    return bits;
}();
