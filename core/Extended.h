#pragma once

#include <limits>

// Every figure of the program is computed in 80-bit extended precision: the
// rounding of the shown values (halves such as 25 x 0.179 = 4.475) depends on it.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Tarvik needs a long double with a 64-bit significand (x87 extended precision)");
