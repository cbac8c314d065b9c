/*
 * Checks reading lottery result CSV text into draws and merging them into the stored draw
 * database. Rows may come in several date formats and column layouts, including two rounds on one
 * night. Merging adds new draws in date order and keeps a draw already stored instead of the
 * file's. A bad row raises ConversionError naming its line and leaves the database file unchanged.
 * Exported CSV must parse back to equal draws.
 */
#include <gtest/gtest.h>

#include "core/Dates.h"
#include "core/DrawCsv.h"
#include "core/DrawSnapshot.h"
#include "core/IoError.h"
#include "support/TestHome.h"

namespace zw {
namespace {

const char* kHistory =
    "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n"
    "1994-11-26,16,6,44,31,12,15,37\n"
    "19-Nov-1994,30,3,5,44,14,22,10\n";

// Seq numbers the rounds of one night; the 1994-11-19 row clashes with the draw kHistory already
// stored.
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
    result = MergeDraws(home.database(), ParseDrawCsv(kTwoRounds));
    EXPECT_EQ(result.added, 2);
    EXPECT_EQ(result.kept, 1);  // 19.11.1994 is stored already
    EXPECT_EQ(result.total, 4);

    const auto draws = ReadAllDraws(home.database());
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(FormatIsoDate(draws[0].Datum), "1994-11-19");
    EXPECT_EQ(draws[0].Zahlen[0], 30);  // the stored draw, not the second file's
    EXPECT_EQ(FormatIsoDate(draws[1].Datum), "1994-11-26");
    EXPECT_EQ(draws[2].Zahlen[0], 1);  // round 1 before round 2
    EXPECT_EQ(draws[3].Zahlen[0], 2);
    EXPECT_EQ(draws[3].Zahlen[6], 51);

    // Merging the same file again adds nothing.
    EXPECT_EQ(MergeDraws(home.database(), ParseDrawCsv(kTwoRounds)).added, 0);
}

TEST(DrawCsv, ABadRowNamesItsLineAndWritesNothing) {
    test::TestHome home;
    MergeDraws(home.database(), ParseDrawCsv(kHistory));
    const std::string before = home.readFile("ZahlenUK.dat");
    // Each text has one fault: a ball of 60, a repeated 5, the date 30 February, a row of three
    // balls, or a header lacking ball columns.
    const char* bad[] = {
        "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus "
        "Ball\n2000-01-01,1,2,3,4,5,60,7\n",
        "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n2000-01-01,1,2,3,4,5,5,7\n",
        "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n2000-02-30,1,2,3,4,5,6,7\n",
        "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n2000-01-01,1,2,3\n",
        "DrawDate,Ball 1,Ball 2,Ball 3\n",
    };
    for (const char* text : bad) {
        home.writeFile("bad.csv", text);
        try {
            MergeDraws(home.database(), ReadDrawCsvFile(home.path("bad.csv")));
            ADD_FAILURE() << text;
        } catch (const ConversionError& e) {
            EXPECT_NE(std::string(e.what()).find("Zeile"), std::string::npos) << e.what();
        }
    }
    // ZahlenUK.dat is compared byte for byte, so no bad file may write even part of its rows.
    EXPECT_EQ(home.readFile("ZahlenUK.dat"), before);
}

TEST(DrawCsv, TheOperatorsNewestFirstLayoutKeepsRoundsInDrawNumberOrder) {
    // Newest first, with CRLF endings, month names in any case and a quoted field holding a comma;
    // DrawNumber 3179 sorts ahead of 3180 although it comes second.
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

    try {
        ParseDrawCsv(
            "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball,DrawNumber\n"
            "10-Jun-2026,2,5,12,42,47,54,51,\n");
        ADD_FAILURE();
    } catch (const ConversionError& e) {
        EXPECT_NE(std::string(e.what()).find("Zeile 2"), std::string::npos) << e.what();
    }
}

TEST(DrawCsv, ExportReadsBackTheSame) {
    const auto draws = ParseDrawCsv(kHistory);
    EXPECT_EQ(ParseDrawCsv(WriteDrawCsv(draws)), draws);
}

}  // namespace
}  // namespace zw
