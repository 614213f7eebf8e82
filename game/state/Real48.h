// The 6-byte real that holds AverageTurns. Byte 0 is the exponent of two
// biased by 129 (0 means the value 0); bytes 1..5 hold a 39-bit fraction below
// an implicit leading 1, least significant byte first; the top bit of byte 5
// is the sign. Arithmetic happens in long double; every value stored back is
// rounded to nearest, a tie away from zero, and underflow stores 0.
//
//   Real48 third = Real48::FromLongDouble(1.0L / 3);  // bytes 7F AB AA AA AA 2A
//   long double v = third.ToLongDouble();
#pragma once

#include <array>
#include <cstdint>

class Real48 {
public:
    using Bytes = std::array<std::uint8_t, 6>;

    constexpr Real48() = default;
    static Real48 FromLongDouble(long double value);
    static constexpr Real48 FromBytes(const Bytes& bytes) {
        Real48 r;
        r.bytes_ = bytes;
        return r;
    }

    long double ToLongDouble() const;
    const Bytes& GetBytes() const { return bytes_; }

    friend bool operator==(const Real48&, const Real48&) = default;

private:
    Bytes bytes_{};
};
