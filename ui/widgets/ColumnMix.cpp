#include "ColumnMix.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TARVIK_AVX2_KERNEL 1
#endif

namespace ColumnMix {
namespace {
// A pixel spread over four 16-bit lanes (0x00AA00GG00RR00BB): mixing by
// 8-bit weights then works on all four channels at once, exactly as Qt's
// smoothing mixes each, (x * a + y * b) >> 8.
inline quint64 spread(quint32 p) {
    return (p & 0xff00ff) | (quint64(p & 0xff00ff00) << 24);
}
inline quint32 pack(quint64 v) {
    return quint32(v & 0xff00ff) | quint32((v >> 24) & 0xff00ff00);
}
inline quint64 mixSpread(quint64 x, quint64 a, quint64 y, quint64 b) {
    return ((x * a + y * b) >> 8) & 0x00ff00ff00ff00ffULL;
}
inline quint32 mix(quint32 x, quint32 a, quint32 y, quint32 b) {
    return pack(mixSpread(spread(x), a, spread(y), b));
}

inline quint32 scale255(quint32 x, quint32 a) {
    quint32 t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

inline int low32(qint64 f) {
    return static_cast<int>(static_cast<quint32>(f));
}

// Each wide kernel below takes groups of its width, down a column or across
// two, and says how far it got; the narrower ones do the rest.

void plainDown(const quint32* column, qint64 fy, qint64 fdy, int count, quint32* out, qsizetype stride,
               const Over& over) {
    for (; count > 0; --count, out += stride, fy += fdy) {
        const quint32* pair = column + (fy >> 32);
        const auto disty = quint32(fy >> 24) & 0xff;
        *out = over(mix(pair[0], 256 - disty, pair[1], disty));
    }
}

#ifdef __SSE2__
// Four rows at a time, each channel in a 16-bit lane, the same sums as the
// plain kernel's. Where the four rows' pairs lie side by side in the column
// (most rows: the column is seen at nearly its own height) they are read
// in two loads.
int sse2Down(const quint32* column, qint64 fy, qint64 fdy, int count, quint32* out, qsizetype stride,
             const Over& over) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i whole = _mm_set1_epi16(256);
    __m128i fractions = _mm_set_epi32(low32(fy + 3 * fdy), low32(fy + 2 * fdy), low32(fy + fdy), low32(fy));
    const __m128i fourSteps = _mm_set1_epi32(low32(4 * fdy));
    const auto mixTwo = [&](__m128i up, __m128i down, __m128i weight) {
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(up, _mm_sub_epi16(whole, weight)), _mm_mullo_epi16(down, weight)),
            8);
    };
    int done = 0;
    for (; count - done >= 4; done += 4, out += 4 * stride, fy += 4 * fdy) {
        const int i0 = static_cast<int>(fy >> 32);
        const int i3 = static_cast<int>((fy + 3 * fdy) >> 32);
        __m128i upper;
        __m128i lower;
        if (i3 - i0 == 3) {
            upper = _mm_loadu_si128(reinterpret_cast<const __m128i*>(column + i0));
            lower = _mm_loadu_si128(reinterpret_cast<const __m128i*>(column + i0 + 1));
        } else {
            const int i1 = static_cast<int>((fy + fdy) >> 32);
            const int i2 = static_cast<int>((fy + 2 * fdy) >> 32);
            upper = _mm_set_epi32(static_cast<int>(column[i3]), static_cast<int>(column[i2]),
                                  static_cast<int>(column[i1]), static_cast<int>(column[i0]));
            lower = _mm_set_epi32(static_cast<int>(column[i3 + 1]), static_cast<int>(column[i2 + 1]),
                                  static_cast<int>(column[i1 + 1]), static_cast<int>(column[i0 + 1]));
        }
        // Each pixel's weight over its four channels: [w0 x4, w1 x4], [w2 x4, w3 x4].
        const __m128i weights = _mm_srli_epi32(fractions, 24);
        fractions = _mm_add_epi32(fractions, fourSteps);
        const __m128i doubled = _mm_or_si128(weights, _mm_slli_epi32(weights, 16));
        const __m128i mixed =
            _mm_packus_epi16(mixTwo(_mm_unpacklo_epi8(upper, zero), _mm_unpacklo_epi8(lower, zero),
                                    _mm_unpacklo_epi32(doubled, doubled)),
                             mixTwo(_mm_unpackhi_epi8(upper, zero), _mm_unpackhi_epi8(lower, zero),
                                    _mm_unpackhi_epi32(doubled, doubled)));
        alignas(16) quint32 four[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(four), mixed);
        for (int k = 0; k < 4; ++k)
            out[k * stride] = over(four[k]);
    }
    return done;
}
#endif

