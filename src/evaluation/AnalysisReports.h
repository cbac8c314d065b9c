#pragma once
// The two analyses of the draw history: their tables, their report lines and the report files.
#include <array>
#include <string>
#include <vector>

#include "draws/TextEncoding.h"
#include "form/Form1.h"

namespace zw {

// Per hit count 0..6: rows without a bonus hit, rows with one (the layout of Statistik).
using HitTable = std::array<std::array<int, 2>, 7>;

// Saturday (and Sunday) draws apart from all others.
struct WeekdayTables {
    HitTable saturday{};
    HitTable wednesday{};

    // Adds the check of one draw (its Statistik) to the table of the draw's weekday.
    void add(double drawDate, const HitTable& statistik);
    // Rows with three or more hits, both tables.
    long rowsWithThreeOrMore() const;
    // Every row counted.
    long rows() const;
};

// The parameter analysis's report: message line 33, the hit lines, an empty line, the draws.
std::vector<std::string> ParameterReportLines(const TForm1& form, const WeekdayTables& settings,
                                              int draws);

// The chance of a uniformly random row to share three or more main numbers with a draw of six
// from 59: 489,509 / 45,057,474.
double ChanceOfThreeOrMore();

// The control column's block: "Zufall" with the same table, then the rows with three or more
// hits of the settings against chance with the binomial expectation, and what that means.
std::vector<std::string> ControlReportLines(const TForm1& form, const WeekdayTables& settings,
                                            const WeekdayTables& chance);

// T0 against earlier draws, T1..T3 against the next three, each by shared main numbers 0..6.
using SimilarityTables = std::array<std::array<int, 7>, 4>;

std::vector<std::string> SimilarityReportLines(const TForm1& form, const SimilarityTables& tables);

// Each line followed by CR LF.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

// Writes the report as a complete copy renamed into place (IoError when it cannot) and asks the
// shell to open it; when nothing can open it, the second status panel says where it is.
void SaveAndOpenReport(TForm1& form, const std::string& path, const std::string& bytes);

}  // namespace zw
