// Writes the pseudo-translation of the catalogue as a Qt Linguist file: every
// text marked with brackets, its letters accented and lengthened by 40 %, its
// parameters (%1..%9, %n) and accelerators (&) kept. The layout audits run
// the windows in it, so a text that is not from the catalogue shows up
// unmarked, and a control that cannot hold a longer text shows up clipped.
//
//   zemlok_make_pseudo zemlok_pseudo.ts
#include "Catalogue.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

// The accented form of an ASCII letter, in UTF-8; other characters as they are.
std::string Accented(char c) {
    static const char* const lower[26] = {"á", "ƀ", "ç", "ď", "é", "ƒ", "ĝ", "ĥ", "í", "ĵ", "ķ", "ĺ", "ɱ",
                                          "ñ", "ö", "þ", "ǫ", "ŕ", "š", "ţ", "ü", "ṽ", "ŵ", "ẋ", "ý", "ž"};
    static const char* const upper[26] = {"Å", "Ɓ", "Ç", "Ď", "É", "Ƒ", "Ĝ", "Ĥ", "Í", "Ĵ", "Ķ", "Ĺ", "Ṁ",
                                          "Ñ", "Ö", "Þ", "Ǫ", "Ŕ", "Š", "Ţ", "Û", "Ṽ", "Ŵ", "Ẋ", "Ý", "Ž"};
    if (c >= 'a' && c <= 'z') return lower[c - 'a'];
    if (c >= 'A' && c <= 'Z') return upper[c - 'A'];
    return std::string(1, c);
}

std::string Pseudo(const std::string& source) {
    std::string text = "[";
    int letters = 0;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        const char next = i + 1 < source.size() ? source[i + 1] : '\0';
        if (c == '%' && ((next >= '1' && next <= '9') || next == 'n')) {
            text += source.substr(i, 2);
            ++i;
        } else if (c == '&') {
            text += c; // the accelerator marks the next letter, accented or not
        } else {
            text += Accented(c);
        }
        ++letters;
    }
    // 40 % more, brackets included: the brackets count for two.
    const int extra = (letters * 4 + 9) / 10 - 2;
    for (int i = 0; i < extra; ++i) text += i % 2 ? "·" : "~";
    return text + "]";
}

std::string Xml(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&apos;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zemlok_make_pseudo OUTPUT.ts\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
           "<TS version=\"2.1\" language=\"en\" sourcelanguage=\"en\">\n";
    for (const CatalogueEntry* entry = CatalogueBegin(); entry != CatalogueBegin() + CatalogueSize(); ++entry) {
        // The direction stays left to right: the pseudo-translation lengthens, it does not mirror.
        const std::string translation = entry->message == Msg::LayoutDirection ? entry->source : Pseudo(entry->source);
        out << "<context><name>" << Xml(entry->context) << "</name>\n<message" << (entry->counted ? " numerus=\"yes\"" : "")
            << ">\n<source>" << Xml(entry->source) << "</source>\n<comment>" << Xml(entry->comment)
            << "</comment>\n<translation>";
        if (entry->counted)
            out << "<numerusform>" << Xml(translation) << "</numerusform><numerusform>" << Xml(translation)
                << "</numerusform>";
        else
            out << Xml(translation);
        out << "</translation>\n</message>\n</context>\n";
    }
    out << "</TS>\n";
    return out ? 0 : 1;
}
