// The contrast audit: every window in every state the layout audit shows,
// measured from the pixels it really draws, under the palettes a player's
// desktop gives. Every text must stand at least 4.5:1 against what is drawn
// behind it; every group frame and bevel, every radio and check indicator
// (its edge, and its mark when chosen) and every control's focus indication
// at least 3:1 (WCAG 2.1, level AA). A push button's focus ring stands at
// 4.5:1 against the button's own face, as its text does; a button's glyph,
// a scroll bar's handle and the frame of every framed box at 3:1.
// A control drawn greyed (disabled) must look less prominent than the same
// control enabled, and its text must still read at 3:1; the About box's
// text, disabled only so that it cannot be selected, counts as enabled.
// The menus are audited open, with each item highlighted in turn, and the
// help window with its text, its links (also the one Tab selects), its
// buttons, and again after a link has been followed. Every window is
// audited active and again inactive, when another window has the focus.
//
// The palettes: the one the platform gives (Qt's default offscreen; the GTK
// theme's on the desktop tier with QT_QPA_PLATFORMTHEME=gtk3), a dark one as
// KDE's Breeze Dark sets it, a high-contrast scheme of each kind, and
// qt6ct's dark colour scheme ("qt6ct darker"). The
// environment variable ZEMLOK_PALETTES (names, comma-separated) picks some.
// It runs once per scale factor (QT_SCALE_FACTOR is read at start-up).
// ZEMLOK_CONTRAST_SHOTS=<folder> keeps every picture it measured.
#include "Colours.h"
#include "Controls.h"
#include "HelpEngine.h"
#include "Startup.h"
#include "TestMain.h"
#include "WindowStates.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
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
constexpr double kFocusRing = 4.5; // a push button's ring on its own face
constexpr double kDisabledText = 3.0;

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

// The colour schemes Debian's qt6ct offers a desktop, as qt6ct hands them
// to Qt: one colour a role, in the roles' order.
std::vector<NamedPalette> Qt6ctSchemes() {
    std::vector<NamedPalette> schemes;
    const QDir folder(QStringLiteral("/usr/share/qt6ct/colors"));
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.conf")}, QDir::Files, QDir::Name)) {
        const QSettings scheme(file.filePath(), QSettings::IniFormat);
        QPalette palette;
        bool whole = true;
        for (const auto& [key, group] : {std::pair{"ColorScheme/active_colors", QPalette::Active},
                                         std::pair{"ColorScheme/inactive_colors", QPalette::Inactive},
                                         std::pair{"ColorScheme/disabled_colors", QPalette::Disabled}}) {
            const QStringList colours = scheme.value(QLatin1String(key)).toStringList();
            whole = whole && colours.size() >= QPalette::NColorRoles - 1;
            for (int role = 0; role < std::min<int>(int(colours.size()), QPalette::NColorRoles); ++role)
                if (role != QPalette::NoRole) palette.setColor(group, QPalette::ColorRole(role), QColor(colours.at(role)));
        }
        if (whole) schemes.push_back({QStringLiteral("qt6ct ") + file.baseName(), palette});
    }
    return schemes;
}

