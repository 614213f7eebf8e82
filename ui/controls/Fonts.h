// The program's two fonts, the classic system ones or their nearest
// sans-serif.
#pragma once

#include <QFont>

// The dialogs' font: "MS Sans Serif", 11 pixels, bold, or the nearest
// sans-serif where it is missing.
QFont DialogFont();

// The font of the main window, the message boxes, the statistics and about
// boxes: the nearest sans-serif to the classic system font, 13 pixels high.
QFont SystemFont(bool bold = false);
