#include "Unit1.h"

#include "Commands.h"
#include "Colours.h"
#include "Controls.h"
#include "Fonts.h"
#include "WindowHints.h"
#include "HelpEngine.h"
#include "Language.h"
#include "Lifecycle.h"
#include "Match.h"
#include "PictureLabel.h"
#include "ProgramIcon.h"
#include "ProgramState.h"
#include "TextFit.h"
#include "QtPlatform.h"
#include "ReaderCatchUp.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

TForm1* Form1 = nullptr;

namespace {

// The history box shows whole lines and, once it scrolls (one line at a time),
// leaves no blank strip under the newest line. Qt counts the lines that fit
// with the top and bottom document margins plus one margin and a pixel more;
// with its default margin a 198-pixel box fits only 11 lines of 16 pixels and
// so scrolls the first away at the 12th. The margin is set to the largest
// that still lets every whole line count.
//
// Reached from the keyboard, the caret stands on the newest line, and the
// arrows read the earlier ones. The caret is put there while the box is
// without the focus (as each line comes, and once the focus has gone on),
// never as the focus comes: a screen reader told that the caret moved just
// before it is told of the focus takes the box for its focus without a word.
// A window that comes back, or a menu that closes, leaves the caret where the
// player had it.
class HistoryBox final : public QPlainTextEdit {
public:
    explicit HistoryBox(QWidget* parent) : QPlainTextEdit(parent) {
        connect(this, &QPlainTextEdit::textChanged, this, [this] {
            if (!hasFocus()) CaretToNewestLine();
        });
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QPlainTextEdit::resizeEvent(event);
        FitWholeLines();
    }
    void focusInEvent(QFocusEvent* event) override {
        if (FromTheKeyboard(event->reason())) CaretToNewestLine(); // mostly there already
        QPlainTextEdit::focusInEvent(event);
        viewport()->update();
    }
    // Its context menu (Copy, Select All) hides the settled way.
    void contextMenuEvent(QContextMenuEvent* event) override {
        PopUpSettled(createStandardContextMenu(), event->globalPos());
    }
    void changeEvent(QEvent* event) override {
        QPlainTextEdit::changeEvent(event);
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) FitWholeLines();
    }
    // With no frame of its own, the box shows that it has the focus by the
    // program's focus frame round its text.
    void paintEvent(QPaintEvent* event) override {
        QPlainTextEdit::paintEvent(event);
        if (!hasFocus()) return;
        QPainter painter(viewport());
        DrawFocusFrame(painter, viewport()->rect(), palette(), palette().color(QPalette::Base));
    }
    void focusOutEvent(QFocusEvent* event) override {
        QPlainTextEdit::focusOutEvent(event);
        viewport()->update();
        // Once the control that takes the focus has been announced, so that
        // the reader, which follows that control now, says nothing of it.
        if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] {
                if (!hasFocus()) CaretToNewestLine();
            });
    }

private:
    static bool FromTheKeyboard(Qt::FocusReason reason) {
        return reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason &&
               reason != Qt::PopupFocusReason;
    }
    // Moves the caret only when it is elsewhere, so a reader hears of no move.
    void CaretToNewestLine() {
        if (document()->isEmpty()) return;
        setTextCursor(QTextCursor(document()->lastBlock()));
    }
    void FitWholeLines() {
        // Each line takes its spacing rounded up to a whole pixel.
        const qreal pitch = std::ceil(QFontMetricsF(font(), viewport()).lineSpacing());
        const qreal room = viewport()->height();
        const qreal lines = std::floor((room - 4) / pitch); // with the least margin, 1
        if (pitch <= 0 || lines < 1) return;
        document()->setDocumentMargin(std::max<qreal>(1, std::floor((room - 1 - lines * pitch) / 3)));
    }
};

// Runs an action each time a widget is shown.
class ShowWatcher final : public QObject {
public:
    ShowWatcher(QWidget* widget, std::function<void()> action) : QObject(widget), action_(std::move(action)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) action_();
        return false;
    }

private:
    std::function<void()> action_;
};

// Runs an action each time a widget is hidden, shown, enabled or disabled.
class FocusKeeper final : public QObject {
public:
    FocusKeeper(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Show || event->type() == QEvent::EnabledChange)
            action_();
        return false;
    }

private:
    std::function<void()> action_;
};

// Draws the program's focus frame round a control that has the focus once
// the control has painted itself (the picture draws none of its own).
class FocusFrameOver final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) widget->update();
        if (event->type() != QEvent::Paint || painting_ || !widget->hasFocus()) return false;
        painting_ = true;
        static_cast<QObject*>(widget)->event(event);
        painting_ = false;
        QPainter painter(widget);
        DrawFocusFrame(painter, widget->rect(), widget->palette(), widget->palette().color(QPalette::Window));
        return true;
    }

