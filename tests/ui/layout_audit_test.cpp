// The layout audit: every window in every state it can be shown in, checked
// against what the style and the fonts really draw. Every text must fit in
// its control, no radio or check indicator may cross its group's frame or
// title (or a bevel's line), and every control must lie inside its window's
// client area. It runs once per scale factor (QT_SCALE_FACTOR is read at
// start-up) and switches between the styles Qt ships in-process.
#include "NumberRecord.h"
#include "ProgramState.h"
#include "QtPlatform.h"
#include "Real48.h"
#include "Startup.h"
#include "TestMain.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "WindowStates.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

using namespace WindowStates;

namespace {

// The style options a widget paints itself with (the getters are protected).
struct RadioAccess : QRadioButton {
    using QRadioButton::initStyleOption;
};
struct CheckAccess : QCheckBox {
    using QCheckBox::initStyleOption;
};
struct PushAccess : QPushButton {
    using QPushButton::initStyleOption;
};
struct MemoAccess : QPlainTextEdit {
    using QPlainTextEdit::blockBoundingGeometry;
    using QPlainTextEdit::contentOffset;
    using QPlainTextEdit::firstVisibleBlock;
};

// Where a line of the box stands in its viewport.
QRectF ShownAt(const QPlainTextEdit* memo, const QTextBlock& block) {
    return (memo->*(&MemoAccess::blockBoundingGeometry))(block).translated((memo->*(&MemoAccess::contentOffset))());
}

// The block's first (and only) line as drawn, without the document's margins.
QRectF LineAt(const QPlainTextEdit* memo, const QTextBlock& block) {
    return block.layout()->lineAt(0).rect().translated(ShownAt(memo, block).topLeft());
}

QTextBlock FirstVisible(const QPlainTextEdit* memo) { return (memo->*(&MemoAccess::firstVisibleBlock))(); }

// What a group box draws itself (its frame and title, no items), at the
// device pixel ratio in use.
class GroupDrawing {
public:
    explicit GroupDrawing(QGroupBox* group) : ratio_(group->devicePixelRatioF()) {
        image_ = QImage(group->size() * ratio_, QImage::Format_ARGB32_Premultiplied);
        image_.setDevicePixelRatio(ratio_);
        image_.fill(Qt::transparent);
        group->render(&image_, QPoint(), QRegion(), QWidget::RenderFlags());
    }

    // Some pixel of the frame or title lies in the rectangle.
    bool Covers(const QRect& r) const { return AnyDrawn(Device(r)); }

    // The frame (or the title on its top line) lies above, below, left and
    // right of the rectangle.
    bool Encloses(const QRect& r) const {
        const QRect p = Device(r);
        const QRect all = image_.rect();
        return AnyDrawn(QRect(QPoint(p.left(), all.top()), QPoint(p.right(), p.top() - 1))) &&
               AnyDrawn(QRect(QPoint(p.left(), p.bottom() + 1), QPoint(p.right(), all.bottom()))) &&
               AnyDrawn(QRect(QPoint(all.left(), p.top()), QPoint(p.left() - 1, p.bottom()))) &&
               AnyDrawn(QRect(QPoint(p.right() + 1, p.top()), QPoint(all.right(), p.bottom())));
    }

private:
    bool AnyDrawn(const QRect& pixels) const {
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                if (qAlpha(image_.pixel(x, y)) > 0) return true;
        return false;
    }
    QRect Device(const QRect& r) const {
        const QRectF f(r.x() * ratio_, r.y() * ratio_, r.width() * ratio_, r.height() * ratio_);
        return f.toAlignedRect().intersected(image_.rect());
    }

    qreal ratio_;
    QImage image_;
};

using WindowStates::Name;
using WindowStates::Plain;
using WindowStates::Rect;

// The part of the window its controls stand in: below the menu bar for the
// main window, the whole window for the dialogs.
// A window too large for its screen shows its controls in a scroll area
// (FitOnScreen): they stand in the scrolled widget.
QWidget* ScrolledControls(QWidget* window) {
    auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("ScreenFit"));
    return scroll ? scroll->widget() : nullptr;
}

