// The contrast audit: every window in every state the layout audit shows,
// measured from the pixels it really draws, under the palettes a player's
// desktop gives. Every text must stand at least 4.5:1 against what is drawn
// behind it; every group frame and bevel, every radio and check indicator
// (its edge, and its mark when chosen) and every control's focus indication
// at least 3:1 (WCAG 2.1, level AA).
// Controls drawn greyed (disabled) are exempt, as WCAG exempts them; the
// About box's text, disabled only so that it cannot be selected, is not.
//
// The palettes: the one the platform gives (Qt's default offscreen; the GTK
// theme's on the desktop tier with QT_QPA_PLATFORMTHEME=gtk3), a dark one as
// KDE's Breeze Dark sets it, and a high-contrast scheme of each kind. The
// environment variable ZEMLOK_PALETTES (names, comma-separated) picks some.
// It runs once per scale factor (QT_SCALE_FACTOR is read at start-up).
// ZEMLOK_CONTRAST_SHOTS=<folder> keeps every picture it measured.
#include "Controls.h"
#include "Startup.h"
#include "TestMain.h"
#include "WindowStates.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

using namespace WindowStates;

namespace {

// WCAG 2.1's relative luminance and contrast ratio.
double Luminance(QRgb c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kText = 4.5;
constexpr double kNonText = 3.0;

// The palettes a desktop may set, besides the platform's own.
QPalette DarkPalette() { // KDE's Breeze Dark
    QPalette p(QColor(0x31, 0x36, 0x3b), QColor(0x31, 0x36, 0x3b));
    const QColor text(0xef, 0xf0, 0xf1);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::BrightText,
                      QPalette::HighlightedText, QPalette::ToolTipText})
        p.setColor(QPalette::All, role, text);
    p.setColor(QPalette::All, QPalette::Base, QColor(0x23, 0x26, 0x29));
    p.setColor(QPalette::All, QPalette::AlternateBase, QColor(0x31, 0x36, 0x3b));
    p.setColor(QPalette::All, QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, role, QColor(0x6e, 0x71, 0x75));
    return p;
}

QPalette HighContrast(bool lightOnBlack) {
    const QColor fore = lightOnBlack ? Qt::white : Qt::black;
    const QColor back = lightOnBlack ? Qt::black : Qt::white;
    QPalette p(fore, back, lightOnBlack ? Qt::white : Qt::white, lightOnBlack ? QColor(0xc0, 0xc0, 0xc0) : Qt::black,
               QColor(0x80, 0x80, 0x80), fore, fore, back, back);
    p.setColor(QPalette::All, QPalette::Highlight, lightOnBlack ? QColor(0x1a, 0xeb, 0xff) : QColor(0x37, 0x00, 0x6e));
    p.setColor(QPalette::All, QPalette::HighlightedText, back);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, role, lightOnBlack ? QColor(0x3f, 0xf2, 0x3f) : QColor(0x60, 0x00, 0x00));
    return p;
}

struct NamedPalette {
    QString name;
    QPalette palette;
};

std::vector<NamedPalette> Palettes(const QPalette& platform) {
    std::vector<NamedPalette> all = {{QStringLiteral("platform"), platform},
                                     {QStringLiteral("dark"), DarkPalette()},
                                     {QStringLiteral("light on black"), HighContrast(true)},
                                     {QStringLiteral("black on white"), HighContrast(false)}};
    const QString wanted = qEnvironmentVariable("ZEMLOK_PALETTES");
    if (wanted.isEmpty()) return all;
    std::vector<NamedPalette> some;
    for (const QString& name : wanted.split(QLatin1Char(',')))
        for (const auto& p : all)
            if (p.name == name.trimmed()) some.push_back(p);
    return some;
}

using WindowStates::Name;
using WindowStates::Plain;
using WindowStates::Rect;

struct RadioAccess : QRadioButton {
    using QRadioButton::initStyleOption;
};
struct CheckAccess : QCheckBox {
    using QCheckBox::initStyleOption;
};
struct MemoAccess : QPlainTextEdit {
    using QPlainTextEdit::blockBoundingGeometry;
    using QPlainTextEdit::contentOffset;
};

// The lowest figure met, and where.
struct Lowest {
    double ratio = 1e9;
    QString where;
    void Meet(double r, const QString& at) {
        if (r < ratio) {
            ratio = r;
            where = at;
        }
    }
};

