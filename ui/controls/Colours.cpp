// The colours and their contrast corrections.
#include "Colours.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

void UseFixedFace(QWidget* widget, const QColor& face, const QColor& text) {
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
    palette.setColor(QPalette::Dark, StandingOut(palette.color(QPalette::Dark), palette.color(QPalette::Window)));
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
    // With room to spare: a style may shade the face under the frame lighter
    // or darker than the palette's colour (a button's gradient).
    painter.setPen(QPen(StandingOut(palette.color(QPalette::Highlight), face, 4.5), 1));
    painter.drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}
