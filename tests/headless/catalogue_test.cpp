// The catalogue of texts: how a message's parameters are filled in, the
// English it spells (the game's own wording, quirks and all), and that every
// entry can be told apart and translated on its own.
#include "Catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace {

struct FillInCase {
    const char* name;
    std::string pattern;
    std::vector<std::string> arguments;
    std::string expected;
};

class FillInTable : public ::testing::TestWithParam<FillInCase> {};

TEST_P(FillInTable, ReplacesEachParameterOnce) {
    EXPECT_EQ(FillIn(GetParam().pattern, GetParam().arguments), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FillInTable,
    ::testing::Values(FillInCase{"InOrder", "%1 Hits:%2 Bulls:%3", {"1234", "1", "2"}, "1234 Hits:1 Bulls:2"},
                      FillInCase{"Reordered", "%3/%1/%2", {"a", "b", "c"}, "c/a/b"},
                      FillInCase{"Repeated", "%1 and %1", {"x"}, "x and x"},
                      // An argument's own parameter-like text stays as it is.
                      FillInCase{"ArgumentKept", "%1 %2", {"%2", "y"}, "%2 y"},
                      FillInCase{"PercentSign", "%1%", {"40"}, "40%"},
                      FillInCase{"MissingArgument", "%1 %2", {"a"}, "a %2"},
                      FillInCase{"CountLeft", "%n turns", {"a"}, "%n turns"},
                      FillInCase{"Utf8", "%1: Züge", {"Спасибо"}, "Спасибо: Züge"},
                      FillInCase{"TrailingPercent", "100%", {}, "100%"}),
    [](const auto& info) { return std::string(info.param.name); });

struct EnglishCase {
    const char* name;
    Text text;
    std::string expected;
};

class EnglishTable : public ::testing::TestWithParam<EnglishCase> {};

TEST_P(EnglishTable, SpellsTheWindowsWording) { EXPECT_EQ(English(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Texts, EnglishTable,
    ::testing::Values(EnglishCase{"Turn", Text(Msg::TurnNumber, {"12"}), "Turn Number:12"},
                      EnglishCase{"Rating", Text(Msg::HistoryLine, {"1234", "1", "2"}), "1234 Hits:1 Bulls:2"},
                      EnglishCase{"WonInOne", Text::Counted(Msg::WonInTurns, 1), "That's It! You Won in 1 Turns!"},
                      EnglishCase{"WonInMany", Text::Counted(Msg::WonInTurns, 12), "That's It! You Won in 12 Turns!"},
                      EnglishCase{"Anyway", Text(Msg::AnywayMyNumberWas, {"5079"}), "Anyway,My Number was:5079"},
                      EnglishCase{"NotYet", Text(Msg::NotWonYet), "You Didn't Win Yet!!!"},
                      EnglishCase{"Beginner", Text(Msg::Beginner), "Beginner "},
                      EnglishCase{"Percent", Text(Msg::Percent, {"0"}), "0%"},
                      EnglishCase{"Refusal", Text(Msg::RefusedBullsWithHits, {"3", "1"}),
                                  "Refused: Bulls:3 with Hits:1 cannot be."},
                      EnglishCase{"Direction", Text(Msg::LayoutDirection), "LTR"}),
    [](const auto& info) { return std::string(info.param.name); });

// lupdate keys a message by context, source and comment: two entries with the
// same key would share one translation.
TEST(Catalogue, EveryEntryHasAKeyOfItsOwn) {
    std::set<std::tuple<std::string, std::string, std::string>> keys;
    for (const CatalogueEntry* entry = CatalogueBegin(); entry != CatalogueBegin() + CatalogueSize(); ++entry) {
        EXPECT_TRUE(keys.emplace(entry->context, entry->source, entry->comment).second)
            << entry->context << " \"" << entry->source << "\"";
        EXPECT_STRNE(entry->context, "");
        EXPECT_STRNE(entry->source, "");
    }
    EXPECT_EQ(keys.size(), static_cast<std::size_t>(Msg::LayoutDirection) + 1);
}

// %n is the count of a counted text and nowhere else; the parameters of a
// text are numbered from %1 with no gap, so that a translator sees them all.
TEST(Catalogue, ParametersAreNumberedWithoutGaps) {
    for (const CatalogueEntry* entry = CatalogueBegin(); entry != CatalogueBegin() + CatalogueSize(); ++entry) {
        const std::string source = entry->source;
        EXPECT_EQ(source.find("%n") != std::string::npos, entry->counted) << source;
        std::set<int> numbers;
        for (std::size_t at = source.find('%'); at != std::string::npos; at = source.find('%', at + 1))
            if (at + 1 < source.size() && source[at + 1] >= '1' && source[at + 1] <= '9') numbers.insert(source[at + 1] - '0');
        if (!numbers.empty()) {
            EXPECT_EQ(*numbers.rbegin(), static_cast<int>(numbers.size())) << source;
        }
        EXPECT_EQ(&Entry(entry->message), entry);
    }
}

} // namespace
