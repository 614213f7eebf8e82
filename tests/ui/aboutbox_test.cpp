// The about box: its caption, picture, copyright line and contact lines,
// and that its OK button closes it.
#include "TestMain.h"
#include "Unit6.h"

#include <QPlainTextEdit>
#include <QTest>

class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        box = new TAboutBox;
        box->show();
    }
    void cleanup() {
        delete box;
        box = nullptr;
    }
    void contents();
    void textCanBeNeitherEditedNorSelected();
    void layout();
    void closes_data();
    void closes();

private:
    TAboutBox* box = nullptr;
};

void AboutBoxTest::contents() {
    QCOMPARE(box->windowTitle(), QString("Zemlok Ver 2.71828"));
    QVERIFY(box->Label1->text().startsWith("Copyright"));
    const QStringList lines = box->Memo1->toPlainText().split('\n');
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines.count(QString()), 3);
    box->grab(); // paints the box as its showing does
    QVERIFY2(!box->ProgramIcon->pixmap().isNull(), "the about box shows no picture");
    QVERIFY(box->ProgramIcon->hasScaledContents());
}

void AboutBoxTest::textCanBeNeitherEditedNorSelected() {
    QVERIFY(!box->Memo1->isEnabled());
    QVERIFY(box->Memo1->isReadOnly());
    QTest::keyClicks(box->Memo1, "xyz");
    QCOMPARE(box->Memo1->toPlainText().split('\n').size(), 10);
    QVERIFY(!box->Memo1->toPlainText().contains("xyz"));
}

// Every line and the copyright text fit the box without being cut.
void AboutBoxTest::layout() {
    QCOMPARE(box->size(), QSize(349, 267));
    QCOMPARE(box->focusWidget(), box->OKButton);
    QVERIFY2(box->Label1->geometry().right() < box->Panel1->width() - 2, "copyright line runs off the panel");
    const QFontMetrics metrics(box->Memo1->font());
    const int room = box->Memo1->viewport()->width() - 2 * int(box->Memo1->document()->documentMargin());
    for (const QString& line : box->Memo1->toPlainText().split('\n'))
        QVERIFY2(metrics.horizontalAdvance(line) <= room, qPrintable("line cut off: " + line));
}

void AboutBoxTest::closes_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("click OK") << "click";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("title-bar close") << "close";
}

void AboutBoxTest::closes() {
    QFETCH(QString, how);
    if (how == "click")
        QTest::mouseClick(box->OKButton, Qt::LeftButton);
    else if (how == "enter")
        QTest::keyClick(box->focusWidget(), Qt::Key_Return);
    else
        box->close();
    QVERIFY(!box->isVisible());
}

ZEMLOK_TEST_MAIN(AboutBoxTest)
#include "aboutbox_test.moc"