#ifdef __SSE2__
// Four rows at a time, each channel in a 16-bit lane; the first row not done.
int sse2Across(const quint32* left, const quint32* right, int first, int last, quint32 distx,
               quint32* column) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i leftWeight = _mm_set1_epi16(static_cast<short>(256 - distx));
    const __m128i rightWeight = _mm_set1_epi16(static_cast<short>(distx));
    const auto mixHalf = [&](__m128i l, __m128i rt) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(l, leftWeight), _mm_mullo_epi16(rt, rightWeight)),
                              8);
    };
    int r = first;
    for (; r + 3 <= last; r += 4) {
        const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(left + r));
        const __m128i rt = _mm_loadu_si128(reinterpret_cast<const __m128i*>(right + r));
        const __m128i low = mixHalf(_mm_unpacklo_epi8(l, zero), _mm_unpacklo_epi8(rt, zero));
        const __m128i high = mixHalf(_mm_unpackhi_epi8(l, zero), _mm_unpackhi_epi8(rt, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(column + r), _mm_packus_epi16(low, high));
    }
    return r;
}
#endif

#ifdef TARVIK_AVX2_KERNEL
// Two rows' pixels, a channel in each 16-bit lane, mixed by 8-bit weights.
__attribute__((target("avx2"))) inline __m256i mixTwo(__m256i up, __m256i down, __m256i weight) {
    const __m256i whole = _mm256_set1_epi16(256);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(up, _mm256_sub_epi16(whole, weight)),
                                              _mm256_mullo_epi16(down, weight)),
                             8);
}

// The background's share of a pixel whose channels are in 16-bit lanes
// (two pixels in each 128-bit half), as Over's table holds it: each channel
// of the background times 255 - alpha, divided by 255 as Qt rounds it.
__attribute__((target("avx2"))) inline __m256i backgroundShare(__m256i pixels, __m256i background) {
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pixels, 0xff), 0xff);
    const __m256i t = _mm256_mullo_epi16(background, _mm256_sub_epi16(_mm256_set1_epi16(255), alpha));
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), _mm256_set1_epi16(0x80)), 8);
}

// Lanes 0 to `last` of eight pixels from `from` on; the rest zero, and not read.
__attribute__((target("avx2"))) inline __m256i loadFirst(const quint32* from, int last) {
    const __m256i mask =
        _mm256_cmpgt_epi32(_mm256_set1_epi32(last + 1), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    return _mm256_maskload_epi32(reinterpret_cast<const int*>(from), mask);
}

// Each of eight pixels' rows after the first pixel's, where pixel k samples
// fy + k * fdy and `steps` hold k * fdy: the carry of k * fdy into the
// first one's fraction, (low32(fy) + k * fdy) >> 32.
__attribute__((target("avx2"))) inline __m256i rowsAfterFirst(qint64 fy, __m256i stepsLow,
                                                              __m256i stepsHigh) {
    const __m256i start = _mm256_set1_epi64x(static_cast<qint64>(static_cast<quint32>(fy)));
    const __m256i low = _mm256_add_epi64(start, stepsLow);
    const __m256i high = _mm256_add_epi64(start, stepsHigh);
    // The upper halves: pixels 0, 1, 4, 5 | 2, 3, 6, 7, then put in order.
    const __m256i halves = _mm256_castps_si256(
        _mm256_shuffle_ps(_mm256_castsi256_ps(low), _mm256_castsi256_ps(high), _MM_SHUFFLE(3, 1, 3, 1)));
    return _mm256_permute4x64_epi64(halves, _MM_SHUFFLE(3, 1, 2, 0));
}

// Eight pixels `rows` after `from`, where `span` (8 to 15) is the last: rows
// 8 on come from the second run of eight (a permutation reads only an
// index's low three bits).
__attribute__((target("avx2"))) inline __m256i pickFromTwoRuns(const quint32* from, int span, __m256i rows) {
    const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    return _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(first, rows),
                              _mm256_permutevar8x32_epi32(loadFirst(from + 8, span - 8), rows),
                              _mm256_cmpgt_epi32(rows, _mm256_set1_epi32(7)));
}

