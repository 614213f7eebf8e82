// The colours: a window's face and text follow the desktop's palette, and
// every line or frame the program draws itself is corrected until it stands
// out from its face as WCAG 2.1 asks (3:1 for marks, 4.5:1 for focus).
//
//   painter.setPen(StandingOut(palette.color(QPalette::Dark), face));
#pragma once

#include <QColor>
#include <QPainter>
#include <QPalette>

class QWidget;

// A window's face and text follow the desktop's palette, so that a dark or
// high-contrast scheme reaches every window; where a window keeps a face of
// its own (the statistics box's and the about panel's white), its text keeps
// the black that face needs, whatever the desktop's text colour. Buttons
// always follow the palette. Under high contrast (UseHighContrast) no
// window keeps a face of its own.
void UseFixedFace(QWidget* widget, const QColor& face, const QColor& text);

// The contrast ratio of two colours (1 to 21), as WCAG 2.1 measures it.
double ContrastRatio(const QColor& a, const QColor& b);

// A colour for a line drawn on face that stands out at ratio or more: the
// preferred colour when it does, else the least mix of it with black or
// white that does.
QColor StandingOut(const QColor& preferred, const QColor& face, double ratio = 3.3);

// The palette a frame's etched line is drawn with: its dark line stands out
// on the face at 3:1, as the light line alone never does on a light face;
// greyed, neither line stands out more than it does enabled.
QPalette EtchedLine(QPalette palette);

// The edge of a radio or check indicator, drawn over the style's own, which
// most styles draw too faint to find at 3:1. A round edge is smoothed, and
// so drawn darker, for its softened pixels to stand out at 3:1 too.
void DrawIndicatorEdge(QPainter& painter, const QRect& indicator, bool round, const QPalette& palette);

// The lightest or darkest shade a style may draw a face of the colour in
// (a button's gradient, its hovered or pressed look).
QColor FaceShade(const QColor& face, bool lighter);

// The colour, or the least mix of it with the face that stands out from the
// face at ratio or less.
QColor FadedTo(const QColor& colour, const QColor& face, double ratio);

// StandingOut, on the face and on its lightest and darkest shades.
QColor StandingOutOnShades(const QColor& preferred, const QColor& face, double ratio);

// The focus frame every control of the program draws while it has the
// focus: a solid line just inside rect, in the palette's highlight where it
// stands out on face, else the least darker or lighter highlight that does.
void DrawFocusFrame(QPainter& painter, const QRect& rect, const QPalette& palette, const QColor& face);

// The palette with what the style draws from it readable: a highlighted
// item's text (a menu's, a selection's) at 4.5:1 on the highlight, links at
// 4.5:1 on the page, greyed texts at 3:1 on their face yet fainter than
// enabled ones, and a greyed control's light etching no brighter than its
// text. A colour already good enough is kept.
QPalette ReadablePalette(QPalette palette);

// Makes the application's palette readable now and whenever it changes.
void KeepPaletteReadable();

// The desktop's high-contrast choice.
enum class HighContrast { Off, BlackOnWhite, WhiteOnBlack };

// A high-contrast palette of the kind: black on white, or white on black.
QPalette HighContrastPalette(HighContrast kind);

// Gives the application the high-contrast palette of the kind (nothing for
// Off), and the windows made from then on no face of their own.
void UseHighContrast(HighContrast kind);
HighContrast HighContrastInUse();
