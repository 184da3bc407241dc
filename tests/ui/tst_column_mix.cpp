// The wide kernels of the turning picture's column drawing write exactly the
// pixels the plain one writes. Across two columns: at every weight, over
// spans that do not fill a group. Down a column: over side-by-side rows and
// rows picked out of one run, two runs or anywhere (magnified, shrunk a
// little, by half, by three), opaque, translucent and transparent pixels,
// counts that do not fill a group, a first row above the column; every
// target pixel written (a transparent one as the background), and every
// pixel between the target's rows left alone. Four neighbouring columns
// mixed down together, each stepped on its own, write what the plain kernel
// writes down each.
#include "ColumnMix.h"

#include <QtTest>

#include <array>
#include <vector>

namespace {
using ColumnMix::Kernel;

constexpr qreal kOne = 4294967296.0; // 1 << 32, the column's fixed point
constexpr quint32 kUntouched = 0x12345678;
constexpr quint32 kBackground = 0xff228b22;

const std::pair<Kernel, const char*> kWideKernels[] = {{Kernel::Sse2, "SSE2"}, {Kernel::Avx2, "AVX2"}};

enum class Pixels { Opaque, Mixed };

// A column of `height` premultiplied pixels with a transparent one above
// and below, as the drawing keeps it; `Mixed` alternates runs of opaque,
// translucent and transparent pixels.
std::vector<quint32> makeColumn(int height, Pixels pixels, quint32 seed = 2463534242U) {
    std::vector<quint32> column(std::size_t(height) + 2, 0);
    for (int row = 0; row < height; ++row) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        quint32 alpha = 255;
        if (pixels == Pixels::Mixed) {
            const int run = (row / 5) % 3;
            alpha = run == 0 ? 255 : run == 1 ? (seed >> 24) : 0;
        }
        const auto channel = [&](int shift) { return ((seed >> shift) & 0xff) * alpha / 255; };
        column[std::size_t(row) + 1] = (alpha << 24) | (channel(0) << 16) | (channel(8) << 8) | channel(16);
    }
    return column;
}

// What `kernel` writes down a target of `count` pixels, `stride` apart.
std::vector<quint32> drawn(Kernel kernel, const std::vector<quint32>& column, qint64 fy, qint64 fdy,
                           int count, int stride) {
    std::vector<quint32> target(std::size_t(std::max(count, 1)) * stride, kUntouched);
    const ColumnMix::Over over(kBackground);
    ColumnMix::mixDownTheColumn(column.data() + 1, fy, fdy, count, target.data(), stride, over, kernel);
    return target;
}
// The first pixel where `wide` differs from `plain`; empty when none does.
QString firstDifference(const std::vector<quint32>& wide, const std::vector<quint32>& plain) {
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (wide[i] != plain[i])
            return QStringLiteral("pixel %1: %2 where the plain kernel writes %3")
                .arg(i)
                .arg(wide[i], 8, 16, QLatin1Char('0'))
                .arg(plain[i], 8, 16, QLatin1Char('0'));
    }
    return {};
}
} // namespace

class TestColumnMix : public QObject {
    Q_OBJECT
private slots:
    void wideKernelsWriteWhatThePlainOneWrites_data();
    void wideKernelsWriteWhatThePlainOneWrites();
    void wideKernelsLayEveryAlphaAsThePlainOne_data();
    void wideKernelsLayEveryAlphaAsThePlainOne();
    void wideKernelsMixAcrossAsThePlainOne_data();
    void wideKernelsMixAcrossAsThePlainOne();
    void fourColumnsWriteWhatEachColumnWrites_data();
    void fourColumnsWriteWhatEachColumnWrites();
};

void TestColumnMix::wideKernelsWriteWhatThePlainOneWrites_data() {
    QTest::addColumn<Kernel>("kernel");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<qreal>("first"); // the first pixel's row and fraction
    QTest::addColumn<qreal>("step");  // rows from one pixel to the next
    QTest::addColumn<int>("count");

    struct Case {
        const char* name;
        Pixels pixels;
        qreal first;
        qreal step;
        int count;
    };
    const Case cases[] = {
        {"side by side", Pixels::Opaque, 0.3, 1.0, 96},
        {"slightly shrunk", Pixels::Mixed, 0.0, 1.07, 80},
        {"slightly magnified", Pixels::Mixed, 0.7, 0.93, 101},
        {"magnified", Pixels::Mixed, 0.25, 0.4, 117},
        {"shrunk by half", Pixels::Opaque, 0.5, 2.03, 45},
        {"shrunk a little less than half", Pixels::Mixed, 0.1, 1.9, 64},
        {"shrunk by three", Pixels::Mixed, 0.4, 3.1, 40},
        {"from above the column", Pixels::Mixed, -0.6, 1.0, 61},
        {"one pixel", Pixels::Mixed, 3.1, 1.0, 1},
        {"short of a group of eight", Pixels::Opaque, 1.9, 1.0, 7},
        {"a group and one", Pixels::Mixed, 1.2, 0.99, 9},
        {"none", Pixels::Mixed, 0.0, 1.0, 0},
    };
    for (const auto& [kernel, kernelName] : kWideKernels) {
        for (const Case& c : cases)
            QTest::addRow("%s, %s", kernelName, c.name)
                << kernel << int(c.pixels) << c.first << c.step << c.count;
    }
}

