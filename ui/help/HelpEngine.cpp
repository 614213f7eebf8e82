#include "HelpEngine.h"

#include "Colours.h"
#include "Controls.h"
#include "Fonts.h"
#include "Language.h"
#include "WindowHints.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

// The installed data folder, relative to the installed program's own folder,
// so that an install anywhere (or a package's root) finds its own help.
#ifndef ZEMLOK_DATADIR_FROM_PROGRAM
#define ZEMLOK_DATADIR_FROM_PROGRAM "../share/zemlok"
#endif

namespace {

QString InlineHtml(const QString& text) {
    QString html = text.toHtmlEscaped();
    static const QRegularExpression bold(QStringLiteral(R"(\*\*(.+?)\*\*)"));
    html.replace(bold, QStringLiteral("<b>\\1</b>"));
    static const QRegularExpression link(QStringLiteral(R"(\[\[([^|\]]+)\|([^\]]+)\]\])"));
    html.replace(link, QStringLiteral("<a href=\"topic:\\1\">\\2</a>"));
    static const QRegularExpression bareLink(QStringLiteral(R"(\[\[([^|\]]+)\]\])"));
    html.replace(bareLink, QStringLiteral("<a href=\"topic:\\1\">\\1</a>"));
    return html;
}

// A heading or caption longer than this is cut (with an ellipsis).
constexpr int MaxHeadingChars = 200;

QString Capped(const QString& text) {
    return text.size() <= MaxHeadingChars ? text : text.left(MaxHeadingChars) + QChar(0x2026);
}

// Turns the lines of one topic's body into HTML: paragraphs, lists and
// subheadings. What lies beyond the topic's budget (MaxTopicBlocks blocks,
// MaxTopicChars characters of text) is left out, with a note saying so,
// because Qt lays out a whole topic at once when it is shown.
class BodyWriter {
public:
    void Line(const QString& raw) {
        if (truncated) return;
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            Flush();
            return;
        }
        const bool item = line.startsWith(QStringLiteral("- "));
        const bool continued = !item && inList && raw.front().isSpace();
        const bool heading = !item && !continued && line.startsWith(QStringLiteral("== "));
        const bool startsBlock = item || heading || (!continued && paragraph.isEmpty());
        if (chars + line.size() > MaxTopicChars || (startsBlock && blocks >= MaxTopicBlocks)) {
            truncated = true;
            return;
        }
        chars += line.size();
        if (startsBlock) ++blocks;
        if (item) {
            EndParagraph();
            EndItem();
            if (!inList) html += QStringLiteral("<ul>");
            inList = true;
            this->item = line.mid(2);
        } else if (continued) {
            // An indented line goes on with the list item above it.
            this->item += QLatin1Char(' ') + line;
        } else if (heading) {
            Flush();
            html += QStringLiteral("<h3>") + InlineHtml(line.mid(3)) + QStringLiteral("</h3>");
        } else {
            EndList();
            if (!paragraph.isEmpty()) paragraph += QLatin1Char(' ');
            paragraph += line;
        }
    }
    QString Finish() {
        Flush();
        if (truncated)
            html += QStringLiteral("<p><i>") + Tr(Msg::HelpTopicCut).toHtmlEscaped() + QStringLiteral("</i></p>");
        return html;
    }

private:
    void EndParagraph() {
        if (paragraph.isEmpty()) return;
        html += QStringLiteral("<p>") + InlineHtml(paragraph) + QStringLiteral("</p>");
        paragraph.clear();
    }
    void EndItem() {
        if (item.isEmpty()) return;
        html += QStringLiteral("<li>") + InlineHtml(item) + QStringLiteral("</li>");
        item.clear();
    }
    void EndList() {
        EndItem();
        if (inList) html += QStringLiteral("</ul>");
        inList = false;
    }
    void Flush() {
        EndParagraph();
        EndList();
    }

    QString html;
    QString paragraph;
    QString item; // the list item being read
    bool inList = false;
    int blocks = 0; // paragraphs, list items and subheadings begun
    int chars = 0;  // characters of text taken
    bool truncated = false;
};

// A box whose text, however long, leaves it whole on the screen.
class HelpBox final : public SettledHide<QMessageBox> {
public:
    using SettledHide::SettledHide;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        FitMessageOnScreen(this);
    }
    // The box lays itself out again now and then; it stays whole.
    void resizeEvent(QResizeEvent* event) override {
        QMessageBox::resizeEvent(event);
        if (isVisible()) KeepOnScreen(this);
    }
};

