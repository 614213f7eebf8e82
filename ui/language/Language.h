// The program's texts in the player's language: the catalogue's messages
// (game/state/Catalogue.h) translated through Qt's translation system and
// filled in, and Qt's own texts (the history box's context menu) from Qt's
// translations.
//
// The language follows the desktop: the first of the player's languages
// (QLocale::system().uiLanguages(), from LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG) that is English or has a translation; none of them: English.
//
//   label->setText(Tr(Msg::EnterGuess));
//   box.setText(Tr(Text(Msg::MyNumberWas, {"1234"})));
#pragma once

#include "Text.h"

#include <QString>
#include <QStringList>

class QLocale;

// The text in the program's language, its parameters filled in. The first
// call chooses the language, if nothing chose it before.
QString Tr(const Text& text);
QString Tr(Msg message, const QStringList& arguments = {});

// Where the compiled translations are looked for: next to the program (the
// build tree), then in the installed data folder.
QStringList TranslationDirs();

// Chooses the language from the player's languages in this order; English
// where none has a translation. Returns the chosen one's name (de, pt_BR),
// or "en".
QString UseLanguages(const QStringList& uiLanguages);
// The desktop's languages (see above).
QString UseDesktopLanguage();
// The translation in this compiled file, whatever its language (the
// pseudo-translation of the layout audits). False where it cannot be read.
bool UseTranslationFile(const QString& path);

// True where a translation is in use: the windows may need more room.
bool TranslationLoaded();

// Once the application exists: Qt's own texts in the same language, and
// the windows laid out right to left where the translation says so. Again
// after another language was chosen, for that one.
void InstallLanguage();