std::vector<NamedPalette> Palettes(const QPalette& platform) {
    std::vector<NamedPalette> all = {{QStringLiteral("platform"), platform},
                                     {QStringLiteral("dark"), DarkPalette()},
                                     {QStringLiteral("light on black"), HighContrast(true)},
                                     {QStringLiteral("black on white"), HighContrast(false)}};
    for (NamedPalette& scheme : Qt6ctSchemes())
        if (scheme.name == QLatin1String("qt6ct darker")) all.push_back(std::move(scheme));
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

// The kinds of figure the audit keeps the lowest of.
enum class Kind { Text, Frame, Indicator, Focus, Menu, Link, ScrollBar, Glyph, Disabled, Count };
constexpr const char* kKindNames[] = {"text",  "frame",      "indicator", "focus",   "menu",
                                      "link",  "scroll bar", "glyph",     "disabled"};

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

struct ScrollAccess : QScrollBar {
    using QScrollBar::initStyleOption;
};

// Whether a window is audited as the active one (its focus shown) or with
// another window active.
enum class Activation { Active, Inactive };

// What a control shows of itself, measured in one picture: the figures of
// its texts and of its lines, in a fixed order, to compare the control
// greyed with the same control enabled.
struct Marks {
    std::vector<double> texts, lines;
};

class Audit {
public:
    Audit(QWidget* window, const QString& where, Activation activation = Activation::Active)
        : window_(window), where_(where), activation_(activation) {}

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
            if (auto* scroll = qobject_cast<QScrollBar*>(w)) {
                ScrollBar(shot, scroll);
                continue;
            }
            const bool readable = w->isEnabled() || qobject_cast<QPlainTextEdit*>(w);
            if (!readable) {
                // A greyed control is looked at whole, with what it holds.
                if (w->parentWidget() == window_ || w->parentWidget()->isEnabled()) Disabled(shot, w);
                continue;
            }
            Measure(shot, w, nullptr);
            if (auto* browser = qobject_cast<QTextBrowser*>(w)) Browser(shot, browser);
        }
        if (activation_ == Activation::Active) Focus();
        return faults_;
    }

    const std::array<Lowest, std::size_t(Kind::Count)>& Figures() const { return lowest_; }

