// The program's language: which of the desktop's languages is chosen, the
// plural forms of a counted text, and the windows of a right-to-left
// language, mirrored by Qt while the digits keep their order.
#include "Language.h"
#include "QtPlatform.h"
#include "Startup.h"
#include "Unit1.h"
#include "Unit4.h"

#include "TestMain.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void choosesTheFirstLanguageWithATranslation_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("Austrian German: German") << QStringList{"de-AT"} << "de";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt"} << "pt_BR";
        QTest::newRow("Portugal's Portuguese: none") << QStringList{"pt-PT", "pt"} << "en";
        QTest::newRow("simplified Chinese") << QStringList{"zh-Hans-CN", "zh-CN", "zh"} << "zh_CN";
        QTest::newRow("English first") << QStringList{"en-GB", "de"} << "en";
        QTest::newRow("untranslated, then German") << QStringList{"ja-JP", "de"} << "de";
        QTest::newRow("none") << QStringList{"xx"} << "en";
        QTest::newRow("C") << QStringList{"C"} << "en";
        QTest::newRow("empty") << QStringList{} << "en";
    }

    void choosesTheFirstLanguageWithATranslation() {
        QFETCH(QStringList, languages);
        QFETCH(QString, chosen);
        QCOMPARE(UseLanguages(languages), chosen);
        if (chosen == QLatin1String("en")) QCOMPARE(Tr(Msg::ReallyQuit), QStringLiteral("Really Quit?"));
    }

    // A counted text takes the plural form its number asks for.
    void countedTextsTakeTheirPluralForm() {
        QCOMPARE(UseLanguages({"de"}), QStringLiteral("de"));
        // German has two forms, one for 1 and one for the rest: the texts for
        // 1 and 7 differ by more than the number.
        const QString one = Tr(Text::Counted(Msg::WonInTurns, 1));
        const QString seven = Tr(Text::Counted(Msg::WonInTurns, 7));
        QVERIFY2(one.contains('1') && seven.contains('7'), qPrintable(one + " / " + seven));
        QVERIFY2(QString(one).replace('1', '7') != seven, qPrintable(one + " / " + seven));
        QCOMPARE(Tr(Text::Counted(Msg::WonInTurns, 2)), QString(seven).replace('7', '2'));
        // An argument is put in as it is, whatever it holds.
        QVERIFY2(Tr(Text(Msg::MyNumberWas, {"%1 %n"})).endsWith(QStringLiteral("%1 %n")), qPrintable(Tr(Text(Msg::MyNumberWas, {"%1 %n"}))));
        QCOMPARE(UseLanguages({"en"}), QStringLiteral("en"));
        QCOMPARE(Tr(Text::Counted(Msg::WonInTurns, 1)), QStringLiteral("That's It! You Won in 1 Turns!"));
    }

    // Qt's own texts come in the same language: the history box's context
    // menu, which Qt makes.
    void qtsOwnTextsAreTranslated() {
        QCOMPARE(UseLanguages({"de"}), QStringLiteral("de"));
        auto platform = std::make_unique<QtPlatform>();
        CreateProgram(*platform);
        QStringList items;
        {
            const std::unique_ptr<QMenu> menu(Form1->Memo1->createStandardContextMenu());
            for (const QAction* action : menu->actions())
                if (!action->isSeparator()) items << action->text().section(QLatin1Char('\t'), 0, 0); // less the shortcut
        }
        const QString selectAll = QCoreApplication::translate("QWidgetTextControl", "Select All");
        QVERIFY2(selectAll != QLatin1String("Select All"), "Qt's German translation is not loaded");
        QVERIFY2(items.contains(selectAll), qPrintable(items.join(", ")));
        DestroyProgram();
    }

    // Arabic: Qt lays the windows out right to left; the guess dialog's rows
    // still run from 1 to 9 and 0 left to right, as the guess reads.
    void rightToLeftKeepsTheDigitsInOrder() {
        QCOMPARE(UseLanguages({"ar"}), QStringLiteral("ar"));
        auto platform = std::make_unique<QtPlatform>();
        CreateProgram(*platform);
        QVERIFY(QGuiApplication::isRightToLeft());
        QVERIFY(GuessDlg->isRightToLeft());
        int previous = -1;
        for (int item = 0; item < 10; ++item) {
            const QRadioButton* button = GuessDlg->RadioGroup2->Item(item);
            QCOMPARE(button->text(), QString::number((item + 1) % 10));
            QVERIFY2(button->geometry().left() > previous, qPrintable(button->text()));
            previous = button->geometry().left();
        }
        DestroyProgram();
    }
};

ZEMLOK_TEST_MAIN(LanguageTest)
#include "language_test.moc"
