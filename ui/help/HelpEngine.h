// The program's help engine: shows a help file of ours in a help window of
// its own, topic by topic, with links between topics and Back.
//
//   if (OpenHelpContents("ZEMLOK.HLP"))
//       RunHelpMacro(R"(JumpID("", "Index"))");
//
// A help file is plain UTF-8 text:
//   ; a comment line
//   @title Zemlok Help          the help window's caption
//   @contents Index             the topic the file opens at
//   @topic Rules                starts the topic with that context string
//   = The Rules                 the topic's heading
//   Text lines; a blank line ends a paragraph. "- " starts a list item,
//   "== " a subheading, **bold** and [[Context|link text]] work inline.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A help file larger than this is refused as one that cannot be opened
// (the program's own is a few kilobytes).
constexpr qint64 MaxHelpFileBytes = 1 << 20;
// What one topic shows at most: Qt lays out a whole topic at once, so a
// longer one is shown cut, with a note saying so, rather than freezing the
// program while it is laid out.
constexpr int MaxTopicBlocks = 1000;    // paragraphs, list items, subheadings
constexpr int MaxTopicChars = 64 * 1024; // characters of text

struct HelpTopic {
    QString context;
    QString heading;
    QString html; // the body, ready for the help window
};

struct HelpDocument {
    QString title;
    QString contents; // context string of the contents topic
    std::vector<HelpTopic> topics;

    const HelpTopic* Find(const QString& context) const;
};

// Reads a help file's text; nothing when it holds no topic. Each topic's
// body is cut to what one topic shows at most.
std::optional<HelpDocument> ParseHelpText(const QString& text);

// The application's help file, as set at start-up.
void SetApplicationHelpFile(const QString& name);
QString ApplicationHelpFile();

// Where a help file is looked for: next to the program, then in the data
// folder installed with it (found from the program's own folder). Never
// the current directory.
QStringList HelpSearchDirs();
// The full path of the help file, or empty when no such file exists. A
// help file comes in the player's language where there is one: for
// "ZEMLOK.HLP", help/<code>/ZEMLOK.HLP in those folders, for each language
// of the desktop in its order (QLocale::system().uiLanguages(): "pt-BR"
// tries help/pt_BR, then help/pt), else the English file itself. English
// (or the C locale) met in that order ends the search there.
QString FindHelpFile(const QString& name);
QString FindHelpFile(const QString& name, const QStringList& uiLanguages);
// The language codes of those folders for a list like uiLanguages(), in
// the order they are tried.
QStringList HelpLanguages(const QStringList& uiLanguages);

// Opens the help file at its contents topic in the help window. When the
// file cannot be found or read, or is larger than MaxHelpFileBytes, says so
// in the engine's own message box and returns false.
bool OpenHelpContents(const QString& fileName);

// Runs a help macro on the open help file. Knows JumpID(file, context): an
// empty file means the file already open. False (after telling the user)
// when the macro or the topic is unknown.
bool RunHelpMacro(const QString& macro);

// The help window's state, for the program's own checks: the context of the
// topic shown, empty while no help window is open.
QString CurrentHelpTopic();
class QWidget;
QWidget* HelpWindow();

// Closes the help window; at the end of the program.
void CloseHelp();
