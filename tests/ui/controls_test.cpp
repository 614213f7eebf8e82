// The controls layer's own rules, where Qt's widgets behave differently: the
// dialogs' handlers are written against these rules.
#include "Controls.h"
#include "Form.h"
#include "TestMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

const QStringList kDigits = {"1", "2", "3", "4", "5"};

// A form that counts its events and has one of each control.
class ProbeForm : public Form {
public:
    explicit ProbeForm(bool withCancel = true) : Form(nullptr) {
        SetClientSize(300, 200);
        Edit = new QLineEdit(this);
        Edit->setGeometry(10, 10, 120, 22);
        Group = new RadioGroup("Row", kDigits, 5, this);
        Group->setGeometry(10, 40, 200, 40);
        OK = new BitButton(BitButton::Kind::Ok, this);
        OK->setGeometry(10, 150, 83, 29);
        connect(OK, &BitButton::Click, this, [this] { ++OkClicks; });
        if (withCancel) {
            Cancel = new BitButton(BitButton::Kind::Cancel, this);
            Cancel->setGeometry(110, 150, 83, 29);
            connect(Cancel, &BitButton::Click, this, [this] { ++CancelClicks; });
        }
        SetActiveControl(OK);
    }

    QLineEdit* Edit;
    RadioGroup* Group;
    BitButton* OK;
    BitButton* Cancel = nullptr;
    int Activations = 0;
    int OkClicks = 0;
    int CancelClicks = 0;
    QString Previewed;           // characters FormKeyPress saw
    QString EditTextAtPreview;   // what the focused edit held at that moment

protected:
    void FormActivate() override { ++Activations; }
    void FormKeyPress(QChar key) override {
        Previewed += key;
        EditTextAtPreview = Edit->text();
    }
};

QWidget* Focused(QWidget* form) { return form->focusWidget() ? form->focusWidget() : form; }

} // namespace

class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void radioGroupSetItemIndex_data();
    void radioGroupSetItemIndex();
    void radioGroupMouseClickRaisesClickOnlyForANewItem();
    void radioGroupArrowKeyRaisesClick();
    void radioGroupHandlerCanPutThePreviousItemBack_data();
    void radioGroupHandlerCanPutThePreviousItemBack();
    void radioGroupLaysItemsOutInColumns();
    void checkBoxRaisesClickOnEveryChangeFromCodeOrMouse();
    void okAndCancelRunTheirHandlerThenEndTheShowing_data();
    void okAndCancelRunTheirHandlerThenEndTheShowing();
    void escapeOnAFormWithoutCancelKeepsItOpen();
    void titleBarCloseEndsWithCancelAndRunsNoHandler();
    void keyPreviewSeesEachCharacterFirstAndOnce();
    void keyPreviewOffSeesNothing();
    void activationRunsAtEachShowingAndFocusesTheActiveControl();
    void showModalRunsActivationAndReturnsTheResult();
    void positionFixedOrCentredOnceThenWhereTheUserLeftIt();
    void labelTakesItsTextsSizeAtOnceOrAtItsFirstCaption();
};

// ItemIndex: another real item selects it and raises Click; -1 clears
// silently; the selected item raises nothing.
void ControlsTest::radioGroupSetItemIndex_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("clicks");
    QTest::newRow("none to an item") << -1 << 2 << 2 << 1;
    QTest::newRow("item to another item") << 1 << 3 << 3 << 1;
    QTest::newRow("item to the same item") << 3 << 3 << 3 << 0;
    QTest::newRow("item to none") << 3 << -1 << -1 << 0;
    QTest::newRow("none to none") << -1 << -1 << -1 << 0;
    QTest::newRow("item to out of range clears") << 2 << 9 << -1 << 0;
}

