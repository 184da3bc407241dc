// How long the program takes to its first painted frame, whole process, against
// a bare QWidget of the same size: each is a child process that starts Qt,
// builds its window, shows it and ends as soon as the window has painted.
// A third run, the bare window with one QLabel, shows what the first text
// costs on its own (the font set-up). Runs alternate in rotation; medians,
// min and max are printed with the ratios.
//
//   QT_QPA_PLATFORM=offscreen build/dev/bench/bench_startup [rounds]
#include "uTarvik.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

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

enum class Run { Window, Bare, Label };
constexpr const char* kRunNames[] = {"window", "bare", "label"};

int child(int argc, char* argv[], Run run) {
    QApplication application(argc, argv);
    FirstFrame firstFrame;
    if (run != Run::Window) {
        QWidget window;
        window.setFixedSize(375, 608);
        if (run == Run::Label)
            (new QLabel(QStringLiteral("Tarvik"), &window))->move(10, 10);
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
    for (int run = 0; run < 3; ++run)
        if (argc > 1 && std::strcmp(argv[1], kRunNames[run]) == 0)
            return child(argc, argv, static_cast<Run>(run));
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 31;
    std::vector<double> times[3];
    for (const char* name : kRunNames)
        runMs(argv[0], name); // warm the caches once
    for (int round = 0; round < rounds; ++round)
        for (int step = 0; step < 3; ++step) {
            const int run = (round + step) % 3; // each goes first, second and third in turn
            times[run].push_back(runMs(argv[0], kRunNames[run]));
        }
    const Stats w = stats(times[0]);
    const Stats b = stats(times[1]);
    const Stats l = stats(times[2]);
    const auto print = [](const char* what, const Stats& s) {
        std::printf("%-30s %6.1f ms (min %6.1f, max %6.1f)\n", what, s.median, s.min, s.max);
    };
    print("start-up to the first frame", w);
    print("bare window", b);
    print("bare window with one label", l);
    std::printf("ratio to the bare window %.2f   to the one-label window %.2f   (one label alone: %.2f)\n",
                w.median / b.median, w.median / l.median, l.median / b.median);
    return 0;
}
