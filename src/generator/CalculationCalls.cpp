/*
 * Builds the CalculationCalls that a calculation run uses: the program's pool statistics and three
 * rule callbacks. A TipRow keeps its numbers at indices 1 to 6, so Places copies them into a plain
 * array of six for the checks that take one, and the prime check gets them as six arguments.
 */
#include "evaluation/HistoryRuleChecks.h"
#include "generator/CalculationRun.h"
#include "stats/Primes.h"

namespace zw {

namespace {

std::array<int, 6> Places(const TipRow& row) {
    return {row[1], row[2], row[3], row[4], row[5], row[6]};
}

}  // namespace

CalculationCalls ProgramCalculationCalls() {
    CalculationCalls calls;
    calls.statistics = ProgramPoolStatistics();
    calls.rules.dreierodervierer = [](TForm1& form, const TipRow& row, int mitZusatz, int gewinner,
                                      int ziehzahl) {
        // gewinner and ziehzahl arrive as int and are cast to std::int16_t, the type
        // dreierodervierer takes.
        return dreierodervierer(form, Places(row), mitZusatz, static_cast<std::int16_t>(gewinner),
                                static_cast<std::int16_t>(ziehzahl));
    };
    calls.rules.Secheroderfuenfer = [](TForm1& form, const TipRow& row) {
        return Secheroderfuenfer(form, Places(row));
    };
    calls.rules.primzahlen = [](const TipRow& row) {
        return primzahlen(row[1], row[2], row[3], row[4], row[5], row[6]);
    };
    return calls;
}

}  // namespace zw