private:
    void Fault(const QWidget* w, const QString& what) { faults_ << Name(w) + " " + what; }
    Lowest& Of(Kind kind) { return lowest_[std::size_t(kind)]; }

    // Measures one control's own texts and lines; into marks when given
    // (the greyed control's comparison), else as the audit's figures.
    void Measure(const Shot& shot, QWidget* w, Marks* marks) {
        const QPoint at = w->mapTo(window_, QPoint(0, 0));
        auto text = [&](const QString& caption, const QRect& room, int alignment) {
            if (marks) {
                if (!caption.trimmed().isEmpty())
                    marks->texts.push_back(shot.TextContrast(TextBox(w, caption, room, alignment)));
            } else {
                TextAt(shot, w, caption, room, alignment);
            }
        };
        if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            QStyleOptionButton option;
            (radio->*(&RadioAccess::initStyleOption))(&option);
            // Right to left, the text stands at the contents' right end.
            text(option.text, w->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, w).translated(at),
                 QStyle::visualAlignment(option.direction, Qt::AlignLeft | Qt::AlignVCenter));
            if (!marks) Indicator(shot, w, option, QStyle::SE_RadioButtonIndicator);
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton option;
            (check->*(&CheckAccess::initStyleOption))(&option);
            text(option.text, w->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, w).translated(at),
                 QStyle::visualAlignment(option.direction, Qt::AlignLeft | Qt::AlignVCenter));
            if (!marks) Indicator(shot, w, option, QStyle::SE_CheckBoxIndicator);
        } else if (auto* push = qobject_cast<QPushButton*>(w)) {
            QRect room = push->rect();
            if (qobject_cast<BitButton*>(push)) {
                room.setLeft(2 + 2 + 16);
                if (!marks) Glyph(shot, push);
            }
            text(Plain(push->text()), room.translated(at), Qt::AlignCenter);
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            const QFontMetrics metrics = group->fontMetrics();
            text(group->title(), QRect(8, 0, metrics.horizontalAdvance(group->title()) + 4, metrics.height()).translated(at),
                 Qt::AlignCenter);
            const QRect frame = QRect(at, w->size()).adjusted(0, metrics.height() / 2, 0, 0);
            const int titleRoom = metrics.horizontalAdvance(group->title()) + 16;
            if (marks)
                marks->lines.push_back(FrameContrast(shot, frame, titleRoom));
            else
                NonText(w, Kind::Frame, QStringLiteral("frame %1").arg(Rect(frame)), FrameContrast(shot, frame, titleRoom));
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->text().isEmpty() && !Qt::mightBeRichText(label->text()))
                // A label aligns its text by the text's own direction.
                text(label->text(), label->contentsRect().translated(at),
                     int(QStyle::visualAlignment(label->text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight,
                                                 label->alignment())));
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            if (!marks) MemoText(shot, memo);
        }
        // Every framed box shows its edge: a bevel, a text box.
        if (auto* frame = qobject_cast<QFrame*>(w); frame && frame->frameShape() != QFrame::NoFrame &&
                                                    frame->frameWidth() > 0 && !qobject_cast<QLabel*>(w)) {
            const double ratio = FrameContrast(shot, QRect(at, w->size()), 0);
            if (marks)
                marks->lines.push_back(ratio);
            else
                NonText(w, Kind::Frame, QStringLiteral("frame %1").arg(Rect(QRect(at, w->size()))), ratio);
        }
    }

    // What a greyed control and everything in it shows, against the same
    // control enabled: never more prominent, and its texts readable at 3:1.
    void Disabled(const Shot& shot, QWidget* w) {
        auto marks = [this, w](const Shot& in) {
            Marks m;
            Measure(in, w, &m);
            for (QWidget* child : w->findChildren<QWidget*>())
                if (child->isVisibleTo(window_)) Measure(in, child, &m);
            return m;
        };
        const Marks greyed = marks(shot);
        w->setEnabled(true);
        QCoreApplication::processEvents();
        const Marks enabled = marks(Shot(window_));
        w->setEnabled(false);
        QCoreApplication::processEvents();
        if (greyed.texts.size() != enabled.texts.size() || greyed.lines.size() != enabled.lines.size()) {
            Fault(w, QStringLiteral("shows other parts greyed than enabled"));
            return;
        }
        for (std::size_t i = 0; i < greyed.texts.size(); ++i) {
            Of(Kind::Disabled).Meet(greyed.texts[i], where_ + ": " + Name(w) + " greyed");
            if (greyed.texts[i] < kDisabledText)
                Fault(w, QStringLiteral("greyed draws a text at %1:1, needs %2:1").arg(greyed.texts[i], 0, 'f', 2).arg(kDisabledText));
            if (greyed.texts[i] >= enabled.texts[i])
                Fault(w, QStringLiteral("greyed draws a text at %1:1, not fainter than enabled (%2:1)")
                             .arg(greyed.texts[i], 0, 'f', 2).arg(enabled.texts[i], 0, 'f', 2));
        }
        for (std::size_t i = 0; i < greyed.lines.size(); ++i)
            if (greyed.lines[i] > enabled.lines[i] + 0.01)
                Fault(w, QStringLiteral("greyed draws its frame at %1:1, more prominent than enabled (%2:1)")
                             .arg(greyed.lines[i], 0, 'f', 2).arg(enabled.lines[i], 0, 'f', 2));
    }

    void Text(const QWidget* w, const QRect& box, const Shot& shot, const QString& name = {}, Kind kind = Kind::Text) {
        QRgb behind = 0;
        const double ratio = shot.TextContrast(box, &behind);
        Of(kind).Meet(ratio, where_ + ": " + (name.isEmpty() ? Name(w) : name));
        if (ratio < kText)
            faults_ << (name.isEmpty() ? Name(w) : name) +
                           QStringLiteral(" draws its text at %1:1 on %2 %3, needs %4:1")
                               .arg(ratio, 0, 'f', 2).arg(QColor(behind).name(), Rect(box)).arg(kText);
    }

    // Where a text stands when drawn in a room with the given alignment.
    static QRect TextBox(const QWidget* w, const QString& text, const QRect& room, int alignment) {
        return w->fontMetrics().boundingRect(room, alignment | Qt::TextShowMnemonic, text).intersected(room.adjusted(-1, -1, 1, 1));
    }

    void TextAt(const Shot& shot, const QWidget* w, const QString& text, const QRect& room, int alignment,
                const QString& name = {}) {
        if (text.trimmed().isEmpty()) return;
        Text(w, TextBox(w, text, room, alignment), shot, name);
    }

    void NonText(const QWidget* w, Kind kind, const QString& what, double ratio, double needed = kNonText) {
        Of(kind).Meet(ratio, where_ + ": " + Name(w) + " " + what);
        if (ratio < needed)
            Fault(w, QStringLiteral("shows its %1 at %2:1, needs %3:1").arg(what).arg(ratio, 0, 'f', 2).arg(needed));
    }

    // An indicator's edge must stand out from the face on the left, above
    // and below.
    void Indicator(const Shot& shot, QWidget* w, const QStyleOptionButton& option, QStyle::SubElement indicatorElement) {
        const QPoint at = w->mapTo(window_, QPoint(0, 0));
        const QRect indicator = w->style()->subElementRect(indicatorElement, &option, w).translated(at);
        const qreal ratio = shot.Ratio();
        const QPointF centre = QRectF(indicator).center();
        double edge = 1e9;
        edge = std::min(edge, shot.EdgeContrast(DevicePoint({indicator.left() - 1.5, centre.y()}, ratio),
                                                DevicePoint(centre, ratio)));
        edge = std::min(edge, shot.EdgeContrast(DevicePoint({centre.x(), indicator.top() - 1.5}, ratio),
                                                DevicePoint(centre, ratio)));
        edge = std::min(edge, shot.EdgeContrast(DevicePoint({centre.x(), indicator.bottom() + 2.5}, ratio),
                                                DevicePoint(centre, ratio)));
        NonText(w, Kind::Indicator, QStringLiteral("indicator %1").arg(Rect(indicator)), edge);
        NonText(w, Kind::Indicator, QStringLiteral("indicator's mark"),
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

    // A bitmap button's glyph stands out from the button's face.
    void Glyph(const Shot& shot, QPushButton* button) {
        const QRect glyph = QRect(2 + 2, (button->height() - 16) / 2, 16, 16).translated(button->mapTo(window_, QPoint(0, 0)));
        NonText(button, Kind::Glyph, QStringLiteral("glyph %1").arg(Rect(glyph)), shot.TextContrast(glyph));
    }

    // A scroll bar's handle stands out from its groove and from the text
    // box it scrolls; its arrows from their buttons.
    void ScrollBar(const Shot& shot, QScrollBar* bar) {
        if (bar->minimum() == bar->maximum()) return; // nothing to scroll: no handle is drawn
        QStyleOptionSlider option;
        (bar->*(&ScrollAccess::initStyleOption))(&option);
        const QPoint at = bar->mapTo(window_, QPoint(0, 0));
        auto part = [&](QStyle::SubControl control) {
            return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, control, bar).translated(at);
        };
        const QRect groove = part(QStyle::SC_ScrollBarGroove), handle = part(QStyle::SC_ScrollBarSlider);
        const qreal ratio = shot.Ratio();
        const QPointF centre = QRectF(handle).center();
        // The groove's free part, on the side where it is longer.
        const bool vertical = bar->orientation() == Qt::Vertical;
        const qreal before = vertical ? handle.top() - groove.top() : handle.left() - groove.left();
        const qreal after = vertical ? groove.bottom() - handle.bottom() : groove.right() - handle.right();
        QPointF free = centre;
        if (vertical)
            free.setY(before > after ? (groove.top() + handle.top()) / 2.0 : (handle.bottom() + groove.bottom()) / 2.0);
        else
            free.setX(before > after ? (groove.left() + handle.left()) / 2.0 : (handle.right() + groove.right()) / 2.0);
        double edge = std::max(before, after) >= 4 ? shot.EdgeContrast(DevicePoint(free, ratio), DevicePoint(centre, ratio)) : 1e9;
        // From the text beside it, 3 pixels off the bar.
        const QRect whole(at, bar->size());
        const QPointF beside = vertical ? QPointF(whole.left() - 3, centre.y()) : QPointF(centre.x(), whole.top() - 3);
        edge = std::min(edge, shot.EdgeContrast(DevicePoint(beside, ratio), DevicePoint(centre, ratio)));
        NonText(bar, Kind::ScrollBar, QStringLiteral("scroll bar handle %1").arg(Rect(handle)), edge);
        // An arrow that cannot act (at the end it points to) is drawn greyed.
        for (auto control : {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine}) {
            if (bar->value() == (control == QStyle::SC_ScrollBarAddLine ? bar->maximum() : bar->minimum())) continue;
            const QRect arrow = part(control);
            if (arrow.width() > 6 && arrow.height() > 6)
                NonText(bar, Kind::ScrollBar, QStringLiteral("scroll bar arrow %1").arg(Rect(arrow)),
                        shot.TextContrast(arrow.adjusted(2, 2, -2, -2)));
        }
    }

    // A frame's line must stand out from the face inside it, on every side;
    // the top line is looked at past the title (titleRoom wide from the left).
    static double FrameContrast(const Shot& shot, const QRect& frame, int titleRoom) {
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
        return edge;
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

    // The help text: every line it shows, and each link on it as a link;
    // the link Tab has selected is drawn as a selection.
    void Browser(const Shot& shot, QTextBrowser* browser) {
        QTextDocument* document = browser->document();
        const QPoint at = browser->viewport()->mapTo(window_, QPoint(0, 0));
        const QPoint scrolled(browser->horizontalScrollBar()->value(), browser->verticalScrollBar()->value());
        const QRect view = browser->viewport()->rect();
        const QTextCursor selection = browser->textCursor();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            const QPointF origin = document->documentLayout()->blockBoundingRect(block).topLeft() - QPointF(scrolled);
            QTextLayout* layout = block.layout();
            // The part of a line from one position to another, in the window.
            auto span = [&](const QTextLine& line, int from, int to) {
                const qreal x1 = line.cursorToX(from), x2 = line.cursorToX(to);
                return QRectF(std::min(x1, x2), line.y(), std::abs(x2 - x1), line.height())
                    .translated(origin)
                    .toAlignedRect();
            };
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const int start = line.textStart(), end = start + line.textLength();
                if (block.text().mid(start, end - start).trimmed().isEmpty()) continue;
                const QRect whole = span(line, start, end);
                if (!view.contains(whole)) continue; // scrolled away
                // A line's text against the page, where no selection is.
                const int selFrom = selection.selectionStart() - block.position(),
                          selTo = selection.selectionEnd() - block.position();
                const bool selected = selection.hasSelection() && selFrom < end && selTo > start;
                if (!selected) Text(browser, whole.translated(at), shot, QStringLiteral("help text"));
                for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                    const QTextFragment f = fragment.fragment();
                    const int from = std::max(start, f.position() - block.position());
                    const int to = std::min(end, f.position() - block.position() + f.length());
                    if (!f.charFormat().isAnchor() || from >= to) continue;
                    const bool chosen = selection.hasSelection() && selFrom <= from && selTo >= to;
                    // A selected link is measured inside its selection.
                    const QRect box = span(line, from, to).adjusted(chosen ? 1 : 0, chosen ? 1 : 0, chosen ? -1 : 0,
                                                                     chosen ? -1 : 0);
                    Text(browser, box.translated(at), shot,
                         QStringLiteral("link \"%1\"%2").arg(f.text(), chosen ? " selected" : ""), Kind::Link);
                }
            }
        }
    }

    // Every control that can take the focus from the keyboard shows it: the
    // pixels that change when it gets the focus (against no focus in the
    // window) must change at 3:1 or more, and go round its text; a push
    // button's ring at 4.5:1 against the button's own face.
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
            const bool ring = qobject_cast<QPushButton*>(w);
            NonText(w, Kind::Focus, ring ? QStringLiteral("focus ring") : QStringLiteral("focus"), ratio,
                    ring ? kFocusRing : kNonText);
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
    Activation activation_;
    QStringList faults_;
    std::array<Lowest, std::size_t(Kind::Count)> lowest_;
};

