// A text the player sees or hears, named rather than spelled: a message of
// the catalogue (Catalogue.h), the values of its numbered parameters %1..%9
// and, where a number counts something, that number (%n), which also picks
// the plural form. The game names its texts this way and never joins
// pieces; the windows translate the message and fill it in, and English()
// (Catalogue.h) spells it as the catalogue writes it.
//
//   Ui().ShowMessage(Text(Msg::MyNumberWas, {State.SecretNumber.Text}));
//   Ui().ShowMessage(Text::Counted(Msg::WonInTurns, State.TurnNumber));
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Every message of the catalogue, in the catalogue's order.
enum class Msg : std::uint16_t {
    // The game's own texts.
    TurnNumber,
    Thinking,
    Percent,
    HistoryLine,
    WonInTurns,
    NotWonYet,
    OneChanceForTie,
    YouWon,
    YouLost,
    MyNumberWas,
    ItsATie,
    ComputerGuessIs,
    Liar,
    AnywayMyNumberWas,
    // The main window.
    MainTitle,
    MenuGame,
    MenuHelp,
    StartGame,
    Statistics,
    Options,
    Exit,
    HelpContents,
    AboutZemlok,
    TurnPlaceholder,
    TurnDescription,
    PictureName,
    PictureDescription,
    HistoryName,
    HistoryDescription,
    EnterGuess,
    ProgressPlaceholder,
    ProgressDescription,
    NoteAndTurn,
    // The options dialog.
    OptionsTitle,
    ComputerOpponent,
    Analyze,
    ComputerType,
    Beginner,
    Master,
    DeepThought,
    Order,
    PlayerStarts,
    ComputerStarts,
    RandomOrder,
    Alternating,
    // Every dialog's two buttons.
    Ok,
    Cancel,
    // The statistics box.
    StatisticsTitle,
    Wins,
    Losses,
    Ties,
    Games,
    Average,
    // The guess dialog.
    GuessTitle,
    FirstNumber,
    SecondNumber,
    ThirdNumber,
    FourthNumber,
    GuessSoFar,
    RefusedDigitTaken,
    RefusedGuessComplete,
    RefusedLeadingZero,
    RefusalAndGuess,
    GuessIncomplete,
    // The answer dialog.
    AnswerPlaceholderTitle,
    Bulls,
    Hits,
    AnswerTitle,
    BullsRating,
    HitsRating,
    RatingJoin,
    RefusedBullsWithHits,
    RefusedHitsWithBulls,
    RefusedMoreThanFour,
    RefusedRatingComplete,
    RatingNote,
    // The about box.
    AboutTitle,
    AboutLine1,
    AboutLine2,
    AboutLine3,
    AboutLine4,
    AboutLine5,
    AboutLine6,
    AboutLine7,
    AboutIconName,
    AboutIconDescription,
    Copyright,
    AboutMemoName,
    AboutMemoDescription,
    // The message boxes.
    BoxOk,
    ConfirmTitle,
    QuestionIcon,
    ReallyQuit,
    Yes,
    No,
    // The help window and its messages.
    HelpTitle,
    HelpContentsButton,
    HelpBackButton,
    HelpTopicCut,
    HelpNoTopic,
    HelpCannotOpen,
    HelpTooLarge,
    HelpNotValid,
    HelpUnknownMacro,
    HelpNoneOpen,
    // The start-up's fatal messages, on the standard error.
    CannotStart,
    UnknownError,
    NoDisplay,
    NoSuchPlugin,
    PluginsAvailable,
    PluginNotStarted,
    // The screen reader's notes on the focus and on refused keys.
    GuessCancelNote,
    GuessAndCancelNote,
    RatingCancelNote,
    RatingAndCancelNote,
    BullsAlone,
    HitsAlone,
    NoAnswerChosen,
    OnlyControlHere,
    EscDoesNotClose,
    MenuWaits,
    MenuWaitsAndTold,
    // The direction the windows are laid out in: "LTR" or "RTL".
    LayoutDirection,
};

class Text {
public:
    Text(Msg message, std::vector<std::string> arguments = {})
        : message_(message), arguments_(std::move(arguments)) {}
    // A text whose number counts something: %n, and the plural form for it.
    static Text Counted(Msg message, int count, std::vector<std::string> arguments = {}) {
        Text text(message, std::move(arguments));
        text.count_ = count;
        return text;
    }

    Msg Message() const { return message_; }
    const std::vector<std::string>& Arguments() const { return arguments_; }
    const std::optional<int>& Count() const { return count_; }

    bool operator==(const Text&) const = default;

private:
    Msg message_;
    std::vector<std::string> arguments_;
    std::optional<int> count_;
};

// The pattern with %1..%9 replaced by the arguments, each in one pass (an
// argument's own % stays as it is); %n, where no count fills it, and a
// parameter with no argument stay as they are. Any spelling: UTF-8 in, out.
std::string FillIn(const std::string& pattern, const std::vector<std::string>& arguments);

// The text spelled from a pattern of its message (the English one, or a
// translation): %n becomes the count, then FillIn.
std::string Spell(const std::string& pattern, const Text& text);
