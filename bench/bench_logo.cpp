// What the turning logo costs: the share of one core the process uses while
// the start page shows (the logo turning), against its floor: a window of
// the same size whose logo widget, driven by the same animation at the same
// frame rate, draws the picture unturned with one plain drawPixmap a frame.
// Beside them, in the same run: the same window drawing the turn through
// Qt's perspective drawing (the way before the column drawing), the program
// on the start page while its window is hidden (nobody sees it), a
// calculator page, and a bare window. Segments alternate; medians, min and
// max are printed, and the ratios to the floor.
//
// Then one turn of the logo drawn frame by frame into an image, as the
// program draws it (TurnedPicture, by columns over its background) against
// one plain QPainter::drawPixmap through the same transforms, alternating:
// CPU of the whole process (Qt's helper threads too) per frame, and the ratio.
//
//   QT_QPA_PLATFORM=offscreen build/dev/bench/bench_logo [rounds] [seconds]
//   QT_QPA_PLATFORM=offscreen build/dev/bench/bench_logo frames [rounds]   (the frames alone)
#include "TFloatAnimation.h"
#include "TSvgImage.h"
#include "TurnedPicture.h"
#include "uTarvik.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>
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

// A stand-in for the start page's logo, in a window of the program's size:
// the same picture, background, animation and place; each frame it draws the
// picture unturned with one drawPixmap (the floor), or turned through Qt's
// own perspective drawing (as the program did before).
class StandIn : public QWidget {
public:
    enum Drawing { Unturned, QtPerspective };
    explicit StandIn(Drawing drawing) : m_drawing(drawing) {
        setFixedSize(375, 608);
        setAutoFillBackground(true);
        QPalette background = palette();
        background.setColor(QPalette::Window, QColor(0x22, 0x8b, 0x22));
        setPalette(background);
        m_logo = new Logo(this, drawing);
        m_logo->setGeometry(30, 100, 315, 408);
        TFloatAnimation::Settings turn;
        turn.startValue = 0;
        turn.stopValue = 360;
        turn.durationMs = 5000;
        turn.delayMs = 250;
        turn.easing = QEasingCurve::InBounce;
        turn.inverse = true;
        m_animation = new TFloatAnimation(
            turn, [this](double angle) { m_logo->turnTo(angle); }, this);
        m_animation->tickOnlyWhileShown(m_logo);
        m_animation->setEnabled(true);
    }
    QWidget* logo() const { return m_logo; }

private:
    class Logo : public QWidget {
    public:
        Logo(QWidget* parent, Drawing drawing) : QWidget(parent), m_drawing(drawing) {
            setAttribute(Qt::WA_OpaquePaintEvent);
            QSvgRenderer renderer(QStringLiteral(":/tarvik/pictures/shoplogo.svg"));
            m_picture = TSvgImage::fittedPixmap(renderer, QSizeF(315, 408));
            m_turned.setPicture(m_picture);
        }
        void turnTo(double angle) {
            const QRect before = area();
            m_angle = angle;
            update(before.united(area()));
        }

    protected:
        void paintEvent(QPaintEvent* event) override {
            QPainter painter(this);
            painter.fillRect(event->rect(), QColor(0x22, 0x8b, 0x22));
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            if (m_drawing == Unturned)
                painter.drawPixmap(QPointF(0, (height() - m_picture.height()) / 2.0), m_picture);
            else
                m_turned.draw(painter, turn(), event->rect() & area());
        }

    private:
        QTransform turn() const {
            QTransform t;
            t.translate(width() / 2.0, height() / 2.0);
            t.rotate(m_angle, Qt::YAxis);
            t.translate(-m_picture.width() / 2.0, -m_picture.height() / 2.0);
            return t;
        }
        // The unturned picture repaints where it is, each frame; the turned
        // one where it was and is, as the program's logo does.
        QRect area() const {
            if (m_drawing == Unturned)
                return QRect(QPoint(0, (height() - m_picture.height()) / 2), m_picture.size());
            return turn().mapRect(QRectF(m_picture.rect())).toAlignedRect().adjusted(-2, -2, 2, 2);
        }

        Drawing m_drawing;
        QPixmap m_picture;
        TurnedPicture m_turned;
        double m_angle = 0;
    };

