// What the turning logo costs: the share of one core a whole process uses
// while the program's start page shows (the logo turning), against its
// floor: the same program, animation, frame rate and update regions, with
// the logo's paints taken over by an event filter that draws the picture
// unturned. Each drawing runs as a process of its own, one screen at a time;
// the drawings alternate, their order turned around every other round;
// medians, min and max are printed, per frame and as a share of a core.
//
// The floor is the cheapest of the plain drawings of the unturned picture,
// measured in the same run, so that no drawing of that picture can be
// cheaper than what the program is held to:
//   floor-opaque  the picture laid over the background once, as an opaque
//                 pixmap at a whole device pixel: each paint copies its part
//                 and fills the rest of the paint's rectangle
//   floor-blend   fills the paint's rectangle, then blends the picture (with
//                 its transparent corners) at a whole device pixel
//   floor-smooth  as floor-blend with SmoothPixmapTransform at the turn's
//                 fractional position (Qt's smooth scaling path: no floor)
// Beside them, the turn drawn through Qt's own perspective drawing (the way
// before the column drawing), and the program's start page with its window
// hidden: nobody sees the logo, and nothing is drawn.
//
// Then one turn of the logo drawn frame by frame into an image at the same
// pixel ratio and stretch, as the program draws it (by columns over its
// background) against one plain QPainter::drawPixmap through the same
// transforms, alternating: CPU of the whole process (Qt's helper threads
// too) per frame, and the ratio.
//
//   QT_QPA_PLATFORM=offscreen build/dev/bench/bench_logo [rounds] [seconds]
//     every screen: scale 1 (375 x 608 pixels), QT_SCALE_FACTOR=2
//     (750 x 1216) and stretched to 720 x 1440 pixels (360 x 720 at
//     QT_SCALE_FACTOR=2)
//   QT_QPA_PLATFORM=offscreen [QT_SCALE_FACTOR=r] build/dev/bench/bench_logo screen [rounds] [seconds] [WxH]
//     one screen; the window WxH units (the design size if left out)
//   QT_QPA_PLATFORM=offscreen [QT_SCALE_FACTOR=r] build/dev/bench/bench_logo one DRAWING seconds [WxH]
//     one process, one drawing (as the two above run it)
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
#include <map>
#include <optional>
#include <string>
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

// The drawings a process can run; the floors are the plain drawings of the
// unturned picture.
const char* const kDrawings[] = {"program",      "floor-opaque", "floor-blend",
                                 "floor-smooth", "qt-turn",      "hidden"};
bool isFloor(std::string_view drawing) {
    return drawing.substr(0, 6) == "floor-";
}

// Counts the paints of the program's logo; with a drawing other than the
// program's, it takes the paints over.
class LogoPaints : public QObject {
public:
    LogoPaints(TImage3D* logo, std::string_view drawing) : m_logo(logo), m_drawing(drawing) {
        logo->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        ++paints;
        if (m_drawing == "program" || m_drawing == "hidden")
            return false;
        makePictures();
        const QRect area = static_cast<QPaintEvent*>(event)->rect();
        QPainter painter(m_logo);
        if (m_drawing == "floor-opaque") {
            const QRect picture(wholePixel(), m_picture.deviceIndependentSize().toSize());
            for (const QRect& rest : QRegion(area).subtracted(picture))
                painter.fillRect(rest, kBackground);
            const QRect shown = area & picture;
            const qreal ratio = m_opaque.devicePixelRatio();
            const QRectF source(QPointF(shown.topLeft() - picture.topLeft()) * ratio,
                                QSizeF(shown.size()) * ratio);
            painter.drawPixmap(QRectF(shown), m_opaque, source);
        } else if (m_drawing == "floor-blend") {
            painter.fillRect(area, kBackground);
            painter.drawPixmap(wholePixel(), m_picture);
        } else if (m_drawing == "floor-smooth") {
            painter.fillRect(area, kBackground);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const QTransform turn = turnOf(*m_logo, m_picture, 0.0);
            painter.drawPixmap(QPointF(turn.dx(), turn.dy()), m_picture);
        } else { // qt-turn
            painter.fillRect(area, kBackground);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            m_turned.draw(painter, turnOf(*m_logo, m_picture, m_logo->rotationAngleY()), area);
        }
        return true;
    }

private:
    // Where the unturned picture's corner falls, moved to a whole device pixel.
    QPoint wholePixel() const {
        const QTransform turn = turnOf(*m_logo, m_picture, 0.0);
        return {qRound(turn.dx()), qRound(turn.dy())};
    }