// One window's pixels, as it draws itself, in device pixels.
class Shot {
public:
    explicit Shot(QWidget* window) : window_(window), ratio_(window->devicePixelRatioF()) {
        image_ = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // A rectangle of the window (logical pixels) in device pixels.
    QRect Device(const QRect& r) const {
        const QRectF f(r.x() * ratio_, r.y() * ratio_, r.width() * ratio_, r.height() * ratio_);
        return f.toAlignedRect().intersected(image_.rect());
    }
    QRgb At(QPoint logical) const {
        const QPoint p(int(std::floor((logical.x() + 0.5) * ratio_)), int(std::floor((logical.y() + 0.5) * ratio_)));
        return image_.rect().contains(p) ? image_.pixel(p) : image_.pixel(0, 0);
    }
    QRgb PixelAt(QPoint device) const { return image_.pixel(device); }
    bool Holds(QPoint device) const { return image_.rect().contains(device); }
    qreal Ratio() const { return ratio_; }

    // A text in a box: the colour drawn most on the line round the box is
    // what stands behind it; the text's contrast is that of its most
    // contrasting pixel inside the box.
    double TextContrast(const QRect& logical, QRgb* behind = nullptr) const {
        const QRect r = Device(logical);
        const QRect around = Device(logical.adjusted(-1, -1, 1, 1));
        if (r.isEmpty()) return 0;
        std::map<QRgb, int> counts;
        for (int x = around.left(); x <= around.right(); ++x) {
            ++counts[image_.pixel(x, around.top())];
            ++counts[image_.pixel(x, around.bottom())];
        }
        for (int y = around.top(); y <= around.bottom(); ++y) {
            ++counts[image_.pixel(around.left(), y)];
            ++counts[image_.pixel(around.right(), y)];
        }
        const QRgb back = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                              return a.second < b.second;
                          })->first;
        double best = 1;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) best = std::max(best, Contrast(image_.pixel(x, y), back));
        if (behind) *behind = back;
        return best;
    }

    // How far a line stands out: walking in device pixels from a point of
    // the face (from) to to, the most contrasting pixel against the first.
    double EdgeContrast(QPoint from, QPoint to) const {
        if (!Holds(from)) return 0;
        const QRgb face = image_.pixel(from);
        double best = 1;
        const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
        for (int i = 0; i <= steps; ++i) {
            const QPoint p(from.x() + (to.x() - from.x()) * i / std::max(1, steps),
                           from.y() + (to.y() - from.y()) * i / std::max(1, steps));
            if (Holds(p)) best = std::max(best, Contrast(face, image_.pixel(p)));
        }
        return best;
    }

private:
    QWidget* window_;
    qreal ratio_;
    QImage image_;
};

QPoint DevicePoint(const QPointF& logical, qreal ratio) {
    return QPoint(int(std::floor(logical.x() * ratio)), int(std::floor(logical.y() * ratio)));
}

// The focus is only shown in the active window. On X the window manager
// activates a window some time after it is mapped, and may first give the
// activation back to the window shown before: the window counts as active
// once it has stayed so for a while.
void Activated(QWidget* window) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        window->activateWindow();
        QCoreApplication::processEvents();
        if (QApplication::activeWindow() != window) QApplication::setActiveWindow(window);
        return;
    }
    QElapsedTimer clock;
    clock.start();
    int steady = 0;
    while (steady < 3 && clock.elapsed() < 3000) {
        if (QApplication::activeWindow() == window) {
            ++steady;
        } else {
            steady = 0;
            window->raise();
            window->activateWindow();
        }
        QTest::qWait(20);
    }
    if (QApplication::activeWindow() != window) QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
}

class Audit {
public:
    Audit(QWidget* window, const QString& where) : window_(window), where_(where) {}