// The engine's own message box, under its own name.
void HelpMessage(const QString& text) {
    HelpBox box(QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(Tr(Msg::HelpTitle));
    box.setIcon(QMessageBox::Warning);
    box.setFont(SystemFont());
    box.setText(text);
    box.addButton(Tr(Msg::BoxOk), QMessageBox::AcceptRole);
    box.exec();
}

QAccessibleInterface* HelpWindowAccessible(const QString& className, QObject* object);

// The topic as a screen reader reads text: read-only text with a keyboard
// caret, line by line (Qt shows a text browser on the accessibility bus as
// a label, which Orca neither reads by line nor lets the caret walk).
class HelpText;

// Stands for the link Tab has just selected, for a screen reader: Orca
// speaks an object that takes the focus when it is not the one it spoke
// last, so two of them take turns. They draw nothing.
class LinkNote final : public QWidget {
public:
    explicit LinkNote(QWidget* parent, int left) : QWidget(parent) { setGeometry(left, 0, 0, 0); }
};

// Stands for the topic Back or Contents has just opened, for a screen
// reader, when the topic's text was the object it spoke last.
class TopicNote final : public QWidget {
public:
    explicit TopicNote(QWidget* parent, int left) : QWidget(parent) { setGeometry(left, 0, 0, 0); }
};

class HelpText final : public QTextBrowser {
public:
    explicit HelpText(QWidget* parent)
        : QTextBrowser(parent), notes{new LinkNote(parent, 0), new LinkNote(parent, 1)},
          topicNotes{new TopicNote(parent, 2), new TopicNote(parent, 3)} {
        setOpenLinks(false);
        // Tab and Shift+Tab select the next and previous link, Enter follows it.
        setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
        // A line of the text's own colour: the style's grey frame hardly
        // shows round the white page.
        setFrameStyle(QFrame::Panel | QFrame::Plain);
        setLineWidth(1);
    }

    // The topic's name, which its notes carry too.
    void SetTopicName(const QString& name) {
        setAccessibleName(name);
        for (TopicNote* note : topicNotes) note->setAccessibleName(name);
    }

    // A screen reader hears the topic again from the top, after a link,
    // Back or Contents. Orca passes over a focus event for the object it
    // spoke last: unless a link note was, the window is told first.
    void TellTopic() {
        if (!QAccessible::isActive() || !hasFocus()) return;
        QWidget* said = this;
        if (!noteSpokenLast) {
            // Back or Contents, the topic's text perhaps spoken last: a note
            // of the topic's heading stands for it, as the link notes do.
            said = topicNotes[topicTurn];
            topicTurn = 1 - topicTurn;
        }
        QAccessibleEvent focus(said, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
        noteSpokenLast = false;
    }

protected:
    // Its context menu (Copy, Copy Link Location, Select All) hides the
    // settled way. Qt's menu takes the point in the document, as Qt's own
    // handler gives it.
    void contextMenuEvent(QContextMenuEvent* event) override {
        const QScrollBar* across = horizontalScrollBar();
        const int left = isRightToLeft() ? across->maximum() - across->value() : across->value();
        PopUpSettled(createStandardContextMenu(event->pos() + QPoint(left, verticalScrollBar()->value())),
                     event->globalPos());
    }
    // The text shows that it has the focus by the program's focus frame.
    void paintEvent(QPaintEvent* event) override {
        QTextBrowser::paintEvent(event);
        if (!hasFocus()) return;
        QPainter painter(viewport());
        DrawFocusFrame(painter, viewport()->rect(), palette(), palette().color(QPalette::Base));
    }
    void focusInEvent(QFocusEvent* event) override {
        QTextBrowser::focusInEvent(event);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QTextBrowser::focusOutEvent(event);
        viewport()->update();
    }

    bool focusNextPrevChild(bool next) override {
        const bool moved = QTextBrowser::focusNextPrevChild(next);
        const QTextCursor cursor = textCursor();
        if (moved && hasFocus() && cursor.hasSelection() && QAccessible::isActive()) {
            LinkNote* note = notes[turn];
            turn = 1 - turn;
            note->setAccessibleName(cursor.selectedText());
            QAccessibleEvent focus(note, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
            noteSpokenLast = true;
        }
        return moved;
    }

private:
    LinkNote* notes[2];
    int turn = 0;
    TopicNote* topicNotes[2];
    int topicTurn = 0;
    bool noteSpokenLast = false; // a link note, not the topic's text, was told last
};

class HelpTextAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpTextAccessible(HelpText* text) : QAccessibleWidget(text, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return Plain();
        return QAccessibleWidget::text(kind);
    }

    // QAccessibleTextInterface
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        const QTextCursor cursor = Browser()->textCursor();
        if (index == 0 && cursor.hasSelection()) {
            *start = cursor.selectionStart();
            *end = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return Browser()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        QTextCursor cursor = Browser()->textCursor();
        cursor.clearSelection();
        Browser()->setTextCursor(cursor);
    }
    void setSelection(int, int start, int end) override {
        QTextCursor cursor(Browser()->document());
        cursor.setPosition(Clamp(start));
        cursor.setPosition(Clamp(end), QTextCursor::KeepAnchor);
        Browser()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return Browser()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = Browser()->textCursor();
        cursor.setPosition(Clamp(position));
        Browser()->setTextCursor(cursor);
    }
    QString text(int start, int end) const override { return Plain().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Plain().size()); }
    QRect characterRect(int offset) const override {
        QTextCursor cursor(Browser()->document());
        cursor.setPosition(Clamp(offset));
        QRect rect = Browser()->cursorRect(cursor);
        rect.moveTopLeft(Browser()->viewport()->mapToGlobal(rect.topLeft()));
        return rect;
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Browser()->cursorForPosition(Browser()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int end) override {
        setSelection(0, start, end);
        Browser()->ensureCursorVisible();
    }
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
    // A line is a line as drawn, not a paragraph.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        if (type != QAccessible::LineBoundary) return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
        return Line(Clamp(offset), start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
        int lineStart = 0, lineEnd = 0;
        Line(Clamp(offset), &lineStart, &lineEnd);
        if (lineStart == 0) {
            *start = *end = -1;
            return {};
        }
        return Line(lineStart - 1, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
        int lineStart = 0, lineEnd = 0;
        Line(Clamp(offset), &lineStart, &lineEnd);
        if (lineEnd >= characterCount()) {
            *start = *end = -1;
            return {};
        }
        return Line(lineEnd, start, end);
    }

private:
    QTextBrowser* Browser() const { return static_cast<QTextBrowser*>(object()); }
    QString Plain() const { return Browser()->document()->toPlainText(); }
    int Clamp(int offset) const { return std::clamp(offset, 0, characterCount()); }
    // The drawn line holding the offset, with the line break or space that ends it.
    QString Line(int offset, int* start, int* end) const {
        QTextCursor cursor(Browser()->document());
        cursor.setPosition(offset);
        cursor.movePosition(QTextCursor::StartOfLine);
        *start = cursor.position();
        cursor.movePosition(QTextCursor::EndOfLine);
        *end = std::min(cursor.position() + 1, characterCount());
        return Plain().mid(*start, *end - *start);
    }
};

class HelpViewer final : public SettledHide<QWidget> {
public:
    HelpViewer() : SettledHide(nullptr, Qt::Window) {
        // A plain widget would be listed as a filler; tools that list the
        // windows look for frames and dialogs.
        static const bool accessible = (QAccessible::installFactory(&HelpWindowAccessible), true);
        (void)accessible;
        setObjectName(QStringLiteral("HelpWindow"));
        setAttribute(Qt::WA_QuitOnClose, false);
        auto* layout = new QVBoxLayout(this);
        auto* buttons = new QHBoxLayout;
        contentsButton = new QPushButton(Tr(Msg::HelpContentsButton), this);
        backButton = new QPushButton(Tr(Msg::HelpBackButton), this);
        buttons->addWidget(contentsButton);
        buttons->addWidget(backButton);
        buttons->addStretch();
        layout->addLayout(buttons);
        browser = new HelpText(this);
        // Its scroll bar stands out as the history box's does.
        browser->setVerticalScrollBar(new ScrollBar(Qt::Vertical, browser));
        browser->setHorizontalScrollBar(new ScrollBar(Qt::Horizontal, browser));
        layout->addWidget(browser);
        // As large as the screen has room for, up to the design's size.
        resize(QSize(480, 520).boundedTo(ClientRoom(this)));
        // Its buttons show the focus as the game's windows do.
        ShowFocusClearly(this);

        connect(contentsButton, &QPushButton::clicked, this, [this] { ShowContents(); });
        connect(backButton, &QPushButton::clicked, this, [this] { Back(); });
        connect(browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
            if (url.scheme() == QLatin1String("topic")) Show(url.path());
        });
        // Esc closes the help as it closes the game's other windows.
        auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        connect(close, &QShortcut::activated, this, &QWidget::close);
    }

    void Load(HelpDocument loaded, const QString& path) {
        document = std::move(loaded);
        file = path;
        history.clear();
        setWindowTitle(Capped(document.title.isEmpty() ? QFileInfo(path).fileName() : document.title));
    }

    bool ShowContents() { return Show(document.contents); }
    QString Current() const { return history.empty() ? QString() : history.back(); }

    // Moves to a topic, remembering the one left for Back.
    bool Show(const QString& context) {
        const HelpTopic* topic = document.Find(context);
        if (!topic) {
            HelpMessage(Tr(Msg::HelpNoTopic, {context, QFileInfo(file).fileName()}));
            return false;
        }
        if (Current() != topic->context) history.push_back(topic->context);
        Render(*topic);
        return true;
    }

private:
    void Back() {
        if (history.size() < 2) return;
        history.pop_back();
        if (const HelpTopic* topic = document.Find(history.back())) Render(*topic);
    }

    void Render(const HelpTopic& topic) {
        browser->SetTopicName(Capped(topic.heading));
        // Told before the text changes: Orca takes a change of text in the
        // focused text for its focus, and would then keep quiet.
        browser->TellTopic();
        browser->setHtml(QStringLiteral("<h2>") + Capped(topic.heading).toHtmlEscaped() + QStringLiteral("</h2>") +
                         topic.html);
        backButton->setEnabled(history.size() > 1);
        const bool shown = isVisible();
        show();
        if (!shown) FitOnScreen(this);
        raise();
        activateWindow();
        // The topic has the focus, its caret at the top, so a screen reader
        // reads it from its heading on.
        browser->moveCursor(QTextCursor::Start);
        browser->setFocus(Qt::OtherFocusReason);
    }

    HelpDocument document;
    QString file;
    std::vector<QString> history;
    HelpText* browser = nullptr;
    QPushButton* contentsButton = nullptr;
    QPushButton* backButton = nullptr;
};

QAccessibleInterface* HelpWindowAccessible(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<HelpViewer*>(object)) return new QAccessibleWidget(window, QAccessible::Window);
    if (auto* text = dynamic_cast<HelpText*>(object)) return new HelpTextAccessible(text);
    if (auto* note = dynamic_cast<LinkNote*>(object)) return new QAccessibleWidget(note, QAccessible::Link);
    if (auto* note = dynamic_cast<TopicNote*>(object)) return new QAccessibleWidget(note, QAccessible::StaticText);
    return nullptr;
}

QString applicationHelpFile;
std::unique_ptr<HelpViewer> viewer;

bool LoadInto(HelpViewer& target, const QString& fileName) {
    const QString path = FindHelpFile(fileName);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        HelpMessage(Tr(Msg::HelpCannotOpen, {fileName}));
        return false;
    }
    // Read no more than a help file can hold: a larger file (or a device
    // that never ends) is refused before it is read whole.
    const QByteArray bytes = file.size() > MaxHelpFileBytes ? QByteArray() : file.read(MaxHelpFileBytes + 1);
    if (file.size() > MaxHelpFileBytes || bytes.size() > MaxHelpFileBytes) {
        HelpMessage(Tr(Msg::HelpTooLarge, {fileName}));
        return false;
    }
    std::optional<HelpDocument> document = ParseHelpText(QString::fromUtf8(bytes));
    if (!document) {
        HelpMessage(Tr(Msg::HelpNotValid, {fileName}));
        return false;
    }
    target.Load(std::move(*document), path);
    return true;
}

} // namespace

