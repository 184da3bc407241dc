// How long the program takes to its first painted frame, whole process, against
// a bare QWidget of the same size: each is a child process that starts Qt,
// builds its window, shows it and ends as soon as the window has painted.
// Pairs alternate; medians, min and max are printed with their ratio.
//
//   QT_QPA_PLATFORM=offscreen build/dev/bench/bench_startup [pairs]
#include "uTarvik.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {
// Ends the process right after the window's first paint (of any of its
// widgets: opaque children may cover the window itself).
class FirstFrame : public QObject {
protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(
                qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
        return false;
    }
};

int child(int argc, char* argv[], bool bare) {
    QApplication application(argc, argv);
    FirstFrame firstFrame;
    if (bare) {
        QWidget window;
        window.setFixedSize(375, 608);
        application.installEventFilter(&firstFrame);
        window.show();
        return QApplication::exec();
    }
    TfrmTarvik window;
    application.installEventFilter(&firstFrame);
    window.show();
    return QApplication::exec();
}

double runMs(char* self, const char* mode) {
    char* arguments[] = {self, const_cast<char*>(mode), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, self, nullptr, nullptr, arguments, environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s run failed\n", mode);
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Stats {
    double median, min, max;
};
Stats stats(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}
} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && (std::strcmp(argv[1], "window") == 0 || std::strcmp(argv[1], "bare") == 0))
        return child(argc, argv, std::strcmp(argv[1], "bare") == 0);
    const int pairs = argc > 1 ? std::atoi(argv[1]) : 31;
    std::vector<double> window;
    std::vector<double> bare;
    runMs(argv[0], "window"); // warm the caches once
    runMs(argv[0], "bare");
    for (int pair = 0; pair < pairs; ++pair) {
        const bool windowFirst = pair % 2 == 0;
        if (windowFirst)
            window.push_back(runMs(argv[0], "window"));
        bare.push_back(runMs(argv[0], "bare"));
        if (!windowFirst)
            window.push_back(runMs(argv[0], "window"));
    }
    const Stats w = stats(window);
    const Stats b = stats(bare);
    std::printf(
        "start-up to the first frame %6.1f ms (min %6.1f, max %6.1f)   bare window %6.1f ms (min %6.1f, max "
        "%6.1f)   ratio %.2f\n",
        w.median, w.min, w.max, b.median, b.min, b.max, w.median / b.median);
    return 0;
}