QRect ClientArea(QWidget* window) {
    if (QWidget* scrolled = ScrolledControls(window))
        return QRect(scrolled->mapTo(window, QPoint(0, 0)), scrolled->size());
    if (auto* main = qobject_cast<QMainWindow*>(window))
        return QRect(main->centralWidget()->mapTo(window, QPoint(0, 0)), main->centralWidget()->size());
    return window->rect();
}

// The menu bar and its parts, which Qt lays out itself above the client area.
bool InsideQtsOwnLayout(const QWidget* w, const QWidget* window) {
    // The scroll area of a window too large for its screen, and its parts.
    if (auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("ScreenFit"))) {
        const QWidget* scrolled = scroll->widget();
        bool inScrolled = false;
        for (const QWidget* p = w; p && p != window; p = p->parentWidget()) {
            if (p == scrolled) {
                inScrolled = p != w;
                break;
            }
        }
        if (!inScrolled && (w == scroll || scroll->isAncestorOf(w))) return true;
    }
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QMenuBar*>(p)) return true;
    return qobject_cast<const QMenuBar*>(w) != nullptr;
}

// Set under the pseudo-translation: every text must then come from the
// catalogue, marked.
bool pseudo = false;

class Audit {
public:
    explicit Audit(QWidget* window) : window_(window) {}

    QStringList Run() {
        const QRect client = ClientArea(window_);
        if (pseudo) FromTheCatalogue();
        for (QWidget* w : window_->findChildren<QWidget*>()) {
            if (w->isWindow() || !w->isVisibleTo(window_) || InsideQtsOwnLayout(w, window_)) continue;
            const QRect box(w->mapTo(window_, QPoint(0, 0)), w->size());
            if (!client.contains(box))
                Fault(w, QStringLiteral("stands at %1, outside the client area %2").arg(Rect(box), Rect(client)));
            if (w->parentWidget() != window_ && !w->parentWidget()->rect().contains(w->geometry()))
                Fault(w, QStringLiteral("at %1 runs out of %2").arg(Rect(w->geometry()), Name(w->parentWidget())));
            if (auto* radio = qobject_cast<QRadioButton*>(w)) {
                QStyleOptionButton option;
                (radio->*(&RadioAccess::initStyleOption))(&option);
                Indicator(w, option, QStyle::SE_RadioButtonIndicator, QStyle::SE_RadioButtonContents);
            } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
                QStyleOptionButton option;
                (check->*(&CheckAccess::initStyleOption))(&option);
                Indicator(w, option, QStyle::SE_CheckBoxIndicator, QStyle::SE_CheckBoxContents);
            } else if (auto* push = qobject_cast<QPushButton*>(w)) {
                PushButton(push);
            } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
                GroupTitle(group);
            } else if (auto* label = qobject_cast<QLabel*>(w)) {
                LabelText(label);
            } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
                MemoText(memo);
            }
            if (auto* frame = qobject_cast<QFrame*>(w); frame && frame->frameShape() == QFrame::Box)
                NothingCrossesTheBevel(frame);
        }
        return faults_;
    }

