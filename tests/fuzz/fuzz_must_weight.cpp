// The must-weight conversion: every reading inside a scale's working range
// gives finite, positive figures in every scale. The first byte chooses the
// scale, the next eight place the reading within its range.
#include "uTarvikUnit.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {
struct Scale {
    const char* name;
    void (TSugarCalc::*convert)(Extended);
    Extended lower;
    Extended upper;
};
// The working ranges of the must-weight tab; Balling reads as Brix.
const Scale kScales[] = {
    {"Brix", &TSugarCalc::CalcFromBrix, 10, 35},
    {"CNM", &TSugarCalc::CalcFromCNM, 7, 35},
    {"Oechsle", &TSugarCalc::CalcFromOe, 40, 150},
    {"KMW", &TSugarCalc::CalcFromKMW, 8, 28},
};

bool finitePositive(Extended value) {
    return std::isfinite(value) && value > 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9)
        return 0;
    const Scale& scale = kScales[data[0] % (sizeof kScales / sizeof kScales[0])];
    std::uint64_t bits = 0;
    std::memcpy(&bits, data + 1, sizeof bits);
    const Extended share = static_cast<Extended>(bits) / static_cast<Extended>(UINT64_MAX);
    const Extended reading = scale.lower + share * (scale.upper - scale.lower);
    TSugarCalc calc;
    (calc.*scale.convert)(reading);
    for (const Extended figure : {calc.Brix(), calc.Oe(), calc.CNM(), calc.KMW(), calc.Alc(), calc.Gr()}) {
        if (!finitePositive(figure)) {
            std::fprintf(stderr, "%s %.21Lg gives %.21Lg\n", scale.name, reading, figure);
            std::abort();
        }
    }
    return 0;
}
