#include "odds/Popularity.h"

#include <algorithm>
#include <array>

namespace zw::odds {

namespace {

struct FamousRow {
    std::array<int, 6> numbers;
    const char* knownAs;
};

constexpr FamousRow kFamousRows[] = {
    {{1, 2, 3, 4, 5, 6}, "die Reihe 1-2-3-4-5-6"},
    {{7, 17, 23, 32, 38, 42}, "14.1.1995: 133 Gewinner statt etwa 5 erwarteter"},
    {{7, 14, 21, 28, 35, 42}, "nach Angaben des Betreibers die beliebteste Reihe (2020)"},
    {{5, 10, 15, 20, 25, 30}, "nach Angaben des Betreibers die zweitbeliebteste Reihe (2020)"},
    {{4, 8, 15, 16, 23, 42}, "die Zahlen der Fernsehserie \"Lost\""},
    {{7, 13, 19, 25, 31, 37}, "eine Diagonale des Spielscheins, 4.004-mal in einer Ziehung"},
};

// Rows of numbers up to 31 (birthdays) are 1.63 % of all rows. Half of all rows are Lucky
// Dips, so a doubling is a cautious guess. The 1995 row had 27 times the expected winners; the
// slip diagonal was played about 8,000 times as often as chance: 27 is the cautious figure for
// patterns and famous rows. A repeated last draw: assumed ten times.
double factorOf(PopularReason reason) {
    switch (reason) {
        case PopularReason::Birthdays:
            return 2;
        case PopularReason::EvenSteps:
        case PopularReason::FamousRow:
            return 27;
        case PopularReason::LastDrawRepeated:
            return 10;
    }
    return 1;
}

int evenStep(RowMask row) {
    const std::vector<int> numbers = NumbersOf(row);
    const int step = numbers[1] - numbers[0];
    for (std::size_t i = 2; i < numbers.size(); ++i)
        if (numbers[i] - numbers[i - 1] != step)
            return 0;
    return step;
}

}  // namespace

double PopularityFactor(PopularReason reason) {
    return factorOf(reason);
}

PopularityNote Popularity(RowMask row, std::optional<RowMask> lastDraw) {
    PopularityNote note;
    if ((row & ~((NumberBit(31) << 1) - 1)) == 0)
        note.reasons.push_back(PopularReason::Birthdays);
    if (const int step = evenStep(row); step != 0) {
        note.reasons.push_back(PopularReason::EvenSteps);
        note.step = step;
    }
    for (const FamousRow& famous : kFamousRows)
        if (MakeRow(famous.numbers) == row) {
            note.reasons.push_back(PopularReason::FamousRow);
            note.famousAs = famous.knownAs;
        }
    if (lastDraw && *lastDraw == row)
        note.reasons.push_back(PopularReason::LastDrawRepeated);
    for (const PopularReason reason : note.reasons)
        note.factor = std::max(note.factor, factorOf(reason));
    return note;
}

std::string ReasonText(PopularReason reason, const PopularityNote& note) {
    switch (reason) {
        case PopularReason::Birthdays:
            return "alle sechs Zahlen höchstens 31 (Geburtstage)";
        case PopularReason::EvenSteps:
            return "gleicher Abstand " + std::to_string(note.step) +
                   " (wie Zeilen, Spalten und Diagonalen des Spielscheins)";
        case PopularReason::FamousRow:
            return "bekannte Reihe: " + note.famousAs;
        case PopularReason::LastDrawRepeated:
            return "die letzte Ziehung noch einmal";
    }
    return {};
}

}  // namespace zw::odds
