/*
 * Exercises the tip-edit buttons of the main form, which open the number dialog TForm6 in tip mode
 * for one row of the tip sheet. A showModal hook replaces the modal loop: it inspects the dialog,
 * ticks numbers and returns a ModalResult. Only Ok writes the ticked numbers back into the row, in
 * ascending order and at most six, and after every result the dialog is back in calculation mode.
 * One test uses a form with a draw loaded to show that the written row is compared with the draw
 * in view.
 */
#include <gtest/gtest.h>

#include "draws/TippSchein.h"
#include "evaluation/Positioning.h"
#include "support/FakePlatform.h"
#include "support/FormWithDraws.h"
#include "ui/MainForm.h"

namespace zw {
namespace {

// A main form without draws, with home paths that do not exist. Its row helpers count rows from 1,
// unlike FormWithDraws, whose rows start at 0.
struct Editing {
    test::FakePlatform platform;
    MainForm main{platform, "/nonexistent/", "/nonexistent/settings.reg"};

    // Writes the first six texts into the given row's fields through SetTipField; texts must hold
    // at least six entries.
    void setRow(int row, const std::vector<std::string>& texts) {
        const TippRow& r = kTippSchein[static_cast<std::size_t>(row - 1)];
        for (std::size_t c = 0; c < 6; ++c)
            main.form.SetTipField(r.fields[c], texts[c]);
    }
    // Reads every field of the given row in kTippSchein order.
    std::vector<std::string> row(int row) {
        const TippRow& r = kTippSchein[static_cast<std::size_t>(row - 1)];
        std::vector<std::string> texts;
        for (int field : r.fields)
            texts.push_back(main.form.Edit(field).text);
        return texts;
    }
    // Lists the ticked numbers among 1..59 in ascending order.
    static std::vector<int> ticked(const TForm6& dialog) {
        std::vector<int> numbers;
        for (int n = 1; n <= 59; ++n)
            if (dialog.Ticked(n))
                numbers.push_back(n);
        return numbers;
    }
};

using Row = std::vector<std::string>;

TEST(TippEdit, ShowsTheRowTickedAndYellowInTipModeAndOkWritesItBack) {
    Editing e;
    e.setRow(3, {"3", "17", "22", "35", "41", "58"});
    bool shown = false;
    // The checks run inside the hook, while the dialog is still in tip mode.
    e.main.Form6.showModal = [&](TForm6& dialog) {
        shown = true;
        EXPECT_EQ(dialog.Caption, "3. Tipp");
        EXPECT_EQ(dialog.Mode(), Form6Mode::Tip);
        EXPECT_TRUE(dialog.controls["BitBtn4"].visible);
        EXPECT_FALSE(dialog.controls["BitBtn3"].visible);
        EXPECT_EQ(dialog.MaxTipp, 6);
        EXPECT_EQ(Editing::ticked(dialog), (std::vector<int>{3, 17, 22, 35, 41, 58}));
        // Each ticked number is yellow, and every other box has the info background.
        for (int n = 1; n <= 59; ++n)
            EXPECT_EQ(dialog.CheckBox(n).colour, dialog.Ticked(n) ? kClYellow : kClInfoBk) << n;
        return ModalResult::Ok;
    };
    EXPECT_TRUE(e.main.Click("Tipp3Edit"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(e.row(3), (Row{"3", "17", "22", "35", "41", "58"}));

    // Back in calculation mode afterwards.
    TForm6& dialog = e.main.Form6.Current();
    EXPECT_EQ(dialog.Mode(), Form6Mode::Calculation);
    EXPECT_EQ(dialog.Caption, "Zahlen für Berechnung wählen");
    // Leaving tip mode resets every box colour.
    for (int n = 1; n <= 59; ++n)
        EXPECT_EQ(dialog.CheckBox(n).colour, kClInfoBk) << n;
}

TEST(TippEdit, OkWritesTheTickedNumbersAscendingIntoTheFirstFields) {
    struct Case {
        std::vector<int> tick;
        Row expected;
    };
    // {9, 2} writes 2 and 9 into the first two fields; eight ticks keep the six smallest; no tick
    // leaves the row as it was.
    const Case cases[] = {
        {{9, 2}, {"2", "9", "22", "35", "41", "58"}},  // the rest of the row stays
        {{50, 1, 40, 13, 9, 30, 5, 20}, {"1", "5", "9", "13", "20", "30"}},  // six smallest
        {{}, {"3", "17", "22", "35", "41", "58"}},
    };
    for (const Case& c : cases) {
        Editing e;
        e.setRow(3, {"3", "17", "22", "35", "41", "58"});
        e.main.Form6.showModal = [&](TForm6& dialog) {
            // Clears the ticks taken from the row first, so that only the case's numbers are
            // ticked.
            for (int n = 1; n <= 59; ++n)
                dialog.SetTicked(n, false);
            for (int n : c.tick)
                dialog.SetTicked(n, true);
            return ModalResult::Ok;
        };
        e.main.Click("Tipp3Edit");
        EXPECT_EQ(e.row(3), c.expected);
    }
}

TEST(TippEdit, TheWrittenRowIsCheckedAgainstTheDrawInView) {
    // The single draw is 3, 12, 25, 33, 41 and 59, with bonus 7.
    test::FormWithDraws f({{"05.03.2016", {3, 12, 25, 33, 41, 59, 7}}});
    f.form["DateTimePicker1"].date = test::FormWithDraws::date("05.03.2016");
    SpeedButton5Click(f.form);
    // FormWithDraws counts rows from 0, so this is the third row, the one Tipp3Edit opens; five
    // main numbers plus the bonus 7 match, which gives 5 + B.
    f.setRow(2, {"3", "12", "25", "33", "41", "7"});
    // Leaving Edit13 makes the form compare the row.
    f.main.FieldExit("Edit13");
    ASSERT_EQ(f.hitsLabel(2).caption, "5 + B");
    ASSERT_EQ(f.field(2, 0).colour, kClLime);

    f.main.Form6.showModal = [](TForm6& dialog) {
        for (int n = 1; n <= 59; ++n)
            dialog.SetTicked(n, n >= 50 && n <= 55);
        return ModalResult::Ok;
    };
    f.main.Click("Tipp3Edit");
    EXPECT_EQ(f.row(2), (std::array<std::string, 6>{"50", "51", "52", "53", "54", "55"}));
    // Once the dialog has rewritten it, the row is compared again: no hit, and the lime colour is
    // gone.
    EXPECT_EQ(f.hitsLabel(2).caption, "0");
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(f.field(2, column).colour, kClWindow) << column;
}

TEST(TippEdit, MarkingStopsAtTheFirstEmptyField) {
    Editing e;
    // The third field is empty, so only 3 and 17 are ticked; 35, 41 and 58 after the gap are
    // ignored.
    e.setRow(9, {"3", "17", "", "35", "41", "58"});
    std::vector<int> marked;
    e.main.Form6.showModal = [&](TForm6& dialog) {
        EXPECT_EQ(dialog.Caption, "9. Tipp");
        marked = Editing::ticked(dialog);
        // Abort, so the row is not written.
        return ModalResult::Abort;
    };
    e.main.Click("Tipp9Edit");
    EXPECT_EQ(marked, (std::vector<int>{3, 17}));
}

TEST(TippEdit, AnyResultButOkLeavesTheRowAlone) {
    for (ModalResult result : {ModalResult::Abort, ModalResult::Cancel, ModalResult::Retry}) {
        Editing e;
        e.setRow(12, {"1", "2", "3", "4", "5", "6"});
        e.main.Form6.showModal = [&](TForm6& dialog) {
            // The hook changes ticks before it returns, so the unchanged row shows that the result
            // alone decides.
            dialog.SetTicked(59, true);
            dialog.SetTicked(1, false);
            return result;
        };
        e.main.Click("Tipp12Edit");
        EXPECT_EQ(e.row(12), (Row{"1", "2", "3", "4", "5", "6"}));
        EXPECT_EQ(e.main.Form6.Current().Mode(), Form6Mode::Calculation);
    }
}

TEST(TippEdit, TheRandomAnimationFillsTheRowInAscendingOrder) {
    Editing e;
    // A fixed seed makes the random numbers repeatable.
    e.main.form.RandSeed = 2016;
    e.main.Form6.showModal = [](TForm6& dialog) {
        // Seven clicks, each followed by one timer tick while the timer runs, drive the animation
        // without a real timer.
        for (int click = 0; click < 7; ++click) {
            dialog.BitBtn4Click();
            if (dialog.TimerEnabled())
                dialog.Timer1Timer();
        }
        return ModalResult::Ok;
    };
    e.main.Click("Tipp1Edit");
    const Row row = e.row(1);
    std::vector<int> numbers;
    for (const std::string& text : row)
        numbers.push_back(std::stoi(text));
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    // In a sorted list, no equal neighbours means that no number appears twice.
    EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end());
    EXPECT_FALSE(e.main.Form6.Current().TimerEnabled());
}

TEST(TippEdit, EveryEditButtonOpensItsOwnRow) {
    Editing e;
    for (int row = 1; row <= 12; ++row) {
        // Each row holds only its own number, so the ticked set shows which row the dialog opened.
        e.setRow(row, {std::to_string(row), "", "", "", "", ""});
        int seen = 0;
        e.main.Form6.showModal = [&](TForm6& dialog) {
            const auto numbers = Editing::ticked(dialog);
            // -1 marks anything other than exactly one ticked number.
            seen = numbers.size() == 1 ? numbers[0] : -1;
            EXPECT_EQ(dialog.Caption, std::to_string(row) + ". Tipp");
            return ModalResult::Cancel;
        };
        EXPECT_TRUE(e.main.Click("Tipp" + std::to_string(row) + "Edit"));
        EXPECT_EQ(seen, row);
    }
}

}  // namespace
}  // namespace zw
