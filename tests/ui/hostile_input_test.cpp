// Hostile input for the guess and answer dialogs: long seeded streams of
// random keys (digits, letters, Enter, Esc, Tab, Backtab, arrows, space) sent
// to whatever has the focus, and clicks on random radio items, OK and Cancel.
// After every single event the dialog must still keep its rules. A failing
// stream is shrunk to the shortest sequence that still fails, replayed from a
// fresh dialog, and printed as the keys and clicks a player would make.
//
// ZEMLOK_SEED=<n> replays another stream; ZEMLOK_EVENTS=<n> sets how many
// events each dialog gets (100000 by default).
#include "../support/TestSeed.h"
#include "NumberRecord.h"
#include "ProgramState.h"
#include "TestMain.h"
#include "Unit4.h"
#include "Unit5.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace {

// One thing the player does.
struct Event {
    enum class Kind { Key, Click, Ok, Cancel, Close }; // Close: the title bar's close (Alt+F4)
    Kind kind = Kind::Key;
    Qt::Key key = Qt::Key_unknown; // Key
    char ascii = 0;                // Key: the typed character, 0 for none
    int row = 0;                   // Click: 1-based row
    int item = 0;                  // Click: item index in the row
};

Event KeyEvent(Qt::Key key, char ascii = 0) { return {Event::Kind::Key, key, ascii, 0, 0}; }
Event DigitKey(int digit) { return KeyEvent(Qt::Key(Qt::Key_0 + digit), char('0' + digit)); }
Event ClickEvent(int row, int item) { return {Event::Kind::Click, Qt::Key_unknown, 0, row, item}; }

QString DescribeKey(const Event& event) {
    if (event.ascii) return QStringLiteral("key ") + QChar::fromLatin1(event.ascii);
    switch (event.key) {
    case Qt::Key_Return: return QStringLiteral("key Enter");
    case Qt::Key_Escape: return QStringLiteral("key Esc");
    case Qt::Key_Tab: return QStringLiteral("key Tab");
    case Qt::Key_Backtab: return QStringLiteral("key Backtab");
    case Qt::Key_Left: return QStringLiteral("key Left");
    case Qt::Key_Right: return QStringLiteral("key Right");
    case Qt::Key_Up: return QStringLiteral("key Up");
    case Qt::Key_Down: return QStringLiteral("key Down");
    case Qt::Key_Space: return QStringLiteral("key Space");
    default: return QStringLiteral("key #%1").arg(int(event.key));
    }
}

// A broken rule: which one (to tell one fault from another while shrinking)
// and what the player would have seen.
struct Failure {
    std::size_t event = 0; // index of the event after which the rule broke
    QString rule;
    QString detail;
};

// Drives one dialog: a fresh instance, random events against it, and the
// checks after each event. A showing ended by OK or Cancel is checked and the
// dialog shown again at once, as the game would.
class DialogDriver {
public:
    virtual ~DialogDriver() = default;

    // A new dialog and a fresh program state, shown for the first time.
    virtual void Fresh() = 0;
    virtual Event RandomEvent(std::mt19937_64& random) const = 0;
    virtual QString Describe(const Event& event) const = 0;

    // An extra rule for the shrinking self-test; empty when it holds.
    std::function<QString(Form&)> PlantedRule;

    // Painting takes most of the time of an event (buttons repaint at once on
    // every press and release) and decides nothing, so only some runs paint.
    bool Painted = true;

    void Apply(const Event& event) {
        Form& form = Dialog();
        switch (event.kind) {
        case Event::Kind::Key: {
            QWidget* target = form.focusWidget() ? form.focusWidget() : &form;
            const Qt::KeyboardModifiers modifiers = event.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
            if (event.ascii)
                QTest::keyClick(target, event.ascii, modifiers);
            else
                QTest::keyClick(target, event.key, modifiers);
            break;
        }
        case Event::Kind::Click: QTest::mouseClick(Row(event.row)->Item(event.item), Qt::LeftButton); break;
        case Event::Kind::Ok: QTest::mouseClick(OkButton(), Qt::LeftButton); break;
        case Event::Kind::Cancel: QTest::mouseClick(CancelButton(), Qt::LeftButton); break;
        case Event::Kind::Close: form.close(); break;
        }
        closedByTitleBar_ = event.kind == Event::Kind::Close;
    }