void TestColumnMix::wideKernelsWriteWhatThePlainOneWrites() {
    QFETCH(Kernel, kernel);
    QFETCH(int, pixels);
    QFETCH(qreal, first);
    QFETCH(qreal, step);
    QFETCH(int, count);
    if (!ColumnMix::runs(kernel))
        QSKIP("this processor or build has no such kernel");
    const auto fy = qint64(first * kOne);
    const auto fdy = qint64(step * kOne);
    // Just tall enough for the row below the last pixel's (a sanitizer's
    // build catches a kernel reading beyond it).
    const int height = std::max(int((fy + std::max(count - 1, 0) * fdy) >> 32) + 1, 1);
    const std::vector<quint32> column = makeColumn(height, Pixels(pixels));
    for (const int stride : {1, 3}) {
        const std::vector<quint32> plain = drawn(Kernel::Plain, column, fy, fdy, count, stride);
        const std::vector<quint32> wide = drawn(kernel, column, fy, fdy, count, stride);
        const QString difference = firstDifference(wide, plain);
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("stride %1, %2").arg(stride).arg(difference)));
        for (std::size_t i = 0; i < plain.size(); ++i) {
            const bool target = i % std::size_t(stride) == 0 && i < std::size_t(count) * stride;
            QVERIFY2((plain[i] != kUntouched) == target,
                     qPrintable(QStringLiteral("stride %1, pixel %2 %3")
                                    .arg(stride)
                                    .arg(i)
                                    .arg(target ? "not written" : "written between the target's rows")));
        }
    }
}

void TestColumnMix::wideKernelsLayEveryAlphaAsThePlainOne_data() {
    QTest::addColumn<Kernel>("kernel");
    QTest::addColumn<quint32>("background");
    const std::pair<quint32, const char*> backgrounds[] = {
        {kBackground, "the start page's green"}, {0xffffffff, "white"}, {0xff7f80c1, "odd channels"}};
    for (const auto& [kernel, kernelName] : kWideKernels) {
        for (const auto& [background, name] : backgrounds)
            QTest::addRow("%s, %s", kernelName, name) << kernel << background;
    }
}

// Every alpha with channels up to it, laid over backgrounds whose shares
// round every way.
void TestColumnMix::wideKernelsLayEveryAlphaAsThePlainOne() {
    QFETCH(Kernel, kernel);
    QFETCH(quint32, background);
    if (!ColumnMix::runs(kernel))
        QSKIP("this processor or build has no such kernel");
    std::vector<quint32> column(258, 0);
    for (quint32 alpha = 0; alpha < 256; ++alpha)
        column[alpha + 1] = (alpha << 24) | (alpha << 16) | ((alpha * 3 / 4) << 8) | (alpha / 3);
    const ColumnMix::Over over(background);
    std::vector<quint32> plain(256);
    std::vector<quint32> wide(256);
    const qint64 fdy = qint64(1) << 32; // row after row, unmixed
    ColumnMix::mixDownTheColumn(column.data() + 1, 0, fdy, 256, plain.data(), 1, over, Kernel::Plain);
    ColumnMix::mixDownTheColumn(column.data() + 1, 0, fdy, 256, wide.data(), 1, over, kernel);
    const QString difference = firstDifference(wide, plain);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(plain[0], background);
}

void TestColumnMix::wideKernelsMixAcrossAsThePlainOne_data() {
    QTest::addColumn<Kernel>("kernel");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("weight"); // of the right column, in 256ths

    struct Case {
        const char* name;
        int first;
        int last;
        int weight;
    };
    const Case cases[] = {
        {"groups of eight, halfway", 0, 63, 128},
        {"almost all the left", 3, 77, 1},
        {"almost all the right", 5, 90, 255},
        {"a few rows", 10, 15, 77},
        {"one row", 4, 4, 200},
    };
    for (const auto& [kernel, kernelName] : kWideKernels) {
        for (const Case& c : cases)
            QTest::addRow("%s, %s", kernelName, c.name) << kernel << c.first << c.last << c.weight;
    }
}

