// Floor program: a window of plain buttons, the least a widget program can start with.

#include "floor_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QElapsedTimer since_start;
    since_start.start();
    QApplication app(argc, argv);
    QWidget* window = make_floor_window();
    window->show();
    print_when_interactive(window, since_start);
    const int code = app.exec();
    delete window;
    return code;
}