// The open menus of a window's menu bar, each item highlighted in turn:
// every item's text, and the bar's own item of the open menu.
class MenuAudit {
public:
    MenuAudit(QWidget* window, const QString& where) : window_(window), where_(where) {}

    QStringList Run() {
        auto* bar = window_->findChild<QMenuBar*>();
        if (!bar) return {QStringLiteral("no menu bar")};
        for (QAction* top : bar->actions()) {
            QMenu* menu = top->menu();
            if (!menu) continue;
            bar->setActiveAction(top);
            if (!QTest::qWaitForWindowExposed(menu)) {
                faults_ << QStringLiteral("menu \"%1\" did not open").arg(Plain(top->text()));
                continue;
            }
            const Shot barShot(window_);
            Item(barShot, bar, bar->actionGeometry(top).translated(bar->mapTo(window_, QPoint(0, 0))),
                 QStringLiteral("menu bar's \"%1\" open").arg(Plain(top->text())));
            for (QAction* chosen : menu->actions()) {
                if (chosen->isSeparator() || !chosen->isVisible()) continue;
                menu->setActiveAction(chosen);
                QCoreApplication::processEvents();
                const Shot shot(menu);
                for (QAction* item : menu->actions())
                    if (!item->isSeparator() && item->isVisible())
                        Item(shot, menu, menu->actionGeometry(item),
                             QStringLiteral("menu item \"%1\"%2").arg(Plain(item->text()), item == chosen ? " highlighted" : ""));
            }
            menu->hide();
            QCoreApplication::processEvents();
        }
        bar->setActiveAction(nullptr);
        QCoreApplication::processEvents();
        return faults_;
    }

