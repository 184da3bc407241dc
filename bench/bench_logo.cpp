// What the turning logo costs: the share of one core the process uses while
// the program's start page shows (the logo turning), against its floor: a
// second program window whose logo widget has its paints taken over by an
// event filter that fills the paint's rectangle with the background and
// draws the picture unturned (made at the window's device pixel ratio) with
// one drawPixmap. The floor keeps the program's own animation, frame rate and
// update regions; only the drawing differs. Beside them, in the same run, a
// third window whose filter draws the turn through Qt's own perspective
// drawing (the way before the column drawing). Segments alternate, the order
// turned around every other round; medians, min and max are printed, and the
// ratios to the floor. Last in each round, the program's start page with its
// window hidden: nobody sees the logo, and nothing is drawn.
//
// Then one turn of the logo drawn frame by frame into an image at the same
// pixel ratio and stretch, as the program draws it (by columns over its
// background) against one plain QPainter::drawPixmap through the same
// transforms, alternating: CPU of the whole process (Qt's helper threads
// too) per frame, and the ratio.
//
// Each screen is a process of its own (QT_SCALE_FACTOR is read at start):
//   QT_QPA_PLATFORM=offscreen build/dev/bench/bench_logo [rounds] [seconds]
//     scale 1 (375 x 608 pixels), QT_SCALE_FACTOR=2 (750 x 1216) and
//     stretched to 720 x 1440 pixels (360 x 720 at QT_SCALE_FACTOR=2)
//   QT_QPA_PLATFORM=offscreen [QT_SCALE_FACTOR=r] build/dev/bench/bench_logo screen rounds seconds [WxH]
//     one screen; the window WxH units (the design size if left out)
//   QT_QPA_PLATFORM=offscreen build/dev/bench/bench_logo frames [rounds] [ratio]   (the frames alone)
#include "TSvgImage.h"
#include "TurnedPicture.h"
#include "uTarvik.h"
#include "widgets/ScaledLayout.h"
#include "widgets/TFloatAnimation.h"
#include "widgets/TImage3D.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPaintEvent>
#include <QPainter>
#include <QProcess>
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
const QColor kBackground(0x22, 0x8b, 0x22); // the start page's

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

// The logo's turn as the program's logo widget sets it up.
QTransform turnOf(const QWidget& logo, const QPixmap& picture, qreal degrees) {
    const QSizeF size = picture.deviceIndependentSize();
    QTransform turn;
    turn.translate(logo.width() / 2.0, logo.height() / 2.0);
    turn.rotate(degrees, Qt::YAxis);
    turn.translate(-size.width() / 2, -size.height() / 2);
    return turn;
}

// Counts the paints of the program's logo; with a drawing other than the
// program's, it takes the paints over: the floor's plain drawPixmap of the
// unturned picture, or the turn through Qt's perspective drawing.
class LogoPaints : public QObject {
public:
    enum Drawing { Program, Unturned, QtPerspective };
    LogoPaints(TImage3D* logo, Drawing drawing) : m_logo(logo), m_drawing(drawing) {
        logo->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        ++paints;
        if (m_drawing == Program)
            return false;
        makePicture();
        const QRect area = static_cast<QPaintEvent*>(event)->rect();
        QPainter painter(m_logo);
        painter.fillRect(area, kBackground);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QTransform turn =
            turnOf(*m_logo, m_picture, m_drawing == Unturned ? 0.0 : m_logo->rotationAngleY());
        if (m_drawing == Unturned)
            painter.drawPixmap(QPointF(turn.dx(), turn.dy()), m_picture);
        else
            m_turned.draw(painter, turn, area);
        return true;
    }

private:
    // Made once per size and pixel ratio, as the program makes its own.
    void makePicture() {
        const qreal ratio = m_logo->devicePixelRatioF();
        if (!m_picture.isNull() && m_madeFor == m_logo->size() && m_picture.devicePixelRatio() == ratio)
            return;
        QSvgRenderer renderer(QStringLiteral(":/tarvik/pictures/shoplogo.svg"));
        m_picture = TSvgImage::fittedPixmap(renderer, QSizeF(m_logo->size()), ratio,
                                            TScaledLayout::factorsOf(m_logo));
        m_turned.setPicture(m_picture);
        m_madeFor = m_logo->size();
    }

    TImage3D* m_logo;
    Drawing m_drawing;
    QPixmap m_picture;
    QSize m_madeFor;
    TurnedPicture m_turned;
};

struct Share {
    double percent;  // of one core
    double perFrame; // CPU microseconds per paint of the logo
    double fps;
};

