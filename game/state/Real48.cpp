#include "Real48.h"

#include <cmath>

namespace {
constexpr int kBias = 129;
constexpr int kFractionBits = 39;
} // namespace

Real48 Real48::FromLongDouble(long double value) {
    Real48 r;
    if (value == 0.0L || !std::isfinite(value)) return r;
    const bool negative = std::signbit(value);
    int exponent = 0;
    // magnitude = m * 2^exponent with m in [0.5, 1), so 1.f * 2^(exponent - 1).
    const long double m = std::frexp(std::fabs(value), &exponent);
    // The 40 significant bits (leading 1 included), rounded by adding half a
    // unit of the last kept bit and cutting off the rest.
    auto significand = static_cast<std::uint64_t>(std::floor(std::ldexp(m, kFractionBits + 1) + 0.5L));
    if (significand >> (kFractionBits + 1)) { // rounding carried into a new bit
        significand >>= 1;
        ++exponent;
    }
    const int biased = exponent - 1 + kBias;
    if (biased <= 0) return r;  // too small for the format: stored as 0
    if (biased > 255) return r; // unreachable for an average of turns
    const std::uint64_t fraction = significand & ((std::uint64_t{1} << kFractionBits) - 1);
    r.bytes_[0] = static_cast<std::uint8_t>(biased);
    for (std::size_t i = 1; i <= 5; ++i) r.bytes_[i] = static_cast<std::uint8_t>(fraction >> (8 * (i - 1)));
    if (negative) r.bytes_[5] |= 0x80;
    return r;
}

long double Real48::ToLongDouble() const {
    if (bytes_[0] == 0) return 0.0L;
    std::uint64_t fraction = 0;
    for (std::size_t i = 5; i >= 1; --i) fraction = (fraction << 8) | bytes_[i];
    fraction &= (std::uint64_t{1} << kFractionBits) - 1;
    const std::uint64_t significand = fraction | (std::uint64_t{1} << kFractionBits);
    const long double magnitude = std::ldexp(static_cast<long double>(significand), bytes_[0] - kBias - kFractionBits);
    return (bytes_[5] & 0x80) ? -magnitude : magnitude;
}
