// The catalogue of the program's texts: for every message (Text.h) its
// English pattern, with %1..%9 for its parameters and %n for the number it
// counts, the window or part it belongs to (the translators' context) and a
// note for the translators. Plain C++: the game and the headless tests spell
// English from it; the windows translate the same patterns with Qt, whose
// lupdate collects them from Catalogue.cpp into translations/*.ts.
//
//   const CatalogueEntry& entry = Entry(Msg::YouWon); // "Game", "You Won!"
#pragma once

#include "Text.h"

#include <cstddef>
#include <string>

struct CatalogueEntry {
    Msg message;
    const char* context; // the window or part the text belongs to
    const char* source;  // the English pattern
    const char* comment; // the translators' note; part of the message's key
    bool counted;        // %n counts something: the text has plural forms
};

const CatalogueEntry& Entry(Msg message);

// The text in English, as the catalogue writes it: the C locale's and the
// English desktop's text.
std::string English(const Text& text);

// Every entry, in the order of Msg.
std::size_t CatalogueSize();
const CatalogueEntry* CatalogueBegin();
