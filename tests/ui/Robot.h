// A robot that plays Zemlok through the real windows as a person would: it
// presses Enter Guess, types or clicks the digits of its guess, presses OK,
// reads and closes every message box, and rates the computer's guesses in
// the answer dialog. It acts when a window appears (a Show event), never
// after a sleep, so the games run as fast as the windows allow.
//
//   Robot robot({.aim = Robot::Aim::Win, .hand = Robot::Hand::Mouse});
//   robot.StartGame();  // the whole game runs inside
//   QCOMPARE(robot.boxes.back(), QString("You Won!"));
#pragma once

#include "CandidateList.h"
#include "NumberRecord.h"
#include "ProgramState.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <vector>

class Robot : public QObject {
public:
    enum class Hand { Keys, Mouse, Both };
    // What the robot plays for. Win, Tie and Lose peek at the computer's
    // number (State.SecretNumber) so that the test decides the outcome; the
    // robot's own number lives only in its head, as a person's does.
    enum class Aim {
        Solve, // find the number honestly, from the ratings it has read
        Win,   // find it at once; keep its own number away from the computer
        Lose,  // never find it; let the computer find its number
        Tie,   // find it at once and let the computer's first guess be right
        Lie,   // rate every computer guess "0 Bulls, 0 Hits"
    };
    // Something to do at a wait instead of pressing Enter Guess.
    enum class Interrupt { None, StartGame, ExitYes, ExitNo, Close };

    struct Plan {
        Aim aim = Aim::Solve;
        Hand hand = Hand::Both;
        Interrupt atWait = Interrupt::None;   // at the player's wait number waitIndex
        int waitIndex = 1;
        Interrupt atThinking = Interrupt::None; // when "Thinking" first shows
        bool cancelFirstGuess = false;          // Cancel, then an incomplete OK, before the first guess
        bool cancelFirstAnswer = false;         // Cancel, then OK with only Bulls, before the first answer
        std::uint64_t seed = 1;
    };

    explicit Robot(Plan plan) : plan_(plan), random_(plan.seed) {
        BuildCandidates(mine_);
        qApp->installEventFilter(this);
    }
    ~Robot() override { qApp->removeEventFilter(this); }

    // --- What the robot saw ---------------------------------------------
    QStringList boxes;          // every message box text, in order
    QStringList confirmations;  // the Exit confirmations
    QStringList statistics;     // the visible labels of the last statistics box
    int guessesEntered = 0;     // complete guesses confirmed with OK
    int answersGiven = 0;       // complete ratings confirmed with OK
    int answerDialogShowings = 0;
    int waits = 0;              // player's waits seen (Enter Guess shown)
    QStringList faults;         // what the robot saw go wrong

    // --- Commands a person gives through the menu ------------------------
    // The command runs from the event loop once the item's trigger has
    // returned; here it has run (the whole game, for Start Game) on return.
    static void Choose(QAction* item) {
        item->trigger();
        QCoreApplication::sendPostedEvents(Form1, QEvent::MetaCall);
    }

    // Start Game: the robot forgets what it knew of the last game's numbers.
    void StartGame() {
        BuildCandidates(mine_);
        mySecret_.reset();
        Choose(Form1->StartGame1);
    }

    // Opens the Options dialog and sets it with the mouse; OK applies.
    void SetOptions(bool opponent, int computerType, int startOrder) {
        options_ = Options{opponent, computerType, startOrder};
        Choose(Form1->Options1);
        options_.reset();
    }

    // Opens the statistics box and reads it.
    QStringList ReadStatistics() {
        Choose(Form1->Statistics1);
        return statistics;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (trace_) qDebug() << "robot: shown" << watched;
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                // A box lives on its caller's stack and may be gone by then.
                Later([this, box = QPointer<QMessageBox>(box)] {
                    if (box) CloseBox(box);
                });
            else if (watched == GuessDlg)
                Later([this] { EnterGuess(); });
            else if (watched == CompGuess)
                Later([this] { RateGuess(); });
            else if (watched == StatBox)
                Later([this] { ReadStatBox(); });
            else if (watched == OpDialog)
                Later([this] { FillOptions(); });
            else if (Form1 && watched == Form1->GBut)
                Later([this] { AtPlayersWait(); });
            else if (Form1 && watched == Form1->Label2)
                Later([this] { AtThinking(); });
        } else if (event->type() == QEvent::Hide && watched == GuessDlg && pressAgain_) {
            pressAgain_ = false;
            Later([this] { PressEnterGuess(); });
        }
        return false;
    }

