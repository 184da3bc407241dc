// The floors bench_startup measures the program's start-up against, as a
// program of their own that links Qt Widgets and nothing else (neither the
// program's libraries nor the Qt modules only it needs, whose loading a
// bare window would not pay): a bare window of the program's size, or the
// same with one label, to the first painted frame.
//
//   bench_startup_floor bare|label
#include "FirstFrame.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    const bool label = argc > 1 && std::strcmp(argv[1], "label") == 0;
    if (argc < 2 || (!label && std::strcmp(argv[1], "bare") != 0)) {
        std::fprintf(stderr, "usage: %s bare|label\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    FirstFrame firstFrame;
    QWidget window;
    window.setFixedSize(375, 608);
    if (label)
        (new QLabel(QStringLiteral("Tarvik"), &window))->move(10, 10);
    application.installEventFilter(&firstFrame);
    window.show();
    return QApplication::exec();
}