void TestColumnMix::wideKernelsMixAcrossAsThePlainOne() {
    QFETCH(Kernel, kernel);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, weight);
    if (!ColumnMix::runs(kernel))
        QSKIP("this processor or build has no such kernel");
    const std::vector<quint32> left = makeColumn(100, Pixels::Mixed);
    std::vector<quint32> right = makeColumn(100, Pixels::Opaque);
    std::reverse(right.begin(), right.end());
    std::vector<quint32> plain(left.size(), kUntouched);
    std::vector<quint32> wide(left.size(), kUntouched);
    ColumnMix::mixColumns(left.data(), right.data(), first, last, quint32(weight), plain.data(),
                          Kernel::Plain);
    ColumnMix::mixColumns(left.data(), right.data(), first, last, quint32(weight), wide.data(), kernel);
    const QString difference = firstDifference(wide, plain);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(plain[std::size_t(last) + 1], kUntouched);
}

void TestColumnMix::fourColumnsWriteWhatEachColumnWrites_data() {
    QTest::addColumn<Kernel>("kernel");
    QTest::addColumn<QList<qreal>>("firsts"); // each column's first pixel's row and fraction
    QTest::addColumn<QList<qreal>>("steps");  // and rows from one pixel to the next
    QTest::addColumn<int>("count");

    struct Case {
        const char* name;
        QList<qreal> firsts;
        QList<qreal> steps;
        int count;
    };
    const Case cases[] = {
        {"side by side, each from its own row", {0.3, 0.67, 1.04, 1.41}, {1.0, 1.0, 1.0, 1.0}, 96},
        {"turning: each a little more shrunk", {0.2, 0.65, 1.1, 1.55}, {1.0, 1.02, 1.04, 1.06}, 90},
        {"magnified", {0.25, 0.35, 0.45, 0.55}, {0.4, 0.43, 0.46, 0.49}, 117},
        {"one run, two runs, anywhere, side by side", {0.1, 0.5, 0.4, 2.0}, {0.7, 1.9, 3.1, 1.0}, 40},
        {"from above the columns", {-0.6, -0.2, 0.1, 0.5}, {1.0, 1.01, 1.02, 1.03}, 61},
        {"short of a group of eight", {1.9, 2.0, 2.1, 2.2}, {1.0, 1.0, 1.0, 1.0}, 7},
        {"two groups and three", {1.2, 1.3, 1.4, 1.5}, {0.99, 1.0, 1.01, 1.02}, 19},
        {"none", {0.0, 0.0, 0.0, 0.0}, {1.0, 1.0, 1.0, 1.0}, 0},
    };
    const std::pair<Kernel, const char*> kernels[] = {
        {Kernel::Plain, "plain"}, {Kernel::Sse2, "SSE2"}, {Kernel::Avx2, "AVX2"}};
    for (const auto& [kernel, kernelName] : kernels) {
        for (const Case& c : cases)
            QTest::addRow("%s, %s", kernelName, c.name) << kernel << c.firsts << c.steps << c.count;
    }
}

void TestColumnMix::fourColumnsWriteWhatEachColumnWrites() {
    QFETCH(Kernel, kernel);
    QFETCH(QList<qreal>, firsts);
    QFETCH(QList<qreal>, steps);
    QFETCH(int, count);
    if (!ColumnMix::runs(kernel))
        QSKIP("this processor or build has no such kernel");
    std::array<std::vector<quint32>, 4> pictureColumns;
    std::array<const quint32*, 4> columns{};
    std::array<qint64, 4> fy{};
    std::array<qint64, 4> fdy{};
    for (int k = 0; k < 4; ++k) {
        fy[k] = qint64(firsts[k] * kOne);
        fdy[k] = qint64(steps[k] * kOne);
        // Each its own pixels, just tall enough for the row below its last
        // pixel's.
        const int height = std::max(int((fy[k] + std::max(count - 1, 0) * fdy[k]) >> 32) + 1, 1);
        pictureColumns[k] = makeColumn(height, k % 2 == 0 ? Pixels::Mixed : Pixels::Opaque, 2463534242U + k);
        columns[k] = pictureColumns[k].data() + 1;
    }
    const ColumnMix::Over over(kBackground);
    for (const int stride : {4, 6}) {
        const std::size_t size = std::size_t(std::max(count, 1)) * stride;
        std::vector<quint32> each(size, kUntouched);
        for (int k = 0; k < 4; ++k)
            ColumnMix::mixDownTheColumn(columns[k], fy[k], fdy[k], count, each.data() + k, stride, over,
                                        Kernel::Plain);
        std::vector<quint32> four(size, kUntouched);
        ColumnMix::mixDownFourColumns(columns, fy, fdy, count, four.data(), stride, over, kernel);
        const QString difference = firstDifference(four, each);
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("stride %1, %2").arg(stride).arg(difference)));
        for (std::size_t i = 0; i < size; ++i) {
            const bool target = i % std::size_t(stride) < 4 && i < std::size_t(count) * stride;
            QVERIFY2((four[i] != kUntouched) == target,
                     qPrintable(QStringLiteral("stride %1, pixel %2 %3")
                                    .arg(stride)
                                    .arg(i)
                                    .arg(target ? "not written" : "written beside the four columns")));
        }
    }
}

QTEST_APPLESS_MAIN(TestColumnMix)
#include "tst_column_mix.moc"