    const Lowest& Figure() const { return lowest_; }

private:
    // An item's text inside its cell, against the cell's face: a pixel in
    // from the cell's edge, where a highlight is drawn whole.
    void Item(const Shot& shot, QWidget* w, const QRect& cell, const QString& name) {
        const QRect box = cell.adjusted(2, 2, -2, -2);
        QRgb behind = 0;
        const double ratio = shot.TextContrast(box, &behind);
        lowest_.Meet(ratio, where_ + ": " + name);
        if (ratio < kText)
            faults_ << name + QStringLiteral(" draws its text at %1:1 on %2 %3, needs %4:1")
                                  .arg(ratio, 0, 'f', 2).arg(QColor(behind).name(), Rect(box)).arg(kText);
        (void)w;
    }

    QWidget* window_;
    QString where_;
    QStringList faults_;
    Lowest lowest_;
};

void UseStyle(const QString& name) {
    if (QApplication::style()->name().compare(name, Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(name));
    QVERIFY2(QApplication::style()->name().compare(name, Qt::CaseInsensitive) == 0, qPrintable(name));
}

// What the lowest figures are kept by: the window's kind, as a reader of
// the figures knows it.
QString WindowKind(const QWidget* window) {
    if (qobject_cast<const QMessageBox*>(window)) return QStringLiteral("message box");
    if (window->objectName() == QLatin1String("HelpWindow")) return QStringLiteral("help window");
    return QString::fromLatin1(window->metaObject()->className());
}

// The styles every window is audited in.
constexpr const char* kStyles[] = {"Fusion", "Windows"};

} // namespace