private:
    bool painting_ = false;
};

// A screen reader on the accessibility bus sees every key press before the
// program does: Qt holds each one back until the reader has answered, but
// runs an Alt+letter shortcut at once. The held-back Alt press of the chord
// that opened a menu then reaches the open menu, which takes it for a new
// Alt and closes. A menu opened with Alt down lets no Alt press close it
// until Alt has come up.
class ChordAltGuard final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show: altDown_ = QGuiApplication::keyboardModifiers() & Qt::AltModifier; break;
        case QEvent::KeyPress:
            if (altDown_ && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) return true;
            break;
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) altDown_ = false;
            break;
        default: break;
        }
        return false;
    }

private:
    bool altDown_ = false;
};

// A label whose first caption comes with the window's other texts, right
// after the window is mapped (see TForm1::Dress); the window is fitted to it
// before that.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setProperty(kWidestTexts, QStringList{caption});
    return label;
}

// A menu of the menu bar. A menu is a window of its own, hidden each time
// it closes: it waits for its last frame as the other windows do.
using BarMenu = SettledHide<QMenu>;

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Tr(Msg::MainTitle));
    setWindowIcon(ProgramIcon());
    setFont(SystemFont());

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    setMenuBar(MainMenu1);
    File1 = new BarMenu(Tr(Msg::MenuGame), MainMenu1);
    MainMenu1->addMenu(File1);
    File1->setObjectName(QStringLiteral("File1"));
    Help1 = new BarMenu(Tr(Msg::MenuHelp), MainMenu1);
    MainMenu1->addMenu(Help1);
    Help1->setObjectName(QStringLiteral("Help1"));
    StartGame1 = File1->addAction(Tr(Msg::StartGame));
    N1 = File1->addSeparator();
    Statistics1 = File1->addAction(Tr(Msg::Statistics));
    Options1 = File1->addAction(Tr(Msg::Options));
    N2 = File1->addSeparator();
    Exit1 = File1->addAction(Tr(Msg::Exit));
    Contents1 = Help1->addAction(Tr(Msg::HelpContents));
    N3 = Help1->addSeparator();
    AboutZemlok1 = Help1->addAction(Tr(Msg::AboutZemlok));
    StartGame1->setObjectName(QStringLiteral("StartGame1"));
    N1->setObjectName(QStringLiteral("N1"));
    Statistics1->setObjectName(QStringLiteral("Statistics1"));
    Options1->setObjectName(QStringLiteral("Options1"));
    N2->setObjectName(QStringLiteral("N2"));
    Exit1->setObjectName(QStringLiteral("Exit1"));
    Contents1->setObjectName(QStringLiteral("Contents1"));
    N3->setObjectName(QStringLiteral("N3"));
    AboutZemlok1->setObjectName(QStringLiteral("AboutZemlok1"));
    for (QMenu* menu : {File1, Help1}) menu->installEventFilter(new ChordAltGuard(menu));

    // The client area: every control stands at a fixed pixel position.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(217, 370);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Label1 = MakeLabel(client, "Label1", Tr(Msg::TurnPlaceholder), {21, 23, 45, 16});

    // The 56 x 56 picture, unscaled at the top left, sharp at any scale.
    Image1 = new PictureLabel(Image1Picture(), QSize(56, 56), PictureLabel::Draw::Now, client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(152, 8, 65, 65);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Outside the player's turn the picture is a stop of its own, so that the
    // keyboard focus always has a visible control to stand on (between
    // matches it is the only one) and Tab leaves the history for it.
    Image1->setFocusPolicy(Qt::TabFocus);
    Image1->installEventFilter(new FocusFrameOver(Image1));

    Memo1 = new HistoryBox(client);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(16, 64, 177, 198);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setVerticalScrollBar(new ScrollBar(Qt::Vertical, Memo1));
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->viewport()->setCursor(Qt::ArrowCursor);
    Memo1->setVisible(false);

    GBut = new QPushButton(client);
    GBut->setProperty(kWidestTexts, QStringList{Tr(Msg::EnterGuess)});
    GBut->setObjectName(QStringLiteral("GBut"));
    GBut->setGeometry(56, 280, 99, 33);
    // Enter presses the focused button, as Space does.
    GBut->setAutoDefault(true);
    ShowFocusClearly(GBut);
    GBut->setVisible(false);
    setTabOrder(Memo1, GBut);
    setTabOrder(GBut, Image1);
    new ShowWatcher(GBut, [this] { DescribeGuessButton(); });
    for (QWidget* control : {static_cast<QWidget*>(Memo1), static_cast<QWidget*>(GBut)})
        control->installEventFilter(new FocusKeeper(control, [this] { KeepFocusOnVisibleControl(); }));

    Label2 = MakeLabel(client, "Label2", Tr(Msg::Thinking), {26, 290, 56, 16});
    Label2->setVisible(false);
    Label3 = MakeLabel(client, "Label3", Tr(Msg::ProgressPlaceholder), {130, 290, 65, 17});
    Label3->setVisible(false);

    ConnectCommand(StartGame1, &TForm1::StartGame1Click);
    ConnectCommand(Statistics1, &TForm1::Statistics1Click);
    ConnectCommand(Options1, &TForm1::Options1Click);
    ConnectCommand(Exit1, &TForm1::Exit1Click);
    ConnectCommand(Contents1, &TForm1::Contents1Click);
    ConnectCommand(AboutZemlok1, &TForm1::AboutZemlok1Click);
    connect(GBut, &QPushButton::clicked, this, &TForm1::GButClick);

    // The texts the game shows later, at their longest, have room too.
    // (The labels size themselves to each caption the game gives them.)
    Memo1->setProperty(kWidestTexts, QStringList{Tr(Msg::HistoryLine, {QStringLiteral("9876"), QStringLiteral("0"),
                                                                       QStringLiteral("4")})});
    Memo1->setProperty(kMayScroll, true);
    FitToTexts(client);

    // A fixed single border: minimize and close, no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    UseBorderHints(this);
    // The outer window stands at 416,39. The size settles first: a resize
    // after the move would place the client area there instead.
    layout()->activate();
    move(416, 39);
    // The bridge starts after the map (see setVisible): an activation that
    // comes before it is up is told once it is.
    new ActivationCatchUp(this);
}

