// The colours and their contrast corrections.
#include "Colours.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {
HighContrast highContrast = HighContrast::Off;
} // namespace

void UseFixedFace(QWidget* widget, const QColor& face, const QColor& text) {
    // A player who asked for high contrast gets it in these windows too.
    if (highContrast != HighContrast::Off) return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, face);
    for (auto group : {QPalette::Active, QPalette::Inactive}) palette.setColor(group, QPalette::WindowText, text);
    widget->setPalette(palette);
}

namespace {
double Luminance(const QColor& colour) {
    auto channel = [](float v) { return v <= 0.04045f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor c = colour.toRgb();
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double t) {
    auto mix = [t](float a, float b) { return a + (b - a) * float(t); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()));
}
} // namespace


// The palette a frame's etched line is drawn with: its dark line stands out
// on the face at 3:1, as the light line alone never does on a light face.
QPalette EtchedLine(QPalette palette) {
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Dark,
                         StandingOut(palette.color(group, QPalette::Dark), palette.color(group, QPalette::Window)));
    // A greyed frame never stands out more than the same frame enabled (a
    // dark palette's greyed lines may be its brightest).
    for (auto role : {QPalette::Dark, QPalette::Light}) {
        const double enabled = ContrastRatio(palette.color(QPalette::Active, role), palette.color(QPalette::Active, QPalette::Window));
        palette.setColor(QPalette::Disabled, role,
                         FadedTo(palette.color(QPalette::Disabled, role), palette.color(QPalette::Disabled, QPalette::Window), enabled));
    }
    return palette;
}

// The edge of a radio or check indicator, drawn over the style's own, which
// most styles draw too faint to find at 3:1. A round edge is smoothed, and
// so drawn darker, for its softened pixels to stand out at 3:1 too.
void DrawIndicatorEdge(QPainter& painter, const QRect& indicator, bool round, const QPalette& palette) {
    const QColor edge =
        StandingOut(palette.color(QPalette::Dark), palette.color(QPalette::Window), round ? 4.5 : 3.3);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, round);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(edge, 1));
    const QRectF r = QRectF(indicator).adjusted(0.5, 0.5, -0.5, -0.5);
    if (round)
        painter.drawEllipse(r);
    else
        painter.drawRect(r);
    painter.restore();
}

QColor FaceShade(const QColor& face, bool lighter) { return lighter ? face.lighter(150) : face.darker(125); }

QColor FadedTo(const QColor& colour, const QColor& face, double ratio) {
    if (ContrastRatio(colour, face) <= ratio) return colour;
    double low = 0, high = 1; // the least mix towards the face that is faint enough
    for (int i = 0; i < 16; ++i) {
        const double t = (low + high) / 2;
        (ContrastRatio(Mix(colour, face, t), face) <= ratio ? high : low) = t;
    }
    return Mix(colour, face, high);
}

