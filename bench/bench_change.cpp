// What one change of a calculator costs, as a user makes it, against a floor
// measured in the same run: select all in the field, type the entry, press
// Return, then let the window handle what is pending (the cells repainted).
// The floor types the same keys into a plain QLineEdit on a bare 375 x 608
// window and sets the same texts on as many plain QLabels, repainted too.
// Rounds of 200 changes alternate between the two; medians, min and max are
// printed with their ratio. Every cell is checked after each round.
//
//   QT_QPA_PLATFORM=offscreen build/dev/bench/bench_change [rounds]
#include "AgentControls.h"
#include "LocaleIdentifier.h"
#include "LocaleNumbers.h"
#include "MustWeightRules.h"
#include "MyTEdit.h"
#include "ResultControls.h"
#include "Services.h"
#include "So2Rules.h"
#include "uTarvik.h"
#include "widgets/TTabControl.h"
#include "widgets/TText.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kChanges = 200;

// A bare window with a field and `count` labels, laid out like the cells.
struct Floor {
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    std::vector<QLabel*> labels;
    explicit Floor(int count) {
        window.setFixedSize(375, 608);
        edit->setGeometry(61, 100, 96, 50);
        for (int i = 0; i < count; ++i) {
            auto* label = new QLabel(&window);
            label->setGeometry(10 + (i % 3) * 120, 170 + (i / 3) * 60, 110, 50);
            labels.push_back(label);
        }
        window.show();
    }
};

void typeEntry(QWidget* field, const QString& entry) {
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, entry);
    QTest::keyClick(field, Qt::Key_Return);
}

// What is pending after a change: the cells repainted.
void settle() {
    QApplication::processEvents();
}

struct Stats {
    double median;
    double min;
    double max;
};

Stats stats(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

// Times `rounds` rounds of each, alternating; returns microseconds per change.
std::pair<Stats, Stats> race(int rounds, const std::function<void(int)>& subject,
                             const std::function<void(int)>& floor) {
    std::vector<double> subjectTimes;
    std::vector<double> floorTimes;
    for (int round = 0; round < rounds; ++round) {
        for (int which = 0; which < 2; ++which) {
            const bool subjectFirst = round % 2 == 0;
            const bool isSubject = (which == 0) == subjectFirst;
            const auto start = Clock::now();
            (isSubject ? subject : floor)(round);
            const double micros =
                std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kChanges;
            (isSubject ? subjectTimes : floorTimes).push_back(micros);
        }
    }
    return {stats(subjectTimes), stats(floorTimes)};
}

void report(const char* what, const std::pair<Stats, Stats>& result) {
    const auto& [subject, floor] = result;
    std::printf(
        "%-26s %7.1f us (min %7.1f, max %7.1f)   floor %7.1f us (min %7.1f, max %7.1f)   ratio %.2f\n", what,
        subject.median, subject.min, subject.max, floor.median, floor.min, floor.max,
        subject.median / floor.median);
}

[[noreturn]] void wrong(const char* what, const QString& shown, const QString& expected) {
    std::fprintf(stderr, "%s shows \"%s\", not \"%s\"\n", what, qPrintable(shown), qPrintable(expected));
    std::exit(1);
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    setLocaleIdentifierSource([] { return std::optional<QString>(QStringLiteral("en_US")); });
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));

    TfrmTarvik window;
    window.show();
    window.activateWindow();
    (void)QTest::qWaitForWindowExposed(&window);
    window.actDosageSO2Execute();
    QApplication::processEvents();

    // SO2: targets 31 to 230, the 16 computed cells.
    std::vector<std::pair<const so2::Figure*, TText*>> so2Cells;
    for (std::size_t row = 0; row < so2::kAgents.size(); ++row) {
        const so2::Agent& agent = so2::kAgents[row];
        int column = 0;
        for (const so2::Figure* figure : {&agent.dose, &agent.volume, &agent.cation}) {
            const char* cell = kAgentControls[row].cells[column++];
            if (figure->compute)
                so2Cells.emplace_back(figure, window.findChild<TText*>(QString::fromLatin1(cell)));
        }
    }
    Floor so2Floor(static_cast<int>(so2Cells.size()));
    auto so2Change = [&](int round) {
        for (int i = 0; i < kChanges; ++i) {
            typeEntry(window.Edit1, QString::number(31 + (i + round) % 200));
            settle();
        }
        const int last = 31 + (kChanges - 1 + round) % 200;
        for (const auto& [figure, cell] : so2Cells) {
            const QString expected = LocaleFormatFloat(figure->pattern, figure->compute(last));
            if (cell->text() != expected)
                wrong(qPrintable(cell->objectName()), cell->text(), expected);
        }
    };
    auto so2FloorChange = [&](int round) {
        for (int i = 0; i < kChanges; ++i) {
            const int target = 31 + (i + round) % 200;
            typeEntry(so2Floor.edit, QString::number(target));
            for (std::size_t cell = 0; cell < so2Cells.size(); ++cell)
                so2Floor.labels[cell]->setText(
                    LocaleFormatFloat(so2Cells[cell].first->pattern, so2Cells[cell].first->compute(target)));
            settle();
        }
    };
    report("one SO2 change", race(rounds, so2Change, so2FloorChange));

    // Must weight: Brix readings 10.00 to 29.90, the six result cells.
    window.TabControl3->setActiveTab(window.TabItem32);
    QApplication::processEvents();
    std::vector<std::pair<const mustweight::Result*, TText*>> results;
    results.reserve(mustweight::kResults.size());
    for (std::size_t row = 0; row < mustweight::kResults.size(); ++row)
        results.emplace_back(&mustweight::kResults[row],
                             window.findChild<TText*>(QString::fromLatin1(kResultControls[row].cell)));
    Floor mustWeightFloor(static_cast<int>(results.size()));
    auto reading = [](int i) { return QStringLiteral("%1.%2").arg(10 + i / 10).arg(i % 10); };
    auto mustWeightChange = [&](int round) {
        for (int i = 0; i < kChanges; ++i) {
            typeEntry(window.edtSugar, reading((i + round) % 200));
            settle();
        }
        TSugarCalc calc;
        calc.CalcFromBrix(LocaleStrToFloat(reading((kChanges - 1 + round) % 200)));
        for (const auto& [result, cell] : results) {
            const QString expected = LocaleFormatFloat(result->pattern, (calc.*result->reading)());
            if (cell->text() != expected)
                wrong(qPrintable(cell->objectName()), cell->text(), expected);
        }
    };
    auto mustWeightFloorChange = [&](int round) {
        TSugarCalc calc;
        for (int i = 0; i < kChanges; ++i) {
            const QString entry = reading((i + round) % 200);
            typeEntry(mustWeightFloor.edit, entry);
            calc.CalcFromBrix(LocaleStrToFloat(entry));
            for (std::size_t cell = 0; cell < results.size(); ++cell)
                mustWeightFloor.labels[cell]->setText(
                    LocaleFormatFloat(results[cell].first->pattern, (calc.*results[cell].first->reading)()));
            settle();
        }
    };
    report("one must-weight change", race(rounds, mustWeightChange, mustWeightFloorChange));
    resetServices();
    return 0;
}