// Every text, name and greyed state of a control is news for the screen
// reader, and Qt's first piece of such news starts its accessibility bridge:
// it connects to the session bus and asks it about the accessibility bus,
// each a round trip that waits for the answer. Told before the window is
// mapped, that wait holds the map up; told right after, it overlaps with the
// window manager's framing and mapping of it. So the window is mapped bare,
// its menu bar and client area hidden (a child shown with its window is news
// too) and its size held at the one the layout gave it with them; then they
// are shown and the texts told, all before the window's first paint, which
// comes from the event loop.
void TForm1::setVisible(bool visible) {
    if (!visible) {
        HideWhenSettled(this, [this] { QMainWindow::setVisible(false); });
        return;
    }
    if (dressed_) {
        QMainWindow::setVisible(true);
        return;
    }
    dressed_ = true;
    // Fitted to the screen first, whole, so that the size held is the one
    // the window keeps (on a small screen its client area then scrolls).
    FitOnScreen(this);
    layout()->activate();
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setFixedSize(size());
    QWidget* const parts[] = {MainMenu1, centralWidget()};
    for (QWidget* part : parts) part->hide();
    QMainWindow::setVisible(true);
    for (QWidget* part : parts) part->show();
    Dress();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
}

void TForm1::Dress() {
    Label1->setText(Tr(Msg::TurnPlaceholder));
    Label1->setEnabled(false);
    Label1->setAccessibleDescription(Tr(Msg::TurnDescription));
    Image1->setAccessibleName(Tr(Msg::PictureName));
    Image1->setAccessibleDescription(Tr(Msg::PictureDescription));
    Memo1->setAccessibleName(Tr(Msg::HistoryName));
    Memo1->setAccessibleDescription(Tr(Msg::HistoryDescription));
    Memo1->setEnabled(false);
    GBut->setText(Tr(Msg::EnterGuess));
    GBut->setEnabled(false);
    Label2->setText(Tr(Msg::Thinking));
    Label2->setEnabled(false);
    Label3->setText(Tr(Msg::ProgressPlaceholder));
    Label3->setEnabled(false);
    Label3->setAccessibleDescription(Tr(Msg::ProgressDescription));
}

TForm1::~TForm1() {
    for (QWidget* control : {static_cast<QWidget*>(Memo1), static_cast<QWidget*>(GBut)}) {
        const QObjectList watchers = control->children();
        for (QObject* watcher : watchers)
            if (dynamic_cast<FocusKeeper*>(watcher)) delete watcher;
    }
}

void TForm1::Exit1Click() {
    if (!ConfirmQuit()) return;
    RequestQuit();
}

