#include "FloatFormat.h"

#include <charconv>

std::string FormatGeneral15(long double value, const std::string& decimalSeparator) {
    char buffer[64];
    // General format with precision 15 is exactly this format with "." as the
    // separator; to_chars ignores the C locale, which the windows may have set.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text;
    for (const char* c = buffer; c != result.ptr; ++c) {
        if (*c == '.')
            text += decimalSeparator;
        else
            text += *c;
    }
    return text;
}
