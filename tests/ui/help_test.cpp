// The help engine against help files no real one resembles: a file larger
// than any help file is refused as a missing one is, and whatever the engine
// accepts is shown a topic at a time within a fraction of a second, the
// program's event loop turning throughout. The hostile files are written at
// run time.
#include "HelpEngine.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <functional>

namespace {

// The longest the event loop stood still while `action` ran and in the
// moment after, in milliseconds.
qint64 LongestStall(const std::function<void()>& action) {
    QElapsedTimer clock;
    clock.start();
    action();
    qint64 longest = clock.elapsed();
    qint64 last = clock.elapsed();
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    tick.start();
    const qint64 until = clock.elapsed() + 300;
    while (clock.elapsed() < until) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    longest = std::max(longest, clock.elapsed() - last);
    qInfo("the event loop stood still for %lld ms at most", static_cast<long long>(longest));
    return longest;
}

// Answers the engine's message boxes with OK and keeps their texts.
class Boxes final : public QObject {
public:
    Boxes() { qApp->installEventFilter(this); }
    ~Boxes() override { qApp->removeEventFilter(this); }
    QStringList texts;

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        if (auto* box = qobject_cast<QMessageBox*>(object)) {
            texts << box->windowTitle() + QStringLiteral(": ") + box->text();
            QTimer::singleShot(0, box, [box] { box->buttons().front()->click(); });
        }
        return false;
    }
};

QString Shown() {
    auto* browser = HelpWindow() ? HelpWindow()->findChild<QTextBrowser*>() : nullptr;
    return browser && HelpWindow()->isVisible() ? browser->toPlainText() : QString();
}

const QByteArray Head = "@title Hostile\n@contents Huge\n@topic Huge\n= A huge topic\n";

// A help file of one topic: `body` repeated until the file has `bytes`
// (once when `bytes` is 0).
QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& body, qint64 bytes = 0) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(Head);
    if (bytes == 0) {
        file.write(body);
        return path;
    }
    QByteArray chunk;
    while (chunk.size() < (1 << 20)) chunk += body;
    qint64 left = bytes - Head.size();
    while (left > 0) {
        const qint64 n = std::min<qint64>(left, chunk.size());
        file.write(chunk.constData(), n);
        left -= n;
    }
    return path;
}