void TForm1::Options1Click() {
    Ui().ProcessMessages();
    if (!OptionsAllowed()) return;
    MakeDialogs();
    OpDialog->exec();
}

void TForm1::StartGame1Click() { StartGame(); }

void TForm1::Statistics1Click() {
    MakeDialogs();
    StatBox->exec();
}

void TForm1::GButClick() {
    // The rating box of a guess stands while the button is still shown.
    if (ModalOpen()) return;
    GuessButtonPressed();
    DescribeGuessButton();
    MakeDialogs();
    GuessDlg->exec();
}

void TForm1::DescribeGuessButton(const QString& note) {
    GBut->setAccessibleDescription(note.isEmpty() ? Label1->text() : Tr(Msg::NoteAndTurn, {note, Label1->text()}));
}

// Qt moves the focus off a control that is hidden or disabled only while
// the window is active, and only to another control that takes the focus:
// a box closing at the end of a game leaves it on the hidden history, or on
// no control at all. The player's turn keeps the picture out of the way
// between Enter Guess and the history.
void TForm1::KeepFocusOnVisibleControl() {
    const bool turn = GBut->isVisibleTo(this) && GBut->isEnabled();
    Image1->setFocusPolicy(turn ? Qt::NoFocus : Qt::TabFocus);
    QWidget* focus = focusWidget();
    if (focus && focus != this && focus->isVisibleTo(this) && focus->isEnabled() && focus->focusPolicy() != Qt::NoFocus)
        return;
    for (QWidget* control : {static_cast<QWidget*>(GBut), static_cast<QWidget*>(Memo1), static_cast<QWidget*>(Image1)})
        if (control->isVisibleTo(this) && control->isEnabled() && control->focusPolicy() != Qt::NoFocus) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
}

void TForm1::AboutZemlok1Click() {
    MakeDialogs();
    AboutBox->exec();
}

void TForm1::MakeDialogs() {
    if (OpDialog) return;
    OpDialog = new TOpDialog(this);
    StatBox = new TStatBox(this);
    GuessDlg = new TGuessDlg(this);
    connect(GuessDlg, &TGuessDlg::GuessLeftIncomplete, this, &TForm1::DescribeGuessButton);
    CompGuess = new TCompGuess(this);
    AboutBox = new TAboutBox(this);
}

void TForm1::Contents1Click() {
    if (OpenHelpContents(ApplicationHelpFile())) RunHelpMacro(QString::fromLatin1(R"(JumpID("", "Index"))"));
}

// Never refused: a game waiting for the player only learns that it is to
// stop, and ends the program itself once it has unwound.
void TForm1::FormClose(QCloseEvent* event) {
    RequestQuit();
    event->accept();
}

void TForm1::closeEvent(QCloseEvent* event) { FormClose(event); }

bool TForm1::ModalOpen() { return QApplication::activeModalWidget() != nullptr; }

// The command is looked at twice: a box may open between the trigger and
// the run.
void TForm1::ConnectCommand(QAction* item, void (TForm1::*handler)()) {
    connect(item, &QAction::triggered, this, [this, handler] {
        if (ModalOpen()) return;
        QMetaObject::invokeMethod(
            this,
            [this, handler] {
                if (!ModalOpen()) (this->*handler)();
            },
            Qt::QueuedConnection);
    });
}

void TForm1::SetCommandsSensitive(bool sensitive) {
    for (QMenu* menu : {File1, Help1}) {
        QAccessibleInterface* menuInterface = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; i < menu->actions().size(); ++i) {
            QAction* item = menu->actions().at(i);
            if (item->isSeparator() || item->isEnabled() == sensitive) continue;
            item->setEnabled(sensitive);
            if (!menuInterface || !QAccessible::isActive()) continue;
            QAccessibleInterface* itemInterface = menuInterface->child(i);
            if (!itemInterface) continue;
            QAccessible::State changed;
            changed.disabled = true;
            QAccessibleStateChangeEvent change(itemInterface, changed);
            QAccessible::updateAccessibility(&change);
        }
    }
}

// Qt tells every window that an application-modal one blocks it, and when
// the last such box has closed.
bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::WindowBlocked) SetCommandsSensitive(false);
    if (event->type() == QEvent::WindowUnblocked) SetCommandsSensitive(true);
    if (event->type() == QEvent::WindowActivate) KeepFocusOnVisibleControl();
    // On a screen too small for the window, its client area scrolls; looked
    // at again when the window manager has it on the screen and active.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) FitOnScreen(this);
    return QMainWindow::event(event);
}
