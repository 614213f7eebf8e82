// The desktop's high-contrast choice, as a GNOME desktop makes it: the GTK
// theme HighContrast (black on white) or HighContrastInverse (white on
// black), named by GTK_THEME or by the desktop's XSETTINGS (Net/ThemeName,
// which GNOME's settings daemon publishes on X). Qt's own GTK platform theme
// takes only a dark variant from GTK, so the program reads the choice itself.
//
//   UseHighContrast(DesktopHighContrast());
#pragma once

#include "Colours.h"

#include <QByteArray>
#include <optional>

// What a GTK theme name asks for ("HighContrast", "HighContrastInverse",
// "HighContrast:dark"; any other theme: Off).
HighContrast HighContrastOfTheme(const QString& theme);

// The theme name in an XSETTINGS property's bytes, if it holds one.
std::optional<QString> ThemeNameInXSettings(const QByteArray& settings);

// The desktop's choice: GTK_THEME first, as GTK itself reads it, then the
// X desktop's settings.
HighContrast DesktopHighContrast();