class ContrastAuditTest : public QObject {
    Q_OBJECT

    using Figures = std::array<Lowest, std::size_t(Kind::Count)>;
    std::unique_ptr<QtPlatform> platform;
    QPalette platformPalette;
    std::map<QString, Figures> lowest;                      // per palette
    std::map<std::pair<QString, QString>, Figures> perWindow; // per palette and window kind
    // A window to give the activation to, so that another one is audited
    // inactive.
    std::unique_ptr<QWidget> elsewhere;

    void UsePalette(const QString& name) {
        for (const auto& p : Palettes(platformPalette))
            if (p.name == name) QApplication::setPalette(p.palette);
    }

    void Note(const QString& palette, const QString& window, Kind kind, const Lowest& met) {
        lowest[palette][std::size_t(kind)].Meet(met.ratio, met.where);
        perWindow[{palette, window}][std::size_t(kind)].Meet(met.ratio, met.where);
    }

    void Note(const QString& palette, const QString& window, const Audit& audit) {
        for (std::size_t i = 0; i < std::size_t(Kind::Count); ++i) Note(palette, window, Kind(i), audit.Figures()[i]);
    }

    // Shows another window and gives it the activation.
    void LookAway() {
        elsewhere->show();
        QVERIFY(QTest::qWaitForWindowExposed(elsewhere.get()));
        Activated(elsewhere.get());
    }