    Drawing m_drawing;
    Logo* m_logo;
    TFloatAnimation* m_animation;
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
    std::printf("%-38s %5.2f %% of a core (min %5.2f, max %5.2f)\n", what, s.median, s.min, s.max);
}
double median(const std::vector<Share>& shares) {
    std::vector<double> percent;
    for (const Share& one : shares)
        percent.push_back(one.percent);
    return stats(percent).median;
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
    std::printf("%-38s %5.0f us of CPU per frame (min %5.0f, max %5.0f) at %.0f frames a second\n",
                "  its frames", cpu.median, cpu.min, cpu.max, stats(fps).median);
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
    TurnedPicture columns;
    columns.setPicture(logo);
    const QRect area(0, 0, 375, 468);
    QImage target(area.size(), QImage::Format_ARGB32_Premultiplied);
    // Over the area the turned picture covers, as the logo repaints.
    const auto inColumns = [&](QPainter& painter, const QTransform& turn) {
        const QRect drawn = turn.mapRect(QRectF(logo.rect())).toAlignedRect().adjusted(-2, -2, 2, 2) & area;
        columns.drawOnBackground(painter, turn, drawn, Qt::darkGreen);
    };
    const auto atOnce = [&](QPainter& painter, const QTransform& turn) {
        painter.setTransform(turn);
        painter.drawPixmap(QPointF(0, 0), logo);
    };
    std::vector<double> ours;
    std::vector<double> plain;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0)
            ours.push_back(turnOnce(inColumns, logo.deviceIndependentSize(), target));
        plain.push_back(turnOnce(atOnce, logo.deviceIndependentSize(), target));
        if (round % 2 != 0)
            ours.push_back(turnOnce(inColumns, logo.deviceIndependentSize(), target));
    }
    const Stats o = stats(ours);
    const Stats p = stats(plain);
    std::printf("a frame of the logo, by columns         %5.0f us (min %5.0f, max %5.0f)\n", o.median, o.min,
                o.max);
    std::printf("  one drawPixmap through the turn       %5.0f us (min %5.0f, max %5.0f)   ratio %.2f\n",
                p.median, p.min, p.max, o.median / p.median);
}

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc > 1 && std::string_view(argv[1]) == "frames") { // the frame comparison alone
        compareDrawing(argc > 2 ? std::atoi(argv[2]) : 9);
        return 0;
    }
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
    const double seconds = argc > 2 ? std::atof(argv[2]) : 3.0;
    TfrmTarvik window;
    QWidget bare;
    bare.setFixedSize(375, 608);
    StandIn floorWindow(StandIn::Unturned);
    StandIn before(StandIn::QtPerspective);
    PaintCounter frames;
    PaintCounter floorFrames;
    PaintCounter beforeFrames;
    window.findChild<QWidget*>(QStringLiteral("Image3D1"))->installEventFilter(&frames);
    floorWindow.logo()->installEventFilter(&floorFrames);
    before.logo()->installEventFilter(&beforeFrames);
    std::vector<Share> turning;
    std::vector<Share> floor;
    std::vector<Share> turningBefore;
    std::vector<Share> hidden;
    std::vector<Share> calculator;
    std::vector<Share> bareShares;
    const auto showing = [](QWidget& shown) {
        return [&shown] {
            shown.show();
            (void)QTest::qWaitForWindowExposed(&shown);
        };
    };
    for (int round = 0; round < rounds; ++round) {
        // Alternating, the order turned around every other round.
        std::vector<std::function<void()>> segments = {
            [&] {
                turning.push_back(share(
                    [&] {
                        showing(window)();
                        window.actStartExecute();
                    },
                    [&] {
                        window.actDosageSO2Execute(); // nothing turns behind the next segment
                        window.hide();
                    },
                    seconds, &frames));
            },
            [&] {
                floor.push_back(share(
                    showing(floorWindow), [&] { floorWindow.hide(); }, seconds, &floorFrames));
            },
            [&] {
                turningBefore.push_back(share(
                    showing(before), [&] { before.hide(); }, seconds, &beforeFrames));
            },
        };
        if (round % 2 != 0)
            std::reverse(segments.begin(), segments.end());
        for (const auto& segment : segments)
            segment();
        // The start page's logo enabled, and nobody to see it.
        hidden.push_back(
            share([&] { window.actStartExecute(); }, [&] { window.actDosageSO2Execute(); }, seconds));
        calculator.push_back(share(
            [&] {
                showing(window)();
                window.actDosageSO2Execute();
            },
            [&] { window.hide(); }, seconds));
        bareShares.push_back(share(
            showing(bare), [&] { bare.hide(); }, seconds));
    }
    report("start page, the logo turning", turning);
    reportFrames(turning);
    report("floor: the logo drawn unturned", floor);
    reportFrames(floor);
    report("the turn drawn by Qt (as before)", turningBefore);
    reportFrames(turningBefore);
    std::printf("ratio to the floor: the program %.2f, as before %.2f\n", median(turning) / median(floor),
                median(turningBefore) / median(floor));
    report("start page, window hidden", hidden);
    report("SO2 page", calculator);
    report("bare window", bareShares);
    compareDrawing(4 * rounds + 1);
    return 0;
}