const HelpTopic* HelpDocument::Find(const QString& context) const {
    for (const HelpTopic& topic : topics)
        if (topic.context.compare(context, Qt::CaseInsensitive) == 0) return &topic;
    return nullptr;
}

std::optional<HelpDocument> ParseHelpText(const QString& text) {
    HelpDocument document;
    BodyWriter body;
    auto finishTopic = [&] {
        if (!document.topics.empty()) document.topics.back().html = body.Finish();
        body = BodyWriter();
    };
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char(';'))) continue;
        if (line.startsWith(QStringLiteral("@title "))) {
            document.title = line.mid(7).trimmed();
        } else if (line.startsWith(QStringLiteral("@contents "))) {
            document.contents = line.mid(10).trimmed();
        } else if (line.startsWith(QStringLiteral("@topic "))) {
            finishTopic();
            const QString context = line.mid(7).trimmed();
            document.topics.push_back({context, context, {}});
        } else if (line.startsWith(QStringLiteral("= ")) && !document.topics.empty()) {
            document.topics.back().heading = line.mid(2).trimmed();
        } else if (!document.topics.empty()) {
            body.Line(line);
        }
    }
    finishTopic();
    if (document.topics.empty()) return std::nullopt;
    if (!document.Find(document.contents)) document.contents = document.topics.front().context;
    return document;
}

