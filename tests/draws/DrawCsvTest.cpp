/*
 * Checks reading draw CSV text and files and merging their rows into the database file.
 * ParseDrawCsv yields records and ParseDrawCsvRows rows that keep their line numbers; MergeDraws
 * and MergeCsvDraws add them to the stored draws in date order, counting added and kept rows and
 * naming skipped ones by line. Errors nest from file to line to the specific fault, and a failing
 * file leaves the database untouched. Further tests cover encodings, line ends, the newest-first
 * layout with draw numbers and a write-and-read round trip.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "draws/Dates.h"
#include "draws/DrawCsv.h"
#include "draws/DrawMerge.h"
#include "draws/DrawSnapshot.h"
#include "draws/IoError.h"
#include "platform/ErrorTexts.h"
#include "support/TestHome.h"

namespace zw {
namespace {

// Newest first, with one ISO date and one day-month-name date, so both forms are read.
const char* kHistory =
    "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n"
    "1994-11-26,16,6,44,31,12,15,37\n"
    "19-Nov-1994,30,3,5,44,14,22,10\n";

// A Seq column and two rounds on 10.06.2026; the last row gives 19.11.1994 numbers other than
// those kHistory stores.
const char* kTwoRounds =
    "DrawDate,Seq,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball,Machine\n"
    "10.06.2026,1,1,12,25,29,40,41,16,Lotto 4\n"
    "10.06.2026,2,2,5,12,42,47,54,51,Lotto 5\n"
    "1994-11-19,1,1,2,3,4,5,6,7,Lotto 1\n";

TEST(DrawCsv, MergesInDateOrderKeepingStoredDatesAndBothRoundsOfANight) {
    test::TestHome home;
    auto result = MergeDraws(home.database(), ParseDrawCsv(kHistory));
    EXPECT_EQ(result.added, 2);
    EXPECT_EQ(result.total, 2);
    result = MergeCsvDraws(home.database(), ParseDrawCsvRows(kTwoRounds));
    EXPECT_EQ(result.added, 2);
    EXPECT_EQ(result.kept, 0);
    EXPECT_EQ(result.total, 4);
    // 19.11.1994 holds another draw: the row is named, the stored draw stays.
    ASSERT_EQ(result.skipped.size(), 1u);
    EXPECT_EQ(result.skipped[0].line, 4);
    EXPECT_EQ(result.skipped[0].reason, SkipReason::OtherDrawStored);

    const auto draws = ReadAllDraws(home.database());
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(FormatIsoDate(draws[0].Datum), "1994-11-19");
    EXPECT_EQ(draws[0].Zahlen[0], 30);  // the stored draw, not the second file's
    EXPECT_EQ(FormatIsoDate(draws[1].Datum), "1994-11-26");
    EXPECT_EQ(draws[2].Zahlen[0], 1);  // round 1 before round 2
    EXPECT_EQ(draws[3].Zahlen[0], 2);
    EXPECT_EQ(draws[3].Zahlen[6], 51);

    // Merging the same file again adds nothing: both rounds are already stored and the conflicting
    // row is still not taken.
    EXPECT_EQ(MergeDraws(home.database(), ParseDrawCsv(kTwoRounds)).added, 0);
}

TEST(DrawCsv, ANightGetsTheRoundItLacksAndNeverAThirdOrTheSameDrawTwice) {
    const std::string header = "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n";
    const std::string round1 = "2026-06-10,1,12,25,29,40,41,16\n";
    const std::string round2 = "2026-06-10,2,5,12,42,47,54,51\n";
    const std::string third = "2026-06-10,3,4,6,7,8,9,10\n";
    struct Case {
        const char* what;
        std::string stored;             // rows of the database before
        std::string rows;               // rows of the imported file, from line 2
        std::vector<int> firstNumbers;  // of the records afterwards
        int added;
        int kept;
        std::vector<std::pair<int, SkipReason>> skipped;
    };
    const Case cases[] = {
        {"round 1 stored", round1, round1 + round2, {1, 2}, 1, 1, {}},
        {"round 2 stored, round 1 goes in front of it", round2, round1 + round2, {1, 2}, 1, 1, {}},
        {"the rows give the order of the rounds", round2, round2 + round1, {2, 1}, 1, 1, {}},
        {"a third round",
         round1 + round2,
         third + round1,
         {1, 2},
         0,
         1,
         {{2, SkipReason::NightFull}}},
        {"the same row twice",
         "",
         round1 + round1 + round2,
         {1, 2},
         2,
         0,
         {{3, SkipReason::RepeatedInFile}}},
        {"the same draw in another order",
         round1,
         "2026-06-10,41,40,29,25,12,1,16\n",
         {1},
         0,
         1,
         {}},
        {"one draw a night before 10.06.2026",
         "2026-06-06,42,10,26,8,35,30,50\n",
         "2026-06-06,1,2,3,4,5,6,7\n",
         {42},
         0,
         0,
         {{2, SkipReason::OtherDrawStored}}},
    };
    for (const Case& c : cases) {
        test::TestHome home;
        // The stored rows go in through MergeDraws first; with no stored rows only the header is
        // parsed.
        MergeDraws(home.database(), ParseDrawCsv(header + c.stored));
        // Only this second merge is counted, and its rows keep their line numbers for the skipped
        // list.
        const auto result = MergeCsvDraws(home.database(), ParseDrawCsvRows(header + c.rows));
        std::vector<int> firstNumbers;
        for (const TZiehung& z : ReadAllDraws(home.database()))
            firstNumbers.push_back(z.Zahlen[0]);
        EXPECT_EQ(firstNumbers, c.firstNumbers) << c.what;
        EXPECT_EQ(result.added, c.added) << c.what;
        EXPECT_EQ(result.kept, c.kept) << c.what;
        std::vector<std::pair<int, SkipReason>> skipped;
        for (const SkippedRow& row : result.skipped)
            skipped.emplace_back(row.line, row.reason);
        EXPECT_EQ(skipped, c.skipped) << c.what;
    }
}

TEST(DrawCsv, ABadRowNamesItsLineAndWritesNothing) {
    test::TestHome home;
    MergeDraws(home.database(), ParseDrawCsv(kHistory));
    const std::string before = home.readFile("ZahlenUK.dat");
    const std::string header = "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n";
    const std::tuple<std::string, int, ErrorValue> bad[] = {
        {header + "2000-01-01,1,2,3,4,5,60,7\n", 2, {ErrorKind::CsvBadNumber, {"60"}}},
        {header + "2000-01-01,1,2,3,4,5,5,7\n", 2, {ErrorKind::CsvNumberTwice, {"5"}}},
        {header + "2000-02-30,1,2,3,4,5,6,7\n", 2, {ErrorKind::CsvBadDate, {"2000-02-30"}}},
        {header + "2000-01-01,1,2,3\n", 2, {ErrorKind::CsvTooFewColumns}},
        {"DrawDate,Ball 1,Ball 2,Ball 3\n", 1, {ErrorKind::CsvColumnMissing, {"Ball 4"}}},
        {"\n", 1, {ErrorKind::CsvHeaderMissing}},
    };
    for (const auto& [text, line, why] : bad) {
        home.writeFile("bad.csv", text);
        try {
            // The error is thrown while reading the file, before MergeDraws runs, and carries the
            // file name layer that text parsing lacks.
            MergeDraws(home.database(), ReadDrawCsvFile(home.path("bad.csv")));
            ADD_FAILURE() << text;
        } catch (const ConversionError& e) {
            const ErrorValue atLine(ErrorKind::AtLine, {std::to_string(line)}, {why});
            EXPECT_EQ(e.error(), ErrorValue(ErrorKind::InFile, {home.path("bad.csv")}, {atLine}));
        }
    }
    // Every failure came before any write, so the database bytes are as they were before the loop.
    EXPECT_EQ(home.readFile("ZahlenUK.dat"), before);
}

TEST(DrawCsv, ImpossibleDatesAreBadRowsWithTheirLine) {
    // today is passed in so the upper bound does not depend on the clock.
    const double today = DateFromCivil(2026, 12, 12);
    const ErrorValue noYear(ErrorKind::CsvDateWithoutYear);
    // The first argument is filled in per case with the row's date text; the second is the bound
    // as FormatDate shows it.
    const ErrorValue early(ErrorKind::CsvDateBeforeFirst, {"", "19.11.1994"});
    const ErrorValue late(ErrorKind::CsvDateAfterToday, {"", "12.12.2026"});
    const std::pair<const char*, ErrorValue> cases[] = {
        {"03-Oct-26", noYear}, {"03.10.26", noYear}, {"3.10.926", noYear},  {"0001-01-01", early},
        {"18.11.1994", early}, {"31.12.9999", late}, {"13-Dec-2026", late},
    };
    // The structured binding copies each pair, so why can be changed without touching the table.
    for (auto [date, why] : cases) {
        const std::string text = std::string(kHistory) + date + ",1,2,3,4,5,6,7\n";
        if (why.args.empty())
            why.args = {date};
        else
            why.args[0] = date;
        try {
            ParseDrawCsv(text, today);
            ADD_FAILURE() << date;
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.error(), ErrorValue(ErrorKind::AtLine, {"4"}, {why}));
        }
    }
    // The first draw and today itself are fine.
    std::string edges = kHistory;
    edges += "19.11.1994,1,2,3,4,5,6,7\n12-Dec-2026,1,2,3,4,5,6,7\n";
    // The bounds are inclusive: the first draw day and today itself are accepted, giving four
    // rows.
    EXPECT_EQ(ParseDrawCsv(edges, today).size(), 4u);
}

// Prefixes the little-endian byte-order mark and follows every byte with a zero byte, which is
// UTF-16LE for ASCII text.
std::string utf16le(const std::string& ascii) {
    std::string out = "\xFF\xFE";
    for (const char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

// Replaces every LF with the given line end, so one text can be tried with CR LF and bare CR.
std::string withLineEnds(const std::string& text, const std::string& end) {
    std::string out;
    for (const char c : text)
        out += c == '\n' ? end : std::string(1, c);
    return out;
}

TEST(DrawCsv, ReadsEveryEncodingAndLineEnd) {
    const std::string plain = kHistory;
    const std::pair<const char*, std::string> cases[] = {
        {"LF", plain},
        {"CR LF", withLineEnds(plain, "\r\n")},
        {"CR only", withLineEnds(plain, "\r")},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" + withLineEnds(plain, "\r\n")},
        {"UTF-16 as spreadsheets save it", utf16le(withLineEnds(plain, "\r\n"))},
    };
    for (const auto& [name, bytes] : cases) {
        test::TestHome home;
        home.writeFile("h.csv", bytes);
        // Whatever the bytes on disk, the records must equal those parsed from the plain LF text.
        EXPECT_EQ(ReadDrawCsvFile(home.path("h.csv")), ParseDrawCsv(kHistory)) << name;
    }
}

TEST(DrawCsv, AFolderIsNamedAsOne) {
    test::TestHome home;
    std::filesystem::create_directory(home.path("draws.csv"));
    try {
        ReadDrawCsvFile(home.path("draws.csv"));
        ADD_FAILURE();
    } catch (const IoError& e) {
        // A directory at the path gives IsFolder naming the path rather than a read error.
        EXPECT_EQ(e.error(), ErrorValue(ErrorKind::IsFolder, {home.path("draws.csv")}));
    }
}

TEST(DrawCsv, TheOperatorsNewestFirstLayoutKeepsRoundsInDrawNumberOrder) {
    // Month names are read in any case, a quoted field may hold a comma, and extra columns such as
    // Machine do not stop the parse. Within 10 June the rounds are ordered by DrawNumber, 3179
    // before 3180, while the nights keep the file's newest-first order.
    const auto rows = ParseDrawCsv(
        "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball,Ball Set,Machine,Raffles,"
        "DrawNumber\r\n"
        "10-Jun-2026,2,5,12,42,47,54,51,6,Lotto 5,\"AB 1,CD 2\",3180\r\n"
        "10-JUN-2026,1,12,25,29,40,41,16,5,Lotto 4,,3179\r\n"
        "06-jun-2026,42,10,26,8,35,30,50,5,Lotto 4,,3178\r\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(FormatIsoDate(rows[0].Datum), "2026-06-10");
    EXPECT_EQ(rows[0].Zahlen[0], 1);  // round 1 (3179) first
    EXPECT_EQ(rows[1].Zahlen[0], 2);
    EXPECT_EQ(FormatIsoDate(rows[2].Datum), "2026-06-06");

    // An empty DrawNumber field is refused with the empty text as argument.
    try {
        ParseDrawCsv(
            "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball,DrawNumber\n"
            "10-Jun-2026,2,5,12,42,47,54,51,\n");
        ADD_FAILURE();
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.error(), ErrorValue(ErrorKind::AtLine, {"2"},
                                        {ErrorValue(ErrorKind::CsvBadDrawNumber, {""})}));
    }
}

TEST(DrawCsv, ExportReadsBackTheSame) {
    const auto draws = ParseDrawCsv(kHistory);
    // WriteDrawCsv output parses back to equal records.
    EXPECT_EQ(ParseDrawCsv(WriteDrawCsv(draws)), draws);
}

}  // namespace
}  // namespace zw
