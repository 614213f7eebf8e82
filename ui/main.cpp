// Placeholder start-up until the main window exists.
#include "ProgramState.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    InitProgramState();
    QApplication app(argc, argv);
    QLabel label("Zemlok: the windows are not built yet.");
    label.show();
    return app.exec() == 0 ? 0 : 0;
}
