// The window manager's side of a window: the border it draws (from the
// window's own flags and size) and where a window stands on its screen.
#pragma once

class QWidget;

// Gives a top-level window's border to the window manager at each showing,
// from its window flags: a title bar and a thin border, the window menu,
// minimize and close as the flags ask, never maximize or resizing for a
// window of fixed size. (Qt's own hints always allow resizing, and leave a
// title bar without buttons to the window manager's defaults.)
void UseBorderHints(QWidget* window);

// Moves a window about to be shown so that its whole outer window, title bar
// and frame included, stands in the middle of its screen. Until the window
// manager has framed it once, its frame is taken to be the main window's.
void CentreOuterWindow(QWidget* window);