    // The rules after one event; shows the dialog again when the event ended
    // the showing.
    std::optional<Failure> Check() {
        Form& form = Dialog();
        if (auto broken = CheckRows()) return broken;
        if (PlantedRule) {
            if (const QString detail = PlantedRule(form); !detail.isEmpty()) return Failure{0, "planted rule", detail};
        }
        if (form.isVisible()) return std::nullopt;
        if (form.result() != QDialog::Accepted && form.result() != QDialog::Rejected)
            return Failure{0, "closed by itself", "the dialog closed without OK or Cancel"};
        const bool ok = form.result() == QDialog::Accepted;
        if (closedByTitleBar_) {
            if (ok) return Failure{0, "title-bar close", "the title-bar close ended the dialog as OK"};
            if (auto broken = CheckAfterTitleBarClose()) return broken;
            ++endings.titleBar;
        } else if (ok) {
            if (auto broken = CheckAfterOk()) return broken;
            ++(CompleteEntry() ? endings.okComplete : endings.okIncomplete);
        } else {
            if (auto broken = CheckAfterCancel()) return broken;
            ++endings.cancel;
        }
        ++showings_;
        Show();
        return CheckShowing();
    }

    // Replays a sequence from a fresh dialog; the first broken rule, if any.
    std::optional<Failure> Replay(const std::vector<Event>& events) {
        Fresh();
        if (auto broken = CheckShowing()) return broken;
        for (std::size_t i = 0; i < events.size(); ++i) {
            Apply(events[i]);
            if (auto broken = Check()) {
                broken->event = i;
                return broken;
            }
        }
        return std::nullopt;
    }

    // How the showings of a run ended, to see that every ending was reached.
    struct Endings {
        std::size_t okComplete = 0, okIncomplete = 0, cancel = 0, titleBar = 0;
    } endings;

    QString DescribeAll(const std::vector<Event>& events) const {
        QStringList parts;
        for (const Event& event : events) parts << Describe(event);
        return parts.join(QStringLiteral(", "));
    }

protected:
    virtual Form& Dialog() = 0;
    virtual RadioGroup* Row(int row) const = 0;
    virtual QWidget* OkButton() const = 0;
    virtual QWidget* CancelButton() const = 0;
    // Sets up ProgramState as the game leaves it before it opens the dialog.
    virtual void PrepareShowing() = 0;
    virtual std::optional<Failure> CheckRows() const = 0;
    virtual std::optional<Failure> CheckAfterOk() const = 0;
    virtual std::optional<Failure> CheckAfterCancel() const = 0;
    virtual std::optional<Failure> CheckAfterTitleBarClose() const = 0;
    virtual bool CompleteEntry() const = 0;
    virtual std::optional<Failure> CheckFreshShowing() const = 0;

    void Show() {
        Form& form = Dialog();
        PrepareShowing();
        form.setResult(-1); // neither button has ended this showing yet
        form.setUpdatesEnabled(Painted);
        form.show();
        // The player's keys reach the dialog once the window manager has
        // made it the active window, and only then do arrow keys move among
        // the radio items (they follow the application's focus widget). The
        // showing itself must bring that about, as the game's does.
        WaitUntilActive(form);
    }

    // Runs the events until the window manager's activation reaches the
    // dialog (at once offscreen), for five seconds at most; CheckShowing
    // tells when it never came. Polling would sleep in steps longer than an
    // activation takes, thousands of times a run.
    static void WaitUntilActive(QWidget& window) {
        if (window.isActiveWindow()) return;
        QEventLoop loop;
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &loop, [&loop, &window] {
            if (window.isActiveWindow()) loop.quit();
        });
        loop.exec();
    }

public:
    // The showing is the active window with the focus on OK, as the
    // player's first key finds it.
    std::optional<Failure> CheckShowing() {
        if (!Dialog().isActiveWindow())
            return Failure{0, "fresh showing", QStringLiteral("a new showing never became the active window")};
        if (QApplication::focusWidget() != OkButton())
            return Failure{0, "fresh showing", QStringLiteral("a new showing is active without the focus on OK")};
        return CheckFreshShowing();
    }