private:
    struct Options {
        bool opponent;
        int computerType, startOrder;
    };

    // Acts once the event loop that shows the window runs.
    void Later(std::function<void()> action) { QTimer::singleShot(0, this, std::move(action)); }

    bool UseKeys() {
        if (plan_.hand == Hand::Keys) return true;
        if (plan_.hand == Hand::Mouse) return false;
        return std::uniform_int_distribution<int>(0, 1)(random_) == 0;
    }

    // A key typed as a person types it: to the control of the form that has
    // the focus.
    static QWidget* Focused(QWidget* form) { return form->focusWidget() ? form->focusWidget() : form; }
    static void Type(QWidget* form, char key) { QTest::keyClick(Focused(form), key); }
    static void TypeKey(QWidget* form, Qt::Key key) { QTest::keyClick(Focused(form), key); }
    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

    void Fault(const QString& what) {
        faults << what;
        if (trace_) qDebug() << "robot: fault:" << what;
    }

    // --- The player's wait -------------------------------------------------
    void AtPlayersWait() {
        if (!Form1->GBut->isVisible() || !Form1->GBut->isEnabled()) return;
        ++waits;
        if (plan_.atWait != Interrupt::None && waits == plan_.waitIndex) {
            const Interrupt what = plan_.atWait;
            plan_.atWait = Interrupt::None;
            Do(what);
            if (what == Interrupt::ExitNo) PressEnterGuess();
            return;
        }
        PressEnterGuess();
    }

    void AtThinking() {
        if (plan_.atThinking == Interrupt::None || !Form1->Label2->isVisible()) return;
        const Interrupt what = plan_.atThinking;
        plan_.atThinking = Interrupt::None;
        Do(what);
    }

    void Do(Interrupt what) {
        switch (what) {
        case Interrupt::StartGame: StartGame(); break;
        case Interrupt::ExitYes:
        case Interrupt::ExitNo:
            exitAnswer_ = what == Interrupt::ExitYes;
            Choose(Form1->Exit1);
            break;
        case Interrupt::Close: Form1->close(); break;
        case Interrupt::None: break;
        }
    }

    void PressEnterGuess() {
        if (Form1->GBut->isVisible() && Form1->GBut->isEnabled()) Click(Form1->GBut);
    }

    // --- The guess dialog ------------------------------------------------------
    static QString GuessCaption(const QString& digits) { return QStringLiteral("Your Guess:") + digits; }

    void EnterGuess() {
        if (GuessDlg->windowTitle() != GuessCaption(QStringLiteral("XXXX")))
            Fault(QStringLiteral("the guess dialog opened as \"%1\"").arg(GuessDlg->windowTitle()));
        if (plan_.cancelFirstGuess) {
            // First leave it with Cancel after a full choice, then with OK
            // and a row empty: neither may count as a guess.
            if (cancelStep_ == 0) {
                ++cancelStep_;
                EnterDigits(QStringLiteral("1234"));
                pressAgain_ = true;
                Click(GuessDlg->CancelBtn);
                return;
            }
            if (cancelStep_ == 1) {
                ++cancelStep_;
                EnterDigits(QStringLiteral("987"));
                pressAgain_ = true;
                Click(GuessDlg->OKBtn);
                return;
            }
        }
        const QString guess = ChooseGuess();
        EnterDigits(guess);
        if (GuessDlg->windowTitle() != GuessCaption(guess))
            Fault(QStringLiteral("typed %1 but the dialog reads \"%2\"").arg(guess, GuessDlg->windowTitle()));
        ++guessesEntered;
        lastGuess_ = guess;
        if (UseKeys())
            TypeKey(GuessDlg, Qt::Key_Return);
        else
            Click(GuessDlg->OKBtn);
    }

    void EnterDigits(const QString& digits) {
        if (UseKeys()) {
            for (QChar c : digits) Type(GuessDlg, c.toLatin1());
            return;
        }
        RadioGroup* rows[] = {GuessDlg->RadioGroup1, GuessDlg->RadioGroup2, GuessDlg->RadioGroup3,
                              GuessDlg->RadioGroup4};
        for (int n = 0; n < digits.size(); ++n) {
            const int digit = digits[n].digitValue();
            Click(rows[n]->Item(digit == 0 ? 9 : digit - 1));
        }
    }

    QString ChooseGuess() {
        const QString secret = QString::fromStdString(State.SecretNumber.Text);
        switch (plan_.aim) {
        case Aim::Win:
        case Aim::Tie: return secret;
        case Aim::Lose:
        case Aim::Lie: return secret == QStringLiteral("1023") ? QStringLiteral("9876") : QStringLiteral("1023");
        case Aim::Solve: break;
        }
        // The first number still possible after every rating read so far.
        const std::int16_t n = CountCandidates(mine_);
        if (n == 0) {
            Fault(QStringLiteral("no number fits the ratings the game showed"));
            return QStringLiteral("1023");
        }
        return QString::number(PickRandomCandidate(mine_));
    }

    // A rating box of the robot's guess narrows its own list.
    void LearnFrom(const QString& text) {
        static const QRegularExpression rating(QStringLiteral("^(\\d{4}) Hits:(\\d) Bulls:(\\d)$"));
        const auto match = rating.match(text);
        if (!match.hasMatch()) return;
        if (match.captured(1) != lastGuess_) Fault(QStringLiteral("rated %1, guessed %2").arg(match.captured(1), lastGuess_));
        const NumberRecord guess = ParseNumber(match.captured(1).toStdString());
        const int hits = match.captured(2).toInt(), bulls = match.captured(3).toInt();
        CandidateList kept;
        for (const std::int16_t v : mine_) {
            const NumberRecord x = ParseNumber(std::to_string(v));
            if (CountHits(x, guess) == hits && CountBulls(x, guess) == bulls) AppendCandidate(v, kept);
        }
        mine_ = std::move(kept);
    }

    // --- The answer dialog ---------------------------------------------------
    void RateGuess() {
        ++answerDialogShowings;
        const QString guess = QString::fromStdString(State.ComputerGuess.Text);
        if (CompGuess->windowTitle() != QStringLiteral("Comp Guess:") + guess)
            Fault(QStringLiteral("the answer dialog reads \"%1\"").arg(CompGuess->windowTitle()));
        if (CompGuess->RadioGroup1->ItemIndex() != -1 || CompGuess->RadioGroup2->ItemIndex() != -1)
            Fault(QStringLiteral("the answer dialog opened with a row chosen"));
        if (plan_.cancelFirstAnswer && answerCancelStep_ < 2) {
            if (answerCancelStep_++ == 0) {
                EnterAnswer(1, 1);
                Click(CompGuess->CancelBtn);
            } else {
                Click(CompGuess->RadioGroup1->Item(1));
                Click(CompGuess->OKBtn);
            }
            return;
        }
        if (!mySecret_) {
            // The robot's number, made up when it is first needed.
            if (plan_.aim == Aim::Tie) {
                mySecret_ = guess;
            } else {
                std::int16_t pick;
                do pick = static_cast<std::int16_t>(1023 + std::uniform_int_distribution<int>(0, 9876 - 1023)(random_));
                while (!HasDistinctDigits(pick) || QString::number(pick) == guess);
                mySecret_ = QString::number(pick);
            }
        }
        int bulls = 0, hits = 0;
        if (plan_.aim != Aim::Lie) {
            const NumberRecord secret = ParseNumber(mySecret_->toStdString());
            bulls = CountBulls(State.ComputerGuess, secret);
            hits = CountHits(State.ComputerGuess, secret);
        }
        EnterAnswer(bulls, hits);
        if (CompGuess->RadioGroup1->ItemIndex() != bulls || CompGuess->RadioGroup2->ItemIndex() != hits)
            Fault(QStringLiteral("rated %1 Bulls %2 Hits, the dialog shows %3 and %4")
                      .arg(bulls)
                      .arg(hits)
                      .arg(CompGuess->RadioGroup1->ItemIndex())
                      .arg(CompGuess->RadioGroup2->ItemIndex()));
        ++answersGiven;
        if (UseKeys())
            TypeKey(CompGuess, Qt::Key_Return);
        else
            Click(CompGuess->OKBtn);
    }

    void EnterAnswer(int bulls, int hits) {
        if (UseKeys()) {
            Type(CompGuess, static_cast<char>('0' + bulls));
            Type(CompGuess, static_cast<char>('0' + hits));
        } else {
            Click(CompGuess->RadioGroup1->Item(bulls));
            Click(CompGuess->RadioGroup2->Item(hits));
        }
    }

    // --- Message boxes, statistics, options --------------------------------------
    void CloseBox(QMessageBox* box) {
        if (!box->isVisible()) return;
        if (box->windowTitle() == QStringLiteral("Confirm")) {
            confirmations << box->text();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == (exitAnswer_ ? QStringLiteral("&Yes") : QStringLiteral("&No"))) Click(button);
            return;
        }
        boxes << box->text();
        LearnFrom(box->text());
        if (box->buttons().size() != 1) Fault(QStringLiteral("a message box with %1 buttons").arg(box->buttons().size()));
        if (UseKeys())
            TypeKey(box, Qt::Key_Return);
        else
            Click(box->buttons().first());
    }

    void ReadStatBox() {
        statistics.clear();
        for (QLabel* label : StatBox->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty()) statistics << label->text();
        statistics.sort();
        Click(StatBox->OKButton);
    }

    void FillOptions() {
        if (!options_) {
            Click(OpDialog->CancelBtn);
            return;
        }
        if (OpDialog->CompOppR->isChecked() != options_->opponent) Click(OpDialog->CompOppR);
        if (options_->opponent) {
            Click(OpDialog->CompOppG->Item(options_->computerType));
            Click(OpDialog->OrderG->Item(options_->startOrder));
        }
        Click(OpDialog->OKBtn);
    }

    Plan plan_;
    bool trace_ = qEnvironmentVariableIsSet("ZEMLOK_ROBOT_TRACE"); // prints what the robot sees
    std::mt19937_64 random_;
    CandidateList mine_; // numbers the computer's number may still be
    QString lastGuess_;
    std::optional<QString> mySecret_;
    std::optional<Options> options_;
    bool pressAgain_ = false;
    bool exitAnswer_ = true;
    int cancelStep_ = 0;
    int answerCancelStep_ = 0;
};
