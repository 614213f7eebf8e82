#include "Text.h"

std::string FillIn(const std::string& pattern, const std::vector<std::string>& arguments) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9') {
            const auto index = static_cast<std::size_t>(next - '1');
            if (index < arguments.size()) {
                text += arguments[index];
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

std::string Spell(const std::string& source, const Text& text) {
    std::string pattern = source;
    if (text.Count()) {
        const std::string count = std::to_string(*text.Count());
        for (std::size_t at = pattern.find("%n"); at != std::string::npos; at = pattern.find("%n", at + count.size()))
            pattern.replace(at, 2, count);
    }
    return FillIn(pattern, text.Arguments());
}