private:
    void Fault(const QWidget* w, const QString& what) { faults_ << Name(w) + " " + what; }

    // Every text the window shows or has read out, the menus' included: a
    // text not marked by the pseudo-translation is not from the catalogue.
    // (A message box is titled with the program file's name.)
    void FromTheCatalogue() {
        auto check = [this](const QWidget* w, const QString& what, const QString& text) {
            if (!Marked(text)) Fault(w, QStringLiteral("shows a text not from the catalogue as its %1: \"%2\"").arg(what, text));
        };
        if (window_->windowTitle() != ProgramFileName()) check(window_, QStringLiteral("title"), window_->windowTitle());
        QList<QWidget*> widgets = window_->findChildren<QWidget*>();
        widgets.prepend(window_);
        for (QWidget* w : widgets) {
            if (w != window_ && (w->isWindow() || !w->isVisibleTo(window_))) continue;
            check(w, QStringLiteral("accessible name"), w->accessibleName());
            check(w, QStringLiteral("accessible description"), w->accessibleDescription());
            if (auto* button = qobject_cast<QAbstractButton*>(w)) check(w, QStringLiteral("caption"), button->text());
            if (auto* group = qobject_cast<QGroupBox*>(w)) check(w, QStringLiteral("title"), group->title());
            if (auto* label = qobject_cast<QLabel*>(w)) check(w, QStringLiteral("caption"), label->text());
            if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
                for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
                    check(w, QStringLiteral("line"), block.text());
            if (auto* bar = qobject_cast<QMenuBar*>(w))
                for (QAction* menu : bar->actions()) {
                    check(w, QStringLiteral("menu"), menu->text());
                    if (menu->menu())
                        for (QAction* item : menu->menu()->actions())
                            if (!item->isSeparator()) check(w, QStringLiteral("menu item"), item->text());
                }
        }
    }

    // A text in a rectangle: its advance and line height must fit.
    void TextIn(const QWidget* w, const QString& text, const QRect& room) {
        const QFontMetrics metrics = w->fontMetrics();
        const QSize need(metrics.horizontalAdvance(Plain(text)), metrics.height());
        if (need.width() > room.width() || need.height() > room.height())
            Fault(w, QStringLiteral("needs %1x%2 for its text, has %3")
                         .arg(need.width()).arg(need.height()).arg(Rect(room)));
    }

    void Indicator(QWidget* w, const QStyleOptionButton& option, QStyle::SubElement indicatorElement,
                   QStyle::SubElement contentsElement) {
        const QRect indicator = w->style()->subElementRect(indicatorElement, &option, w);
        const QRect contents = w->style()->subElementRect(contentsElement, &option, w);
        TextIn(w, option.text, contents);
        if (!w->rect().contains(indicator))
            Fault(w, QStringLiteral("clips its indicator %1 to %2").arg(Rect(indicator), Rect(w->rect())));
        auto* group = qobject_cast<QGroupBox*>(w->parentWidget());
        if (!group) return;
        // The indicator and the text as drawn, in the group's coordinates.
        const QFontMetrics metrics = w->fontMetrics();
        const QRect text(contents.left(), contents.center().y() - metrics.height() / 2,
                         metrics.horizontalAdvance(Plain(option.text)), metrics.height());
        const GroupDrawing drawing(group);
        for (const auto& [what, part] : {std::pair{QStringLiteral("indicator"), indicator},
                                         std::pair{QStringLiteral("text"), text}}) {
            const QRect drawn = part.translated(w->pos());
            if (drawing.Covers(drawn))
                Fault(w, QStringLiteral("has its %1 %2 on the group's frame or title").arg(what, Rect(drawn)));
            else if (!drawing.Encloses(drawn))
                Fault(w, QStringLiteral("has its %1 %2 outside the group's frame").arg(what, Rect(drawn)));
        }
    }

    void PushButton(QPushButton* button) {
        QStyleOptionButton option;
        (button->*(&PushAccess::initStyleOption))(&option);
        QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The OK and Cancel buttons centre their caption beside the glyph,
        // which must lie inside the button's focus frame (3 pixels in).
        if (auto* bit = qobject_cast<BitButton*>(button)) {
            room = bit->CaptionRect();
            if (!button->rect().adjusted(4, 0, -4, 0).contains(room))
                Fault(button, QStringLiteral("centres its caption in %1, on or past its focus frame")
                                  .arg(Rect(room)));
        }
        if (!option.icon.isNull()) room.setLeft(room.left() + option.iconSize.width() + 4);
        TextIn(button, option.text, room);
    }

    // The title stands on the frame's top line, 8 pixels in, and leaves as
    // much room on the right.
    void GroupTitle(QGroupBox* group) {
        TextIn(group, group->title(), group->rect().adjusted(8, 0, -8, 0));
    }

    void LabelText(QLabel* label) {
        if (label->text().isEmpty() || Qt::mightBeRichText(label->text())) return;
        const QRect room = label->contentsRect();
        int flags = int(label->alignment());
        if (label->wordWrap()) flags |= Qt::TextWordWrap;
        const QRect need = label->fontMetrics().boundingRect(room, flags, label->text());
        if (!room.contains(need))
            Fault(label, QStringLiteral("needs %1 for its text, has %2").arg(Rect(need), Rect(room)));
    }

    // Every line stands on one line of the box (none wraps or runs past the
    // edge); a box without a scroll bar shows every line whole.
    void MemoText(QPlainTextEdit* memo) {
        const QRect view = memo->viewport()->rect();
        const qreal margin = memo->document()->documentMargin();
        const bool scrolls = memo->verticalScrollBar()->isVisibleTo(memo);
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            if (memo->lineWrapMode() == QPlainTextEdit::NoWrap) {
                const int advance = memo->fontMetrics().horizontalAdvance(block.text());
                if (advance > view.width() - 2 * margin)
                    Fault(memo, QStringLiteral("cuts the line \"%1\" (%2 wide) at %3")
                                    .arg(block.text()).arg(advance).arg(view.width() - 2 * margin));
            } else if (block.layout()->lineCount() > 1) {
                Fault(memo, QStringLiteral("wraps the line \"%1\"").arg(block.text()));
            }
            if (scrolls) continue;
            const QRect line = LineAt(memo, block).toAlignedRect();
            if (!view.contains(line))
                Fault(memo, QStringLiteral("shows the line \"%1\" at %2, not whole in %3")
                                .arg(block.text(), Rect(line), Rect(view)));
        }
    }

    // A control next to a bevel stands either inside its line or outside it.
    void NothingCrossesTheBevel(QFrame* bevel) {
        const QRect outer = bevel->geometry();
        const QRect inner = bevel->contentsRect().translated(bevel->pos());
        for (QWidget* sibling : bevel->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (sibling == bevel || sibling->isWindow() || !sibling->isVisibleTo(window_)) continue;
            const QRect r = sibling->geometry();
            if (r.intersects(outer) && !inner.contains(r))
                Fault(sibling, QStringLiteral("at %1 crosses the line of the bevel %2").arg(Rect(r), Rect(outer)));
        }
    }

    QWidget* window_;
    QStringList faults_;
};