void SetApplicationHelpFile(const QString& name) { applicationHelpFile = name; }
QString ApplicationHelpFile() { return applicationHelpFile; }

QStringList HelpSearchDirs() {
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir, QDir::cleanPath(programDir + QStringLiteral("/" ZEMLOK_DATADIR_FROM_PROGRAM))};
}

QStringList HelpLanguages(const QStringList& uiLanguages) {
    QStringList codes;
    auto add = [&codes](const QString& code) {
        if (!codes.contains(code)) codes << code;
    };
    for (const QString& entry : uiLanguages) {
        // "pt-BR", "pt_BR.UTF-8", "sr@latin", "zh-Hans-CN": the language,
        // then the country (a script subtag is passed over).
        QString tag = entry.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        tag.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QStringList parts = tag.split(QLatin1Char('_'), Qt::SkipEmptyParts);
        if (parts.isEmpty()) continue;
        const QString language = parts.front().toLower();
        // English, and the C locale, are the help file itself.
        if (language == QLatin1String("en") || language == QLatin1String("c") || language == QLatin1String("posix"))
            break;
        static const QRegularExpression plain(QStringLiteral("^[a-z]{2,3}$"));
        if (!plain.match(language).hasMatch()) continue;
        for (const QString& part : parts.mid(1)) {
            static const QRegularExpression country(QStringLiteral("^([A-Za-z]{2}|[0-9]{3})$"));
            if (country.match(part).hasMatch()) {
                add(language + QLatin1Char('_') + part.toUpper());
                break;
            }
        }
        add(language);
    }
    return codes;
}