    QStringList Run() {
        const Shot shot(window_);
        // ZEMLOK_CONTRAST_SHOTS=<folder> keeps each picture audited, to look at.
        if (const QString folder = qEnvironmentVariable("ZEMLOK_CONTRAST_SHOTS"); !folder.isEmpty())
            window_->grab().save(folder + QLatin1Char('/') + QString(where_).replace(QRegularExpression("[^A-Za-z0-9]+"), "-") + ".png");
        for (QWidget* w : window_->findChildren<QWidget*>()) {
            if (w->isWindow() || !w->isVisibleTo(window_)) continue;
            const QPoint at = w->mapTo(window_, QPoint(0, 0));
            if (auto* bar = qobject_cast<QMenuBar*>(w)) {
                for (QAction* item : bar->actions())
                    TextAt(shot, w, Plain(item->text()), bar->actionGeometry(item).translated(at), Qt::AlignCenter,
                           QStringLiteral("menu \"%1\"").arg(Plain(item->text())));
                continue;
            }
            const bool readable = w->isEnabled() || qobject_cast<QPlainTextEdit*>(w);
            if (!readable) continue;
            if (auto* radio = qobject_cast<QRadioButton*>(w)) {
                QStyleOptionButton option;
                (radio->*(&RadioAccess::initStyleOption))(&option);
                Indicator(shot, w, option, QStyle::SE_RadioButtonIndicator, QStyle::SE_RadioButtonContents);
            } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
                QStyleOptionButton option;
                (check->*(&CheckAccess::initStyleOption))(&option);
                Indicator(shot, w, option, QStyle::SE_CheckBoxIndicator, QStyle::SE_CheckBoxContents);
            } else if (auto* push = qobject_cast<QPushButton*>(w)) {
                QRect room = push->rect();
                if (qobject_cast<BitButton*>(push)) room.setLeft(2 + 2 + 16);
                TextAt(shot, w, Plain(push->text()), room.translated(at), Qt::AlignCenter);
            } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
                const QFontMetrics metrics = group->fontMetrics();
                TextAt(shot, w, group->title(), QRect(8, 0, metrics.horizontalAdvance(group->title()) + 4,
                                                      metrics.height()).translated(at), Qt::AlignCenter);
                Frame(shot, w, QRect(at, w->size()).adjusted(0, metrics.height() / 2, 0, 0),
                      metrics.horizontalAdvance(group->title()) + 16);
            } else if (auto* label = qobject_cast<QLabel*>(w)) {
                if (!label->text().isEmpty() && !Qt::mightBeRichText(label->text()))
                    TextAt(shot, w, label->text(), label->contentsRect().translated(at), int(label->alignment()));
            } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
                MemoText(shot, memo);
            }
            if (auto* frame = qobject_cast<QFrame*>(w); frame && frame->frameShape() == QFrame::Box && w->isEnabled())
                Frame(shot, w, QRect(at, w->size()), 0);
        }
        Focus();
        return faults_;
    }

    const Lowest& LowestText() const { return text_; }
    const Lowest& LowestFrame() const { return frame_; }
    const Lowest& LowestIndicator() const { return indicator_; }
    const Lowest& LowestFocus() const { return focus_; }