void UseStyle(const QString& name) {
    if (QApplication::style()->name().compare(name, Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(name));
    QVERIFY2(QApplication::style()->name().compare(name, Qt::CaseInsensitive) == 0, qPrintable(name));
}

} // namespace

class LayoutAuditTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QtPlatform> platform;

private slots:
    void initTestCase() {
        for (const char* style : {"Fusion", "Windows"})
            QVERIFY2(QStyleFactory::keys().contains(style, Qt::CaseInsensitive), style);
        pseudo = UseTestTranslation();
        platform = std::make_unique<QtPlatform>();
        CreateProgram(*platform);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        qInfo("scale factor %s, device pixel ratio %g", qgetenv("QT_SCALE_FACTOR").constData(),
              Form1->devicePixelRatioF());
    }

    void cleanupTestCase() { EndProgram(); }

    void init() { InitProgramState(); }

    void cleanup() {
        for (QWidget* dialog : std::initializer_list<QWidget*>{GuessDlg, CompGuess, OpDialog, StatBox, AboutBox})
            dialog->hide();
        EndGame();
    }

    void everyWindowInEveryState_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("row");
        for (const char* style : {"Fusion", "Windows"}) {
            const auto rows = Rows();
            for (std::size_t i = 0; i < rows.size(); ++i)
                QTest::addRow("%s, %s", style, rows[i].name) << QString::fromLatin1(style) << int(i);
        }
    }

    void everyWindowInEveryState() {
        QFETCH(QString, style);
        QFETCH(int, row);
        UseStyle(style);
        QWidget* window = Rows().at(std::size_t(row)).show();
        const QStringList faults = Audit(window).Run();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n   "))));
    }

    void messageBoxes_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("text"); // empty: the Exit confirmation
        for (const char* style : {"Fusion", "Windows"}) {
            for (const Message& message : Messages())
                QTest::addRow("%s, %s", style, message.name.c_str()) << style << message.text;
            QTest::addRow("%s, Really Quit?", style) << style << QString();
        }
    }

    void messageBoxes() {
        QFETCH(QString, style);
        QFETCH(QString, text);
        UseStyle(style);
        QStringList faults{QStringLiteral("no box was shown")};
        QTimer::singleShot(0, this, [&faults] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            // The box lays itself out again once it is on the screen.
            faults.clear();
            if (!QTest::qWaitForWindowExposed(box)) faults << QStringLiteral("the box never came on the screen");
            faults += Audit(box).Run();
            // The window manager draws the title beside the window menu and
            // up to three buttons, each about as wide as a line is high.
            const QFontMetrics title(box->font());
            const int titleRoom = title.horizontalAdvance(box->windowTitle()) + 4 * title.height();
            if (box->width() < titleRoom)
                faults << QStringLiteral("the title \"%1\" has no room: the box is %2 wide, the title bar needs %3")
                              .arg(box->windowTitle())
                              .arg(box->width())
                              .arg(titleRoom);
            box->escapeButton()->click();
        });
        if (text.isEmpty())
            ConfirmQuit();
        else
            ShowPlainMessage(text);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n   "))));
    }

    // The pictures have a device pixel for every pixel the screen shows, so
    // nothing is stretched and blurred at a higher scale.
    void picturesAreDrawnForTheScreensPixelRatio() {
        const qreal ratio = Form1->devicePixelRatioF();
        const struct {
            QLabel* picture;
            QSize logical;
        } pictures[] = {{Form1->Image1, {56, 56}}, {AboutBox->ProgramIcon, {129, 153}}};
        for (const auto& [picture, logical] : pictures) {
            picture->window()->show();
            picture->grab(); // paints it as the screen would
            QCOMPARE(picture->pixmap().devicePixelRatio(), ratio);
            QCOMPARE(picture->pixmap().size(), QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
        }
        // The question mark of "Really Quit?".
        QPixmap question;
        QTimer::singleShot(0, this, [&question] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            if (auto* icon = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
                icon->grab(); // paints it as the screen would
                question = icon->pixmap();
            }
            box->escapeButton()->click();
        });
        ConfirmQuit();
        QCOMPARE(question.devicePixelRatio(), ratio);
        QCOMPARE(question.size(), QSize(qRound(32 * ratio), qRound(32 * ratio)));
        for (int size : {16, 32, 48, 64}) {
            const int pixels = qRound(size * ratio);
            QVERIFY2(Form1->windowIcon().availableSizes().contains(QSize(pixels, pixels)),
                     qPrintable(QStringLiteral("no %1-pixel icon for the %2-point size").arg(pixels).arg(size)));
        }
    }

    // After each rating the newest line shows whole at the bottom, and once
    // the box scrolls no blank strip is left where another line would fit.
    void historyShowsTheNewestRatingWithoutAGap_data() {
        QTest::addColumn<QString>("style");
        for (const char* style : {"Fusion", "Windows"}) QTest::newRow(style) << style;
    }

    void historyShowsTheNewestRatingWithoutAGap() {
        QFETCH(QString, style);
        UseStyle(style);
        GameRunning();
        Shown(Form1);
        QPlainTextEdit* memo = Form1->Memo1;
        Ui().Memo1().Clear();
        for (int lines = 1; lines <= 30; ++lines) {
            Ui().Memo1().AddLine(Text(Msg::HistoryLine, {std::to_string(1000 + lines), "0", "4"}));
            Ui().Memo1().SetScrollBars(Ui().Memo1().LineCount() <= 11 ? ScrollStyle::ssNone : ScrollStyle::ssVertical);
            Ui().ProcessMessages();
            const QRect view = memo->viewport()->rect();
            const QTextBlock newest = memo->document()->lastBlock();
            const QRectF last = LineAt(memo, newest);
            const QString at = QStringLiteral("with %1 lines: ").arg(lines);
            QVERIFY2(last.top() >= 0 && last.bottom() <= view.height(),
                     qPrintable(at + "the newest line stands at " + Rect(last.toAlignedRect()) + ", outside " +
                                Rect(view)));
            const QRectF first = LineAt(memo, FirstVisible(memo));
            QVERIFY2(first.top() >= 0, qPrintable(at + "the top line is cut"));
            if (FirstVisible(memo).blockNumber() > 0)
                QVERIFY2(view.height() - last.bottom() < last.height(),
                         qPrintable(at + QStringLiteral("a blank strip of %1 pixels under the newest line, "
                                                        "where one more line would fit")
                                             .arg(view.height() - last.bottom())));
            if (lines <= 11) QCOMPARE(FirstVisible(memo).blockNumber(), 0);
        }
    }
};

ZEMLOK_TEST_MAIN(LayoutAuditTest)
#include "layout_audit_test.moc"
