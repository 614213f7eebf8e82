// The Options dialog: it shows the settings at each showing, applies them
// only on OK, and clears the statistics only when the opponent changes.
#include "ProgramState.h"
#include "TestMain.h"
#include "Unit2.h"

#include <QRadioButton>
#include <QScreen>
#include <QTest>

namespace {

// The next control Tab moves to.
QWidget* NextTabStop(QWidget* control) {
    QWidget* next = control->nextInFocusChain();
    while (next != control && !(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    return next;
}

void SetSomeStatistics() {
    State.WinCount = 3;
    State.LossCount = 2;
    State.TieCount = 1;
    State.AverageTurns = Real48::FromLongDouble(6.5L);
}

bool StatisticsKept() {
    return State.WinCount == 3 && State.LossCount == 2 && State.TieCount == 1 &&
           State.AverageTurns.ToLongDouble() == 6.5L;
}

bool StatisticsCleared() {
    return State.WinCount == 0 && State.LossCount == 0 && State.TieCount == 0 &&
           State.AverageTurns.ToLongDouble() == 0.0L;
}

void ClickBox(CheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }

} // namespace

class OpDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstShowingShowsTheDefaults();
    void windowLayout();
    void showingLoadsTheSettingsEachTime();
    void okApplies_data();
    void okApplies();
    void cancelAppliesNothing_data();
    void cancelAppliesNothing();
    void enterPressesOkUnlessCancelHasTheFocus();
    void centredFirstThenLeftWhereTheUserPutIt();

private:
    TOpDialog* dialog = nullptr;
};

void OpDialogTest::init() {
    InitProgramState();
    SetSomeStatistics();
    dialog = new TOpDialog;
    dialog->show();
}

void OpDialogTest::cleanup() {
    delete dialog;
    dialog = nullptr;
}

void OpDialogTest::firstShowingShowsTheDefaults() {
    QCOMPARE(dialog->windowTitle(), QString("Options"));
    QVERIFY(dialog->CompOppR->Checked());
    QCOMPARE(dialog->CompOppG->ItemIndex(), 1);
    QCOMPARE(dialog->OrderG->ItemIndex(), 3);
    QVERIFY(dialog->CompOppG->isEnabled());
    QVERIFY(dialog->OrderG->isEnabled());
    QVERIFY(!dialog->AnalyzeR->Checked());
    QVERIFY(!dialog->AnalyzeR->isEnabled());
    QCOMPARE(dialog->focusWidget(), dialog->OKBtn);
}

void OpDialogTest::windowLayout() {
    QCOMPARE(dialog->size(), QSize(358, 259));
    QCOMPARE(dialog->CompOppR->text(), QString("Computer Opponent"));
    QCOMPARE(dialog->AnalyzeR->text(), QString("Analyze"));
    QCOMPARE(dialog->CompOppG->title(), QString("Computer Type"));
    QCOMPARE(dialog->CompOppG->Item(0)->text(), QString("Beginner "));
    QCOMPARE(dialog->CompOppG->Item(2)->text(), QString("Deep Thought"));
    QCOMPARE(dialog->OrderG->title(), QString("Order"));
    const QStringList order = {"Player Starts", "Computer Starts", "Random", "Alternating"};
    QCOMPARE(dialog->OrderG->Count(), 4);
    for (int i = 0; i < 4; ++i) QCOMPARE(dialog->OrderG->Item(i)->text(), order.at(i));
    QCOMPARE(NextTabStop(dialog->OKBtn), dialog->CancelBtn);
    QCOMPARE(NextTabStop(dialog->CancelBtn), dialog->CompOppR);
    QCOMPARE(NextTabStop(dialog->CompOppR), dialog->AnalyzeR);
    QCOMPARE(NextTabStop(dialog->AnalyzeR), dialog->CompOppG->Item(0));
    QCOMPARE(NextTabStop(dialog->CompOppG->Item(2)), dialog->OrderG->Item(0));
}

void OpDialogTest::showingLoadsTheSettingsEachTime() {
    dialog->hide();
    State.OpponentEnabled = false;
    State.ComputerType = 2;
    State.StartOrder = 0;
    dialog->show();
    QVERIFY(!dialog->CompOppR->Checked());
    QVERIFY(!dialog->CompOppG->isEnabled());
    QVERIFY(!dialog->OrderG->isEnabled());
    QCOMPARE(dialog->CompOppG->ItemIndex(), 2);
    QCOMPARE(dialog->OrderG->ItemIndex(), 0);
    // Ticking the box again brings the groups back.
    ClickBox(dialog->CompOppR);
    QVERIFY(dialog->CompOppG->isEnabled());
    QVERIFY(dialog->OrderG->isEnabled());
}

// Each row: what the player does before OK, and what OK leaves behind.
void OpDialogTest::okApplies_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("opponent");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("untouched keeps the statistics") << "" << true << 1 << 3 << false;
    QTest::newRow("type and order changed keep the statistics") << "type2 order0" << true << 2 << 0 << false;
    QTest::newRow("unticked: solo game, statistics cleared") << "untick" << false << 1 << 3 << true;
    QTest::newRow("unticked and ticked again keeps them") << "untick tick" << true << 1 << 3 << false;
    QTest::newRow("choices before unticking are stored") << "type2 order2 untick" << false << 2 << 2 << true;
    QTest::newRow("from the keyboard: arrows then Enter") << "keys" << true << 2 << 3 << false;
}

