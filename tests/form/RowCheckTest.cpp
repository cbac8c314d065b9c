/*
 * Checks the sheet comparison against the draw held in Zahl. Zettelcheck compares one tip row and
 * leaves its result in Gewinn, Zusatz and Treffer, while Komplettcheck runs over every row of the
 * sheet. Komplettcheck sorts complete rows, writes their sum and hits labels, colours their
 * fields, counts each result in Statistik and starts a sound for rows with three or more hits. The
 * last row checked leaves its result in Gewinn and Zusatz.
 */
#include <gtest/gtest.h>

#include "form/Komplettcheck.h"
#include "form/Zettelcheck.h"
#include "support/FormWithDraws.h"

namespace zw {
namespace {

using test::FormWithDraws;
using Row = std::array<std::string, 6>;

// The draw of Saturday 05.03.2016: 3 12 25 33 41 59, bonus 7.
void holdDraw(TForm1& form) {
    form.Zahl = {0, 3, 12, 25, 33, 41, 59, 7, 0};
}

TEST(Zettelcheck, ComparesInDrawOrderAndStopsAtTheFirstTextThatIsNoNumber) {
    struct Case {
        const char* name;
        Row tip;
        int gewinn;
        bool zusatz;
        std::array<int, 6> treffer;
    };
    // Treffer is indexed by tip place from 1: 1 marks a place holding a drawn number and 2 a place
    // holding the bonus; Gewinn counts main hits and Zusatz says whether the bonus was met.
    const Case cases[] = {
        {"five and the bonus", {"3", "12", "25", "33", "41", "7"}, 5, true, {1, 1, 1, 1, 1, 2}},
        {"no hit", {"1", "2", "4", "5", "6", "8"}, 0, false, {0, 0, 0, 0, 0, 0}},
        {"order of the tip does not matter",
         {"59", "1", "3", "2", "4", "5"},
         2,
         false,
         {1, 0, 1, 0, 0, 0}},
        // Draw position 1 (3) meets tip place 1 first, then place 2 ends it.
        {"a letter after a hit keeps the hit",
         {"3", "x", "25", "33", "41", "7"},
         1,
         false,
         {1, 0, 0, 0, 0, 0}},
        // Draw position 1 (3) is compared with places 1 to 3 before place 3 ends it: 12 is
        // never compared with draw position 2.
        {"a letter ends before later draw positions",
         {"1", "12", "", "33", "41", "7"},
         0,
         false,
         {0, 0, 0, 0, 0, 0}},
        {"zero never hits", {"0", "0", "0", "0", "0", "0"}, 0, false, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        FormWithDraws f;
        holdDraw(f.form);
        Zettelcheck(f.form, c.tip);
        EXPECT_EQ(f.form.Gewinn, c.gewinn) << c.name;
        EXPECT_EQ(f.form.Zusatz, c.zusatz) << c.name;
        for (std::size_t j = 0; j < 6; ++j)
            EXPECT_EQ(f.form.Treffer[j + 1], c.treffer[j]) << c.name;
    }
}

TEST(Komplettcheck, SortsSumsColoursAndCountsEveryCompleteRow) {
    FormWithDraws f;
    holdDraw(f.form);
    f.setRow(0, {"7", "3", "12", "45", "1", "30"});   // 2 + B
    f.setRow(1, {"41", "3", "12", "25", "33", "7"});  // 5 + B
    f.setRow(2, {"3", "12", "", "33", "41", "59"});   // incomplete
    f.setRow(3, {"3", "12", "25", "1", "2", "4"});    // 3
    f.sumLabel(2).caption = "old";
    f.hitsLabel(2).caption = "old";
    f.field(2, 0).colour = kClLime;

    Komplettcheck(f.form);

    EXPECT_EQ(f.row(0), (Row{"1", "3", "7", "12", "30", "45"}));
    // Sorted, row 0 is 1 3 7 12 30 45: its sum is 98, the hits 3 and 12 are lime, the bonus 7 is
    // yellow and 1 keeps the window colour.
    EXPECT_EQ(f.sumLabel(0).caption, "98");
    EXPECT_EQ(f.hitsLabel(0).caption, "2 + B");
    // Hits labels turn red from three hits on; two hits and the bonus stay black.
    EXPECT_EQ(f.hitsLabel(0).fontColour, kClBlack);
    EXPECT_EQ(f.field(0, 0).colour, kClWindow);
    EXPECT_EQ(f.field(0, 1).colour, kClLime);
    EXPECT_EQ(f.field(0, 2).colour, kClYellow);

    EXPECT_EQ(f.row(1), (Row{"3", "7", "12", "25", "33", "41"}));
    EXPECT_EQ(f.hitsLabel(1).caption, "5 + B");
    EXPECT_EQ(f.hitsLabel(1).fontColour, kClRed);
    EXPECT_EQ(f.field(1, 1).colour, kClYellow);
    EXPECT_EQ(f.field(1, 5).colour, kClLime);

    EXPECT_EQ(f.row(2), (Row{"3", "12", "", "33", "41", "59"}));
    EXPECT_EQ(f.sumLabel(2).caption, "");
    EXPECT_EQ(f.hitsLabel(2).caption, "");
    // An incomplete row is left unsorted, but its labels are cleared and its colours reset.
    EXPECT_EQ(f.field(2, 0).colour, kClWindow);

    EXPECT_EQ(f.hitsLabel(3).caption, "3");
    EXPECT_EQ(f.hitsLabel(3).fontColour, kClRed);

    // Statistik is indexed by hits, 0 to 6, and by whether the bonus was met, 0 or 1.
    std::array<std::array<int, 2>, 7> statistik{};
    statistik[2][1] = 1;
    statistik[5][1] = 1;
    statistik[3][0] = 1;
    EXPECT_EQ(f.form.Statistik, statistik);
    // Two rows with three or more hits: the sound is started for each.
    EXPECT_EQ(f.platform.sounds, (std::vector<std::string>{f.home.home() + "yippee.wav",
                                                           f.home.home() + "yippee.wav"}));
    // Row 12 is empty: the check state ends without hits.
    EXPECT_EQ(f.form.Gewinn, 0);
    EXPECT_FALSE(f.form.Zusatz);
}

TEST(Komplettcheck, TwoHitsAndTheBonusPlayNoSound) {
    FormWithDraws f;
    holdDraw(f.form);
    f.setRow(11, {"3", "12", "7", "1", "2", "4"});
    Komplettcheck(f.form);
    EXPECT_EQ(f.hitsLabel(11).caption, "2 + B");
    EXPECT_TRUE(f.platform.sounds.empty());
    EXPECT_EQ(f.form.Gewinn, 2);  // row 12's result stays in the check state
    EXPECT_TRUE(f.form.Zusatz);
}

TEST(Komplettcheck, WithChecksOffOnlyStatistikIsReset) {
    FormWithDraws f;
    holdDraw(f.form);
    f.setRow(0, {"7", "3", "12", "45", "1", "30"});
    f.form.Statistik[4] = {2, 3};
    // With sortieren off the rows are neither sorted nor checked, yet Statistik is still cleared.
    f.form.sortieren = false;
    Komplettcheck(f.form);
    EXPECT_EQ(f.row(0), (Row{"7", "3", "12", "45", "1", "30"}));
    EXPECT_EQ(f.hitsLabel(0).caption, "");
    EXPECT_EQ(f.form.Statistik[4], (std::array<int, 2>{0, 0}));
}

TEST(Komplettcheck, ADrawWithANumberTwiceCountsNoClassOutsideTheTable) {
    FormWithDraws f;
    f.form.Zahl = {0, 5, 5, 5, 5, 5, 5, 9, 0};
    f.setRow(0, {"5", "5", "5", "5", "5", "5"});
    Komplettcheck(f.form);
    // All six places match all six equal draw positions: 6 × 6 = 36 hits, beyond the rows 0 to 6
    // of Statistik, so no entry is counted.
    EXPECT_EQ(f.hitsLabel(0).caption, "36");
    for (const auto& entry : f.form.Statistik)
        EXPECT_EQ(entry, (std::array<int, 2>{0, 0}));
}

}  // namespace
}  // namespace zw
