// Whole games through the real windows: the robot of Robot.h plays the solo
// game and matches at every strength and start order, lies to the computer,
// changes the options between games, starts a new game in the middle of one
// and quits at every kind of wait. Everything it sees comes from the real
// main window, message boxes and dialogs.
#include "Robot.h"

#include "ProgramState.h"
#include "QtPlatform.h"
#include "Startup.h"
#include "TestMain.h"
#include "Unit1.h"

#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(Robot::Aim)
Q_DECLARE_METATYPE(Robot::Hand)
Q_DECLARE_METATYPE(Robot::Interrupt)

namespace {

const char* const kStrengths[] = {"Beginner", "Master", "Deep Thought"};
const char* const kOrders[] = {"Player Starts", "Computer Starts", "Random", "Alternating"};

int IndexOf(const QStringList& list, const QString& text) { return static_cast<int>(list.indexOf(text)); }

} // namespace

class EndToEndTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QtPlatform> platform;

    // The main window between games: no history, no Enter Guess, and the
    // turn label back at 1, greyed.
    static void VerifyBetweenGamesLook() {
        QVERIFY(!Form1->Memo1->isVisible());
        QVERIFY(!Form1->GBut->isVisible());
        QVERIFY(!Form1->Label2->isVisible());
        QCOMPARE(Form1->Label1->text(), QStringLiteral("Turn Number:1"));
        QVERIFY(!Form1->Label1->isEnabled());
        QCOMPARE(Form1->Memo1->toPlainText(), QString());
        VerifyFocusOnAVisibleControl(Form1->Image1);
    }

    // After an ending a keyboard player stands on a control the screen sees
    // and that Tab goes on from, never on a hidden one or on nothing.
    static void VerifyFocusOnAVisibleControl(QWidget* expected) {
        QApplication::processEvents();
        QWidget* focus = Form1->focusWidget();
        QVERIFY2(focus && focus != Form1, "after the ending the keyboard focus is on no control");
        QVERIFY2(focus->isVisible(), qPrintable(QStringLiteral("the keyboard focus is on the hidden %1")
                                                    .arg(focus->objectName())));
        QVERIFY(focus->isEnabled());
        QVERIFY(focus->focusPolicy() & Qt::TabFocus);
        QCOMPARE(focus, expected);
    }

    static void VerifyNoFaults(const Robot& robot) {
        QVERIFY2(robot.faults.isEmpty(), qPrintable(robot.faults.join(QStringLiteral("; "))));
    }

