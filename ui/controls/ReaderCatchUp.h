#pragma once
// What a screen reader would miss of a window's coming because Qt's
// accessibility bridge was not up yet.
//
// Qt's bridge starts at the first accessibility call and comes up only once
// the session bus has answered its question for the accessibility bus, a
// turn of the event loop or more later; whatever happens before is told to
// no screen reader. The main window starts the bridge only once it is mapped
// (see TForm1::setVisible), and the window manager may activate the window
// before the answer has come, above all on a busy machine: the reader then
// never hears that the program's window came, and says nothing at all.
//
//   new ActivationCatchUp(mainWindow);
//
// When the window becomes active while the bridge is down, it looks at the
// bridge every 20 ms for at most 3 s. Once the bridge is up, and if the window
// is still the active one, it tells the reader that the window is active and
// which of its controls has the focus, as the activation itself would have.
// Otherwise it does nothing at all.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

class ActivationCatchUp final : public QObject {
public:
    // `bridgeUp` says whether what is told now reaches a reader (by default
    // QAccessible::isActive).
    explicit ActivationCatchUp(QWidget* window, std::function<bool()> bridgeUp = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Look();

    QWidget* window_;
    std::function<bool()> bridgeUp_;
    QTimer look_;
    QElapsedTimer since_;
};