// One column's stepping down, eight target rows at a time: the next group's
// first pixel at `fy`; the eight pixels' fractions (their weights in the top
// bits), which grow by `eightSteps`; k * fdy for rowsAfterFirst.
struct Down {
    const quint32* column;
    qint64 fy;
    qint64 fdy;
    __m256i fractions;
    __m256i eightSteps;
    __m256i stepsLow;
    __m256i stepsHigh;
};

// Stepping from `fy` on by `fdy` down `column`.
__attribute__((target("avx2"))) inline Down startDown(const quint32* column, qint64 fy, qint64 fdy) {
    return Down{column,
                fy,
                fdy,
                _mm256_setr_epi32(low32(fy), low32(fy + fdy), low32(fy + 2 * fdy), low32(fy + 3 * fdy),
                                  low32(fy + 4 * fdy), low32(fy + 5 * fdy), low32(fy + 6 * fdy),
                                  low32(fy + 7 * fdy)),
                _mm256_set1_epi32(low32(8 * fdy)),
                _mm256_setr_epi64x(0, fdy, 2 * fdy, 3 * fdy),
                _mm256_setr_epi64x(4 * fdy, 5 * fdy, 6 * fdy, 7 * fdy)};
}

// The SSE2 kernel's sums on eight rows at a time, for processors that have
// AVX2 (chosen when the program runs), and the background laid under them
// in the same lanes. The eight rows' pairs are read as one run of the
// column where they lie side by side; where they lie within sixteen rows
// (magnified, or shrunk to no less than half) they are picked out of one or
// two runs; only farther apart are they gathered, which costs several times
// as much.
__attribute__((target("avx2"))) inline __m256i nextEight(Down& d, __m256i background) {
    const __m256i zero = _mm256_setzero_si256();
    const int i0 = static_cast<int>(d.fy >> 32);
    const int span = static_cast<int>((d.fy + 7 * d.fdy) >> 32) - i0;
    const quint32* run = d.column + i0;
    __m256i upper;
    __m256i lower;
    if (span == 7) {
        upper = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(run));
        lower = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(run + 1));
    } else {
        const __m256i rows = rowsAfterFirst(d.fy, d.stepsLow, d.stepsHigh);
        if (span < 8) {
            upper = _mm256_permutevar8x32_epi32(loadFirst(run, span), rows);
            lower = _mm256_permutevar8x32_epi32(loadFirst(run + 1, span), rows);
        } else if (span < 16) {
            upper = pickFromTwoRuns(run, span, rows);
            lower = pickFromTwoRuns(run + 1, span, rows);
        } else {
            upper = _mm256_i32gather_epi32(reinterpret_cast<const int*>(run), rows, 4);
            lower = _mm256_i32gather_epi32(reinterpret_cast<const int*>(run + 1), rows, 4);
        }
    }
    d.fy += 8 * d.fdy;
    // Unpacking works within each 128-bit half: the low unpack holds
    // pixels 0, 1 | 4, 5, the high one 2, 3 | 6, 7, and the weights
    // follow the same order.
    const __m256i weights = _mm256_srli_epi32(d.fractions, 24);
    d.fractions = _mm256_add_epi32(d.fractions, d.eightSteps);
    const __m256i doubled = _mm256_or_si256(weights, _mm256_slli_epi32(weights, 16));
    const __m256i low = mixTwo(_mm256_unpacklo_epi8(upper, zero), _mm256_unpacklo_epi8(lower, zero),
                               _mm256_unpacklo_epi32(doubled, doubled));
    const __m256i high = mixTwo(_mm256_unpackhi_epi8(upper, zero), _mm256_unpackhi_epi8(lower, zero),
                                _mm256_unpackhi_epi32(doubled, doubled));
    // Premultiplied, so no channel of a pixel and its share passes 255.
    return _mm256_packus_epi16(_mm256_add_epi16(low, backgroundShare(low, background)),
                               _mm256_add_epi16(high, backgroundShare(high, background)));
}

