#pragma once

#include <QImage>
#include <QPoint>

#include <algorithm>
#include <cstdlib>

// The largest difference of any channel of any pixel between two pictures
// of one size, and where it is.
struct Difference {
    int channel = 0;
    QPoint at;
};

inline Difference largestDifference(const QImage& actual, const QImage& expected) {
    Difference largest;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(e)), std::abs(qGreen(a) - qGreen(e)),
                                    std::abs(qBlue(a) - qBlue(e)), std::abs(qAlpha(a) - qAlpha(e))});
            if (d > largest.channel)
                largest = {d, QPoint(x, y)};
        }
    }
    return largest;
}
