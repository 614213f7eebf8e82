// Every state the windows can be shown in, with the longest texts the game
// can produce: the rows the layout and contrast audits walk.
#pragma once

#include "NumberRecord.h"
#include "ProgramState.h"
#include "QtPlatform.h"
#include "Catalogue.h"
#include "Language.h"
#include "Real48.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace WindowStates {

// How an audit's message names a rectangle, a caption and a control.
inline QString Rect(const QRect& r) {
    // A rectangle at 10,20 that is 75 wide and 25 high reads "(10,20 75x25)".
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The text is taken by value because remove() edits it in place, so the caller's caption keeps its
// ampersands: "&Yes" comes back as "Yes".
inline QString Plain(QString text) { return text.remove(QLatin1Char('&')); }

// The kind of control decides the name. Buttons and group boxes are named by their text even when
// they have an object name, while a label's text is used only when it has none.
inline QString Name(const QWidget* w) {
    QString name = w->objectName();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
        name = QStringLiteral("button \"%1\"").arg(Plain(button->text()));
        // A button inside a group box is named together with its group, since items of different
        // groups can carry the same digit.
        if (auto* group = qobject_cast<const QGroupBox*>(w->parentWidget()))
            name = QStringLiteral("item \"%1\" of \"%2\"").arg(button->text(), group->title());
    } else if (auto* group = qobject_cast<const QGroupBox*>(w)) {
        name = QStringLiteral("group \"%1\"").arg(group->title());
    } else if (auto* label = qobject_cast<const QLabel*>(w); label && name.isEmpty()) {
        name = QStringLiteral("label \"%1\"").arg(label->text());
    }
    // Whatever is still nameless here goes by its class, so a message never names an empty string.
    if (name.isEmpty()) name = QString::fromLatin1(w->metaObject()->className());
    return name;
}

// The longest rating line the history can hold.
inline const Text kWidestRating(Msg::HistoryLine, {"9876", "0", "4"}); // 9876 Hits:0 Bulls:4

// Clears the memo first, so the history holds exactly this many rating lines whatever an earlier
// state left there. It does not make the memo visible; GameRunning does that.
inline void ShowHistory(int lines) {
    Ui().Memo1().Clear();
    Ui().Memo1().SetScrollBars(ScrollStyle::ssNone);
    for (int i = 0; i < lines; ++i) {
        Ui().Memo1().AddLine(kWidestRating);
        // Chosen again after every added line: the 11th still leaves the memo without a scroll
        // bar, the 12th brings the vertical one. The rows with 11, 12 and 13 lines sit around this
        // step.
        Ui().Memo1().SetScrollBars(Ui().Memo1().LineCount() <= 11 ? ScrollStyle::ssNone : ScrollStyle::ssVertical);
    }
}

// The main window as a game leaves it: the history shown, the turn caption
// at its longest.
inline void GameRunning() {
    Ui().Label1().SetCaption(Text(Msg::TurnNumber, {"99"}));
    Ui().Label1().SetEnabled(true);
    Ui().Memo1().SetEnabled(true);
    Ui().Memo1().SetVisible(true);
}

inline void EndGame() {
    Ui().Memo1().Clear();
    Ui().Memo1().SetScrollBars(ScrollStyle::ssNone);
    Ui().Memo1().SetVisible(false);
    Ui().Memo1().SetEnabled(false);
    for (LabelControl* label : {&Ui().Label2(), &Ui().Label3()}) {
        label->SetVisible(false);
        label->SetEnabled(false);
    }
    Ui().GBut().SetVisible(false);
    Ui().GBut().SetEnabled(false);
    Ui().Label1().SetCaption(Text(Msg::TurnPlaceholder));
    Ui().Label1().SetEnabled(false);
}

inline void PlayersTurn() {
    Ui().GBut().SetVisible(true);
    Ui().GBut().SetEnabled(true);
}

inline void Thinking() {
    Ui().Label2().SetCaption(Text(Msg::Thinking));
    Ui().Label3().SetCaption(Text(Msg::Percent, {"100"}));
    for (LabelControl* label : {&Ui().Label2(), &Ui().Label3()}) {
        label->SetVisible(true);
        label->SetEnabled(true);
    }
}

// The focus is looked up again for each key, because a key may move it to another control. With no
// focus widget the form itself gets the key.
inline void Type(QWidget* form, const char* keys) {
    for (const char* k = keys; *k; ++k) QTest::keyClick(form->focusWidget() ? form->focusWidget() : form, *k);
}

// A state of one window: sets it up and returns the window to audit.
using Setup = std::function<QWidget*()>;