// The background's channels in 16-bit lanes, as backgroundShare takes them.
__attribute__((target("avx2"))) inline __m256i spreadBackground(const Over& over) {
    return _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(over.background)), _mm256_setzero_si256());
}

// One column, eight rows at a time, each pixel stored on its own.
__attribute__((target("avx2"))) int avx2Down(const quint32* column, qint64 fy, qint64 fdy, int count,
                                             quint32* out, qsizetype stride, const Over& over) {
    const __m256i background = spreadBackground(over);
    Down down = startDown(column, fy, fdy);
    int done = 0;
    for (; count - done >= 8; done += 8, out += 8 * stride) {
        alignas(32) quint32 eight[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(eight), nextEight(down, background));
        for (int k = 0; k < 8; ++k)
            out[k * stride] = eight[k];
    }
    return done;
}

// Four neighbouring columns eight rows at a time, turned into eight rows of
// four pixels: one store a row instead of four, and each line of the target
// met once for four columns.
__attribute__((target("avx2"))) int avx2DownFour(const std::array<const quint32*, 4>& columns,
                                                 const std::array<qint64, 4>& fy,
                                                 const std::array<qint64, 4>& fdy, int count, quint32* out,
                                                 qsizetype stride, const Over& over) {
    const __m256i background = spreadBackground(over);
    Down d0 = startDown(columns[0], fy[0], fdy[0]);
    Down d1 = startDown(columns[1], fy[1], fdy[1]);
    Down d2 = startDown(columns[2], fy[2], fdy[2]);
    Down d3 = startDown(columns[3], fy[3], fdy[3]);
    int done = 0;
    for (; count - done >= 8; done += 8, out += 8 * stride) {
        const __m256i c0 = nextEight(d0, background);
        const __m256i c1 = nextEight(d1, background);
        const __m256i c2 = nextEight(d2, background);
        const __m256i c3 = nextEight(d3, background);
        const __m256i t0 = _mm256_unpacklo_epi32(c0, c1); // rows 0, 1 | 4, 5 of columns 0, 1
        const __m256i t1 = _mm256_unpackhi_epi32(c0, c1); // rows 2, 3 | 6, 7
        const __m256i t2 = _mm256_unpacklo_epi32(c2, c3);
        const __m256i t3 = _mm256_unpackhi_epi32(c2, c3);
        const __m256i r04 = _mm256_unpacklo_epi64(t0, t2);
        const __m256i r15 = _mm256_unpackhi_epi64(t0, t2);
        const __m256i r26 = _mm256_unpacklo_epi64(t1, t3);
        const __m256i r37 = _mm256_unpackhi_epi64(t1, t3);
        const auto put = [&](int row, __m128i four) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + row * stride), four);
        };
        put(0, _mm256_castsi256_si128(r04));
        put(1, _mm256_castsi256_si128(r15));
        put(2, _mm256_castsi256_si128(r26));
        put(3, _mm256_castsi256_si128(r37));
        put(4, _mm256_extracti128_si256(r04, 1));
        put(5, _mm256_extracti128_si256(r15, 1));
        put(6, _mm256_extracti128_si256(r26, 1));
        put(7, _mm256_extracti128_si256(r37, 1));
    }
    return done;
}
// Eight rows at a time; unpacking and packing both work within each 128-bit
// half, so the pixels come back in their order.
__attribute__((target("avx2"))) int avx2Across(const quint32* left, const quint32* right, int first, int last,
                                               quint32 distx, quint32* column) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i rightWeight = _mm256_set1_epi16(static_cast<short>(distx));
    int r = first;
    for (; r + 7 <= last; r += 8) {
        const __m256i l = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(left + r));
        const __m256i rt = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(right + r));
        const __m256i low =
            mixTwo(_mm256_unpacklo_epi8(l, zero), _mm256_unpacklo_epi8(rt, zero), rightWeight);
        const __m256i high =
            mixTwo(_mm256_unpackhi_epi8(l, zero), _mm256_unpackhi_epi8(rt, zero), rightWeight);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(column + r), _mm256_packus_epi16(low, high));
    }
    return r;
}
#endif
} // namespace