// The CPU used while `window` is on its start page for `seconds`, shown or
// (`shown` false) with nobody to see it.
Share share(TfrmTarvik& window, const LogoPaints& frames, double seconds, bool shown = true) {
    if (shown) {
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }
    window.actStartExecute();
    runEventLoop(300); // past the logo's delay and the first paints
    const double before = cpuSeconds();
    const int paintsBefore = frames.paints;
    runEventLoop(static_cast<int>(seconds * 1000));
    const double used = cpuSeconds() - before;
    const int paints = frames.paints - paintsBefore;
    window.actDosageSO2Execute(); // nothing turns behind the next segment
    window.hide();
    return {100.0 * used / seconds, paints ? 1e6 * used / paints : 0.0, paints / seconds};
}

struct Stats {
    double median, min, max;
};
Stats stats(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}
template <typename Field> Stats statsOf(const std::vector<Share>& shares, Field field) {
    std::vector<double> values;
    values.reserve(shares.size());
    for (const Share& one : shares)
        values.push_back(one.*field);
    return stats(values);
}
void report(const char* what, const std::vector<Share>& shares) {
    const Stats s = statsOf(shares, &Share::percent);
    const Stats cpu = statsOf(shares, &Share::perFrame);
    std::printf("%-34s %5.2f %% of a core (min %5.2f, max %5.2f); %4.0f us a frame (min %4.0f, max %4.0f) at "
                "%.1f frames a second\n",
                what, s.median, s.min, s.max, cpu.median, cpu.min, cpu.max,
                statsOf(shares, &Share::fps).median);
}

// One turn of the logo, 200 frames, into `target`; CPU microseconds per frame.
double turnOnce(const std::function<void(QPainter&, const QTransform&)>& draw, const QSizeF& logo,
                const QSizeF& picture, QImage& target) {
    const double before = cpuSeconds();
    for (int frame = 0; frame < 200; ++frame) {
        QTransform turn;
        turn.translate(logo.width() / 2.0, logo.height() / 2.0);
        turn.rotate(frame * 1.8 + 0.25, Qt::YAxis);
        turn.translate(-picture.width() / 2, -picture.height() / 2);
        target.fill(Qt::darkGreen);
        QPainter painter(&target);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        draw(painter, turn);
    }
    return 1e6 * (cpuSeconds() - before) / 200;
}