QColor StandingOutOnShades(const QColor& preferred, const QColor& face, double ratio) {
    const QColor shades[] = {face, FaceShade(face, true), FaceShade(face, false)};
    QColor colour = preferred;
    for (double asked = ratio; asked < 21; asked += 0.25) {
        colour = StandingOut(preferred, face, asked);
        if (std::all_of(std::begin(shades), std::end(shades),
                        [&](const QColor& shade) { return ContrastRatio(colour, shade) >= ratio; }))
            break;
    }
    return colour;
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor StandingOut(const QColor& preferred, const QColor& face, double ratio) {
    if (ContrastRatio(preferred, face) >= ratio) return preferred;
    const QColor target = ContrastRatio(Qt::black, face) >= ContrastRatio(Qt::white, face) ? QColor(Qt::black)
                                                                                           : QColor(Qt::white);
    if (ContrastRatio(target, face) < ratio) return target;
    double low = 0, high = 1; // the least mix that stands out lies between
    for (int i = 0; i < 16; ++i) {
        const double t = (low + high) / 2;
        (ContrastRatio(Mix(preferred, target, t), face) >= ratio ? high : low) = t;
    }
    return Mix(preferred, target, high);
}

void DrawFocusFrame(QPainter& painter, const QRect& rect, const QPalette& palette, const QColor& face) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // A style may shade the face under the frame lighter or darker than the
    // palette's colour (Fusion's buttons run from a quarter darker to half
    // as light again): the frame stands out at 4.5:1 from every shade, with
    // room to spare.
    painter.setPen(QPen(StandingOutOnShades(palette.color(QPalette::Highlight), face, 4.8), 1));
    painter.drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

// The colours the style draws with from the palette

namespace {
constexpr QPalette::ColorGroup kShownGroups[] = {QPalette::Active, QPalette::Inactive};

// Sets a colour where it differs, so that a palette already readable comes
// back equal to itself.
void Correct(QPalette& palette, QPalette::ColorGroup group, QPalette::ColorRole role, const QColor& colour) {
    if (palette.color(group, role) != colour) palette.setColor(group, role, colour);
}
} // namespace

QPalette ReadablePalette(QPalette palette) {
    for (auto group : kShownGroups) {
        // A highlighted menu item or a selection: its text on the highlight.
        Correct(palette, group, QPalette::Highlight,
                StandingOut(palette.color(group, QPalette::Highlight), palette.color(group, QPalette::HighlightedText), 4.6));
        // A link on the page (the help never marks a link visited).
        Correct(palette, group, QPalette::Link,
                StandingOut(palette.color(group, QPalette::Link), palette.color(group, QPalette::Base), 4.6));
    }
    const struct {
        QPalette::ColorRole text, face;
    } pairs[] = {{QPalette::WindowText, QPalette::Window}, {QPalette::ButtonText, QPalette::Button},
                 {QPalette::Text, QPalette::Base}};
    // A greyed text still reads at 3:1 on its face, but stays fainter than
    // the same text enabled.
    for (const auto& pair : pairs) {
        const QColor face = palette.color(QPalette::Disabled, pair.face);
        const QColor enabled = palette.color(QPalette::Active, pair.text);
        const QColor greyed = palette.color(QPalette::Disabled, pair.text);
        // (on every shade of a button's face: a greyed button keeps its
        // gradient)
        const QColor readable = pair.face == QPalette::Button ? StandingOutOnShades(greyed, face, 3.1)
                                                              : StandingOut(greyed, face, 3.1);
        if (readable != greyed && ContrastRatio(readable, face) < ContrastRatio(enabled, face))
            Correct(palette, QPalette::Disabled, pair.text, readable);
    }
    // The light line under a greyed text or frame (an etched look) stands
    // out no more than the greyed text itself: on a dark face it would be
    // the brightest thing drawn.
    const QColor window = palette.color(QPalette::Disabled, QPalette::Window);
    const QColor greyedText = palette.color(QPalette::Disabled, QPalette::WindowText);
    const QColor light = palette.color(QPalette::Disabled, QPalette::Light);
    if (ContrastRatio(light, window) > ContrastRatio(greyedText, window))
        Correct(palette, QPalette::Disabled, QPalette::Light, window);
    return palette;
}

namespace {
// Puts the readable palette back whenever the application's palette
// changes: the desktop's, a theme's, a test's.
class ReadablePaletteKeeper final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange && !correcting_) Apply();
        return false;
    }
    void Apply() {
        const QPalette readable = ReadablePalette(QApplication::palette());
        if (readable == QApplication::palette()) return;
        correcting_ = true;
        QApplication::setPalette(readable);
        correcting_ = false;
    }

private:
    bool correcting_ = false;
};
} // namespace

void KeepPaletteReadable() {
    static ReadablePaletteKeeper* keeper = nullptr;
    if (!keeper) {
        keeper = new ReadablePaletteKeeper(qApp);
        qApp->installEventFilter(keeper);
    }
    keeper->Apply();
}

// High contrast

QPalette HighContrastPalette(HighContrast kind) {
    const bool lightOnBlack = kind == HighContrast::WhiteOnBlack;
    const QColor fore = lightOnBlack ? Qt::white : Qt::black;
    const QColor back = lightOnBlack ? Qt::black : Qt::white;
    QPalette palette(fore, back, back, fore, QColor(0x80, 0x80, 0x80), fore, fore, back, back);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Light, back);
        palette.setColor(group, QPalette::Dark, fore);
        palette.setColor(group, QPalette::Shadow, fore);
        palette.setColor(group, QPalette::ToolTipBase, back);
        palette.setColor(group, QPalette::ToolTipText, fore);
        palette.setColor(group, QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
    }
    // The highlight and the links as GNOME's high-contrast themes draw them.
    for (auto group : kShownGroups) {
        palette.setColor(group, QPalette::Highlight, lightOnBlack ? QColor(0x1a, 0xeb, 0xff) : QColor(0x1c, 0x1c, 0x9c));
        palette.setColor(group, QPalette::HighlightedText, back);
        palette.setColor(group, QPalette::Link, lightOnBlack ? QColor(0x1a, 0xeb, 0xff) : QColor(0x1c, 0x1c, 0x9c));
        palette.setColor(group, QPalette::LinkVisited, lightOnBlack ? QColor(0xe0, 0x9c, 0xff) : QColor(0x60, 0x10, 0x90));
    }
    // Greyed, yet readable at 3:1 and more.
    const QColor greyed = lightOnBlack ? QColor(0x9a, 0x9a, 0x9a) : QColor(0x60, 0x60, 0x60);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, greyed);
    palette.setColor(QPalette::Disabled, QPalette::Dark, greyed);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, greyed);
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, back);
    return palette;
}

void UseHighContrast(HighContrast kind) {
    highContrast = kind;
    if (kind != HighContrast::Off) QApplication::setPalette(HighContrastPalette(kind));
}

HighContrast HighContrastInUse() { return highContrast; }