QByteArray ListLines(int count) {
    QByteArray lines;
    for (int i = 0; i < count; ++i) lines += "- list item " + QByteArray::number(100000 + i) + " of a long list\n";
    return lines;
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { CloseHelp(); }

    // The topic's context menu offers to copy the link under the pointer,
    // and only there, with the topic scrolled too.
    void theContextMenuCopiesTheLinkUnderThePointer() {
        QTemporaryDir dir;
        QVERIFY(OpenHelpContents(Write(dir, QStringLiteral("LINK.HLP"), ListLines(200) + "[[Huge|the link at the end]]\n")));
        QVERIFY(QTest::qWaitForWindowExposed(HelpWindow()));
        auto* browser = HelpWindow()->findChild<QTextBrowser*>();
        const QTextCursor link = browser->document()->find(QStringLiteral("the link at the end"));
        const QTextCursor plain = browser->document()->find(QStringLiteral("list item 100199"));
        QVERIFY(!link.isNull() && !plain.isNull());
        browser->setTextCursor(link);
        browser->ensureCursorVisible();
        QVERIFY(browser->verticalScrollBar()->value() > 0);
        // 1 when Copy Link Location is offered, 0 when greyed, -1 with no menu.
        auto copyLink = [browser](const QTextCursor& where) {
            QTextCursor inside(where);
            inside.setPosition(where.selectionStart() + 3);
            const QPoint at = browser->cursorRect(inside).center();
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, browser->viewport()->mapToGlobal(at));
            QCoreApplication::sendEvent(browser->viewport(), &event);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return -1;
            const auto* copy = menu->findChild<QAction*>(QStringLiteral("link-copy"));
            const int offered = copy && copy->isEnabled() ? 1 : 0;
            menu->close();
            return offered;
        };
        QCOMPARE(copyLink(link), 1);
        QCOMPARE(copyLink(plain), 0);
        // Its items still act on the text.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(4, 4), browser->mapToGlobal(QPoint(4, 4)));
        QCoreApplication::sendEvent(browser, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        auto* selectAll = menu->findChild<QAction*>(QStringLiteral("select-all"));
        QVERIFY(selectAll);
        selectAll->trigger();
        menu->close();
        QCOMPARE(browser->textCursor().selectedText().size(), browser->document()->characterCount() - 1);
    }

    // Too large a file is reported like a missing one, at once, and nothing
    // of it is read whole or shown.
    void tooLargeAFileIsRefusedLikeAMissingOne_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("100,000 list items, 3.1 MB") << "items";
        QTest::newRow("100 MB of paragraphs") << "paragraphs";
        QTest::newRow("one byte over 1 MiB") << "over";
        QTest::newRow("a device that never ends") << "device";
    }

    void tooLargeAFileIsRefusedLikeAMissingOne() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path;
        if (kind == "items") path = Write(dir, "ITEMS.HLP", ListLines(100000));
        if (kind == "paragraphs")
            path = Write(dir, "PARAS.HLP", "A paragraph of the help text, one of very many.\n\n", 100LL * 1000 * 1000);
        if (kind == "over") path = Write(dir, "OVER.HLP", "Text of one paragraph.\n", MaxHelpFileBytes + 1);
        if (kind == "device") path = QStringLiteral("/dev/zero");
        QVERIFY(!path.isEmpty());
        QVERIFY(QFileInfo(path).size() > MaxHelpFileBytes || kind == "device");
        const QString name = QFileInfo(path).fileName();

        Boxes boxes;
        bool opened = true;
        const qint64 stall = LongestStall([&] { opened = OpenHelpContents(path); });
        QVERIFY2(!opened, "the engine opened it");
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Help: The help file %1 is too large to be opened.").arg(path)});
        QVERIFY2(boxes.texts.front().contains(name), qPrintable(boxes.texts.front()));
        QVERIFY2(stall < 500, qPrintable(QStringLiteral("refusing it held the program for %1 ms").arg(stall)));
        QVERIFY(Shown().isEmpty());
    }

    void aFileOfExactlyTheLimitOpens() {
        QTemporaryDir dir;
        const QString path = Write(dir, "FULL.HLP", "Text of one paragraph.\n", MaxHelpFileBytes);
        QCOMPARE(QFileInfo(path).size(), MaxHelpFileBytes);
        Boxes boxes;
        QVERIFY(OpenHelpContents(path));
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
        QVERIFY(Shown().contains(QStringLiteral("Text of one paragraph.")));
    }

    // The 10,000 list lines (315 KB) a file may hold: the topic is shown
    // from its start, cut with a note, in a fraction of a second.
    void aHugeTopicIsShownCutWithANote() {
        QTemporaryDir dir;
        const QByteArray lines = ListLines(10000);
        QVERIFY(lines.size() > 300000 && lines.size() < MaxHelpFileBytes);
        const QString path = Write(dir, "LIST.HLP", lines);
        Boxes boxes;
        bool opened = false;
        const qint64 stall = LongestStall([&] { opened = OpenHelpContents(path); });
        QVERIFY(opened);
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
        QVERIFY2(stall < 500, qPrintable(QStringLiteral("showing it held the program for %1 ms").arg(stall)));
        const QString shown = Shown();
        QVERIFY(shown.contains(QStringLiteral("A huge topic")));
        QVERIFY(shown.contains(QStringLiteral("list item 100000 of a long list")));
        QVERIFY2(!shown.contains(QStringLiteral("list item 109999")), "the whole topic was laid out");
        QVERIFY(shown.contains(QStringLiteral("This topic is too long to be shown whole; the rest of it is left out.")));
    }

    // The worst topics the engine shows whole, each at its budget: none
    // holds the program for more than a fraction of a second.
    void everyTopicTheEngineAcceptsShowsQuickly_data() {
        QTest::addColumn<QByteArray>("body");
        const int each = MaxTopicChars / MaxTopicBlocks - 2; // characters per block
        const QByteArray text(each - 4, 'x');
        QByteArray items, paragraphs, headings, marked;
        for (int i = 0; i < MaxTopicBlocks; ++i) {
            items += "- " + text + "\n";
            paragraphs += text + "\n\n";
            headings += "== " + text + "\n";
            marked += "- **b** [[T|l]] " + QByteArray(each - 20, 'y') + "\n";
        }
        QByteArray words;
        while (words.size() + 6 <= MaxTopicChars) words += "word ";
        QTest::newRow("list items") << items;
        QTest::newRow("paragraphs") << paragraphs;
        QTest::newRow("subheadings") << headings;
        QTest::newRow("list items with bold and links") << marked;
        QTest::newRow("one paragraph") << words + "\n";
    }

    void everyTopicTheEngineAcceptsShowsQuickly() {
        QFETCH(QByteArray, body);
        QTemporaryDir dir;
        const QString path = Write(dir, "BUDGET.HLP", body);
        Boxes boxes;
        bool opened = false;
        const qint64 stall = LongestStall([&] { opened = OpenHelpContents(path); });
        QVERIFY(opened);
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('\n')));
        QVERIFY2(!Shown().contains(QStringLiteral("too long to be shown whole")), "a topic within the budget was cut");
        QVERIFY2(stall < 500, qPrintable(QStringLiteral("showing it held the program for %1 ms").arg(stall)));
    }

    // A topic's text up to the budget is all shown; one character more and
    // the note says the rest is left out.
    void theBudgetIsExact_data() {
        QTest::addColumn<int>("blocks"); // list items, or 0 for one paragraph
        QTest::addColumn<int>("chars");  // of that paragraph
        QTest::addColumn<bool>("cut");
        QTest::newRow("as many blocks as allowed") << MaxTopicBlocks << 0 << false;
        QTest::newRow("one block more") << MaxTopicBlocks + 1 << 0 << true;
        QTest::newRow("as many characters as allowed") << 0 << MaxTopicChars << false;
        QTest::newRow("one character more") << 0 << MaxTopicChars + 1 << true;
    }

    void theBudgetIsExact() {
        QFETCH(int, blocks);
        QFETCH(int, chars);
        QFETCH(bool, cut);
        QString body;
        for (int i = 0; i < blocks; ++i) body += QStringLiteral("- item\n");
        if (chars > 0) body = QString(chars - 1, QLatin1Char('z')) + QStringLiteral("!\n");
        const std::optional<HelpDocument> help = ParseHelpText("@topic T\n= Title\n" + body + "\n@topic After\nNext.\n");
        QVERIFY(help);
        const QString& html = help->topics.front().html;
        QCOMPARE(html.contains(QStringLiteral("too long to be shown whole")), cut);
        if (blocks > 0) QCOMPARE(html.count(QStringLiteral("<li>")), std::min(blocks, MaxTopicBlocks));
        else QCOMPARE(html.contains(QStringLiteral("z!")), !cut);
        QCOMPARE(help->topics.back().html, QStringLiteral("<p>Next.</p>")); // the next topic is whole
    }

    // A heading or title of a megabyte is cut for the window.
    void aHugeHeadingIsCut() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("HEAD.HLP"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray huge(500000, 'h');
        file.write("@title " + huge + "\n@topic T\n= " + huge + "\nText.\n");
        file.close();
        const qint64 stall = LongestStall([&] { QVERIFY(OpenHelpContents(path)); });
        QVERIFY2(stall < 500, qPrintable(QStringLiteral("showing it held the program for %1 ms").arg(stall)));
        QVERIFY(HelpWindow()->windowTitle().size() < 300);
        QVERIFY(Shown().size() < 1000);
        QVERIFY(Shown().contains(QStringLiteral("Text.")));
    }
};

ZEMLOK_TEST_MAIN(HelpTest)
#include "help_test.moc"