    // Made once per size and pixel ratio, as the program makes its own.
    void makePictures() {
        const qreal ratio = m_logo->devicePixelRatioF();
        if (!m_picture.isNull() && m_madeFor == m_logo->size() && m_picture.devicePixelRatio() == ratio)
            return;
        QSvgRenderer renderer(QStringLiteral(":/tarvik/pictures/shoplogo.svg"));
        m_picture = TSvgImage::fittedPixmap(renderer, QSizeF(m_logo->size()), ratio,
                                            TScaledLayout::factorsOf(m_logo));
        m_turned.setPicture(m_picture);
        QImage opaque(m_picture.size(), QImage::Format_RGB32);
        opaque.setDevicePixelRatio(ratio);
        opaque.fill(kBackground);
        QPainter over(&opaque);
        over.drawPixmap(0, 0, m_picture);
        over.end();
        m_opaque = QPixmap::fromImage(opaque);
        m_madeFor = m_logo->size();
    }

    TImage3D* m_logo;
    std::string_view m_drawing;
    QPixmap m_picture;
    QPixmap m_opaque; // the picture over the background
    QSize m_madeFor;
    TurnedPicture m_turned;
};

struct Share {
    double percent;  // of one core
    double perFrame; // CPU microseconds per paint of the logo
    double fps;
};

// One process, one drawing: the CPU it uses while the start page shows (or,
// for "hidden", with nobody to see it) for `seconds`, after the logo's delay
// and its first paints.
int runOne(std::string_view drawing, double seconds, const QSize& size) {
    TfrmTarvik window;
    LogoPaints frames(window.findChild<TImage3D*>(QStringLiteral("Image3D1")), drawing);
    window.resize(size);
    if (drawing != "hidden") {
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }
    window.actStartExecute();
    runEventLoop(300);
    const double before = cpuSeconds();
    const int paintsBefore = frames.paints;
    runEventLoop(static_cast<int>(seconds * 1000));
    const double used = cpuSeconds() - before;
    const int paints = frames.paints - paintsBefore;
    std::printf("RESULT %.4f %.2f %.2f %dx%d %g\n", 100.0 * used / seconds,
                paints ? 1e6 * used / paints : 0.0, paints / seconds,
                qRound(size.width() * window.devicePixelRatioF()),
                qRound(size.height() * window.devicePixelRatioF()), window.devicePixelRatioF());
    return 0;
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
void report(const std::string& what, const std::vector<Share>& shares) {
    const Stats s = statsOf(shares, &Share::percent);
    const Stats cpu = statsOf(shares, &Share::perFrame);
    std::printf("%-14s %5.2f %% of a core (min %5.2f, max %5.2f); %4.0f us a frame (min %4.0f, max %4.0f) at "
                "%.1f frames a second\n",
                what.c_str(), s.median, s.min, s.max, cpu.median, cpu.min, cpu.max,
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

// One drawing in a process of its own, at the scale this process has; its
// result line, or none when it failed.
std::optional<Share> runChild(const char* self, const char* drawing, double seconds, const QSize& size,
                              QString* screen) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(self),
                {QStringLiteral("one"), QString::fromLatin1(drawing), QString::number(seconds),
                 QStringLiteral("%1x%2").arg(size.width()).arg(size.height())});
    child.waitForFinished(-1);
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return std::nullopt;
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char(' '));
        if (f.value(0) == QLatin1String("RESULT") && f.size() >= 6) {
            *screen = QStringLiteral("%1 pixels at device pixel ratio %2").arg(f[4], f[5]);
            return Share{f[1].toDouble(), f[2].toDouble(), f[3].toDouble()};
        }
    }
    return std::nullopt;
}

