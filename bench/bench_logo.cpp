// What the turning logo costs: the share of one core the process uses while
// the start page shows (the logo turning) and while a calculator page shows,
// against a bare 375 x 608 window shown for as long, in the same run.
// Segments alternate; medians, min and max are printed.
//
// Then one turn of the logo drawn frame by frame into an image, as the
// program draws it (TurnedPicture, in pieces) against one plain
// QPainter::drawPixmap through the same transforms, alternating: CPU of the
// whole process (Qt's helper threads too) per frame, and the ratio.
//
//   QT_QPA_PLATFORM=offscreen build/dev/bench/bench_logo [rounds] [seconds]
#include "TSvgImage.h"
#include "TurnedPicture.h"
#include "uTarvik.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>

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

// The program's own event loop for a while, as QApplication::exec runs it
// (QTest::qWait would poll and add CPU of its own).
void runEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the paints of one widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct Share {
    double percent;  // of one core
    double perFrame; // CPU microseconds per paint of the counted widget
    double fps;
};

// The CPU used while `show` holds for `seconds`.
Share share(const std::function<void()>& show, const std::function<void()>& hide, double seconds,
            PaintCounter* frames = nullptr) {
    show();
    runEventLoop(300); // past the logo's delay and the first paints
    const double before = cpuSeconds();
    const int paintsBefore = frames ? frames->paints : 0;
    runEventLoop(static_cast<int>(seconds * 1000));
    const double used = cpuSeconds() - before;
    const int paints = frames ? frames->paints - paintsBefore : 0;
    hide();
    return {100.0 * used / seconds, paints ? 1e6 * used / paints : 0.0, paints / seconds};
}

struct Stats {
    double median, min, max;
};
Stats stats(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}
void report(const char* what, const std::vector<Share>& shares) {
    std::vector<double> percent;
    percent.reserve(shares.size());
    for (const Share& one : shares)
        percent.push_back(one.percent);
    const Stats s = stats(percent);
    std::printf("%-34s %5.2f %% of a core (min %5.2f, max %5.2f)\n", what, s.median, s.min, s.max);
}
void reportFrames(const std::vector<Share>& shares) {
    std::vector<double> perFrame;
    std::vector<double> fps;
    perFrame.reserve(shares.size());
    fps.reserve(shares.size());
    for (const Share& one : shares) {
        perFrame.push_back(one.perFrame);
        fps.push_back(one.fps);
    }
    const Stats cpu = stats(perFrame);
    std::printf("%-34s %5.0f us of CPU per frame (min %5.0f, max %5.0f) at %.0f frames a second\n",
                "  the logo's frames", cpu.median, cpu.min, cpu.max, stats(fps).median);
}
} // namespace

// One turn of the logo, 200 frames, into `target`; CPU microseconds per frame.
double turnOnce(const std::function<void(QPainter&, const QTransform&)>& draw, const QSizeF& picture,
                QImage& target) {
    const double before = cpuSeconds();
    for (int frame = 0; frame < 200; ++frame) {
        QTransform turn;
        turn.translate(target.width() / 2.0, target.height() / 2.0);
        turn.rotate(frame * 1.8 + 0.25, Qt::YAxis);
        turn.translate(-picture.width() / 2, -picture.height() / 2);
        target.fill(Qt::darkGreen);
        QPainter painter(&target);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        draw(painter, turn);
    }
    return 1e6 * (cpuSeconds() - before) / 200;
}

void compareDrawing(int rounds) {
    QSvgRenderer renderer(QStringLiteral(":/tarvik/pictures/shoplogo.svg"));
    const QPixmap logo = TSvgImage::fittedPixmap(renderer, QSizeF(315, 408)); // as on the start page
    TurnedPicture pieces;
    pieces.setPicture(logo);
    const QRect area(0, 0, 375, 468);
    QImage target(area.size(), QImage::Format_ARGB32_Premultiplied);
    const auto inPieces = [&](QPainter& painter, const QTransform& turn) {
        pieces.draw(painter, turn, area);
    };
    const auto atOnce = [&](QPainter& painter, const QTransform& turn) {
        painter.setTransform(turn);
        painter.drawPixmap(QPointF(0, 0), logo);
    };
    std::vector<double> ours;
    std::vector<double> plain;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0)
            ours.push_back(turnOnce(inPieces, logo.deviceIndependentSize(), target));
        plain.push_back(turnOnce(atOnce, logo.deviceIndependentSize(), target));
        if (round % 2 != 0)
            ours.push_back(turnOnce(inPieces, logo.deviceIndependentSize(), target));
    }
    const Stats o = stats(ours);
    const Stats p = stats(plain);
    std::printf("a frame of the logo, in pieces     %5.0f us (min %5.0f, max %5.0f)\n", o.median, o.min,
                o.max);
    std::printf("  one plain drawPixmap             %5.0f us (min %5.0f, max %5.0f)   ratio %.2f\n", p.median,
                p.min, p.max, o.median / p.median);
}

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
    const double seconds = argc > 2 ? std::atof(argv[2]) : 3.0;
    TfrmTarvik window;
    QWidget bare;
    bare.setFixedSize(375, 608);
    PaintCounter frames;
    window.findChild<QWidget*>(QStringLiteral("Image3D1"))->installEventFilter(&frames);
    std::vector<Share> turning;
    std::vector<Share> calculator;
    std::vector<Share> floor;
    for (int round = 0; round < rounds; ++round) {
        turning.push_back(share(
            [&] {
                window.show();
                window.actStartExecute();
            },
            [&] {
                window.actDosageSO2Execute(); // the logo stops: nothing turns behind the floor
                window.hide();
            },
            seconds, &frames));
        floor.push_back(share([&] { bare.show(); }, [&] { bare.hide(); }, seconds));
        calculator.push_back(share(
            [&] {
                window.show();
                window.actDosageSO2Execute();
            },
            [&] { window.hide(); }, seconds));
    }
    report("start page, the logo turning", turning);
    reportFrames(turning);
    report("SO2 page", calculator);
    report("bare window", floor);
    compareDrawing(4 * rounds + 1);
    return 0;
}