protected:
    void ResetShowings() {
        showings_ = 0;
        closedByTitleBar_ = false;
    }
    int Showings() const { return showings_; }

    static Event CommonRandomEvent(std::mt19937_64& random, int rows, const std::vector<int>& itemsPerRow) {
        static const char kLetters[] = {'a', 'x', 'q', 'Z', '-', '+'};
        static const Qt::Key kNavigation[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Left,
                                              Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        const int roll = static_cast<int>(random() % 1000);
        if (roll < 330) return DigitKey(static_cast<int>(random() % 10));
        if (roll < 630) {
            const int row = 1 + static_cast<int>(random() % rows);
            return ClickEvent(row, static_cast<int>(random() % itemsPerRow[std::size_t(row - 1)]));
        }
        if (roll < 820) return KeyEvent(kNavigation[random() % std::size(kNavigation)]);
        if (roll < 880) return KeyEvent(Qt::Key_Space);
        if (roll < 920) {
            const char letter = kLetters[random() % std::size(kLetters)];
            return KeyEvent(Qt::Key(QTest::asciiToKey(letter)), letter);
        }
        if (roll < 945) return KeyEvent(Qt::Key_Return);
        if (roll < 970) return KeyEvent(Qt::Key_Escape);
        if (roll < 983) return {Event::Kind::Ok};
        if (roll < 995) return {Event::Kind::Cancel};
        return {Event::Kind::Close};
    }

private:
    int showings_ = 0;
    bool closedByTitleBar_ = false; // the last event was the title-bar close
};

class GuessDriver : public DialogDriver {
public:
    void Fresh() override {
        dialog_.reset();
        InitProgramState();
        dialog_ = std::make_unique<TGuessDlg>();
        ResetShowings();
        Show();
    }

    Event RandomEvent(std::mt19937_64& random) const override {
        return CommonRandomEvent(random, 4, {9, 10, 10, 10});
    }

    QString Describe(const Event& event) const override {
        static const char* const kRows[] = {"First Number", "Second Number", "Third Number", "Fourth Number"};
        switch (event.kind) {
        case Event::Kind::Key: return DescribeKey(event);
        case Event::Kind::Click:
            return QStringLiteral("click %1 %2").arg(kRows[event.row - 1], DigitOf(event.item));
        case Event::Kind::Ok: return QStringLiteral("click OK");
        case Event::Kind::Cancel: return QStringLiteral("click Cancel");
        case Event::Kind::Close: return QStringLiteral("title-bar close");
        }
        return {};
    }

    TGuessDlg& Guess() { return *dialog_; }

protected:
    Form& Dialog() override { return *dialog_; }
    RadioGroup* Row(int row) const override {
        switch (row) {
        case 1: return dialog_->RadioGroup1;
        case 2: return dialog_->RadioGroup2;
        case 3: return dialog_->RadioGroup3;
        default: return dialog_->RadioGroup4;
        }
    }
    QWidget* OkButton() const override { return dialog_->OKBtn; }
    QWidget* CancelButton() const override { return dialog_->CancelBtn; }

    // The Enter Guess button sets GuessEntered before it opens the dialog;
    // GuessDigitIndex keeps what the last showing left.
    void PrepareShowing() override { State.GuessEntered = true; }

    std::optional<Failure> CheckRows() const override {
        QString caption = QStringLiteral("Your Guess:");
        for (int n = 1; n <= 4; ++n) {
            const int index = Row(n)->ItemIndex();
            caption += index == -1 ? QStringLiteral("X") : DigitOf(index);
            if (State.GuessDigitIndex[std::size_t(n)] != index)
                return Failure{0, "digit index", QStringLiteral("row %1 shows item %2 but GuessDigitIndex[%1] is %3")
                                                     .arg(n)
                                                     .arg(index)
                                                     .arg(State.GuessDigitIndex[std::size_t(n)])};
            for (int m = 1; m < n; ++m)
                if (index != -1 && Row(m)->ItemIndex() == index)
                    return Failure{0, "digit twice",
                                   QStringLiteral("rows %1 and %2 both hold the digit %3").arg(m).arg(n).arg(DigitOf(index))};
        }
        if (Row(1)->ItemIndex() > 8)
            return Failure{0, "first digit 0", QStringLiteral("the first row holds item %1").arg(Row(1)->ItemIndex())};
        if (dialog_->windowTitle() != caption)
            return Failure{0, "caption",
                           QStringLiteral("the caption reads \"%1\" while the rows show \"%2\"")
                               .arg(dialog_->windowTitle(), caption)};
        return std::nullopt;
    }