// One screen: every drawing, each in its own process, alternating; the
// program against the cheapest floor. QT_SCALE_FACTOR is this process's,
// handed down to the children.
int measureScreen(const char* self, int rounds, double seconds, const QSize& size) {
    std::map<std::string, std::vector<Share>> shares;
    QString screen;
    for (int round = 0; round < rounds; ++round) {
        std::vector<const char*> order(std::begin(kDrawings), std::end(kDrawings));
        if (round % 2 != 0)
            std::reverse(order.begin(), order.end());
        for (const char* drawing : order) {
            const std::optional<Share> one = runChild(self, drawing, seconds, size, &screen);
            if (!one) {
                std::printf("the process drawing %s failed\n", drawing);
                return 1;
            }
            shares[drawing].push_back(*one);
        }
    }
    std::printf("window %dx%d units, %s; %d rounds of %g s, each drawing a process of its own\n",
                size.width(), size.height(), qPrintable(screen), rounds, seconds);
    std::string floor;
    for (const char* drawing : kDrawings) {
        report(drawing, shares[drawing]);
        if (isFloor(drawing) && (floor.empty() || statsOf(shares[drawing], &Share::percent).median <
                                                      statsOf(shares[floor], &Share::percent).median))
            floor = drawing;
    }
    const auto median = [&](const std::string& drawing, double Share::*field) {
        return statsOf(shares[drawing], field).median;
    };
    const double program = median("program", &Share::percent) / median(floor, &Share::percent);
    const double perFrame = median("program", &Share::perFrame) / median(floor, &Share::perFrame);
    const double qtTurn = median("qt-turn", &Share::percent) / median(floor, &Share::percent);
    std::printf(
        "the floor is %s, the cheapest plain drawing; ratio to it: the program %.2f of a core, %.2f a "
        "frame; Qt's turn %.2f\n",
        floor.c_str(), program, perFrame, qtTurn);
    const QSizeF stretch(qreal(size.width()) / TfrmTarvik::kDesignSize.width(),
                         qreal(size.height()) / TfrmTarvik::kDesignSize.height());
    compareDrawing(4 * rounds + 1, qApp->devicePixelRatio(), stretch);
    std::printf("RESULT %.2f %.2f %.2f %.2f %.0f %.0f %s\n", program, perFrame, qtTurn,
                median("program", &Share::percent), median("program", &Share::perFrame),
                median(floor, &Share::perFrame), floor.c_str());
    return 0;
}

// Every screen, each measured by a process of its own with its scale; a
// summary of the ratios.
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
                summary << QStringLiteral("%1  %2x  %3x  %4x  %5 %  %6 us (floor %7 us, %8)")
                               .arg(QString::fromLatin1(screen.name), -38)
                               .arg(f.value(1), 5)
                               .arg(f.value(2), 5)
                               .arg(f.value(3), 5)
                               .arg(f.value(4), 5)
                               .arg(f.value(5), 4)
                               .arg(f.value(6), 4)
                               .arg(f.value(7));
            } else {
                std::printf("%s\n", qPrintable(line));
            }
        }
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            std::printf("the run for %s failed\n", screen.name);
            return 1;
        }
    }
    std::printf("\n%-38s  program (core, frame)  Qt's turn  program's share  a frame\n", "screen");
    for (const QString& line : summary)
        std::printf("%s\n", qPrintable(line));
    return 0;
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const std::string_view mode = argc > 1 ? argv[1] : "";
    const auto sizeArgument = [&](int index) {
        if (argc <= index)
            return TfrmTarvik::kDesignSize;
        const QStringList wh = QString::fromLatin1(argv[index]).split(QLatin1Char('x'));
        return QSize(wh.value(0).toInt(), wh.value(1).toInt());
    };
    if (mode == "frames") { // the frame comparison alone
        compareDrawing(argc > 2 ? std::atoi(argv[2]) : 9, argc > 3 ? std::atof(argv[3]) : 1.0, QSizeF(1, 1));
        return 0;
    }
    if (mode == "one" && argc > 3) {
        const std::string_view drawing = argv[2];
        if (std::find(std::begin(kDrawings), std::end(kDrawings), drawing) == std::end(kDrawings)) {
            std::fprintf(stderr, "bench_logo: no drawing %s\n", argv[2]);
            return 2;
        }
        return runOne(drawing, std::atof(argv[3]), sizeArgument(4));
    }
    if (mode == "screen")
        return measureScreen(argv[0], argc > 2 ? std::atoi(argv[2]) : 3, argc > 3 ? std::atof(argv[3]) : 10.0,
                             sizeArgument(4));
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    const double seconds = argc > 2 ? std::atof(argv[2]) : 10.0;
    return measureEveryScreen(argv[0], rounds, seconds);
}