Over::Over(quint32 ground) : background(ground) {
    for (quint32 alpha = 0; alpha < 256; ++alpha)
        share[alpha] = scale255(ground, 255 - alpha);
}

#ifdef __SSE2__
constexpr bool kSse2 = true;
#else
constexpr bool kSse2 = false;
#endif

bool runs(Kernel kernel) {
    if (kernel == Kernel::Sse2)
        return kSse2;
    if (kernel == Kernel::Avx2) {
#ifdef TARVIK_AVX2_KERNEL
        return __builtin_cpu_supports("avx2") != 0;
#else
        return false;
#endif
    }
    return true;
}

Kernel widest() {
    static const Kernel found = runs(Kernel::Avx2)   ? Kernel::Avx2
                                : runs(Kernel::Sse2) ? Kernel::Sse2
                                                     : Kernel::Plain;
    return found;
}

void mixColumns(const quint32* left, const quint32* right, int first, int last, quint32 distx,
                quint32* column, Kernel kernel) {
    int r = first;
#ifdef TARVIK_AVX2_KERNEL
    if (kernel == Kernel::Avx2)
        r = avx2Across(left, right, first, last, distx, column);
#endif
#ifdef __SSE2__
    if (kernel != Kernel::Plain)
        r = sse2Across(left, right, r, last, distx, column);
#endif
    for (; r <= last; ++r)
        column[r] = mix(left[r], 256 - distx, right[r], distx);
}

void mixDownTheColumn(const quint32* column, qint64 fy, qint64 fdy, int count, quint32* out, qsizetype stride,
                      const Over& over, Kernel kernel) {
    int done = 0;
#ifdef TARVIK_AVX2_KERNEL
    if (kernel == Kernel::Avx2)
        done = avx2Down(column, fy, fdy, count, out, stride, over);
#endif
#ifdef __SSE2__
    if (kernel != Kernel::Plain)
        done += sse2Down(column, fy + done * fdy, fdy, count - done, out + done * stride, stride, over);
#endif
    plainDown(column, fy + done * fdy, fdy, count - done, out + done * stride, stride, over);
}

void mixDownFourColumns(const std::array<const quint32*, 4>& columns, const std::array<qint64, 4>& fy,
                        const std::array<qint64, 4>& fdy, int count, quint32* out, qsizetype stride,
                        const Over& over, Kernel kernel) {
    int done = 0;
#ifdef TARVIK_AVX2_KERNEL
    if (kernel == Kernel::Avx2)
        done = avx2DownFour(columns, fy, fdy, count, out, stride, over);
#endif
    for (int k = 0; k < 4; ++k)
        mixDownTheColumn(columns[k], fy[k] + done * fdy[k], fdy[k], count - done, out + done * stride + k,
                         stride, over, kernel);
}

void fillRow(quint32* out, int count, quint32 value) {
    int i = 0;
#ifdef __SSE2__
    const __m128i v = _mm_set1_epi32(static_cast<int>(value));
    for (; i + 4 <= count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), v);
#endif
    for (; i < count; ++i)
        out[i] = value;
}

} // namespace ColumnMix