    std::optional<Failure> CheckAfterOk() const override {
        if (State.GuessEntered != CompleteEntry())
            return Failure{0, "OK result",
                           QStringLiteral("OK left GuessEntered %1 with the rows showing %2")
                               .arg(State.GuessEntered ? "true" : "false", dialog_->GuessDigitsText())};
        return std::nullopt;
    }

    std::optional<Failure> CheckAfterCancel() const override {
        if (State.GuessEntered)
            return Failure{0, "Cancel result", QStringLiteral("Cancel left GuessEntered true")};
        return std::nullopt;
    }

    // The player's turn takes GuessEntered as a complete guess.
    std::optional<Failure> CheckAfterTitleBarClose() const override {
        if (State.GuessEntered && !CompleteEntry())
            return Failure{0, "title-bar close result",
                           QStringLiteral("the title-bar close left GuessEntered true with the rows showing %1")
                               .arg(dialog_->GuessDigitsText())};
        return std::nullopt;
    }

    bool CompleteEntry() const override {
        for (int n = 1; n <= 4; ++n)
            if (Row(n)->ItemIndex() == -1) return false;
        return true;
    }

    std::optional<Failure> CheckFreshShowing() const override {
        if (dialog_->windowTitle() != QStringLiteral("Your Guess:XXXX"))
            return Failure{0, "fresh showing",
                           QStringLiteral("a new showing opens with the caption \"%1\"").arg(dialog_->windowTitle())};
        for (int n = 1; n <= 4; ++n)
            if (Row(n)->ItemIndex() != -1 || State.GuessDigitIndex[std::size_t(n)] != -1)
                return Failure{0, "fresh showing", QStringLiteral("a new showing opens with row %1 chosen").arg(n)};
        if (dialog_->focusWidget() != dialog_->OKBtn)
            return Failure{0, "fresh showing", QStringLiteral("a new showing opens without the focus on OK")};
        return std::nullopt;
    }

private:
    // The digit item i stands for: 1 to 9, then 0.
    static QString DigitOf(int item) { return item == 9 ? QStringLiteral("0") : QString::number(item + 1); }

    std::unique_ptr<TGuessDlg> dialog_;
};

// The pairs a guess can score against a number of four distinct digits, held
// apart from the dialog's own rule: at most four in all, and never 3 Bulls
// with 1 Hit. An empty row (-1) goes with anything.
bool ScorablePair(int bulls, int hits) {
    if (bulls < -1 || bulls > 4 || hits < -1 || hits > 4) return false;
    if (bulls == -1 || hits == -1) return true;
    return bulls + hits <= 4 && !(bulls == 3 && hits == 1);
}

class AnswerDriver : public DialogDriver {
public:
    void Fresh() override {
        dialog_.reset();
        InitProgramState();
        dialog_ = std::make_unique<TCompGuess>();
        ResetShowings();
        Show();
    }

    Event RandomEvent(std::mt19937_64& random) const override {
        Event event = CommonRandomEvent(random, 2, {5, 5});
        // Most digit keys are counts the dialog takes.
        if (event.kind == Event::Kind::Key && event.ascii >= '5' && event.ascii <= '9' && random() % 3 != 0)
            event = DigitKey(static_cast<int>(random() % 5));
        return event;
    }

    TCompGuess& Answer() { return *dialog_; }

