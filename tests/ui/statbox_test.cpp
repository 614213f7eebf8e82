// The statistics box: which labels it shows in each mode, their exact texts
// with the system's decimal separator, and that only its OK button closes it.
#include "ProgramState.h"
#include "TestMain.h"
#include "Unit3.h"

#include <QLocale>
#include <QTest>
#include <QTimer>

class StatBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void labels_data();
    void labels();
    void showsTheCountsAsTheyStandAtEachShowing();
    void windowLayout();
    void onlyTheOkButtonClosesIt_data();
    void onlyTheOkButtonClosesIt();
    void modalShowing();

private:
    TStatBox* box = nullptr;
};

void StatBoxTest::init() {
    InitProgramState();
    box = new TStatBox;
}

void StatBoxTest::cleanup() {
    delete box;
    box = nullptr;
    QLocale::setDefault(QLocale::system());
}

void StatBoxTest::labels_data() {
    QTest::addColumn<bool>("match");
    QTest::addColumn<int>("wins");
    QTest::addColumn<int>("losses");
    QTest::addColumn<int>("ties");
    QTest::addColumn<double>("average");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("texts"); // Label1 to Label3, or Label4 and Label5
    QTest::newRow("match at start-up") << true << 0 << 0 << 0 << 0.0 << "en_US"
                                       << QStringList{"Wins:0", "Losses:0", "Ties:0"};
    QTest::newRow("match counts") << true << 12 << 7 << 305 << 0.0 << "en_US"
                                  << QStringList{"Wins:12", "Losses:7", "Ties:305"};
    QTest::newRow("solo before any game") << false << 0 << 0 << 0 << 0.0 << "en_US"
                                          << QStringList{"Games:0", "Average:0"};
    QTest::newRow("solo, two games in 5 and 6 turns") << false << 2 << 0 << 0 << 5.5 << "en_US"
                                                      << QStringList{"Games:2", "Average:5.5"};
    QTest::newRow("solo, comma separator") << false << 2 << 0 << 0 << 5.5 << "de_DE"
                                           << QStringList{"Games:2", "Average:5,5"};
    QTest::newRow("solo, whole average has no separator") << false << 4 << 0 << 0 << 7.0 << "de_DE"
                                                          << QStringList{"Games:4", "Average:7"};
    QTest::newRow("solo, quarters") << false << 4 << 0 << 0 << 6.25 << "en_US"
                                    << QStringList{"Games:4", "Average:6.25"};
}

void StatBoxTest::labels() {
    QFETCH(bool, match);
    QFETCH(int, wins);
    QFETCH(int, losses);
    QFETCH(int, ties);
    QFETCH(double, average);
    QFETCH(QString, locale);
    QFETCH(QStringList, texts);
    QLocale::setDefault(QLocale(locale));
    State.OpponentEnabled = match;
    State.WinCount = static_cast<std::int16_t>(wins);
    State.LossCount = static_cast<std::int16_t>(losses);
    State.TieCount = static_cast<std::int16_t>(ties);
    State.AverageTurns = Real48::FromLongDouble(average);
    box->show();
    const QList<Label*> matchLabels = {box->Label1, box->Label2, box->Label3};
    const QList<Label*> soloLabels = {box->Label4, box->Label5};
    const QList<Label*>& shown = match ? matchLabels : soloLabels;
    const QList<Label*>& hidden = match ? soloLabels : matchLabels;
    QCOMPARE(shown.size(), texts.size());
    for (int i = 0; i < shown.size(); ++i) {
        QCOMPARE(shown[i]->text(), texts[i]);
        QVERIFY(shown[i]->isVisible());
        QVERIFY(shown[i]->isEnabled());
        QVERIFY2(shown[i]->width() >= shown[i]->sizeHint().width(), "label cut short of its text");
        QCOMPARE(shown[i]->size(), shown[i]->sizeHint());
    }
    for (Label* label : hidden) {
        QVERIFY2(!label->isVisible(), "the other mode's labels must be hidden");
        QVERIFY(!label->isEnabled());
    }
}

void StatBoxTest::showsTheCountsAsTheyStandAtEachShowing() {
    box->show();
    QCOMPARE(box->Label1->text(), QString("Wins:0"));
    QTest::mouseClick(box->OKButton, Qt::LeftButton);
    State.WinCount = 1;
    State.TieCount = 2;
    box->show();
    QCOMPARE(box->Label1->text(), QString("Wins:1"));
    QCOMPARE(box->Label3->text(), QString("Ties:2"));
    QTest::mouseClick(box->OKButton, Qt::LeftButton);
    // The mode switched in the Options dialog: the other set, all zero.
    State.OpponentEnabled = false;
    ResetStatistics();
    box->show();
    QVERIFY(!box->Label1->isVisible());
    QCOMPARE(box->Label4->text(), QString("Games:0"));
    QCOMPARE(box->Label5->text(), QString("Average:0"));
}

void StatBoxTest::windowLayout() {
    box->show();
    QCOMPARE(box->windowTitle(), QString("Statistics"));
    QCOMPARE(box->size(), QSize(253, 207));
    QCOMPARE(box->focusWidget(), box->OKButton);
    QCOMPARE(box->palette().color(QPalette::Window), QColor(Qt::white));
    const Qt::WindowFlags flags = box->windowFlags();
    QVERIFY2(!(flags & Qt::WindowCloseButtonHint), "the statistics box must offer no close button");
    QVERIFY2(!(flags & Qt::WindowSystemMenuHint), "the statistics box must have no window menu");
    QVERIFY(flags & Qt::WindowTitleHint);
}

void StatBoxTest::onlyTheOkButtonClosesIt_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Esc") << "esc" << false;
    QTest::newRow("click OK") << "click" << true;
    QTest::newRow("Enter") << "enter" << true;
    QTest::newRow("Space on OK") << "space" << true;
}

void StatBoxTest::onlyTheOkButtonClosesIt() {
    QFETCH(QString, how);
    QFETCH(bool, closes);
    box->show();
    if (how == "esc")
        QTest::keyClick(box->focusWidget(), Qt::Key_Escape);
    else if (how == "click")
        QTest::mouseClick(box->OKButton, Qt::LeftButton);
    else if (how == "enter")
        QTest::keyClick(box->focusWidget(), Qt::Key_Return);
    else if (how == "space")
        QTest::keyClick(box->OKButton, Qt::Key_Space);
    QCOMPARE(box->isVisible(), !closes);
}

void StatBoxTest::modalShowing() {
    bool stillOpenAfterEsc = false;
    QTimer::singleShot(0, box, [this, &stillOpenAfterEsc] {
        QTest::keyClick(box->focusWidget(), Qt::Key_Escape);
        stillOpenAfterEsc = box->isVisible();
        QTest::keyClick(box->focusWidget(), Qt::Key_Return);
    });
    QCOMPARE(box->ShowModal(), int(QDialog::Accepted));
    QVERIFY(stillOpenAfterEsc);
}

ZEMLOK_TEST_MAIN(StatBoxTest)
#include "statbox_test.moc"