void ControlsTest::radioGroupSetItemIndex() {
    QFETCH(int, start);
    QFETCH(int, set);
    QFETCH(int, expected);
    QFETCH(int, clicks);
    RadioGroup group("Row", kDigits, 5, nullptr);
    group.SetItemIndex(start);
    QCOMPARE(group.ItemIndex(), start);
    QSignalSpy spy(&group, &RadioGroup::Click);
    group.SetItemIndex(set);
    QCOMPARE(group.ItemIndex(), expected);
    QCOMPARE(spy.count(), clicks);
    int checked = 0;
    for (int i = 0; i < group.Count(); ++i) checked += group.Item(i)->isChecked() ? 1 : 0;
    QCOMPARE(checked, expected == -1 ? 0 : 1);
}

void ControlsTest::radioGroupMouseClickRaisesClickOnlyForANewItem() {
    ProbeForm form;
    form.show();
    QSignalSpy spy(form.Group, &RadioGroup::Click);
    QTest::mouseClick(form.Group->Item(1), Qt::LeftButton);
    QCOMPARE(form.Group->ItemIndex(), 1);
    QCOMPARE(spy.count(), 1);
    QTest::mouseClick(form.Group->Item(1), Qt::LeftButton);
    QCOMPARE(form.Group->ItemIndex(), 1);
    QCOMPARE(spy.count(), 1);
    // After a silent clearing the same item can be clicked in again.
    form.Group->SetItemIndex(-1);
    QTest::mouseClick(form.Group->Item(1), Qt::LeftButton);
    QCOMPARE(form.Group->ItemIndex(), 1);
    QCOMPARE(spy.count(), 2);
}

void ControlsTest::radioGroupArrowKeyRaisesClick() {
    ProbeForm form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Group->SetItemIndex(1);
    form.Group->Item(1)->setFocus();
    QSignalSpy spy(form.Group, &RadioGroup::Click);
    QTest::keyClick(form.Group->Item(1), Qt::Key_Right);
    QCOMPARE(form.Group->ItemIndex(), 2);
    QCOMPARE(spy.count(), 1);
}

// A dialog refuses a choice by putting the previous item back from inside
// the click handler; the group must end up showing exactly that item.
void ControlsTest::radioGroupHandlerCanPutThePreviousItemBack_data() {
    QTest::addColumn<int>("previous");
    QTest::newRow("back to none") << -1;
    QTest::newRow("back to a real item") << 0;
}

void ControlsTest::radioGroupHandlerCanPutThePreviousItemBack() {
    QFETCH(int, previous);
    ProbeForm form;
    form.show();
    RadioGroup* group = form.Group;
    group->SetItemIndex(previous);
    int accepted = previous;
    int handlerRuns = 0;
    QObject::connect(group, &RadioGroup::Click, group, [&] {
        ++handlerRuns;
        if (group->ItemIndex() == 3)
            group->SetItemIndex(accepted);
        else
            accepted = group->ItemIndex();
    });
    QTest::mouseClick(group->Item(3), Qt::LeftButton);
    QCOMPARE(group->ItemIndex(), previous);
    QCOMPARE(accepted, previous);
    // Putting a real item back raises the handler once more.
    QCOMPARE(handlerRuns, previous == -1 ? 1 : 2);
    QVERIFY(!group->Item(3)->isChecked());
    // The group still works normally afterwards.
    QTest::mouseClick(group->Item(4), Qt::LeftButton);
    QCOMPARE(group->ItemIndex(), 4);
    QCOMPARE(accepted, 4);
}

void ControlsTest::radioGroupLaysItemsOutInColumns() {
    RadioGroup row("Row", kDigits, 5, nullptr);
    row.setGeometry(0, 0, 250, 40);
    row.show();
    for (int i = 1; i < row.Count(); ++i) {
        QCOMPARE(row.Item(i)->y(), row.Item(0)->y());
        QVERIFY2(row.Item(i)->x() > row.Item(i - 1)->x(), "items of one row must stand left to right");
    }
    RadioGroup column("Column", {"a", "b", "c"}, 1, nullptr);
    column.setGeometry(0, 0, 120, 90);
    column.show();
    for (int i = 1; i < column.Count(); ++i) {
        QCOMPARE(column.Item(i)->x(), column.Item(0)->x());
        QVERIFY2(column.Item(i)->y() >= column.Item(i - 1)->geometry().bottom(), "items of a column overlap");
    }
    QVERIFY(column.Item(2)->geometry().bottom() < 90);
}

