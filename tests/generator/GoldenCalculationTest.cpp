// Golden cases of the whole calculation: a small made-up history, a few option sets, locks and
// seeds, and the exact rows, sums and status each must give. They hold the calculation still:
// any change of the pool, the rules, the generator or the order of its calls shows here.
//
// The expected rows were computed once with this program and are kept as they came out. The
// other cases are also checked by reasoning: with three rows asked for, rows 4 to 12 stay empty;
// a locked row is never cleared or drawn, so it keeps the numbers set before the run; and six
// primes hold at most one even number, so with "at least two even" no candidate can pass, every
// free row stays empty and the run asks to change the parameters.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "draws/Dates.h"
#include "support/CliRun.h"
#include "support/SyntheticDraws.h"
#include "support/TestHome.h"

namespace zw {
namespace {

struct GoldenCase {
    std::string name;
    std::vector<std::string> options;  // global options of ziehwerk-cli before "calc"
    std::vector<std::string> rows;     // the twelve rows as "n1 n2 n3 n4 n5 n6 | sum"
    std::string status;
};

void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.name;
}

std::string RowText(const nlohmann::json& row) {
    std::string text;
    for (const auto& field : row["fields"])
        text += field.get<std::string>() + ' ';
    return text + "| " + row["sum"].get<std::string>();
}

class GoldenCalculation : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenCalculation, GivesTheKnownRows) {
    const GoldenCase& c = GetParam();
    test::TestHome home;
    // Sixty draws from Wed 4 June 2025 to Sat 20 December 2025, before the test's today.
    home.writeDraws(test::SyntheticDraws(60, DateFromCivil(2025, 6, 4), 2024));
    std::vector<std::string> args = c.options;
    args.insert(args.end(), {"--json", "calc"});
    const test::CliRun run = test::RunCliIn(home, args);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json json = run.json();
    std::vector<std::string> rows;
    for (const auto& row : json["sheet"])
        rows.push_back(RowText(row));
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(json["status"][1], c.status);
}

const std::string kDone = "Tipps wurden neu berechnet";
const std::string kImpossible = "Ändern Sie die Parameter um 12 Tipps zuberechnen";

INSTANTIATE_TEST_SUITE_P(
    Cases, GoldenCalculation,
    ::testing::Values(
        GoldenCase{"DefaultSeed1",
                   {"--seed", "1"},
                   {"3 7 25 35 38 47 | 155", "3 10 11 37 40 43 | 144", "3 27 28 32 37 56 | 183",
                    "10 11 35 36 40 56 | 188", "13 35 36 40 52 59 | 235", "1 17 23 27 32 47 | 147",
                    "23 26 40 45 49 52 | 235", "13 18 25 32 40 54 | 182", "1 26 27 32 45 49 | 180",
                    "13 22 26 35 40 50 | 186", "3 16 18 35 40 46 | 158", "4 10 13 21 34 35 | 117"},
                   kDone},
        GoldenCase{"DefaultSeed99",
                   {"--seed", "99"},
                   {"13 25 30 35 40 51 | 194", "6 9 24 33 46 49 | 167", "10 13 15 22 40 56 | 156",
                    "3 16 44 47 49 55 | 214", "18 26 27 30 37 55 | 193", "4 10 40 44 47 53 | 198",
                    "1 3 10 30 40 53 | 137", "4 7 13 17 33 40 | 114", "3 28 33 37 55 58 | 214",
                    "3 10 13 37 40 49 | 152", "6 28 33 35 40 54 | 196", "6 8 11 13 26 35 | 99"},
                   kDone},
        GoldenCase{"OnePairPerRowThreeRows",
                   {"--seed", "7", "--set", "CheckBox8=1", "--set", "UpDown8=3"},
                   {"10 23 24 27 42 47 | 173", "3 10 28 32 57 58 | 188", "1 36 40 41 45 47 | 210",
                    "      | ", "      | ", "      | ", "      | ", "      | ", "      | ",
                    "      | ", "      | ", "      | "},
                   kDone},
        GoldenCase{
            "LockedRows",
            {"--seed",    "5",        "--set",     "Edit1=3",  "--set",     "Edit2=14",  "--set",
             "Edit3=15",  "--set",    "Edit4=26",  "--set",    "Edit5=35",  "--set",     "Edit6=58",
             "--set",     "Edit43=5", "--set",     "Edit44=9", "--set",     "Edit45=21", "--set",
             "Edit46=33", "--set",    "Edit47=44", "--set",    "Edit48=52", "--lock",    "1,7"},
            {"3 14 15 26 35 58 | 151", "3 9 15 23 27 47 | 124", "3 5 6 40 43 44 | 141",
             "7 15 24 40 47 52 | 185", "1 3 13 35 40 49 | 141", "10 21 34 35 43 52 | 195",
             "5 9 21 33 44 52 | 164", "10 13 25 35 37 40 | 160", "5 6 18 34 40 45 | 148",
             "3 4 6 32 40 53 | 138", "3 26 35 43 46 49 | 202", "3 13 22 28 32 40 | 138"},
            kDone},
        GoldenCase{"ImpossibleRules",
                   {"--seed", "3", "--set", "CheckBox22=1", "--set", "UpDown10=6", "--set",
                    "CheckBox25=1", "--set", "UpDown15=2"},
                   {"      | ", "      | ", "      | ", "      | ", "      | ", "      | ",
                    "      | ", "      | ", "      | ", "      | ", "      | ", "      | "},
                   kImpossible}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zw
