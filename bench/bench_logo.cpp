// What the turning logo costs: the share of one core the process uses while
// the start page shows (the logo turning) and while a calculator page shows,
// against a bare 375 x 608 window shown for as long, in the same run.
// Segments alternate; medians, min and max are printed.
//
//   QT_QPA_PLATFORM=offscreen build/dev/bench/bench_logo [rounds] [seconds]
#include "uTarvik.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sys/resource.h>
#include <vector>

namespace {
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage); // all threads, the painter's helpers too
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Per cent of one core while `show` holds for `seconds`.
double share(const std::function<void()>& show, const std::function<void()>& hide, double seconds) {
    show();
    QTest::qWait(300); // past the logo's delay and the first paints
    const double before = cpuSeconds();
    QTest::qWait(static_cast<int>(seconds * 1000));
    const double used = cpuSeconds() - before;
    hide();
    return 100.0 * used / seconds;
}

struct Stats {
    double median, min, max;
};
Stats stats(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}
void report(const char* what, const std::vector<double>& values) {
    const Stats s = stats(values);
    std::printf("%-34s %5.2f %% of a core (min %5.2f, max %5.2f)\n", what, s.median, s.min, s.max);
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
    const double seconds = argc > 2 ? std::atof(argv[2]) : 3.0;
    TfrmTarvik window;
    QWidget bare;
    bare.setFixedSize(375, 608);
    std::vector<double> turning;
    std::vector<double> calculator;
    std::vector<double> floor;
    for (int round = 0; round < rounds; ++round) {
        turning.push_back(share(
            [&] {
                window.show();
                window.actStartExecute();
            },
            [&] { window.hide(); }, seconds));
        floor.push_back(share([&] { bare.show(); }, [&] { bare.hide(); }, seconds));
        calculator.push_back(share(
            [&] {
                window.show();
                window.actDosageSO2Execute();
            },
            [&] { window.hide(); }, seconds));
    }
    report("start page, the logo turning", turning);
    report("SO2 page", calculator);
    report("bare window", floor);
    return 0;
}