void ControlsTest::checkBoxRaisesClickOnEveryChangeFromCodeOrMouse() {
    ProbeForm form;
    auto* box = new CheckBox("Box", &form);
    box->setGeometry(10, 100, 120, 17);
    form.show();
    QSignalSpy spy(box, &CheckBox::Click);
    box->SetChecked(true);
    QCOMPARE(spy.count(), 1);
    box->SetChecked(true);
    QCOMPARE(spy.count(), 1);
    const QPoint indicator(8, box->height() / 2);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
    QVERIFY(!box->Checked());
    QCOMPARE(spy.count(), 2);
    // A greyed box ignores the mouse, but a change from code still raises it.
    box->setEnabled(false);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator);
    QVERIFY(!box->Checked());
    box->SetChecked(true);
    QCOMPARE(spy.count(), 3);
}

void ControlsTest::okAndCancelRunTheirHandlerThenEndTheShowing_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("okClicks");
    QTest::addColumn<int>("cancelClicks");
    QTest::newRow("click OK") << "click ok" << int(QDialog::Accepted) << 1 << 0;
    QTest::newRow("click Cancel") << "click cancel" << int(QDialog::Rejected) << 0 << 1;
    QTest::newRow("Enter on a radio item presses OK") << "enter on radio" << int(QDialog::Accepted) << 1 << 0;
    QTest::newRow("Enter on the focused OK") << "enter on ok" << int(QDialog::Accepted) << 1 << 0;
    QTest::newRow("Enter on the focused Cancel presses Cancel") << "enter on cancel" << int(QDialog::Rejected) << 0 << 1;
    QTest::newRow("Esc presses Cancel") << "esc" << int(QDialog::Rejected) << 0 << 1;
    QTest::newRow("Space on the focused OK") << "space on ok" << int(QDialog::Accepted) << 1 << 0;
}

void ControlsTest::okAndCancelRunTheirHandlerThenEndTheShowing() {
    QFETCH(QString, action);
    QFETCH(int, result);
    QFETCH(int, okClicks);
    QFETCH(int, cancelClicks);
    ProbeForm form;
    form.setResult(-1);
    form.show();
    if (action == "click ok") {
        QTest::mouseClick(form.OK, Qt::LeftButton);
    } else if (action == "click cancel") {
        QTest::mouseClick(form.Cancel, Qt::LeftButton);
    } else if (action == "enter on radio") {
        form.Group->Item(0)->setFocus();
        QTest::keyClick(form.Group->Item(0), Qt::Key_Return);
    } else if (action == "enter on ok") {
        form.OK->setFocus();
        QTest::keyClick(form.OK, Qt::Key_Return);
    } else if (action == "enter on cancel") {
        form.Cancel->setFocus();
        QTest::keyClick(form.Cancel, Qt::Key_Return);
    } else if (action == "esc") {
        QTest::keyClick(Focused(&form), Qt::Key_Escape);
    } else if (action == "space on ok") {
        form.OK->setFocus();
        QTest::keyClick(form.OK, Qt::Key_Space);
    }
    QCOMPARE(form.result(), result);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.OkClicks, okClicks);
    QCOMPARE(form.CancelClicks, cancelClicks);
}

void ControlsTest::escapeOnAFormWithoutCancelKeepsItOpen() {
    ProbeForm form(false);
    form.show();
    QTest::keyClick(Focused(&form), Qt::Key_Escape);
    QVERIFY(form.isVisible());
    QCOMPARE(form.OkClicks, 0);
}

void ControlsTest::titleBarCloseEndsWithCancelAndRunsNoHandler() {
    ProbeForm form;
    form.setResult(-1);
    form.show();
    QVERIFY(form.close());
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(form.OkClicks, 0);
    QCOMPARE(form.CancelClicks, 0);
}