// Building a row changes nothing: the windows and State are touched only when show is called.
struct Row {
    const char* name;
    Setup show;
};

// Handles the pending events before returning, so that layout work posted by show() is done when
// the caller starts to measure.
inline QWidget* Shown(QWidget* form) {
    form->show();
    QCoreApplication::processEvents();
    return form;
}

// The setups capture nothing and read the global form pointers when they run, so the forms must
// exist by then, not when the table is built. What a setup writes to State or to a window stays
// there afterwards.
inline std::vector<Row> Rows() {
    return {
        {"main window before a game", [] { return Shown(Form1); }},
        {"main window, player's turn", [] { GameRunning(); ShowHistory(1); PlayersTurn(); return Shown(Form1); }},
        {"main window, thinking", [] { GameRunning(); ShowHistory(1); Thinking(); return Shown(Form1); }},
        {"main window, 11 history lines", [] { GameRunning(); ShowHistory(11); PlayersTurn(); return Shown(Form1); }},
        {"main window, 12 history lines", [] { GameRunning(); ShowHistory(12); PlayersTurn(); return Shown(Form1); }},
        {"main window, 13 history lines", [] { GameRunning(); ShowHistory(13); PlayersTurn(); return Shown(Form1); }},
        {"guess dialog fresh", [] { return Shown(GuessDlg); }},
        {"guess dialog filled", [] { Shown(GuessDlg); Type(GuessDlg, "9870"); return GuessDlg; }},
        {"answer dialog fresh", [] { State.ComputerGuess = ParseNumber("9876"); return Shown(CompGuess); }},
        {"answer dialog filled", [] { Shown(CompGuess); Type(CompGuess, "04"); return CompGuess; }},
        {"options ticked", [] { State.OpponentEnabled = true; return Shown(OpDialog); }},
        {"options unticked", [] { State.OpponentEnabled = false; return Shown(OpDialog); }},
        {"statistics, match",
         [] {
             State.OpponentEnabled = true;
             // 32767 is the largest signed 16-bit value, so all three counts are at five digits.
             State.WinCount = State.LossCount = State.TieCount = 32767;
             return Shown(StatBox);
         }},
        {"statistics, solo after 5, 5 and 6 turns",
         [] {
             State.OpponentEnabled = false;
             State.WinCount = 3;
             // 5 + 5 + 6 = 16 turns over 3 wins, an average of 5.333...
             State.AverageTurns = Real48::FromLongDouble(16.0L / 3);
             return Shown(StatBox);
         }},
        {"statistics, solo at the longest",
         [] {
             State.OpponentEnabled = false;
             State.WinCount = 32767;
             // 31 / 3 = 10.333... has two digits before the point and a fraction that never ends,
             // so it fills whatever room the format gives it.
             State.AverageTurns = Real48::FromLongDouble(31.0L / 3);
             return Shown(StatBox);
         }},
        {"about box", [] { return Shown(AboutBox); }},
    };
}

// The longest message boxes, each named in English and shown in the
// program's language.
struct Message {
    std::string name;
    QString text;
};

inline std::vector<Message> Messages() {
    std::vector<Message> messages;
    for (const Text& text : {Text(Msg::AnywayMyNumberWas, {"9876"}), Text(Msg::OneChanceForTie),
                             Text::Counted(Msg::WonInTurns, 99), Text(Msg::Liar), Text(Msg::YouLost)})
        messages.push_back({English(text), Tr(text)});
    return messages;
}

// The translation the audits run in, where ZEMLOK_TEST_TRANSLATION names a
// compiled one (the pseudo-translation); else the desktop's language. True
// for the pseudo-translation, whose every text is marked.
inline bool UseTestTranslation() {
    const QByteArray file = qgetenv("ZEMLOK_TEST_TRANSLATION");
    if (file.isEmpty()) return false;
    if (!UseTranslationFile(QString::fromLocal8Bit(file))) qFatal("cannot read the translation %s", file.constData());
    return QFileInfo(QString::fromLocal8Bit(file)).fileName() == QLatin1String("zemlok_pseudo.qm");
}

// A text of the pseudo-translation: in brackets. Texts without a letter
// (digits, a guess, a count) need no translation.
inline bool Marked(const QString& text) {
    const QString plain = Plain(text);
    bool letters = false;
    for (const QChar c : plain) letters = letters || c.isLetter();
    return !letters || (plain.startsWith(QLatin1Char('[')) && plain.endsWith(QLatin1Char(']')));
}

} // namespace WindowStates