// The logo's frames alone, on an image of the logo's size (in units, times
// the stretch) at the device pixel ratio `ratio`.
void compareDrawing(int rounds, qreal ratio, const QSizeF& stretch) {
    QSvgRenderer renderer(QStringLiteral(":/tarvik/pictures/shoplogo.svg"));
    const QSizeF logoSize(315 * stretch.width(), 408 * stretch.height()); // as on the start page
    const QPixmap logo = TSvgImage::fittedPixmap(renderer, logoSize, ratio, stretch);
    TurnedPicture columns;
    columns.setPicture(logo);
    const QRect area(QPoint(0, 0), logoSize.toSize());
    QImage target((logoSize * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(ratio);
    const QSizeF picture = logo.deviceIndependentSize();
    // Over the area the turned picture covers, as the logo repaints.
    const auto inColumns = [&](QPainter& painter, const QTransform& turn) {
        const QRect drawn =
            turn.mapRect(QRectF(QPointF(0, 0), picture)).toAlignedRect().adjusted(-2, -2, 2, 2) & area;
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
            ours.push_back(turnOnce(inColumns, logoSize, picture, target));
        plain.push_back(turnOnce(atOnce, logoSize, picture, target));
        if (round % 2 != 0)
            ours.push_back(turnOnce(inColumns, logoSize, picture, target));
    }
    const Stats o = stats(ours);
    const Stats p = stats(plain);
    std::printf("a frame of the logo alone, by columns   %5.0f us (min %5.0f, max %5.0f)\n", o.median, o.min,
                o.max);
    std::printf("  one drawPixmap through the turn       %5.0f us (min %5.0f, max %5.0f)   ratio %.2f\n",
                p.median, p.min, p.max, o.median / p.median);
}

// One screen: the program against its floor, and the drawing before.
int measureScreen(int rounds, double seconds, const QSize& size) {
    TfrmTarvik program;
    TfrmTarvik floorWindow;
    TfrmTarvik before;
    const auto logoOf = [](TfrmTarvik& window) {
        return window.findChild<TImage3D*>(QStringLiteral("Image3D1"));
    };
    LogoPaints programPaints(logoOf(program), LogoPaints::Program);
    LogoPaints floorPaints(logoOf(floorWindow), LogoPaints::Unturned);
    LogoPaints beforePaints(logoOf(before), LogoPaints::QtPerspective);
    for (TfrmTarvik* window : {&program, &floorWindow, &before})
        window->resize(size);
    std::vector<Share> turning;
    std::vector<Share> floor;
    std::vector<Share> turningBefore;
    std::vector<Share> hidden;
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::function<void()>> segments = {
            [&] { turning.push_back(share(program, programPaints, seconds)); },
            [&] { floor.push_back(share(floorWindow, floorPaints, seconds)); },
            [&] { turningBefore.push_back(share(before, beforePaints, seconds)); },
        };
        if (round % 2 != 0)
            std::reverse(segments.begin(), segments.end());
        for (const auto& segment : segments)
            segment();
        hidden.push_back(share(program, programPaints, seconds, false));
    }
    const qreal ratio = program.devicePixelRatioF();
    std::printf("window %dx%d units at device pixel ratio %g: %dx%d pixels; %d rounds of %g s\n",
                size.width(), size.height(), ratio, qRound(size.width() * ratio),
                qRound(size.height() * ratio), rounds, seconds);
    report("start page, the logo turning", turning);
    report("floor: the logo drawn unturned", floor);
    report("the turn drawn by Qt (as before)", turningBefore);
    const double programRatio =
        statsOf(turning, &Share::percent).median / statsOf(floor, &Share::percent).median;
    const double beforeRatio =
        statsOf(turningBefore, &Share::percent).median / statsOf(floor, &Share::percent).median;
    std::printf("ratio to the floor: the program %.2f, as before %.2f\n", programRatio, beforeRatio);
    report("start page, window hidden", hidden);
    const QSizeF stretch(qreal(size.width()) / TfrmTarvik::kDesignSize.width(),
                         qreal(size.height()) / TfrmTarvik::kDesignSize.height());
    compareDrawing(4 * rounds + 1, ratio, stretch);
    std::printf("RESULT %.2f %.2f %.2f %.1f %.0f %.0f\n", programRatio, beforeRatio,
                statsOf(turning, &Share::percent).median, statsOf(turning, &Share::fps).median,
                statsOf(turning, &Share::perFrame).median, statsOf(floor, &Share::perFrame).median);
    return 0;
}

// Every screen, each in a process of its own; a summary of the ratios.
int measureEveryScreen(const char* self, int rounds, double seconds) {
    struct Screen {
        const char* name;
        const char* scale;
        const char* size;
    };
    const Screen screens[] = {{"scale 1, 375 x 608 pixels", "1", "375x608"},
                              {"QT_SCALE_FACTOR=2, 750 x 1216 pixels", "2", "375x608"},
                              {"stretched, 720 x 1440 pixels", "2", "360x720"}};
    QStringList summary;
    for (const Screen& screen : screens) {
        std::printf("== %s\n", screen.name);
        std::fflush(stdout);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(screen.scale));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QString::fromLocal8Bit(self),
                    {QStringLiteral("screen"), QString::number(rounds), QString::number(seconds),
                     QString::fromLatin1(screen.size)});
        child.waitForFinished(-1);
        const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
        for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line.startsWith(QLatin1String("RESULT "))) {
                const QStringList f = line.split(QLatin1Char(' '));
                summary << QStringLiteral("%1  %2x  %3x  %4 %  %5/s  %6 us (floor %7 us)")
                               .arg(QString::fromLatin1(screen.name), -38)
                               .arg(f.value(1), 5)
                               .arg(f.value(2), 5)
                               .arg(f.value(3), 6)
                               .arg(f.value(4))
                               .arg(f.value(5), 5)
                               .arg(f.value(6));
            } else {
                std::printf("%s\n", qPrintable(line));
            }
        }
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            std::printf("the run for %s failed\n", screen.name);
            return 1;
        }
    }
    std::printf("\n%-38s  program  before  start page  frames  a frame\n", "screen");
    for (const QString& line : summary)
        std::printf("%s\n", qPrintable(line));
    return 0;
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "frames") { // the frame comparison alone
        compareDrawing(argc > 2 ? std::atoi(argv[2]) : 9, argc > 3 ? std::atof(argv[3]) : 1.0, QSizeF(1, 1));
        return 0;
    }
    if (mode == "screen") {
        const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
        const double seconds = argc > 3 ? std::atof(argv[3]) : 10.0;
        QSize size = TfrmTarvik::kDesignSize;
        if (argc > 4) {
            const QStringList wh = QString::fromLatin1(argv[4]).split(QLatin1Char('x'));
            size = QSize(wh.value(0).toInt(), wh.value(1).toInt());
        }
        return measureScreen(rounds, seconds, size);
    }
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    const double seconds = argc > 2 ? std::atof(argv[2]) : 10.0;
    return measureEveryScreen(argv[0], rounds, seconds);
}
