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

// The number of zero nibbles of a 16-bit word: two numbers packed one digit
// per nibble XOR to zero exactly where their digits are equal.
inline unsigned ZeroNibbles(unsigned word) {
    unsigned nonZero = word | (word >> 1);
    nonZero = (nonZero | (nonZero >> 2)) & 0x1111u;
    // Multiplying by 0x1111 adds the four flag bits up in the top nibble.
    return 4u - (((nonZero * 0x1111u) >> 12) & 0xFu);
}
