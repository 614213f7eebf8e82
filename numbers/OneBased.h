// A fixed-size array indexed from 1, so that code over digit positions and
// rating slots reads like the rules it implements (Digits[1] is the thousands).
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

template <typename T, std::size_t N>
struct OneBased {
    std::array<T, N> items{};

    constexpr T& operator[](std::size_t i) {
        assert(i >= 1 && i <= N);
        return items[i - 1];
    }
    constexpr const T& operator[](std::size_t i) const {
        assert(i >= 1 && i <= N);
        return items[i - 1];
    }
    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }
    static constexpr std::size_t size() { return N; }

    friend constexpr bool operator==(const OneBased&, const OneBased&) = default;
};