QString FindHelpFile(const QString& name) { return FindHelpFile(name, QLocale::system().uiLanguages()); }

QString FindHelpFile(const QString& name, const QStringList& uiLanguages) {
    if (QFileInfo(name).isAbsolute()) return QFileInfo::exists(name) ? name : QString();
    // The player's languages first, wherever they are installed, and the
    // English file last.
    QStringList names;
    for (const QString& code : HelpLanguages(uiLanguages))
        names << QStringLiteral("help/") + code + QLatin1Char('/') + name;
    names << name;
    for (const QString& candidate : names) {
        for (const QString& dir : HelpSearchDirs()) {
            const QString path = QDir(dir).filePath(candidate);
            if (QFileInfo(path).isFile()) return path;
        }
    }
    return {};
}

bool OpenHelpContents(const QString& fileName) {
    auto fresh = std::make_unique<HelpViewer>();
    if (!LoadInto(*fresh, fileName)) return false;
    // Keep the window where the user left it when it was already open.
    if (viewer && viewer->isVisible()) fresh->setGeometry(viewer->geometry());
    if (viewer) HideSettled(viewer.get()); // its destructor would not wait
    viewer = std::move(fresh);
    return viewer->ShowContents();
}

bool RunHelpMacro(const QString& macro) {
    static const QRegularExpression jumpId(
        QString::fromLatin1(R"re(^\s*JumpID\s*\(\s*"([^"]*)"\s*,\s*"([^"]*)"\s*\)\s*$)re"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = jumpId.match(macro);
    if (!match.hasMatch()) {
        HelpMessage(Tr(Msg::HelpUnknownMacro, {macro}));
        return false;
    }
    const QString file = match.captured(1);
    if (!file.isEmpty() && !OpenHelpContents(file)) return false;
    if (!viewer) {
        HelpMessage(Tr(Msg::HelpNoneOpen));
        return false;
    }
    return viewer->Show(match.captured(2));
}

QString CurrentHelpTopic() { return viewer && viewer->isVisible() ? viewer->Current() : QString(); }

QWidget* HelpWindow() { return viewer.get(); }

void CloseHelp() {
    if (viewer) HideSettled(viewer.get()); // its destructor would not wait
    viewer.reset();
}