private:
    void Fault(const QWidget* w, const QString& what) { faults_ << Name(w) + " " + what; }

    void Text(const QWidget* w, const QRect& box, const Shot& shot, const QString& name = {}) {
        QRgb behind = 0;
        const double ratio = shot.TextContrast(box, &behind);
        text_.Meet(ratio, where_ + ": " + (name.isEmpty() ? Name(w) : name));
        if (ratio < kText)
            faults_ << (name.isEmpty() ? Name(w) : name) +
                           QStringLiteral(" draws its text at %1:1 on %2 %3, needs %4:1")
                               .arg(ratio, 0, 'f', 2).arg(QColor(behind).name(), Rect(box)).arg(kText);
    }

    // The text as drawn in a room with the given alignment.
    void TextAt(const Shot& shot, const QWidget* w, const QString& text, const QRect& room, int alignment,
                const QString& name = {}) {
        if (text.trimmed().isEmpty()) return;
        const QRect box = w->fontMetrics().boundingRect(room, alignment | Qt::TextShowMnemonic, text);
        Text(w, box.intersected(room.adjusted(-1, -1, 1, 1)), shot, name);
    }

    void NonText(const QWidget* w, const QString& what, double ratio) {
        Lowest& kind = what.startsWith(QLatin1String("frame"))       ? frame_
                       : what.startsWith(QLatin1String("indicator")) ? indicator_
                                                                     : focus_;
        kind.Meet(ratio, where_ + ": " + Name(w) + " " + what);
        if (ratio < kNonText)
            Fault(w, QStringLiteral("shows its %1 at %2:1, needs %3:1").arg(what).arg(ratio, 0, 'f', 2).arg(kNonText));
    }

    // An indicator's edge must stand out from the face on the left, above
    // and below; its text is a text like any other.
    void Indicator(const Shot& shot, QWidget* w, const QStyleOptionButton& option, QStyle::SubElement indicatorElement,
                   QStyle::SubElement contentsElement) {
        const QPoint at = w->mapTo(window_, QPoint(0, 0));
        const QRect indicator = w->style()->subElementRect(indicatorElement, &option, w).translated(at);
        const QRect contents = w->style()->subElementRect(contentsElement, &option, w).translated(at);
        TextAt(shot, w, option.text, contents, Qt::AlignLeft | Qt::AlignVCenter);
        const qreal ratio = shot.Ratio();
        const QPointF centre = QRectF(indicator).center();
        double edge = 1e9;
        edge = std::min(edge, shot.EdgeContrast(DevicePoint({indicator.left() - 1.5, centre.y()}, ratio),
                                                DevicePoint(centre, ratio)));
        edge = std::min(edge, shot.EdgeContrast(DevicePoint({centre.x(), indicator.top() - 1.5}, ratio),
                                                DevicePoint(centre, ratio)));
        edge = std::min(edge, shot.EdgeContrast(DevicePoint({centre.x(), indicator.bottom() + 2.5}, ratio),
                                                DevicePoint(centre, ratio)));
        NonText(w, QStringLiteral("indicator %1").arg(Rect(indicator)), edge);
        NonText(w, QStringLiteral("indicator's mark"),
                MarkContrast(w, option, indicatorElement == QStyle::SE_RadioButtonIndicator
                                            ? QStyle::PE_IndicatorRadioButton
                                            : QStyle::PE_IndicatorCheckBox,
                             indicator.size()));
    }

    // The mark of a chosen item against the same indicator unchosen, both
    // drawn by the item's style with its palette on its face: the most
    // changed pixel.
    static double MarkContrast(QWidget* w, QStyleOptionButton option, QStyle::PrimitiveElement element, QSize size) {
        const qreal ratio = w->devicePixelRatioF();
        auto draw = [&](QStyle::StateFlag state) {
            QImage image(size * ratio, QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(w->palette().color(QPalette::Window));
            QPainter painter(&image);
            option.rect = QRect(QPoint(0, 0), size);
            option.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_HasFocus | QStyle::State_Sunken);
            option.state |= state;
            w->style()->drawPrimitive(element, &option, &painter, w);
            return image;
        };
        const QImage on = draw(QStyle::State_On), off = draw(QStyle::State_Off);
        double best = 1;
        for (int y = 0; y < on.height(); ++y)
            for (int x = 0; x < on.width(); ++x) best = std::max(best, Contrast(on.pixel(x, y), off.pixel(x, y)));
        return best;
    }

    // A frame's line must stand out from the face inside it, on every side;
    // the top line is looked at past the title (titleRoom wide from the left).
    void Frame(const Shot& shot, QWidget* w, const QRect& frame, int titleRoom) {
        const qreal ratio = shot.Ratio();
        const QRectF f(frame);
        const qreal in = 4; // from the face 4 pixels inside the line
        double edge = 1e9;
        for (qreal t : {0.25, 0.5, 0.75}) {
            const qreal x = f.left() + f.width() * t, y = f.top() + f.height() * t;
            edge = std::min(edge, shot.EdgeContrast(DevicePoint({f.left() + in, y}, ratio),
                                                    DevicePoint({f.left() + 0.5, y}, ratio)));
            edge = std::min(edge, shot.EdgeContrast(DevicePoint({f.right() - in, y}, ratio),
                                                    DevicePoint({f.right() - 0.5, y}, ratio)));
            edge = std::min(edge, shot.EdgeContrast(DevicePoint({x, f.bottom() - in}, ratio),
                                                    DevicePoint({x, f.bottom() - 0.5}, ratio)));
            const qreal topX = std::max<qreal>(x, f.left() + titleRoom);
            if (topX < f.right() - in)
                edge = std::min(edge, shot.EdgeContrast(DevicePoint({topX, f.top() + in}, ratio),
                                                        DevicePoint({topX, f.top() + 0.5}, ratio)));
        }
        NonText(w, QStringLiteral("frame %1").arg(Rect(frame)), edge);
    }

    void MemoText(const Shot& shot, QPlainTextEdit* memo) {
        const QPoint at = memo->viewport()->mapTo(window_, QPoint(0, 0));
        const QRect view = memo->viewport()->rect();
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            if (block.text().trimmed().isEmpty()) continue;
            const QRectF shown = (memo->*(&MemoAccess::blockBoundingGeometry))(block).translated(
                (memo->*(&MemoAccess::contentOffset))());
            QRect line = block.layout()->lineAt(0).rect().translated(shown.topLeft()).toAlignedRect();
            line.setWidth(memo->fontMetrics().horizontalAdvance(block.text()) + 1);
            if (!view.contains(line)) continue; // scrolled away
            Text(memo, line.translated(at), shot);
        }
    }

    // Every control that can take the focus from the keyboard shows it: the
    // pixels that change when it gets the focus (against no focus in the
    // window) must change at 3:1 or more, and go round its text.
    void Focus() {
        Activated(window_);
        QWidget* had = window_->focusWidget();
        std::vector<QWidget*> controls;
        for (QWidget* w : window_->findChildren<QWidget*>())
            if (!w->isWindow() && w->isVisibleTo(window_) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
                controls.push_back(w);
        for (QWidget* w : controls) {
            // A radio item takes the focus only when it is the checked one of
            // its group, or the group has none (the arrow keys move it).
            const QRect area = QRect(w->mapTo(window_, QPoint(0, 0)), w->size()).adjusted(-3, -3, 3, 3)
                                   .intersected(window_->rect());
            if (QWidget* f = window_->focusWidget()) f->clearFocus();
            QCoreApplication::processEvents();
            const QImage before = Grab(area);
            w->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            if (!w->hasFocus()) {
                Activated(window_);
                w->setFocus(Qt::TabFocusReason);
                QCoreApplication::processEvents();
            }
            if (!w->hasFocus()) {
                Fault(w, QStringLiteral("cannot take the focus (active window %1, focus %2)")
                             .arg(QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle() : "none",
                                  QApplication::focusWidget() ? Name(QApplication::focusWidget()) : "none"));
                continue;
            }
            const QImage after = Grab(area);
            const double ratio = FocusContrast(w, before, after);
            NonText(w, QStringLiteral("focus"), ratio);
        }
        if (had) had->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }

    QImage Grab(const QRect& area) const {
        return window_->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The contrast of the focus indication: the change between the two
    // pictures, taken where enough pixels change to draw a line round the
    // control's text (a third of the way round, at least).
    double FocusContrast(QWidget* w, const QImage& before, const QImage& after) const {
        if (before.size() != after.size()) return 0;
        const qreal ratio = before.devicePixelRatio();
        std::vector<double> changes;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y)) changes.push_back(Contrast(before.pixel(x, y), after.pixel(x, y)));
        QSize round = w->size();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            round = QSize(w->fontMetrics().horizontalAdvance(Plain(button->text())) + 16, w->fontMetrics().height());
        const std::size_t needed = std::max<std::size_t>(1, std::size_t(2 * (round.width() + round.height()) * ratio / 3));
        if (changes.size() < needed) return 1;
        std::sort(changes.begin(), changes.end(), std::greater<double>());
        return changes[needed - 1];
    }

    QWidget* window_;
    QString where_;
    QStringList faults_;
    Lowest text_, frame_, indicator_, focus_;
};

