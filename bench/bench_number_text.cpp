// How much the exact display rounding costs: formatting every figure of the
// SO2 table (400 targets x 16 functions) with FormatFloat, against the C
// library's "%.2Lf" (which rounds some halves the wrong way) measured in the
// same run. Also reading numbers, against strtold. Prints ratios.
#include "NumberText.h"
#include "So2Rules.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
// The computed figures of the SO2 table, as the screen shows them.
std::vector<const so2::Figure*> computedFigures() {
    std::vector<const so2::Figure*> figures;
    for (const so2::Agent& agent : so2::kAgents) {
        for (const so2::Figure* figure : {&agent.dose, &agent.volume, &agent.cation}) {
            if (figure->compute)
                figures.push_back(figure);
        }
    }
    return figures;
}
const std::vector<const so2::Figure*> kFigures = computedFigures();

template <typename Work> double bestOf(int rounds, Work work) {
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double, std::nano>(Clock::now() - start).count());
    }
    return best;
}
} // namespace

int main() {
    constexpr int kRounds = 30;
    std::size_t sink = 0;

    const double exact = bestOf(kRounds, [&] {
        for (int target = 1; target <= 400; ++target)
            for (const so2::Figure* figure : kFigures)
                sink += FormatFloat(figure->pattern, figure->compute(target), ".").size();
    });
    const double baseline = bestOf(kRounds, [&] {
        char buffer[64];
        for (int target = 1; target <= 400; ++target)
            for (const so2::Figure* figure : kFigures)
                sink += static_cast<std::size_t>(
                    std::snprintf(buffer, sizeof buffer, "%.2Lf g", figure->compute(target)));
    });

    const std::string texts[] = {"30", "21.3", "400", "0.5", "12.75", "150"};
    const double parse = bestOf(kRounds, [&] {
        for (int i = 0; i < 1000; ++i)
            for (const std::string& text : texts)
                sink += static_cast<std::size_t>(StrToFloat(text, "."));
    });
    const double parseBaseline = bestOf(kRounds, [&] {
        for (int i = 0; i < 1000; ++i)
            for (const std::string& text : texts)
                sink += static_cast<std::size_t>(std::strtold(text.c_str(), nullptr));
    });

    std::printf("format 6400 SO2 figures: FormatFloat / snprintf(%%.2Lf) = %.2f (%.0f us against %.0f us)\n",
                exact / baseline, exact / 1000, baseline / 1000);
    std::printf("read 6000 numbers:       StrToFloat / strtold          = %.2f (%.0f us against %.0f us)\n",
                parse / parseBaseline, parse / 1000, parseBaseline / 1000);
    std::printf("(checksum %zu)\n", sink);
    return 0;
}
