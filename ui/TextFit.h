// Windows drawn for English texts, widened where a translation's texts do not
// fit. Every control stands at a fixed place; where a translated text needs
// more room, its control grows by what is missing, the controls to its right
// move along, the frames around it (a group, a bevel, a panel) and at last
// the window grow with it, each keeping its own margin. In English nothing
// moves: the windows keep their exact sizes.
//
//   FitToTexts(this);                       // at the end of a window's constructor
//   memo->setProperty(kWidestTexts, QStringList{widestLine});
#pragma once

#include <QWidget>

// A control's property: the texts it may show later (a caption set by the
// game, a history line), each of which must fit as well.
inline constexpr char kWidestTexts[] = "zemlokWidestTexts";
// A text box's property: it may show a vertical scroll bar, whose room its
// lines must leave.
inline constexpr char kMayScroll[] = "zemlokMayScroll";

// Widens the window's controls, and the window (or client area) itself, for
// the program's translation; does nothing in English.
void FitToTexts(QWidget* window);