void OpDialogTest::okApplies() {
    QFETCH(QString, steps);
    QFETCH(bool, opponent);
    QFETCH(int, type);
    QFETCH(int, order);
    QFETCH(bool, cleared);
    for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
        if (step == "untick" || step == "tick") {
            ClickBox(dialog->CompOppR);
            QCOMPARE(dialog->CompOppG->isEnabled(), step == "tick");
            QCOMPARE(dialog->OrderG->isEnabled(), step == "tick");
        } else if (step.startsWith("type")) {
            QTest::mouseClick(dialog->CompOppG->Item(step.mid(4).toInt()), Qt::LeftButton);
        } else if (step.startsWith("order")) {
            QTest::mouseClick(dialog->OrderG->Item(step.mid(5).toInt()), Qt::LeftButton);
        } else if (step == "keys") {
            dialog->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QRadioButton* master = dialog->CompOppG->Item(1);
            master->setFocus();
            QTest::keyClick(master, Qt::Key_Down);
        }
    }
    if (steps == "keys")
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    else
        QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(State.OpponentEnabled, opponent);
    QCOMPARE(State.ComputerType, std::int16_t(type));
    QCOMPARE(State.StartOrder, std::int16_t(order));
    QVERIFY(!State.AnalyzeEnabled);
    if (cleared)
        QVERIFY2(StatisticsCleared(), "changing the opponent must clear the statistics");
    else
        QVERIFY2(StatisticsKept(), "the statistics were cleared though the opponent did not change");
}

void OpDialogTest::cancelAppliesNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("click Cancel") << "click";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("title-bar close") << "close";
}

void OpDialogTest::cancelAppliesNothing() {
    QFETCH(QString, how);
    QTest::mouseClick(dialog->CompOppG->Item(2), Qt::LeftButton);
    QTest::mouseClick(dialog->OrderG->Item(1), Qt::LeftButton);
    ClickBox(dialog->CompOppR);
    if (how == "click")
        QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
    else if (how == "esc")
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
    else
        dialog->close();
    QVERIFY(!dialog->isVisible());
    QVERIFY(State.OpponentEnabled);
    QCOMPARE(State.ComputerType, std::int16_t(1));
    QCOMPARE(State.StartOrder, std::int16_t(3));
    QVERIFY(StatisticsKept());
    // The next showing shows the old settings again.
    dialog->show();
    QVERIFY(dialog->CompOppR->Checked());
    QVERIFY(dialog->CompOppG->isEnabled());
    QCOMPARE(dialog->CompOppG->ItemIndex(), 1);
    QCOMPARE(dialog->OrderG->ItemIndex(), 3);
}

void OpDialogTest::enterPressesOkUnlessCancelHasTheFocus() {
    ClickBox(dialog->CompOppR);
    dialog->CancelBtn->setFocus();
    QTest::keyClick(dialog->CancelBtn, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QVERIFY(State.OpponentEnabled);
    dialog->show();
    ClickBox(dialog->CompOppR);
    QTest::keyClick(dialog->CompOppR, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QVERIFY(!State.OpponentEnabled);
}

void OpDialogTest::centredFirstThenLeftWhereTheUserPutIt() {
    const QRect screen = dialog->screen()->availableGeometry();
    QVERIFY(qAbs(dialog->frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(dialog->frameGeometry().center().y() - screen.center().y()) <= 1);
    dialog->move(20, 30);
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    dialog->show();
    QCOMPARE(dialog->pos(), QPoint(20, 30));
}

ZEMLOK_TEST_MAIN(OpDialogTest)
#include "opdialog_test.moc"