void UseStyle(const QString& name) {
    if (QApplication::style()->name().compare(name, Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(name));
    QVERIFY2(QApplication::style()->name().compare(name, Qt::CaseInsensitive) == 0, qPrintable(name));
}

} // namespace

class ContrastAuditTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QtPlatform> platform;
    QPalette platformPalette;
    std::map<QString, std::array<Lowest, 4>> lowest; // per palette: text, frame, indicator, focus

    void UsePalette(const QString& name) {
        for (const auto& p : Palettes(platformPalette))
            if (p.name == name) QApplication::setPalette(p.palette);
    }

    void Note(const QString& palette, const Audit& audit) {
        auto& figures = lowest[palette];
        const Lowest* met[] = {&audit.LowestText(), &audit.LowestFrame(), &audit.LowestIndicator(), &audit.LowestFocus()};
        for (std::size_t i = 0; i < figures.size(); ++i) figures[i].Meet(met[i]->ratio, met[i]->where);
    }

private slots:
    void initTestCase() {
        platformPalette = QApplication::palette();
        // A dark GTK theme asked for and not given means the GTK platform
        // theme is missing: the run would audit Qt's default palette again.
        if (qgetenv("QT_QPA_PLATFORMTHEME") == "gtk3" && qgetenv("GTK_THEME").endsWith(":dark"))
            QVERIFY2(platformPalette.color(QPalette::Window).lightness() < 128,
                     "the GTK platform theme gave no dark palette (is qt6-gtk-platformtheme installed?)");
        platform = std::make_unique<QtPlatform>();
        CreateProgram(*platform);
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        qInfo("scale factor %s, device pixel ratio %g, platform theme %s, GTK theme %s",
              qgetenv("QT_SCALE_FACTOR").constData(), Form1->devicePixelRatioF(),
              qgetenv("QT_QPA_PLATFORMTHEME").constData(), qgetenv("GTK_THEME").constData());
    }

    void cleanupTestCase() {
        const char* kinds[] = {"text", "frame", "indicator", "focus"};
        for (const auto& [palette, figures] : lowest)
            for (std::size_t i = 0; i < figures.size(); ++i)
                qInfo("%s: lowest %s %.2f:1 (%s)", qPrintable(palette), kinds[i], figures[i].ratio,
                      qPrintable(figures[i].where));
        DestroyProgram();
    }

    void init() { InitProgramState(); }

    void cleanup() {
        for (QWidget* dialog : std::initializer_list<QWidget*>{GuessDlg, CompGuess, OpDialog, StatBox, AboutBox})
            dialog->hide();
        EndGame();
    }

    void everyWindowInEveryState_data() {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("row");
        for (const auto& palette : Palettes(QApplication::palette()))
            for (const char* style : {"Fusion", "Windows"}) {
                const auto rows = Rows();
                for (std::size_t i = 0; i < rows.size(); ++i)
                    QTest::addRow("%s, %s, %s", qPrintable(palette.name), style, rows[i].name)
                        << palette.name << QString::fromLatin1(style) << int(i);
            }
    }

    void everyWindowInEveryState() {
        QFETCH(QString, palette);
        QFETCH(QString, style);
        QFETCH(int, row);
        UseStyle(style);
        UsePalette(palette);
        QWidget* window = Rows().at(std::size_t(row)).show();
        Activated(window);
        Audit audit(window, QStringLiteral("%1, %2, %3").arg(palette, style, QString::fromLatin1(Rows().at(std::size_t(row)).name)));
        const QStringList faults = audit.Run();
        Note(palette, audit);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n   "))));
    }

    void messageBoxes_data() {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("text"); // empty: the Exit confirmation
        for (const auto& palette : Palettes(QApplication::palette()))
            for (const char* style : {"Fusion", "Windows"}) {
                for (const QString& text : kMessages)
                    QTest::addRow("%s, %s, %s", qPrintable(palette.name), style, qPrintable(text))
                        << palette.name << style << text;
                QTest::addRow("%s, %s, Really Quit?", qPrintable(palette.name), style) << palette.name << style
                                                                                       << QString();
            }
    }

    void messageBoxes() {
        QFETCH(QString, palette);
        QFETCH(QString, style);
        QFETCH(QString, text);
        UseStyle(style);
        UsePalette(palette);
        QStringList faults{QStringLiteral("no box was shown")};
        QTimer::singleShot(0, this, [&, this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            faults.clear();
            if (!QTest::qWaitForWindowExposed(box)) faults << QStringLiteral("the box never came on the screen");
            Activated(box);
            Audit audit(box, QStringLiteral("%1, %2, message box \"%3\"").arg(palette, style, text.isEmpty() ? "Really Quit?" : text));
            faults += audit.Run();
            Note(palette, audit);
            box->escapeButton()->click();
        });
        if (text.isEmpty())
            ConfirmQuit();
        else
            ShowPlainMessage(text);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n   "))));
    }
};

ZEMLOK_TEST_MAIN(ContrastAuditTest)
#include "contrast_audit_test.moc"