    static void PaletteAndStyleColumns() {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("style");
    }

private slots:
    void initTestCase() {
        platformPalette = QApplication::palette();
        // A dark GTK theme asked for and not given means the GTK platform
        // theme is missing: the run would audit Qt's default palette again.
        if (qgetenv("QT_QPA_PLATFORMTHEME") == "gtk3" && qgetenv("GTK_THEME").endsWith(":dark"))
            QVERIFY2(platformPalette.color(QPalette::Window).lightness() < 128,
                     "the GTK platform theme gave no dark palette (is qt6-gtk-platformtheme installed?)");
        UseTestTranslation();
        platform = std::make_unique<QtPlatform>();
        CreateProgram(*platform);
        // What the program made of the platform's palette: under a desktop's
        // high contrast, the high-contrast palette.
        platformPalette = QApplication::palette();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        elsewhere = std::make_unique<QWidget>();
        elsewhere->setWindowTitle(QStringLiteral("elsewhere"));
        elsewhere->setGeometry(1100, 900, 60, 40);
        qInfo("scale factor %s, device pixel ratio %g, platform theme %s, GTK theme %s, high contrast %d",
              qgetenv("QT_SCALE_FACTOR").constData(), Form1->devicePixelRatioF(),
              qgetenv("QT_QPA_PLATFORMTHEME").constData(), qgetenv("GTK_THEME").constData(), int(HighContrastInUse()));
    }

    void cleanupTestCase() {
        auto print = [](const QString& heading, const Figures& figures) {
            for (std::size_t i = 0; i < figures.size(); ++i)
                if (figures[i].ratio < 1e8)
                    qInfo("%s: lowest %s %.2f:1 (%s)", qPrintable(heading), kKindNames[i], figures[i].ratio,
                          qPrintable(figures[i].where));
        };
        for (const auto& [palette, figures] : lowest) print(palette, figures);
        for (const auto& [key, figures] : perWindow) print(key.first + QStringLiteral(" / ") + key.second, figures);
        elsewhere.reset();
        CloseHelp();
        DestroyProgram();
    }

    void init() { InitProgramState(); }

    void cleanup() {
        for (QWidget* dialog : std::initializer_list<QWidget*>{GuessDlg, CompGuess, OpDialog, StatBox, AboutBox})
            dialog->hide();
        elsewhere->hide();
        EndGame();
    }

    void everyWindowInEveryState_data() {
        PaletteAndStyleColumns();
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("active");
        for (const auto& palette : Palettes(QApplication::palette()))
            for (const char* style : kStyles) {
                const auto rows = Rows();
                for (std::size_t i = 0; i < rows.size(); ++i)
                    for (bool active : {true, false})
                        QTest::addRow("%s, %s, %s%s", qPrintable(palette.name), style, rows[i].name,
                                      active ? "" : ", inactive")
                            << palette.name << QString::fromLatin1(style) << int(i) << active;
            }
    }

