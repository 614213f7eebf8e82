#include "Catalogue.h"

#include <array>

// The two markers lupdate collects (translations/CMakeLists.txt names them
// as aliases of Qt's QT_TRANSLATE_NOOP3 and QT_TRANSLATE_N_NOOP3): context,
// English pattern and the translators' note.
#define ZEMLOK_TEXT(context, source, comment) context, source, comment
#define ZEMLOK_COUNTED_TEXT(context, source, comment) context, source, comment

namespace {

constexpr CatalogueEntry kCatalogue[] = {
    {Msg::TurnNumber, ZEMLOK_TEXT("Game", "Turn Number:%1", "The main window's turn caption; %1 is the turn's number."), false},
    {Msg::Thinking, ZEMLOK_TEXT("Game", "Thinking", "Shown while the computer thinks about its guess."), false},
    {Msg::Percent, ZEMLOK_TEXT("Game", "%1%", "How much of its thinking the computer has done; %1 is a whole number."), false},
    {Msg::HistoryLine, ZEMLOK_TEXT("Game", "%1 Hits:%2 Bulls:%3", "One line of the guess history: %1 the four-digit guess, %2 its Hits, %3 its Bulls."), false},
    {Msg::WonInTurns, ZEMLOK_COUNTED_TEXT("Game", "That's It! You Won in %n Turns!", "The solo game is solved; %n is the number of turns."), true},
    {Msg::NotWonYet, ZEMLOK_TEXT("Game", "You Didn't Win Yet!!!", "The computer has found the player's number first."), false},
    {Msg::OneChanceForTie, ZEMLOK_TEXT("Game", "You have one Chance to make it a Tie!", "The computer has found the player's number; the player has one more turn."), false},
    {Msg::YouWon, ZEMLOK_TEXT("Game", "You Won!", "The end of a match."), false},
    {Msg::YouLost, ZEMLOK_TEXT("Game", "You LOST!", "The end of a match."), false},
    {Msg::MyNumberWas, ZEMLOK_TEXT("Game", "My Number Was:%1", "After a lost match; %1 is the computer's four-digit number."), false},
    {Msg::ItsATie, ZEMLOK_TEXT("Game", "It's A Tie!", "The end of a match."), false},
    {Msg::ComputerGuessIs, ZEMLOK_TEXT("Game", "Computer Guess Is:%1", "%1 is the computer's four-digit guess."), false},
    {Msg::Liar, ZEMLOK_TEXT("Game", "Liar!!!!!!", "The player's answers contradict each other."), false},
    {Msg::AnywayMyNumberWas, ZEMLOK_TEXT("Game", "Anyway,My Number was:%1", "After \"Liar\"; %1 is the computer's four-digit number."), false},
    {Msg::MainTitle, ZEMLOK_TEXT("MainWindow", "Zemlok", "The main window's title: the program's name."), false},
    {Msg::MenuGame, ZEMLOK_TEXT("MainWindow", "&Game", "Menu; & marks the accelerator, unique in the menu bar."), false},
    {Msg::MenuHelp, ZEMLOK_TEXT("MainWindow", "&Help", "Menu; & marks the accelerator, unique in the menu bar."), false},
    {Msg::StartGame, ZEMLOK_TEXT("MainWindow", "&Start Game", "Item of the Game menu; accelerator unique in that menu."), false},
    {Msg::Statistics, ZEMLOK_TEXT("MainWindow", "S&tatistics", "Item of the Game menu; accelerator unique in that menu."), false},
    {Msg::Options, ZEMLOK_TEXT("MainWindow", "&Options...", "Item of the Game menu; accelerator unique in that menu."), false},
    {Msg::Exit, ZEMLOK_TEXT("MainWindow", "E&xit", "Item of the Game menu; accelerator unique in that menu."), false},
    {Msg::HelpContents, ZEMLOK_TEXT("MainWindow", "&Help", "Item of the Help menu; accelerator unique in that menu."), false},
    {Msg::AboutZemlok, ZEMLOK_TEXT("MainWindow", "&About Zemlok", "Item of the Help menu; accelerator unique in that menu."), false},
    {Msg::TurnPlaceholder, ZEMLOK_TEXT("MainWindow", "Label1", "The turn caption before the first game shows it."), false},
    {Msg::TurnDescription, ZEMLOK_TEXT("MainWindow", "The turn of the game", "Screen reader: what the turn caption is."), false},
    {Msg::PictureName, ZEMLOK_TEXT("MainWindow", "Bull's-eye", "Screen reader: the name of the main window's picture."), false},
    {Msg::PictureDescription, ZEMLOK_TEXT("MainWindow", "The program's picture: a dart in a bull's-eye", "Screen reader."), false},
    {Msg::HistoryName, ZEMLOK_TEXT("MainWindow", "Guess history", "Screen reader: the name of the history box."), false},
    {Msg::HistoryDescription, ZEMLOK_TEXT("MainWindow", "Your guesses in this game, one a line, each with its Hits and Bulls", "Screen reader."), false},
    {Msg::EnterGuess, ZEMLOK_TEXT("MainWindow", "Enter Guess", "The main window's button."), false},
    {Msg::ProgressPlaceholder, ZEMLOK_TEXT("MainWindow", "Label3", "The progress caption before the computer first thinks."), false},
    {Msg::ProgressDescription, ZEMLOK_TEXT("MainWindow", "How much of its thinking the computer has done", "Screen reader."), false},
    {Msg::NoteAndTurn, ZEMLOK_TEXT("MainWindow", "%1 %2", "Screen reader, on Enter Guess: %1 a note, %2 the turn caption."), false},
    {Msg::OptionsTitle, ZEMLOK_TEXT("Options", "Options", "The options dialog's title."), false},
    {Msg::ComputerOpponent, ZEMLOK_TEXT("Options", "Computer Opponent", "Check box: a match against the computer, else the solo game."), false},
    {Msg::Analyze, ZEMLOK_TEXT("Options", "Analyze", "Check box."), false},
    {Msg::ComputerType, ZEMLOK_TEXT("Options", "Computer Type", "Group of three choices."), false},
    {Msg::Beginner, ZEMLOK_TEXT("Options", "Beginner ", "Computer Type. (The English text ends with a space; a translation need not.)"), false},
    {Msg::Master, ZEMLOK_TEXT("Options", "Master", "Computer Type."), false},
    {Msg::DeepThought, ZEMLOK_TEXT("Options", "Deep Thought", "Computer Type."), false},
    {Msg::Order, ZEMLOK_TEXT("Options", "Order", "Group: who starts each match."), false},
    {Msg::PlayerStarts, ZEMLOK_TEXT("Options", "Player Starts", "Order."), false},
    {Msg::ComputerStarts, ZEMLOK_TEXT("Options", "Computer Starts", "Order."), false},
    {Msg::RandomOrder, ZEMLOK_TEXT("Options", "Random", "Order."), false},
    {Msg::Alternating, ZEMLOK_TEXT("Options", "Alternating", "Order."), false},
    {Msg::Ok, ZEMLOK_TEXT("Buttons", "OK", "Every dialog's OK button."), false},
    {Msg::Cancel, ZEMLOK_TEXT("Buttons", "Cancel", "Every dialog's Cancel button."), false},
    {Msg::StatisticsTitle, ZEMLOK_TEXT("Statistics", "Statistics", "The statistics box's title."), false},
    {Msg::Wins, ZEMLOK_TEXT("Statistics", "Wins:%1", "Matches won; %1 a whole number."), false},
    {Msg::Losses, ZEMLOK_TEXT("Statistics", "Losses:%1", "Matches lost; %1 a whole number."), false},
    {Msg::Ties, ZEMLOK_TEXT("Statistics", "Ties:%1", "Matches tied; %1 a whole number."), false},
    {Msg::Games, ZEMLOK_TEXT("Statistics", "Games:%1", "Solo games finished; %1 a whole number."), false},
    {Msg::Average, ZEMLOK_TEXT("Statistics", "Average:%1", "Average turns of the solo games; %1 a decimal number."), false},
    {Msg::GuessTitle, ZEMLOK_TEXT("GuessDialog", "Your Guess", "The guess dialog's title before it opens."), false},
    {Msg::FirstNumber, ZEMLOK_TEXT("GuessDialog", "First Number", "Row of the guess dialog: the first digit."), false},
    {Msg::SecondNumber, ZEMLOK_TEXT("GuessDialog", "Second Number", "Row of the guess dialog: the second digit."), false},
    {Msg::ThirdNumber, ZEMLOK_TEXT("GuessDialog", "Third Number", "Row of the guess dialog: the third digit."), false},
    {Msg::FourthNumber, ZEMLOK_TEXT("GuessDialog", "Fourth Number", "Row of the guess dialog: the fourth digit."), false},
    {Msg::GuessSoFar, ZEMLOK_TEXT("GuessDialog", "Your Guess:%1", "The guess dialog's title: %1 the guess so far, X for a digit not chosen (XXXX, 12XX)."), false},
    {Msg::RefusedDigitTaken, ZEMLOK_TEXT("GuessDialog", "Refused: %1 is in the guess already.", "Screen reader: %1 is a digit."), false},
    {Msg::RefusedGuessComplete, ZEMLOK_TEXT("GuessDialog", "Refused: the guess is complete.", "Screen reader."), false},
    {Msg::RefusedLeadingZero, ZEMLOK_TEXT("GuessDialog", "Refused: a guess cannot start with 0.", "Screen reader."), false},
    {Msg::RefusalAndGuess, ZEMLOK_TEXT("GuessDialog", "%1 %2", "Screen reader: %1 a refusal, %2 the guess so far."), false},
    {Msg::GuessIncomplete, ZEMLOK_TEXT("GuessDialog", "%1 is not complete: no guess was made.", "Screen reader, after OK on an incomplete guess: %1 is the dialog's title (Your Guess:12XX)."), false},
    {Msg::AnswerPlaceholderTitle, ZEMLOK_TEXT("AnswerDialog", "Dialog", "The answer dialog's title before it first opens."), false},
    {Msg::Bulls, ZEMLOK_TEXT("AnswerDialog", "Bulls", "Group: how many Bulls the computer's guess has."), false},
    {Msg::Hits, ZEMLOK_TEXT("AnswerDialog", "Hits", "Group: how many Hits the computer's guess has."), false},
    {Msg::AnswerTitle, ZEMLOK_TEXT("AnswerDialog", "Comp Guess:%1", "The answer dialog's title; %1 is the computer's four-digit guess."), false},
    {Msg::BullsRating, ZEMLOK_TEXT("AnswerDialog", "Bulls:%1", "Screen reader: the Bulls chosen; %1 a digit."), false},
    {Msg::HitsRating, ZEMLOK_TEXT("AnswerDialog", "Hits:%1", "Screen reader: the Hits chosen; %1 a digit."), false},
    {Msg::RatingJoin, ZEMLOK_TEXT("AnswerDialog", "%1 %2", "Screen reader: %1 the Bulls, %2 the Hits chosen."), false},
    {Msg::RefusedBullsWithHits, ZEMLOK_TEXT("AnswerDialog", "Refused: Bulls:%1 with Hits:%2 cannot be.", "Screen reader; %1 and %2 are digits."), false},
    {Msg::RefusedHitsWithBulls, ZEMLOK_TEXT("AnswerDialog", "Refused: Hits:%1 with Bulls:%2 cannot be.", "Screen reader; %1 and %2 are digits."), false},
    {Msg::RefusedMoreThanFour, ZEMLOK_TEXT("AnswerDialog", "Refused: %1 is more than 4.", "Screen reader; %1 is a digit."), false},
    {Msg::RefusedRatingComplete, ZEMLOK_TEXT("AnswerDialog", "Refused: Bulls and Hits are chosen.", "Screen reader."), false},
    {Msg::RatingNote, ZEMLOK_TEXT("AnswerDialog", "%1 %2", "Screen reader: %1 a refusal, %2 the rating chosen."), false},
    {Msg::AboutTitle, ZEMLOK_TEXT("About", "Zemlok Ver %1", "The about box's title; %1 is the version."), false},
    {Msg::AboutLine1, ZEMLOK_TEXT("About", "Zemlok: Bulls and Hits", "About box, line 1 of 7; short lines (about 22 characters)."), false},
    {Msg::AboutLine2, ZEMLOK_TEXT("About", "on the Linux desktop.", "About box, line 2 of 7."), false},
    {Msg::AboutLine3, ZEMLOK_TEXT("About", "How to play: the Help", "About box, line 3 of 7."), false},
    {Msg::AboutLine4, ZEMLOK_TEXT("About", "menu, or man zemlok.", "About box, line 4 of 7; \"man zemlok\" is a command."), false},
    {Msg::AboutLine5, ZEMLOK_TEXT("About", "Problems are reported", "About box, line 5 of 7."), false},
    {Msg::AboutLine6, ZEMLOK_TEXT("About", "where you got Zemlok.", "About box, line 6 of 7."), false},
    {Msg::AboutLine7, ZEMLOK_TEXT("About", "Licence: MIT.", "About box, line 7 of 7."), false},
    {Msg::AboutIconName, ZEMLOK_TEXT("About", "Bull's-eye and number tiles", "Screen reader: the about box's picture."), false},
    {Msg::AboutIconDescription, ZEMLOK_TEXT("About", "A dart in a bull's-eye above four number tiles: two Bulls and one Hit", "Screen reader."), false},
    {Msg::Copyright, ZEMLOK_TEXT("About", "Copyright (c) 2026 Zemlok developers", "The about box's copyright line."), false},
    {Msg::AboutMemoName, ZEMLOK_TEXT("About", "About Zemlok", "Screen reader: the name of the about text."), false},
    {Msg::AboutMemoDescription, ZEMLOK_TEXT("About", "Who made the program and how to reach them", "Screen reader."), false},
    {Msg::BoxOk, ZEMLOK_TEXT("MessageBox", "&OK", "A message box's button."), false},
    {Msg::ConfirmTitle, ZEMLOK_TEXT("MessageBox", "Confirm", "Title of the Exit confirmation."), false},
    {Msg::QuestionIcon, ZEMLOK_TEXT("MessageBox", "Question", "Screen reader: the confirmation's icon."), false},
    {Msg::ReallyQuit, ZEMLOK_TEXT("MessageBox", "Really Quit?", "The Exit confirmation."), false},
    {Msg::Yes, ZEMLOK_TEXT("MessageBox", "&Yes", "The confirmation's button; accelerator unique in the box."), false},
    {Msg::No, ZEMLOK_TEXT("MessageBox", "&No", "The confirmation's button; accelerator unique in the box."), false},
    {Msg::HelpTitle, ZEMLOK_TEXT("Help", "Help", "Title of the help's message boxes."), false},
    {Msg::HelpContentsButton, ZEMLOK_TEXT("Help", "&Contents", "The help window's button; accelerator unique in the window."), false},
    {Msg::HelpBackButton, ZEMLOK_TEXT("Help", "&Back", "The help window's button; accelerator unique in the window."), false},
    {Msg::HelpTopicCut, ZEMLOK_TEXT("Help", "This topic is too long to be shown whole; the rest of it is left out.", "At the end of a topic that was cut short."), false},
    {Msg::HelpNoTopic, ZEMLOK_TEXT("Help", "The topic \"%1\" does not exist in %2.", "%1 a topic's name, %2 the help file's name."), false},
    {Msg::HelpCannotOpen, ZEMLOK_TEXT("Help", "Cannot find or open the help file %1.", "%1 the help file's name."), false},
    {Msg::HelpTooLarge, ZEMLOK_TEXT("Help", "The help file %1 is too large to be opened.", "%1 the help file's name."), false},
    {Msg::HelpNotValid, ZEMLOK_TEXT("Help", "%1 is not a valid help file.", "%1 the help file's name."), false},
    {Msg::HelpUnknownMacro, ZEMLOK_TEXT("Help", "Unknown help macro: %1", "%1 the macro as written."), false},
    {Msg::HelpNoneOpen, ZEMLOK_TEXT("Help", "No help file is open.", ""), false},
    {Msg::CannotStart, ZEMLOK_TEXT("Startup", "cannot start: %1", "On the terminal, after the program's name; %1 one of the reasons below."), false},
    {Msg::UnknownError, ZEMLOK_TEXT("Startup", "unknown error", "A reason for \"cannot start\"."), false},
    {Msg::NoDisplay, ZEMLOK_TEXT("Startup", "no display could be opened", "A reason for \"cannot start\"."), false},
    {Msg::NoSuchPlugin, ZEMLOK_TEXT("Startup", "no such platform plugin \"%1\"", "A reason for \"cannot start\"; %1 a Qt plugin's name."), false},
    {Msg::PluginsAvailable, ZEMLOK_TEXT("Startup", "%1 (available: %2)", "%1 the line above, %2 the plugins' names."), false},
    {Msg::PluginNotStarted, ZEMLOK_TEXT("Startup", "the platform plugin \"%1\" could not be started", "A reason for \"cannot start\"; %1 a Qt plugin's name."), false},
    {Msg::GuessCancelNote, ZEMLOK_TEXT("GuessDialog", "Cancel has the focus: Enter cancels the guess.", "Screen reader, after what the dialog tells while Cancel has the focus."), false},
    {Msg::GuessAndCancelNote, ZEMLOK_TEXT("GuessDialog", "%1 %2", "Screen reader: %1 what the dialog tells, %2 the note that Cancel has the focus."), false},
    {Msg::RatingCancelNote, ZEMLOK_TEXT("AnswerDialog", "Cancel has the focus: Enter cancels the rating.", "Screen reader, after what the dialog tells while Cancel has the focus."), false},
    {Msg::RatingAndCancelNote, ZEMLOK_TEXT("AnswerDialog", "%1 %2", "Screen reader: %1 what the dialog tells, %2 the note that Cancel has the focus."), false},
    {Msg::BullsAlone, ZEMLOK_TEXT("AnswerDialog", "Bulls:%1 alone is no answer: choose the Hits too.", "Screen reader, as the dialog comes back; %1 a digit."), false},
    {Msg::HitsAlone, ZEMLOK_TEXT("AnswerDialog", "Hits:%1 alone is no answer: choose the Bulls too.", "Screen reader, as the dialog comes back; %1 a digit."), false},
    {Msg::NoAnswerChosen, ZEMLOK_TEXT("AnswerDialog", "No answer was chosen: choose the Bulls and the Hits.", "Screen reader, as the dialog comes back."), false},
    {Msg::OnlyControlHere, ZEMLOK_TEXT("Dialogs", "%1 is the only control here.", "Screen reader, on Tab with nowhere to go; %1 the control's name."), false},
    {Msg::EscDoesNotClose, ZEMLOK_TEXT("Dialogs", "Esc does not close this box: OK closes it.", "Screen reader, on Esc in a box Esc does not close."), false},
    {Msg::MenuWaits, ZEMLOK_TEXT("Dialogs", "The menu waits until this box is closed.", "Screen reader, on Alt and a letter while a box is open."), false},
    {Msg::MenuWaitsAndTold, ZEMLOK_TEXT("MessageBox", "%1 %2", "Screen reader: %1 that the menu waits, %2 what the box told before."), false},
    {Msg::LayoutDirection, ZEMLOK_TEXT("Layout", "LTR", "Translate as RTL in a right-to-left language, else leave LTR: the windows are mirrored then."), false},
};

constexpr bool InMessageOrder() {
    for (std::size_t i = 0; i < std::size(kCatalogue); ++i)
        if (static_cast<std::size_t>(kCatalogue[i].message) != i) return false;
    return true;
}
static_assert(InMessageOrder(), "the catalogue lists every message once, in the order of Msg");
static_assert(std::size(kCatalogue) == static_cast<std::size_t>(Msg::LayoutDirection) + 1,
              "the catalogue ends with the last message");

} // namespace

std::string English(const Text& text) { return Spell(Entry(text.Message()).source, text); }

const CatalogueEntry& Entry(Msg message) { return kCatalogue[static_cast<std::size_t>(message)]; }

std::size_t CatalogueSize() { return std::size(kCatalogue); }

const CatalogueEntry* CatalogueBegin() { return kCatalogue; }
