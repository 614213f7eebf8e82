// Tables the computer's long passes rate candidates with: every number in
// play has four different digits, so the digits two numbers share are the
// bits their digit sets (bit d for the digit d) have in common, and the
// digits in place are the zero nibbles of their packed digits XORed.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

// The digits of a four-digit value, one a nibble, and the set of digits it
// uses.
struct PackedDigits {
    std::uint16_t nibbles = 0; // thousands in the top nibble
    std::uint16_t mask = 0;    // bit d set when the digit d occurs
};

// Every value 0 to 9999 packed once, so that a pass over thousands of
// candidates divides nothing.
inline constexpr std::array<PackedDigits, 10000> kPackedDigits = [] {
    std::array<PackedDigits, 10000> table{};
    for (unsigned v = 0; v < 10000; ++v) {
        for (unsigned d : {v / 1000, v / 100 % 10, v / 10 % 10, v % 10}) {
            table[v].nibbles = static_cast<std::uint16_t>(unsigned{table[v].nibbles} << 4 | d);
            table[v].mask = static_cast<std::uint16_t>(unsigned{table[v].mask} | 1u << d);
        }
    }
    return table;
}();

inline const PackedDigits& PackedDigitsOf(std::int16_t value) {
    return kPackedDigits[static_cast<std::size_t>(value)];
}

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

// Digits equal in value and position, and digits shared at another position,
// of two numbers with four different digits each.
inline unsigned PackedBulls(const PackedDigits& a, const PackedDigits& b) {
    return ZeroNibbles(static_cast<unsigned>(a.nibbles ^ b.nibbles));
}
inline unsigned PackedHits(const PackedDigits& a, const PackedDigits& b, unsigned bulls) {
    return kBitCount[a.mask & b.mask] - bulls;
}