    void everyWindowInEveryState() {
        QFETCH(QString, palette);
        QFETCH(QString, style);
        QFETCH(int, row);
        QFETCH(bool, active);
        UseStyle(style);
        UsePalette(palette);
        QWidget* window = Rows().at(std::size_t(row)).show();
        Activated(window);
        if (!active) LookAway();
        QVERIFY2(active == (QApplication::activeWindow() == window), "the window's activation is not as audited");
        Audit audit(window,
                    QStringLiteral("%1, %2, %3%4").arg(palette, style, QString::fromLatin1(Rows().at(std::size_t(row)).name),
                                                     active ? "" : ", inactive"),
                    active ? Activation::Active : Activation::Inactive);
        const QStringList faults = audit.Run();
        Note(palette, WindowKind(window), audit);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n   "))));
    }

    void menus_data() {
        PaletteAndStyleColumns();
        for (const auto& palette : Palettes(QApplication::palette()))
            for (const char* style : kStyles)
                QTest::addRow("%s, %s", qPrintable(palette.name), style) << palette.name << QString::fromLatin1(style);
    }

    void menus() {
        QFETCH(QString, palette);
        QFETCH(QString, style);
        UseStyle(style);
        UsePalette(palette);
        Form1->show();
        Activated(Form1);
        MenuAudit audit(Form1, QStringLiteral("%1, %2, menus").arg(palette, style));
        const QStringList faults = audit.Run();
        Note(palette, QStringLiteral("menus"), Kind::Menu, audit.Figure());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n   "))));
    }

    // The help window at its contents, with a link selected by Tab, after
    // a link has been followed (Back enabled), and inactive.
    void helpWindow_data() {
        PaletteAndStyleColumns();
        QTest::addColumn<QString>("state");
        for (const auto& palette : Palettes(QApplication::palette()))
            for (const char* style : kStyles)
                for (const char* state : {"contents", "link selected", "link followed", "inactive"})
                    QTest::addRow("%s, %s, %s", qPrintable(palette.name), style, state)
                        << palette.name << QString::fromLatin1(style) << QString::fromLatin1(state);
    }

    void helpWindow() {
        QFETCH(QString, palette);
        QFETCH(QString, style);
        QFETCH(QString, state);
        UseStyle(style);
        UsePalette(palette);
        QVERIFY(OpenHelpContents(QStringLiteral(ZEMLOK_HELP_FILE)));
        QWidget* window = HelpWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        Activated(window);
        auto* browser = window->findChild<QTextBrowser*>();
        QVERIFY(browser);
        if (state == QLatin1String("link selected")) {
            browser->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(browser, Qt::Key_Tab);
            QVERIFY2(browser->textCursor().hasSelection(), "Tab selected no link");
        } else if (state == QLatin1String("link followed")) {
            browser->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(browser, Qt::Key_Tab);
            QTest::keyClick(browser, Qt::Key_Return);
            QCOMPARE(CurrentHelpTopic(), QStringLiteral("Rules"));
        } else if (state == QLatin1String("inactive")) {
            LookAway();
        }
        Audit audit(window, QStringLiteral("%1, %2, help window, %3").arg(palette, style, state),
                    state == QLatin1String("inactive") ? Activation::Inactive : Activation::Active);
        const QStringList faults = audit.Run();
        Note(palette, WindowKind(window), audit);
        CloseHelp();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n   "))));
    }

    void messageBoxes_data() {
        PaletteAndStyleColumns();
        QTest::addColumn<QString>("text"); // empty: the Exit confirmation
        for (const auto& palette : Palettes(QApplication::palette()))
            for (const char* style : kStyles) {
                for (const Message& message : Messages())
                    QTest::addRow("%s, %s, %s", qPrintable(palette.name), style, message.name.c_str())
                        << palette.name << QString::fromLatin1(style) << message.text;
                QTest::addRow("%s, %s, Really Quit?", qPrintable(palette.name), style)
                    << palette.name << QString::fromLatin1(style) << QString();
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
            Note(palette, WindowKind(box), audit);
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