    QString Describe(const Event& event) const override {
        switch (event.kind) {
        case Event::Kind::Key: return DescribeKey(event);
        case Event::Kind::Click:
            return QStringLiteral("click %1 %2").arg(event.row == 1 ? "Bulls" : "Hits").arg(event.item);
        case Event::Kind::Ok: return QStringLiteral("click OK");
        case Event::Kind::Cancel: return QStringLiteral("click Cancel");
        case Event::Kind::Close: return QStringLiteral("title-bar close");
        }
        return {};
    }

protected:
    Form& Dialog() override { return *dialog_; }
    RadioGroup* Row(int row) const override { return row == 1 ? dialog_->RadioGroup1 : dialog_->RadioGroup2; }
    QWidget* OkButton() const override { return dialog_->OKBtn; }
    QWidget* CancelButton() const override { return dialog_->CancelBtn; }

    // Each showing rates another guess. The values left in AnswerBulls and
    // AnswerHits vary, so that a Cancel that stores nothing is seen.
    void PrepareShowing() override {
        static const char* const kGuesses[] = {"1234", "9807", "5062", "3918", "7450"};
        static const std::int16_t kLeftBulls[] = {-1, 2, -1, 4, -1};
        static const std::int16_t kLeftHits[] = {-1, -1, 3, -1, 0};
        const auto k = static_cast<std::size_t>(Showings()) % std::size(kGuesses);
        State.ComputerGuess = ParseNumber(kGuesses[k]);
        State.AnswerBulls = leftBulls_ = kLeftBulls[k];
        State.AnswerHits = leftHits_ = kLeftHits[k];
    }

    std::optional<Failure> CheckRows() const override {
        const int bulls = Row(1)->ItemIndex();
        const int hits = Row(2)->ItemIndex();
        if (!ScorablePair(bulls, hits))
            return Failure{0, "impossible pair",
                           QStringLiteral("the rows show Bulls %1 with Hits %2").arg(bulls).arg(hits)};
        const QString caption = QStringLiteral("Comp Guess:") + QString::fromStdString(State.ComputerGuess.Text);
        if (dialog_->windowTitle() != caption)
            return Failure{0, "caption", QStringLiteral("the caption reads \"%1\" instead of \"%2\"")
                                             .arg(dialog_->windowTitle(), caption)};
        return std::nullopt;
    }

    std::optional<Failure> CheckAfterOk() const override {
        const int bulls = Row(1)->ItemIndex();
        const int hits = Row(2)->ItemIndex();
        if (State.AnswerBulls != bulls || State.AnswerHits != hits)
            return Failure{0, "OK result", QStringLiteral("OK with Bulls %1, Hits %2 on the rows stored Bulls %3, Hits %4")
                                               .arg(bulls)
                                               .arg(hits)
                                               .arg(State.AnswerBulls)
                                               .arg(State.AnswerHits)};
        if (!ScorablePair(bulls, hits))
            return Failure{0, "OK result",
                           QStringLiteral("OK handed over the impossible answer Bulls %1, Hits %2").arg(bulls).arg(hits)};
        return std::nullopt;
    }

    // Neither handler runs: the computer's turn finds what it left and asks
    // again.
    std::optional<Failure> CheckAfterTitleBarClose() const override {
        if (State.AnswerBulls != leftBulls_ || State.AnswerHits != leftHits_)
            return Failure{0, "title-bar close result",
                           QStringLiteral("the title-bar close changed Bulls %1, Hits %2 to Bulls %3, Hits %4")
                               .arg(leftBulls_)
                               .arg(leftHits_)
                               .arg(State.AnswerBulls)
                               .arg(State.AnswerHits)};
        return std::nullopt;
    }

    bool CompleteEntry() const override { return Row(1)->ItemIndex() != -1 && Row(2)->ItemIndex() != -1; }

    std::optional<Failure> CheckAfterCancel() const override {
        if (State.AnswerBulls != -1 || State.AnswerHits != -1)
            return Failure{0, "Cancel result", QStringLiteral("Cancel left Bulls %1, Hits %2 instead of -1, -1")
                                                   .arg(State.AnswerBulls)
                                                   .arg(State.AnswerHits)};
        return std::nullopt;
    }

