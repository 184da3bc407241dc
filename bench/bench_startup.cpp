// How long the program takes to its first painted frame, whole process, against
// a bare QWidget of the same size: each is a child process that starts Qt,
// builds its window, shows it and ends as soon as the window has painted.
// A third run, the bare window with one QLabel, shows what the first text
// costs on its own (the font set-up). The two floors are a program of their
// own (bench_startup_floor), linked to Qt Widgets alone, so that they do not
// pay for loading what only the program uses. Runs alternate in rotation;
// medians, min and max are printed with the ratios, of the time to the first
// frame and of the CPU each process used (user and system), which leaves out
// what a process waits for.
//
//   QT_QPA_PLATFORM=offscreen build/dev/bench/bench_startup [rounds]
#include "FirstFrame.h"
#include "uTarvik.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {
// The runs in the order they are printed: the program's window (this
// binary), then the two floors (bench_startup_floor).
constexpr const char* kRunNames[] = {"window", "bare", "label"};

// The program's window, in this process.
int window(int argc, char* argv[]) {
    QApplication application(argc, argv);
    FirstFrame firstFrame;
    TfrmTarvik window;
    application.installEventFilter(&firstFrame);
    window.show();
    return QApplication::exec();
}

struct Measured {
    double ms;    // to the first frame, the process started and ended
    double cpuMs; // its user and system time
};

Measured runOnce(char* program, const char* mode) {
    char* arguments[] = {program, const_cast<char*>(mode), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, arguments, environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s run failed\n", mode);
        std::exit(1);
    }
    const double cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(), cpu};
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
    if (argc > 1 && std::strcmp(argv[1], kRunNames[0]) == 0)
        return window(argc, argv);
    std::string floor = TARVIK_STARTUP_FLOOR;
    char* programs[] = {argv[0], floor.data(), floor.data()};
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 31;
    std::vector<double> times[3];
    std::vector<double> cpu[3];
    for (int run = 0; run < 3; ++run)
        runOnce(programs[run], kRunNames[run]); // warm the caches once
    for (int round = 0; round < rounds; ++round)
        for (int step = 0; step < 3; ++step) {
            const int run = (round + step) % 3; // each goes first, second and third in turn
            const Measured measured = runOnce(programs[run], kRunNames[run]);
            times[run].push_back(measured.ms);
            cpu[run].push_back(measured.cpuMs);
        }
    const auto report = [](const char* what, const std::vector<double>* of) {
        const Stats w = stats(of[0]);
        const Stats b = stats(of[1]);
        const Stats l = stats(of[2]);
        const auto print = [](const char* run, const Stats& s) {
            std::printf("  %-28s %6.1f ms (min %6.1f, max %6.1f)\n", run, s.median, s.min, s.max);
        };
        std::printf("%s\n", what);
        print("the program", w);
        print("bare window", b);
        print("bare window with one label", l);
        std::printf(
            "  ratio to the bare window %.2f   to the one-label window %.2f   (one label alone: %.2f)\n",
            w.median / b.median, w.median / l.median, l.median / b.median);
    };
    report("start-up to the first frame, whole process", times);
    report("CPU of the whole process (user and system)", cpu);
    return 0;
}
