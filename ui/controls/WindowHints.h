// The window manager's side of a window: the border it draws (from the
// window's own flags and size) and where a window stands on its screen.
#pragma once

#include <QMargins>
#include <QSize>

#include <functional>

class QMenu;
class QMessageBox;
class QPoint;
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

// The frame the window manager draws round a window: its own once framed,
// else that of another of the program's windows (they share one kind).
QMargins ExpectedFrame(const QWidget* window);

// The largest client area a window can have on its screen with its whole
// outer window inside the screen's available area.
QSize ClientRoom(const QWidget* window);

// Moves a window so that its whole outer window stands in its screen's
// available area, as near to where it is as it can; a window that stands
// whole already is left where it is.
void KeepOnScreen(QWidget* window);

// Run at each showing of a window of fixed size: when the window is larger
// than its screen has room for, its contents go into a scroll area the size
// of the room (a main window's central widget; a dialog's controls, each at
// its place), so that the window stands whole on the screen and every
// control can still be reached. A window with room keeps its design.
void FitOnScreen(QWidget* window);

// Run once a message box has sized itself for its text (after its own show
// event): a text too long for the screen is shown in a scroll area of the
// room there is, so that the box and its buttons stand whole on the screen.
void FitMessageOnScreen(QMessageBox* box);

// The least client width at which the title bar shows a window's whole
// title: beside an X window manager's window menu and three buttons, and,
// on Wayland, inside Qt's own title bar, which centres the title over the
// whole width and cuts it at its minimize button.
int TitleRoom(const QWidget* window);

// Whether hiding a window waits for the compositor's frame first (see
// HideWhenSettled): on Qt's Wayland client before 6.5 only.
bool HidingWaitsForFrame();

// Hides a top-level window by calling hide (the window's own
// setVisible(false), or hide() itself), once no frame of the window is
// outstanding with the compositor. Qt 6.4's Wayland client frees a window's
// frame callback both on its frame thread, when the compositor says the frame
// is done, and on the GUI thread when the window is hidden, with no lock
// between them: a hide at that moment frees it twice and libwayland aborts.
// The wait is at most a frame or two and lets no key or click through (they
// wait their turn); elsewhere, and for a window that is not shown, hide runs
// at once. Called again for the same window from inside hide, it hides at once.
// Most windows take it through SettledHide below.
void HideWhenSettled(QWidget* window, const std::function<void()>& hide);

// A window of the given kind whose every hiding waits for its last frame
// (HideWhenSettled):
//
//   class HelpBox final : public SettledHide<QMessageBox> { ... };
template <class Window>
class SettledHide : public Window {
public:
    using Window::Window;

    void setVisible(bool visible) override {
        if (visible)
            Window::setVisible(true);
        else
            HideWhenSettled(this, [this] { Window::setVisible(false); });
    }
};

// Hides a shown top-level window the settled way; for a window about to be
// destroyed, whose destructor would hide it unsettled.
void HideSettled(QWidget* window);

// Every shown top-level window of the program, hidden the settled way.
void HideShownWindowsSettled();

// Pops up a text box's own context menu at the screen point `at`, hidden the
// settled way like every other menu: `standard` is what the box's
// createStandardContextMenu made (Qt's items with their translated texts and
// shortcuts), its items are moved to a SettledHide<QMenu>, which is deleted
// when it closes, and `standard` itself is deleted. A null `standard` (a box
// with nothing to offer) shows nothing.
void PopUpSettled(QMenu* standard, const QPoint& at);
