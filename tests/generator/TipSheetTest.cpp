#include <gtest/gtest.h>

#include "generator/TipSheet.h"
#include "support/FormWithDraws.h"

namespace zw {
namespace {

using test::FormWithDraws;
using Row = std::array<std::string, 6>;

TEST(TipSheet, ARowLabelClickTogglesTheLock) {
    FormWithDraws f;
    for (const TippRow& row : kTippSchein) {
        const std::string label = "Label" + std::to_string(row.rowLabel);
        EXPECT_TRUE(f.main.Click(label));
        EXPECT_EQ(f.form[label].fontColour, kClRed) << label;
        f.main.Click(label);
        EXPECT_EQ(f.form[label].fontColour, kClWindowText) << label;
    }
    f.form.Label(28).fontColour = kClBlack;  // any other colour unlocks
    f.main.Click("Label28");
    EXPECT_EQ(f.form.Label(28).fontColour, kClWindowText);
}

TEST(TipSheet, ALockedRowSurvivesClearingWithItsHitsAndSum) {
    FormWithDraws f;
    f.form.Zahl = {0, 3, 12, 25, 33, 41, 59, 7, 0};
    f.setRow(0, {"1", "3", "7", "12", "30", "45"});
    f.setRow(6, {"3", "12", "25", "1", "2", "4"});
    f.setRow(11, {"3", "12", "25", "1", "2", "5"});
    f.form.sortieren = false;
    f.main.Click("Label46");  // row 7
    f.form.sortieren = true;
    f.main.FieldExit("Edit1");
    f.form.sortieren = false;

    SpeedButton11Click(f.form);

    EXPECT_EQ(f.row(0), (Row{"", "", "", "", "", ""}));
    EXPECT_EQ(f.hitsLabel(0).caption, "");
    EXPECT_EQ(f.sumLabel(0).caption, "");
    EXPECT_EQ(f.row(11), (Row{"", "", "", "", "", ""}));
    EXPECT_EQ(f.row(6), (Row{"1", "2", "3", "4", "12", "25"}));
    EXPECT_EQ(f.hitsLabel(6).caption, "3");
    EXPECT_EQ(f.sumLabel(6).caption, "47");
    EXPECT_FALSE(f.form.sortieren);  // the check ran with checks on, and they are off again
    EXPECT_EQ(f.form.Statistik[3][0], 1);
}

TEST(TipSheet, LoeschendertippAsksFirst) {
    FormWithDraws f;
    f.setRow(2, {"1", "2", "3", "4", "5", "6"});
    f.platform.yesNoAnswers = {false, true};
    f.main.Click("SpeedButton11");
    ASSERT_EQ(f.platform.questions.size(), 1u);
    EXPECT_EQ(f.platform.questions[0].text, "Sollen alle Tipps gelöscht werden??");
    EXPECT_EQ(f.platform.questions[0].caption, "Alle Tipps löschen?");
    EXPECT_EQ(f.row(2), (Row{"1", "2", "3", "4", "5", "6"}));
    f.main.Click("SpeedButton11");
    EXPECT_EQ(f.row(2), (Row{"", "", "", "", "", ""}));
}

TEST(TipSheet, LeavingAFieldChecksTheSheetOnlyWhileChecksAreOn) {
    FormWithDraws f;
    f.form.Zahl = {0, 3, 12, 25, 33, 41, 59, 7, 0};
    const std::pair<const char*, const char*> typed[] = {{"Edit7", "59"},   {"Edit8", "19"},
                                                         {"Edit9", "18"},   {"Edit10", "12"},
                                                         {"Edit11", "011"}, {"Edit12", "10"}};
    for (const auto& [field, text] : typed)
        f.main.TextChanged(field, text);
    f.form.sortieren = false;
    f.main.FieldExit("Edit7");
    EXPECT_EQ(f.hitsLabel(1).caption, "");
    f.form.sortieren = true;
    f.main.FieldExit("Edit7");
    EXPECT_EQ(f.row(1), (Row{"10", "11", "12", "18", "19", "59"}));
    EXPECT_EQ(f.hitsLabel(1).caption, "2");
}

}  // namespace
}  // namespace zw