    std::optional<Failure> CheckFreshShowing() const override {
        if (Row(1)->ItemIndex() != -1 || Row(2)->ItemIndex() != -1)
            return Failure{0, "fresh showing", QStringLiteral("a new showing opens with Bulls %1, Hits %2")
                                                   .arg(Row(1)->ItemIndex())
                                                   .arg(Row(2)->ItemIndex())};
        if (dialog_->focusWidget() != dialog_->OKBtn)
            return Failure{0, "fresh showing", QStringLiteral("a new showing opens without the focus on OK")};
        return CheckRows();
    }

private:
    std::unique_ptr<TCompGuess> dialog_;
    std::int16_t leftBulls_ = -1; // what the game left before this showing
    std::int16_t leftHits_ = -1;
};

// The shortest sequence found that still breaks the same rule: first cut
// after the failing event, then remove ever smaller chunks (delta debugging)
// while the replay still fails.
std::vector<Event> Shrink(DialogDriver& driver, std::vector<Event> events, const QString& rule) {
    const auto stillFails = [&](const std::vector<Event>& candidate) -> std::optional<std::size_t> {
        const auto broken = driver.Replay(candidate);
        if (broken && broken->rule == rule) return broken->event;
        return std::nullopt;
    };
    driver.Painted = true;
    if (const auto at = stillFails(events)) events.resize(*at + 1);
    else return events; // does not replay from a fresh dialog: show it whole
    // A removal can make an event before it removable too: go over the
    // chunk sizes again until a whole round removes nothing.
    for (bool removed = true; removed;) {
        removed = false;
        for (std::size_t chunk = std::max<std::size_t>(1, events.size() / 2);; chunk /= 2) {
            for (std::size_t start = 0; start < events.size();) {
                std::vector<Event> candidate(events.begin(), events.begin() + std::ptrdiff_t(start));
                const std::size_t end = std::min(events.size(), start + chunk);
                candidate.insert(candidate.end(), events.begin() + std::ptrdiff_t(end), events.end());
                if (const auto at = stillFails(candidate)) {
                    candidate.resize(*at + 1);
                    events = std::move(candidate);
                    removed = true;
                } else {
                    start += chunk;
                }
            }
            if (chunk <= 1) break;
        }
    }
    return events;
}

struct RunResult {
    std::size_t events = 0;
    std::optional<Failure> failure;
    std::size_t failedAt = 0;       // 1-based event number in the whole run
    std::vector<Event> shortest;    // shrunk sequence, from a fresh dialog
    QString report;
};

// One episode in this many paints the dialog.
constexpr std::size_t kPaintedEvery = 10;

// Random events in episodes: each episode starts from a fresh dialog, so
// that any failure replays from the start of its episode.
RunResult RandomRun(DialogDriver& driver, std::uint64_t seed, std::size_t count, std::size_t episodeLength) {
    std::mt19937_64 random(seed);
    RunResult result;
    std::vector<Event> episode;
    for (std::size_t done = 0, episodes = 0; done < count; ++episodes) {
        driver.Painted = episodes % kPaintedEvery == 0;
        driver.Fresh();
        if (auto broken = driver.CheckShowing()) {
            result.events = done;
            result.failure = broken;
            result.report = QStringLiteral("seed %1, the first showing of episode %2: %3: %4")
                                .arg(seed)
                                .arg(episodes + 1)
                                .arg(broken->rule, broken->detail);
            return result;
        }
        episode.clear();
        for (std::size_t i = 0; i < episodeLength && done < count; ++i, ++done) {
            const Event event = driver.RandomEvent(random);
            episode.push_back(event);
            driver.Apply(event);
            if (auto broken = driver.Check()) {
                result.events = done + 1;
                result.failedAt = done + 1;
                result.failure = broken;
                result.shortest = Shrink(driver, episode, broken->rule);
                const auto replayed = driver.Replay(result.shortest);
                result.report = QStringLiteral("seed %1, event %2 (event %3 of its episode): %4: %5\n"
                                               "shortest sequence from a fresh showing (%6 events): %7\n"
                                               "  which gives: %8")
                                    .arg(seed)
                                    .arg(result.failedAt)
                                    .arg(i + 1)
                                    .arg(broken->rule, broken->detail)
                                    .arg(result.shortest.size())
                                    .arg(driver.DescribeAll(result.shortest),
                                         replayed ? replayed->detail : QStringLiteral("(passes when replayed alone)"));
                return result;
            }
        }
    }
    result.events = count;
    return result;
}

