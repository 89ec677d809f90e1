// The floor of a command-line run: a bare QCoreApplication that starts and exits.
#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return 0;
}