private slots:
    void init() {
        platform = std::make_unique<QtPlatform>();
        CreateProgram(*platform);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void cleanup() {
        DestroyProgram();
        platform.reset();
        // A game that ended the program asked every event loop to stop; a
        // short main loop clears that request for the next test's dialogs.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    void soloGameIsWonAndCounted_data() {
        QTest::addColumn<Robot::Hand>("hand");
        QTest::addColumn<bool>("cancelFirst");
        QTest::newRow("keyboard") << Robot::Hand::Keys << false;
        QTest::newRow("mouse") << Robot::Hand::Mouse << false;
        QTest::newRow("both, after a Cancel and an incomplete OK") << Robot::Hand::Both << true;
    }
    void soloGameIsWonAndCounted() {
        QFETCH(Robot::Hand, hand);
        QFETCH(bool, cancelFirst);
        Robot robot({.aim = Robot::Aim::Solve, .hand = hand, .cancelFirstGuess = cancelFirst, .seed = 7});
        robot.SetOptions(false, 0, 0);
        robot.StartGame();

        VerifyNoFaults(robot);
        const int turns = robot.guessesEntered;
        QVERIFY(turns >= 1);
        QCOMPARE(robot.boxes.size(), turns + 1);
        QCOMPARE(robot.boxes.last(), QStringLiteral("That's It! You Won in %1 Turns!").arg(turns));
        // The history keeps every rated guess, exactly as its box showed it.
        QCOMPARE(Form1->Memo1->toPlainText().split('\n'), robot.boxes.mid(0, turns));
        QVERIFY(Form1->Memo1->isVisible());
        QVERIFY(!Form1->GBut->isVisible());
        VerifyFocusOnAVisibleControl(Form1->Memo1);
        // Tab leaves the history for the picture, and comes back to it.
        QTest::keyClick(Form1->Memo1, Qt::Key_Tab);
        QCOMPARE(Form1->focusWidget(), Form1->Image1);
        QTest::keyClick(Form1->Image1, Qt::Key_Tab);
        QCOMPARE(Form1->focusWidget(), Form1->Memo1);
        QCOMPARE(Form1->Label1->text(), QStringLiteral("Turn Number:%1").arg(turns + 1));
        QCOMPARE(robot.ReadStatistics(), (QStringList{QStringLiteral("Average:%1").arg(turns), "Games:1"}));
        QVERIFY(!State.GameInProgress);
    }

    void matchEndsAsPlayed_data() {
        QTest::addColumn<int>("strength");
        QTest::addColumn<int>("order");
        QTest::addColumn<Robot::Aim>("aim");
        QTest::addColumn<Robot::Hand>("hand");
        const std::pair<Robot::Aim, const char*> aims[] = {
            {Robot::Aim::Win, "won"}, {Robot::Aim::Lose, "lost"}, {Robot::Aim::Tie, "tied"}};
        int row = 0;
        for (int strength = 0; strength < 3; ++strength)
            for (int order = 0; order < 4; ++order)
                for (const auto& [aim, name] : aims) {
                    const Robot::Hand hand = ++row % 2 ? Robot::Hand::Keys : Robot::Hand::Mouse;
                    QTest::addRow("%s, %s, %s", kStrengths[strength], kOrders[order], name)
                        << strength << order << aim << hand;
                }
    }
    void matchEndsAsPlayed() {
        QFETCH(int, strength);
        QFETCH(int, order);
        QFETCH(Robot::Aim, aim);
        QFETCH(Robot::Hand, hand);
        Robot robot({.aim = aim, .hand = hand, .seed = static_cast<std::uint64_t>(100 + strength * 10 + order)});
        robot.SetOptions(true, strength, order);
        robot.StartGame();

        VerifyNoFaults(robot);
        const bool playerStarted = State.PlayerStartedMatch;
        if (order == 0 || order == 3) QVERIFY(playerStarted);
        if (order == 1) QVERIFY(!playerStarted);
        const QStringList& boxes = robot.boxes;
        const int playerLastChance = IndexOf(boxes, QStringLiteral("You have one Chance to make it a Tie!"));
        const int computerLastChance = IndexOf(boxes, QStringLiteral("You Didn't Win Yet!!!"));
        const QString secret = QString::fromStdString(State.SecretNumber.Text);
        switch (aim) {
        case Robot::Aim::Win:
            QCOMPARE(boxes.last(), QStringLiteral("You Won!"));
            QCOMPARE(computerLastChance >= 0, playerStarted);
            QCOMPARE(playerLastChance, -1);
            QCOMPARE(robot.ReadStatistics(), (QStringList{"Losses:0", "Ties:0", "Wins:1"}));
            break;
        case Robot::Aim::Lose:
            QCOMPARE(boxes.mid(boxes.size() - 2), (QStringList{"You LOST!", "My Number Was:" + secret}));
            QCOMPARE(playerLastChance >= 0, !playerStarted);
            QCOMPARE(computerLastChance, -1);
            QCOMPARE(robot.ReadStatistics(), (QStringList{"Losses:1", "Ties:0", "Wins:0"}));
            break;
        default:
            QCOMPARE(boxes.last(), QStringLiteral("It's A Tie!"));
            QVERIFY((playerStarted ? computerLastChance : playerLastChance) >= 0);
            QCOMPARE(robot.ReadStatistics(), (QStringList{"Losses:0", "Ties:1", "Wins:0"}));
            break;
        }
        QVERIFY(!boxes.contains(QStringLiteral("Liar!!!!!!")));
        VerifyBetweenGamesLook();
        QVERIFY(!State.GameInProgress);
    }

    void lyingEndsInLiar_data() {
        QTest::addColumn<int>("strength");
        for (int strength = 0; strength < 3; ++strength) QTest::newRow(kStrengths[strength]) << strength;
    }
    void lyingEndsInLiar() {
        QFETCH(int, strength);
        Robot robot({.aim = Robot::Aim::Lie, .hand = Robot::Hand::Both, .seed = 5});
        robot.SetOptions(true, strength, 1);
        robot.StartGame();

        VerifyNoFaults(robot);
        const QString secret = QString::fromStdString(State.SecretNumber.Text);
        QCOMPARE(robot.boxes.mid(robot.boxes.size() - 2),
                 (QStringList{"Liar!!!!!!", "Anyway,My Number was:" + secret}));
        QVERIFY(State.GameAborted);
        QCOMPARE(robot.ReadStatistics(), (QStringList{"Losses:0", "Ties:0", "Wins:0"}));
        VerifyBetweenGamesLook();
    }

    void answerDialogComesBackUntilComplete() {
        Robot robot({.aim = Robot::Aim::Win, .hand = Robot::Hand::Mouse, .cancelFirstAnswer = true, .seed = 9});
        robot.SetOptions(true, 1, 1);
        robot.StartGame();
        VerifyNoFaults(robot);
        QCOMPARE(robot.boxes.last(), QStringLiteral("You Won!"));
        QCOMPARE(robot.answerDialogShowings, 3);
        QCOMPARE(IndexOf(robot.boxes, QStringLiteral("Computer Guess Is:") + QString::fromStdString(State.ComputerGuess.Text)), 0);
    }

    void alternatingOrderSwapsTheStart() {
        Robot robot({.aim = Robot::Aim::Win, .hand = Robot::Hand::Both, .seed = 11});
        robot.SetOptions(true, 1, 3);
        QList<bool> starts;
        for (int match = 0; match < 3; ++match) {
            robot.boxes.clear();
            robot.StartGame();
            QCOMPARE(robot.boxes.last(), QStringLiteral("You Won!"));
            // The computer started when its guess came before the first rating.
            starts << !robot.boxes.first().startsWith(QStringLiteral("Computer Guess Is:"));
        }
        VerifyNoFaults(robot);
        QCOMPARE(starts, (QList<bool>{true, false, true}));
        QCOMPARE(robot.ReadStatistics(), (QStringList{"Losses:0", "Ties:0", "Wins:3"}));
    }

    void optionsChangedBetweenGamesClearTheStatistics() {
        Robot robot({.aim = Robot::Aim::Win, .hand = Robot::Hand::Both, .seed = 13});
        robot.StartGame(); // the defaults: a match at "Master", "Alternating"
        QCOMPARE(robot.ReadStatistics(), (QStringList{"Losses:0", "Ties:0", "Wins:1"}));

        robot.SetOptions(true, 2, 0); // strength and order alone keep the counts
        QCOMPARE(robot.ReadStatistics(), (QStringList{"Losses:0", "Ties:0", "Wins:1"}));

        robot.SetOptions(false, 0, 0);
        QCOMPARE(robot.ReadStatistics(), (QStringList{"Average:0", "Games:0"}));
        robot.StartGame();
        QVERIFY(robot.boxes.last().startsWith(QStringLiteral("That's It! You Won in ")));
        QCOMPARE(robot.ReadStatistics(), (QStringList{"Average:1", "Games:1"}));

        robot.SetOptions(true, 0, 1);
        QCOMPARE(robot.ReadStatistics(), (QStringList{"Losses:0", "Ties:0", "Wins:0"}));
        robot.StartGame();
        QCOMPARE(robot.boxes.last(), QStringLiteral("You Won!"));
        QCOMPARE(State.ComputerType, std::int16_t{0});
        QVERIFY(!State.PlayerStartedMatch);
        VerifyNoFaults(robot);
    }

    // Start Game in the middle of a game abandons it: nothing of it is
    // counted or announced, and the new game is played to its end.
    void startGameDuringAGameStartsAfresh_data() {
        QTest::addColumn<bool>("opponent");
        QTest::addColumn<int>("strength");
        QTest::addColumn<bool>("whileThinking");
        QTest::newRow("solo, player's wait") << false << 0 << false;
        QTest::newRow("match, player's wait") << true << 1 << false;
        QTest::newRow("Master thinking") << true << 1 << true;
        QTest::newRow("Deep Thought thinking") << true << 2 << true;
    }
    void startGameDuringAGameStartsAfresh() {
        QFETCH(bool, opponent);
        QFETCH(int, strength);
        QFETCH(bool, whileThinking);
        Robot::Plan plan{.aim = opponent ? Robot::Aim::Win : Robot::Aim::Solve, .hand = Robot::Hand::Both, .seed = 17};
        if (whileThinking) {
            plan.aim = Robot::Aim::Lose; // keep the computer thinking for a while
            plan.atThinking = Robot::Interrupt::StartGame;
        } else {
            plan.atWait = Robot::Interrupt::StartGame;
            plan.waitIndex = 2;
        }
        Robot robot(plan);
        robot.SetOptions(opponent, strength, 0);
        robot.StartGame();

        VerifyNoFaults(robot);
        int endings = 0;
        for (const QString& box : robot.boxes)
            if (box.startsWith(QStringLiteral("That's It! You Won in ")) || box == QStringLiteral("You Won!") ||
                box == QStringLiteral("You LOST!") || box == QStringLiteral("It's A Tie!"))
                ++endings;
        QCOMPARE(endings, 1);
        const QStringList stats = robot.ReadStatistics();
        if (!opponent)
            QVERIFY(stats.contains(QStringLiteral("Games:1")));
        else if (whileThinking)
            QCOMPARE(stats, (QStringList{"Losses:1", "Ties:0", "Wins:0"}));
        else
            QCOMPARE(stats, (QStringList{"Losses:0", "Ties:0", "Wins:1"}));
        QVERIFY(!State.GameLoopRunning);
        QVERIFY(!State.GameInProgress);
    }

    // Exit answered Yes or the window closed while a game waits ends the
    // program with nothing rated or counted; answered No, the game goes on.
    void quittingDuringAGame_data() {
        QTest::addColumn<bool>("opponent");
        QTest::addColumn<Robot::Interrupt>("atWait");
        QTest::addColumn<Robot::Interrupt>("atThinking");
        QTest::newRow("solo, Exit Yes at the wait") << false << Robot::Interrupt::ExitYes << Robot::Interrupt::None;
        QTest::newRow("solo, close at the wait") << false << Robot::Interrupt::Close << Robot::Interrupt::None;
        QTest::newRow("match, Exit Yes at the wait") << true << Robot::Interrupt::ExitYes << Robot::Interrupt::None;
        QTest::newRow("match, close at the wait") << true << Robot::Interrupt::Close << Robot::Interrupt::None;
        QTest::newRow("match, Exit Yes while thinking") << true << Robot::Interrupt::None << Robot::Interrupt::ExitYes;
        QTest::newRow("match, close while thinking") << true << Robot::Interrupt::None << Robot::Interrupt::Close;
    }
    void quittingDuringAGame() {
        QFETCH(bool, opponent);
        QFETCH(Robot::Interrupt, atWait);
        QFETCH(Robot::Interrupt, atThinking);
        Robot robot({.aim = Robot::Aim::Lose, .hand = Robot::Hand::Both, .atWait = atWait, .waitIndex = 2,
                     .atThinking = atThinking, .seed = 19});
        robot.SetOptions(opponent, 1, 0);
        robot.StartGame();

        VerifyNoFaults(robot);
        QVERIFY(State.QuitRequested);
        QVERIFY(!State.GameLoopRunning);
        QCOMPARE(robot.confirmations.size(), atWait == Robot::Interrupt::ExitYes || atThinking == Robot::Interrupt::ExitYes ? 1 : 0);
        // The guess or answer under way is never rated, and nothing is counted.
        QCOMPARE(robot.boxes.size(), robot.guessesEntered + robot.answersGiven);
        for (const QString& box : robot.boxes) QVERIFY(!box.startsWith(QStringLiteral("You")) && !box.startsWith("That's It"));
        QCOMPARE(State.WinCount + State.LossCount + State.TieCount, 0);
        if (opponent) QVERIFY(platform->Halted());
    }

    void exitAnsweredNoLetsTheGameGoOn() {
        Robot robot({.aim = Robot::Aim::Win, .hand = Robot::Hand::Both, .atWait = Robot::Interrupt::ExitNo, .seed = 23});
        robot.SetOptions(true, 1, 0);
        robot.StartGame();
        VerifyNoFaults(robot);
        QCOMPARE(robot.confirmations, QStringList{"Really Quit?"});
        QVERIFY(!State.QuitRequested);
        QCOMPARE(robot.boxes.last(), QStringLiteral("You Won!"));
    }
};

ZEMLOK_TEST_MAIN(EndToEndTest)
#include "e2e_test.moc"