std::size_t EventCount() {
    if (const char* text = std::getenv("ZEMLOK_EVENTS"); text && *text) return std::strtoull(text, nullptr, 0);
    return 100000;
}

constexpr std::size_t kEpisodeLength = 500;

} // namespace

Q_DECLARE_METATYPE(std::vector<Event>)

class HostileInputTest : public QObject {
    Q_OBJECT

private slots:
    void guessDialogKeepsItsRulesUnderRandomInput();
    void answerDialogKeepsItsRulesUnderRandomInput();
    void eventsReachTheDialogAsThePlayersWould_data();
    void eventsReachTheDialogAsThePlayersWould();
    void shrinkingFindsTheShortSequenceBehindAFailure_data();
    void shrinkingFindsTheShortSequenceBehindAFailure();

private:
    void RunDialog(DialogDriver& driver, std::uint64_t fixedSeed, const char* name);
};

void HostileInputTest::RunDialog(DialogDriver& driver, std::uint64_t fixedSeed, const char* name) {
    const std::uint64_t seed = TestSeed(fixedSeed);
    const std::size_t count = EventCount();
    QElapsedTimer timer;
    timer.start();
    const RunResult result = RandomRun(driver, seed, count, kEpisodeLength);
    if (result.failure) QFAIL(qPrintable(QString::fromLatin1(name) + ": " + result.report));
    const auto& endings = driver.endings;
    std::cout << name << ": " << result.events << " events in " << timer.elapsed() << " ms; showings ended by OK "
              << endings.okComplete << " complete and " << endings.okIncomplete << " incomplete, Cancel "
              << endings.cancel << ", title-bar close " << endings.titleBar << std::endl;
    QVERIFY2(endings.okComplete > 0 && endings.okIncomplete > 0 && endings.cancel > 0 && endings.titleBar > 0,
             "the random input never reached one of the ways a showing ends");
}

void HostileInputTest::guessDialogKeepsItsRulesUnderRandomInput() {
    GuessDriver driver;
    RunDialog(driver, 20240611, "guess dialog");
}

void HostileInputTest::answerDialogKeepsItsRulesUnderRandomInput() {
    AnswerDriver driver;
    RunDialog(driver, 20240612, "answer dialog");
}

// The random events only find faults if they do what the player's keys and
// clicks do: Tab walks the controls, Space presses what has the focus, Enter
// presses OK, and an arrow moves the selection on from a selected item (from
// none it only moves the focus).
void HostileInputTest::eventsReachTheDialogAsThePlayersWould_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<std::vector<Event>>("events");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("bulls"); // answer dialog only
    QTest::addColumn<int>("hits");
    const Event tab = KeyEvent(Qt::Key_Tab);
    const Event space = KeyEvent(Qt::Key_Space);
    QTest::newRow("guess: Tab to the first row, Space selects 1")
        << "guess" << std::vector<Event>{tab, tab, space} << "Your Guess:1XXX" << 0 << 0;
    QTest::newRow("guess: Backtab from OK enters the last row at its first item, Space selects 1")
        << "guess" << std::vector<Event>{KeyEvent(Qt::Key_Backtab), space} << "Your Guess:XXX1" << 0 << 0;
    QTest::newRow("guess: Left from 0 selects 9")
        << "guess" << std::vector<Event>{ClickEvent(4, 9), KeyEvent(Qt::Key_Left)} << "Your Guess:XXX9" << 0 << 0;
    QTest::newRow("guess: Left onto a digit another row holds is refused")
        << "guess" << std::vector<Event>{DigitKey(1), ClickEvent(2, 1), KeyEvent(Qt::Key_Left)} << "Your Guess:12XX"
        << 0 << 0;
    QTest::newRow("guess: Space on OK ends the showing")
        << "guess" << std::vector<Event>{DigitKey(5), KeyEvent(Qt::Key_Space)} << "Your Guess:XXXX" << 0 << 0;
    QTest::newRow("guess: Enter on a row presses OK")
        << "guess" << std::vector<Event>{ClickEvent(3, 0), KeyEvent(Qt::Key_Return)} << "Your Guess:XXXX" << 0 << 0;
    QTest::newRow("answer: Tab into Bulls, Space and Right twice select 2")
        << "answer" << std::vector<Event>{tab, space, KeyEvent(Qt::Key_Right), KeyEvent(Qt::Key_Right)}
        << "Comp Guess:1234" << 2 << -1;
    QTest::newRow("answer: Right onto an impossible pair is refused")
        << "answer" << std::vector<Event>{ClickEvent(2, 3), ClickEvent(1, 1), KeyEvent(Qt::Key_Right)}
        << "Comp Guess:1234" << 1 << 3;
    QTest::newRow("answer: digits after a click go to the rows")
        << "answer" << std::vector<Event>{ClickEvent(2, 1), DigitKey(2), DigitKey(3)} << "Comp Guess:1234" << 2 << 1;
}