void ControlsTest::keyPreviewSeesEachCharacterFirstAndOnce() {
    ProbeForm form;
    form.SetKeyPreview(true);
    form.show();
    form.Edit->setFocus();
    QTest::keyClick(form.Edit, '7');
    QCOMPARE(form.Previewed, QString("7"));
    QCOMPARE(form.EditTextAtPreview, QString());   // the form saw it first
    QCOMPARE(form.Edit->text(), QString("7"));     // then the edit got it unchanged
    // A button ignores digits, so the key travels on to the form: still once.
    form.OK->setFocus();
    QTest::keyClick(form.OK, '4');
    QCOMPARE(form.Previewed, QString("74"));
    // Control keys are characters too; commands with Ctrl or Alt are not.
    QTest::keyClick(form.OK, 'x', Qt::ControlModifier);
    QCOMPARE(form.Previewed, QString("74"));
    QVERIFY(form.isVisible());
}

void ControlsTest::keyPreviewOffSeesNothing() {
    ProbeForm form;
    form.show();
    form.Edit->setFocus();
    QTest::keyClick(form.Edit, '7');
    QCOMPARE(form.Previewed, QString());
    QCOMPARE(form.Edit->text(), QString("7"));
}

void ControlsTest::activationRunsAtEachShowingAndFocusesTheActiveControl() {
    ProbeForm form;
    QCOMPARE(form.Activations, 0);
    form.show();
    QCOMPARE(form.Activations, 1);
    QCOMPARE(form.focusWidget(), form.OK);
    form.Edit->setFocus();
    form.hide();
    form.show();
    QCOMPARE(form.Activations, 2);
    QCOMPARE(form.focusWidget(), form.OK);
}

void ControlsTest::showModalRunsActivationAndReturnsTheResult() {
    ProbeForm form;
    bool wasModal = false;
    QTimer::singleShot(0, &form, [&] {
        wasModal = QApplication::activeModalWidget() == &form;
        QTest::mouseClick(form.OK, Qt::LeftButton);
    });
    QCOMPARE(form.ShowModal(), int(QDialog::Accepted));
    QVERIFY(wasModal);
    QCOMPARE(form.Activations, 1);
    QCOMPARE(form.OkClicks, 1);
    QVERIFY(!form.isVisible());
    QTimer::singleShot(0, &form, [&] { form.close(); });
    QCOMPARE(form.exec(), int(QDialog::Rejected));
    QCOMPARE(form.Activations, 2);
    QCOMPARE(form.OkClicks, 1);
}

void ControlsTest::positionFixedOrCentredOnceThenWhereTheUserLeftIt() {
    ProbeForm fixed;
    fixed.PlaceAt(8, 128);
    fixed.show();
    QCOMPARE(fixed.pos(), QPoint(8, 128));
    fixed.hide();

    ProbeForm centred;
    centred.CentreAtFirstShowing();
    centred.show();
    const QRect screen = centred.screen()->availableGeometry();
    QVERIFY2(qAbs(centred.frameGeometry().center().x() - screen.center().x()) <= 1, "not centred across");
    QVERIFY2(qAbs(centred.frameGeometry().center().y() - screen.center().y()) <= 1, "not centred down");
    centred.move(30, 40); // the user drags it away
    centred.hide();
    centred.show();
    QCOMPARE(centred.pos(), QPoint(30, 40));
    QCOMPARE(centred.size(), QSize(300, 200));
}

// A label is exactly as large as its text, from its creation or, when it
// leaves the measuring, from the first caption set.
void ControlsTest::labelTakesItsTextsSizeAtOnceOrAtItsFirstCaption() {
    QWidget parent;
    Label now(QStringLiteral("A rather long caption"), &parent);
    QCOMPARE(now.size(), now.sizeHint());
    Label later(QStringLiteral("A rather long caption"), &parent, Label::Sizing::AtSetCaption);
    later.SetCaption(QStringLiteral("Average:12.3456789012345"));
    QCOMPARE(later.size(), later.sizeHint());
    now.SetCaption(QStringLiteral("Short"));
    QCOMPARE(now.size(), now.sizeHint());
}

ZEMLOK_TEST_MAIN(ControlsTest)
#include "controls_test.moc"
