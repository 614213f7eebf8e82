// The help in the player's language: the engine takes help/<code>/ZEMLOK.HLP
// for the first of the desktop's languages that has one, a country's
// language before the language alone, and the English file otherwise; and
// every translated help file shipped has the English file's topics and
// links, so that the program's jumps and the links work in every language.
#include "HelpEngine.h"

#include "TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <optional>

namespace {

// A help file of this process's own name, planted in the test program's
// folders and removed again, so that parallel runs do not meet.
QString PlantedName() { return QStringLiteral("PICK%1.HLP").arg(QCoreApplication::applicationPid()); }

class Planted {
public:
    ~Planted() {
        for (const QString& path : files) QFile::remove(path);
        // Only the folders made here, deepest first, and only when empty.
        for (auto it = dirs.crbegin(); it != dirs.crend(); ++it) QDir().rmdir(*it);
    }
    // Writes `where`/<name> under the search folder `dir` (0 next to the
    // program, 1 the data folder found from it); returns its path.
    QString Plant(int dir, const QString& where) {
        const QString path = QDir(HelpSearchDirs().at(dir)).filePath(where + PlantedName());
        MakeDirs(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write("@topic Index\nPlanted.\n");
        files << path;
        return QFileInfo(path).absoluteFilePath();
    }

private:
    void MakeDirs(const QString& dir) {
        if (QFileInfo::exists(dir)) return;
        MakeDirs(QFileInfo(dir).absolutePath());
        if (QDir().mkdir(dir)) dirs << dir;
    }
    QStringList files;
    QStringList dirs;
};

struct HelpShape {
    QString title;
    QString contents;
    QStringList contexts;               // in the file's order
    QList<QSet<QString>> links;         // each topic's link targets
};

std::optional<HelpShape> ShapeOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const std::optional<HelpDocument> document = ParseHelpText(QString::fromUtf8(file.readAll()));
    if (!document) return std::nullopt;
    HelpShape shape{document->title, document->contents, {}, {}};
    static const QRegularExpression link(QStringLiteral("href=\"topic:([^\"]+)\""));
    for (const HelpTopic& topic : document->topics) {
        shape.contexts << topic.context;
        QSet<QString> targets;
        for (auto it = link.globalMatch(topic.html); it.hasNext();) targets << it.next().captured(1);
        shape.links << targets;
    }
    return shape;
}

QString Sorted(const QSet<QString>& set) {
    QStringList list(set.begin(), set.end());
    list.sort();
    return list.join(QLatin1Char(','));
}

} // namespace

class HelpLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void theDesktopsLanguagesGiveTheFoldersInOrder_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("country, then language") << QStringList{"pt-BR"} << QStringList{"pt_BR", "pt"};
        QTest::newRow("as Qt lists a German desktop") << QStringList{"de-DE", "de"} << QStringList{"de_DE", "de"};
        QTest::newRow("several languages keep their order")
            << QStringList{"pt-BR", "fr-FR"} << QStringList{"pt_BR", "pt", "fr_FR", "fr"};
        QTest::newRow("a script is passed over") << QStringList{"zh-Hans-CN"} << QStringList{"zh_CN", "zh"};
        QTest::newRow("a locale name as the environment has it")
            << QStringList{"fr_FR.UTF-8", "sr@latin"} << QStringList{"fr_FR", "fr", "sr"};
        QTest::newRow("English ends the list") << QStringList{"de", "en-US", "fr"} << QStringList{"de"};
        QTest::newRow("English first: the English file") << QStringList{"en-GB", "de"} << QStringList{};
        QTest::newRow("the C locale") << QStringList{"C"} << QStringList{};
        QTest::newRow("no folder names from odd tags")
            << QStringList{"../x", "de/../../etc", "", "ar-001"} << QStringList{"ar_001", "ar"};
    }
    void theDesktopsLanguagesGiveTheFoldersInOrder() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QStringList, codes);
        QCOMPARE(HelpLanguages(uiLanguages), codes);
    }

    void theFirstLanguageWithAFileIsTakenElseEnglish() {
        Planted planted;
        const QString english = planted.Plant(0, QString());
        const QString pt = planted.Plant(0, QStringLiteral("help/pt/"));
        const QString ptBR = planted.Plant(0, QStringLiteral("help/pt_BR/"));
        QVERIFY(!english.isEmpty() && !pt.isEmpty() && !ptBR.isEmpty());
        const QString name = PlantedName();
        QCOMPARE(FindHelpFile(name, {"pt-BR", "pt"}), ptBR);
        QCOMPARE(FindHelpFile(name, {"pt-PT"}), pt);
        QCOMPARE(FindHelpFile(name, {"fr-FR", "pt-BR"}), ptBR);
        QCOMPARE(FindHelpFile(name, {"de-DE"}), english);
        QCOMPARE(FindHelpFile(name, {"en-US", "pt-BR"}), english);
        QCOMPARE(FindHelpFile(name, {"C"}), english);
    }

    void aLanguageInTheDataFolderGoesBeforeEnglishNextToTheProgram() {
        Planted planted;
        const QString english = planted.Plant(0, QString());
        const QString installed = planted.Plant(1, QStringLiteral("help/de/"));
        QVERIFY(!english.isEmpty() && !installed.isEmpty());
        QCOMPARE(FindHelpFile(PlantedName(), {"de-DE"}), installed);
        // ... and next to the program goes before the data folder.
        const QString beside = planted.Plant(0, QStringLiteral("help/de/"));
        QCOMPARE(FindHelpFile(PlantedName(), {"de-DE"}), beside);
    }

    void everyTranslatedHelpFileHasTheEnglishTopicsAndLinks() {
        const QString dir = QCoreApplication::applicationDirPath();
        const std::optional<HelpShape> english = ShapeOf(QDir(dir).filePath(QStringLiteral("ZEMLOK.HLP")));
        QVERIFY2(english, "ZEMLOK.HLP is not next to the test program");
        const QStringList codes = QDir(dir + QStringLiteral("/help")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (codes.isEmpty()) QSKIP("no translated help file next to the test program (help/<code>/ZEMLOK.HLP)");
        qInfo("help files in: %s", qPrintable(codes.join(QLatin1Char(' '))));
        for (const QString& code : codes) {
            const QString path = QStringLiteral("%1/help/%2/ZEMLOK.HLP").arg(dir, code);
            const std::optional<HelpShape> shape = ShapeOf(path);
            QVERIFY2(shape, qPrintable(path + " cannot be read as a help file"));
            QCOMPARE(shape->contents, english->contents);
            QCOMPARE(shape->contexts, english->contexts);
            QVERIFY2(!shape->title.isEmpty() && shape->title != english->title,
                     qPrintable(code + ": the help window's title is not translated"));
            for (qsizetype i = 0; i < shape->contexts.size(); ++i)
                QVERIFY2(shape->links[i] == english->links[i],
                         qPrintable(QStringLiteral("%1, topic %2 links to %3, the English one to %4")
                                        .arg(code, shape->contexts[i], Sorted(shape->links[i]), Sorted(english->links[i]))));
        }
    }
};

ZEMLOK_TEST_MAIN(HelpLanguageTest)
#include "help_language_test.moc"
