#pragma once

#include <QtGlobal>

#include <array>

// The turning picture's inner loops: a picture column smoothed across with
// its neighbour, then stepped down in target pixels and laid over an opaque
// background. Qt's own blending arithmetic on premultiplied pixels, so that
// the column drawing matches what Qt's smooth drawing of the same turn gives.
namespace ColumnMix {

// Source over an opaque background: the background's share for each alpha.
// An opaque source keeps none of it, a transparent one all of it.
struct Over {
    explicit Over(quint32 background);
    quint32 operator()(quint32 source) const { return source + share[source >> 24]; }
    quint32 background;
    std::array<quint32, 256> share{};
};

// Each kernel writes exactly the pixels the plain one writes; the wider ones
// take four or eight target pixels in one step.
enum class Kernel { Plain, Sse2, Avx2 };
// Whether this processor (and this build) runs `kernel`.
bool runs(Kernel kernel);
// The widest kernel that runs here, found once.
Kernel widest();

// Rows `first` to `last` of two picture columns mixed into `column`, the
// right one weighted `distx` 256ths.
void mixColumns(const quint32* left, const quint32* right, int first, int last, quint32 distx,
                quint32* column, Kernel kernel = widest());

// `count` target pixels down a column, from `out` on, every `stride`
// pixels: pixel k is the column's rows i and i + 1 mixed, where fy + k * fdy
// (fdy >= 0) is i and a fraction in 32.32 fixed point, the fraction's top 8
// bits the weight of row i + 1, and laid over the background. Every pixel
// is written, a transparent one as the background.
void mixDownTheColumn(const quint32* column, qint64 fy, qint64 fdy, int count, quint32* out, qsizetype stride,
                      const Over& over, Kernel kernel = widest());

// Four neighbouring columns mixed down as mixDownTheColumn does each,
// column k's pixels from `out` + k on.
void mixDownFourColumns(const std::array<const quint32*, 4>& columns, const std::array<qint64, 4>& fy,
                        const std::array<qint64, 4>& fdy, int count, quint32* out, qsizetype stride,
                        const Over& over, Kernel kernel = widest());

// `count` pixels from `out` on set to `value`, four at a time where SSE2 is.
void fillRow(quint32* out, int count, quint32 value);

} // namespace ColumnMix