void HostileInputTest::eventsReachTheDialogAsThePlayersWould() {
    QFETCH(QString, dialog);
    QFETCH(std::vector<Event>, events);
    QFETCH(QString, caption);
    QFETCH(int, bulls);
    QFETCH(int, hits);
    if (dialog == "guess") {
        GuessDriver driver;
        const auto broken = driver.Replay(events);
        QVERIFY2(!broken, broken ? qPrintable(broken->detail) : "");
        QCOMPARE(driver.Guess().windowTitle(), caption);
    } else {
        AnswerDriver driver;
        const auto broken = driver.Replay(events);
        QVERIFY2(!broken, broken ? qPrintable(broken->detail) : "");
        QCOMPARE(driver.Answer().windowTitle(), caption);
        QCOMPARE(driver.Answer().RadioGroup1->ItemIndex(), bulls);
        QCOMPARE(driver.Answer().RadioGroup2->ItemIndex(), hits);
    }
}

// A rule that random input soon breaks; the sequence printed for it must be
// the one or two events that break it, not the hundreds that came before.
void HostileInputTest::shrinkingFindsTheShortSequenceBehindAFailure_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("warmUp"); // events that must pass before the rule is planted
    QTest::newRow("guess caption never shows a 7") << "guess" << 300;
    QTest::newRow("answer Hits row never shows 2") << "answer" << 300;
}

void HostileInputTest::shrinkingFindsTheShortSequenceBehindAFailure() {
    QFETCH(QString, dialog);
    QFETCH(int, warmUp);
    std::unique_ptr<DialogDriver> driver;
    if (dialog == "guess") {
        driver = std::make_unique<GuessDriver>();
        driver->PlantedRule = [](Form& form) {
            return form.windowTitle().contains('7') ? QStringLiteral("the caption reads ") + form.windowTitle()
                                                    : QString();
        };
    } else {
        driver = std::make_unique<AnswerDriver>();
        driver->PlantedRule = [](Form& form) {
            const auto& answer = static_cast<TCompGuess&>(form);
            return answer.RadioGroup2->ItemIndex() == 2 ? QStringLiteral("the Hits row shows 2") : QString();
        };
    }
    const std::uint64_t seed = TestSeed(7);
    // Let the rule hold for a while, so the failure comes deep in an episode.
    auto planted = driver->PlantedRule;
    std::size_t calls = 0;
    driver->PlantedRule = [&calls, planted, warmUp](Form& form) {
        return ++calls > std::size_t(warmUp) ? planted(form) : QString();
    };
    const RunResult result = RandomRun(*driver, seed, 10000, 10000);
    QVERIFY2(result.failure.has_value(), "random input never broke the planted rule");
    QVERIFY2(result.failedAt > std::size_t(warmUp), qPrintable(result.report));
    std::cout << result.report.toStdString() << std::endl;
    QVERIFY2(!result.shortest.empty() && result.shortest.size() <= 2, qPrintable(result.report));
    // The shrunk sequence really breaks the rule on its own.
    driver->PlantedRule = planted;
    const auto replayed = driver->Replay(result.shortest);
    QVERIFY2(replayed && replayed->rule == "planted rule", qPrintable(result.report));
}

ZEMLOK_TEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
