/*
 * Splits numbers into digits, builds records from text or from random draws, and rates one number
 * against another. ParseNumber, HasDistinctDigits and CountValueHits get their digits from
 * DigitsOf, while MakeSecretNumber goes the other way and composes value and text from drawn
 * digits. EstimateBulls skips the digits and works on the difference of two values.
 */
#include "NumberRecord.h"

#include "Random.h"

#include <charconv>

// Peels off one place at a time: 9876 gives 9, leaves 876, then 8, 7 and 6. A value below 1000
// gets a leading 0.
OneBased<std::int16_t, 4> DigitsOf(std::int16_t v) {
    OneBased<std::int16_t, 4> d;
    d[1] = static_cast<std::int16_t>(v / 1000);
    int r = v - 1000 * d[1];
    d[2] = static_cast<std::int16_t>(r / 100);
    r -= 100 * d[2];
    d[3] = static_cast<std::int16_t>(r / 10);
    d[4] = static_cast<std::int16_t>(r - 10 * d[3]);
    return d;
}

NumberRecord ParseNumber(const std::string& text) {
    NumberRecord r;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    r.Value = static_cast<std::int16_t>(value);
    r.Text = text;
    r.Digits = DigitsOf(r.Value);
    return r;
}

bool HasDistinctDigits(std::int16_t v) {
    const auto d = DigitsOf(v);
    for (std::size_t i = 1; i <= 4; ++i)
        for (std::size_t j = i + 1; j <= 4; ++j)
            if (d[i] == d[j]) return false;
    return true;
}

NumberRecord MakeSecretNumber() {
    NumberRecord r;
    r.Digits[1] = static_cast<std::int16_t>(Random(9) + 1);
    for (std::size_t pos = 2; pos <= 4; ++pos) {
        bool repeated = true;
        // Redraws this position until it differs from the earlier ones. Rejecting repeats keeps
        // the remaining digits equally likely, which makes the whole number uniform.
        while (repeated) {
            r.Digits[pos] = static_cast<std::int16_t>(Random(10));
            repeated = false;
            for (std::size_t earlier = 1; earlier < pos; ++earlier)
                if (r.Digits[earlier] == r.Digits[pos]) repeated = true;
        }
    }
    r.Value = static_cast<std::int16_t>(1000 * r.Digits[1] + 100 * r.Digits[2] + 10 * r.Digits[3] +
                                        r.Digits[4]);
    for (auto digit : r.Digits) r.Text += static_cast<char>('0' + digit);
    return r;
}

std::int16_t CountBulls(const NumberRecord& a, const NumberRecord& b) {
    std::int16_t bulls = 0;
    for (std::size_t i = 1; i <= 4; ++i)
        if (a.Digits[i] == b.Digits[i]) ++bulls;
    return bulls;
}

namespace {

// With distinct digits on both sides each digit matches at most once, so the result stays within 0
// to 4: 1234 against 2143 gives 4. Repeated digits would be counted once per pair.
std::int16_t CountCrossMatches(const OneBased<std::int16_t, 4>& a, const OneBased<std::int16_t, 4>& b) {
    std::int16_t hits = 0;
    for (std::size_t i = 1; i <= 4; ++i)
        for (std::size_t j = 1; j <= 4; ++j)
            if (i != j && a[i] == b[j]) ++hits;
    return hits;
}

} // namespace

std::int16_t CountHits(const NumberRecord& a, const NumberRecord& b) {
    return CountCrossMatches(a.Digits, b.Digits);
}

std::int16_t CountValueHits(std::int16_t x, std::int16_t g) {
    return CountCrossMatches(DigitsOf(x), DigitsOf(g));
}

// For x = 1239 and g = 1240 the difference is 1, so three places are zero and the result is 3,
// though only two digits really agree. A negative difference gives the same count, as quotients
// and remainders keep its sign.
std::int16_t EstimateBulls(std::int16_t x, std::int16_t g) {
    int d = g - x;
    std::int16_t count = 0;
    int q = d / 1000;
    if (q == 0) ++count;
    d -= 1000 * q;
    q = d / 100;
    if (q == 0) ++count;
    d -= 100 * q;
    q = d / 10;
    if (q == 0) ++count;
    d -= 10 * q;
    if (d == 0) ++count;
    return count;
}
