/*
 * Checks the undo of the tip sheet: its rows and its ticket number, LosNr, as kept by SheetHistory
 * before each calculation, clearing, dialog write or file load. The fixture starts a real MainForm
 * over synthetic draws and replaces the Form6 dialog with one that ticks 1..6. The tests click
 * through undo step by step, drive RememberSheet and SheetHistory directly, and check the status
 * texts for empty runs and for undo during a calculation.
 */
#include <gtest/gtest.h>

#include "draws/Dates.h"
#include "draws/TippSchein.h"
#include "form/Form1Declaration.h"
#include "form/SheetHistory.h"
#include "support/FakePlatform.h"
#include "support/SyntheticDraws.h"
#include "support/TestHome.h"
#include "ui/MainForm.h"

// "Bearbeiten → Rückgängig": the rows and the ticket number as they were before the last
// calculation, clearing or dialog write, several steps back.
namespace zw {
namespace {

using Row = std::array<std::string, 6>;
const Row kEmpty{"", "", "", "", "", ""};

struct SheetUndo : ::testing::Test {
    test::TestHome home;
    test::FakePlatform platform;
    std::unique_ptr<MainForm> main;

    SheetUndo() {
        home.writeDraws(test::SyntheticDraws(40, DateFromCivil(2025, 6, 4), 4711));
        main = std::make_unique<MainForm>(platform, home.home(), home.settings());
        StartupOptions startup;
        // The update run is off, so FormShow only brings up the form.
        startup.runUpdate = false;
        main->FormShow({}, startup);
        main->Form6.showModal = [](TForm6& dialog) {
            // The dialog's user ticks 1..6 instead of the row's numbers.
            dialog.ClearAll();
            for (int n = 1; n <= 6; ++n)
                dialog.SetTicked(n, true);
            return ModalResult::Ok;
        };
    }

    TForm1& form() { return main->form; }
    // r is 1-based and selects the row's field layout on the ticket.
    const TippRow& layout(int r) { return kTippSchein[static_cast<std::size_t>(r - 1)]; }
    void write(int r, const Row& texts) {
        for (std::size_t i = 0; i < 6; ++i)
            form().SetTipField(layout(r).fields[i], texts[i]);
    }
    Row row(int r) {
        Row texts;
        for (std::size_t i = 0; i < 6; ++i)
            texts[i] = form().Edit(layout(r).fields[i]).text;
        return texts;
    }
    // The assertion fails the test if the click on the undo menu item is not handled.
    void undo() { ASSERT_TRUE(main->Click("Rckgngig1")); }
    // Six primes hold at most one even number: no candidate can pass.
    void makeImpossible() {
        form().CheckBox(22).checked = true;
        // A prime minimum of 6 and an even minimum of 2 together rule out every candidate.
        form().SetPosition(10, 6);
        form().CheckBox(25).checked = true;
        form().SetPosition(15, 2);
        form().SetPosition(7, 1);
    }
};

TEST_F(SheetUndo, StepsBackThroughCalculationClearingAndDialogWrite) {
    const Row mine{"5", "11", "23", "30", "42", "57"};
    write(1, mine);
    form().LosNr = "1234567";
    // Each click below changes row 1 and leaves a step to undo: the calculation, the dialog write
    // through the row's edit button, then SpeedButton11's clearing.
    main->Click("BitBtn4");
    const Row calculated = row(1);
    ASSERT_NE(calculated, mine);
    ASSERT_TRUE(main->Click("Tipp" + std::to_string(layout(1).editButton) + "Edit"));
    main->Click("SpeedButton11");
    ASSERT_EQ(row(1), kEmpty);

    // Undo goes back newest first: first to the dialog's 1..6, then to the calculated row, then to
    // the rows as first written.
    undo();
    EXPECT_EQ(row(1), (Row{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(form().StatusBar1[1], "Die vorigen Tipps sind wiederhergestellt");
    undo();
    EXPECT_EQ(row(1), calculated);
    undo();
    EXPECT_EQ(row(1), mine);
    EXPECT_EQ(row(2), kEmpty);
    EXPECT_EQ(form().LosNr, "1234567");
    // The rows are checked against the draw in view again: the sum is back.
    EXPECT_EQ(form().Label(layout(1).sumLabel).caption, "168");

    // With no step left, the rows stay as they are and the status bar says so.
    undo();
    EXPECT_EQ(row(1), mine);
    EXPECT_EQ(form().StatusBar1[1], "Es gibt nichts rückgängig zu machen");
}

TEST_F(SheetUndo, TheHookKeepsTheTicketNumberAndSkipsStepsThatChangedNothing) {
    write(3, {"1", "2", "3", "4", "5", "6"});
    form().LosNr = "111";
    RememberSheet(form());
    form().LosNr = "222";
    RememberSheet(form());
    // This third snapshot equals the second one, so it is not kept twice, and one undo reaches
    // LosNr 111.
    RememberSheet(form());  // an operation that left the sheet as it was
    undo();
    EXPECT_EQ(form().LosNr, "111");
    EXPECT_EQ(row(3), (Row{"1", "2", "3", "4", "5", "6"}));
}

TEST_F(SheetUndo, ATipFileLoadedOverTheRowsCanBeUndone) {
    const Row mine{"5", "11", "23", "30", "42", "57"};
    write(1, mine);
    form().LosNr = "111";
    home.writeFile("rows.tkz", "1,2,3,4,5,6\r\n");
    // The fake file dialog answers with this path when SpeedButton16 asks for a tip file.
    platform.fileAnswers.push_back(home.path("rows.tkz"));
    main->Click("SpeedButton16");
    ASSERT_EQ(row(1), (Row{"1", "2", "3", "4", "5", "6"}));
    undo();
    EXPECT_EQ(row(1), mine);
    EXPECT_EQ(form().LosNr, "111");
}

TEST(SheetHistory, KeepsTheNewestStepsUpToItsDepth) {
    SheetHistory history;
    // With kDepth = N, the LosNr values 0..N+4 are pushed twice each. Duplicates are dropped and
    // only the newest N are kept, so 0..4 fall out and "5" is the oldest left.
    for (int i = 0; i < static_cast<int>(SheetHistory::kDepth) + 5; ++i) {
        SheetSnapshot s;
        s.LosNr = std::to_string(i);
        history.push(s);
        history.push(s);  // the same sheet twice in a row is kept once
    }
    ASSERT_EQ(history.size(), SheetHistory::kDepth);
    EXPECT_EQ(history.pop().LosNr, std::to_string(SheetHistory::kDepth + 4));
    while (history.size() > 1)
        history.pop();
    EXPECT_EQ(history.newest().LosNr, "5");
}

struct EmptyEnd {
    const char* name;
    bool stop;  // stopped by a second click, else the budget is used up
    const char* status;
};

class RunEndingEmpty : public SheetUndo, public ::testing::WithParamInterface<EmptyEnd> {};

TEST_P(RunEndingEmpty, SaysThatCtrlZBringsTheRowsBack) {
    const Row mine{"5", "11", "23", "30", "42", "57"};
    write(2, mine);
    makeImpossible();
    // In the stop case, a second click on BitBtn4 at the 20th event processing stops the run.
    // Otherwise the run goes on until it has used up its budget.
    if (GetParam().stop)
        platform.onProcessEvents = [&] {
            if (platform.eventsProcessed == 20)
                main->Click("BitBtn4");
        };
    main->Click("BitBtn4");
    // No candidate passes, so row 2 ends empty. The status text points to Ctrl+Z, and one undo
    // brings row 2 back.
    ASSERT_EQ(row(2), kEmpty);
    EXPECT_EQ(form().StatusBar1[1], GetParam().status);
    undo();
    EXPECT_EQ(row(2), mine);
}

// The lambda names each case after its name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunEndingEmpty,
    ::testing::Values(EmptyEnd{"BudgetUsedUp", false,
                               "Ändern Sie die Parameter um 12 Tipps zuberechnen – Strg+Z holt "
                               "die vorigen Tipps zurück"},
                      EmptyEnd{"Stopped", true,
                               "Tipps wurden neu berechnet – Strg+Z holt die vorigen Tipps "
                               "zurück"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first click calculates normally. The second runs a calculation that can never succeed.
// During that run, at the 10th event, undo is tried, its status text is read, and a further click
// on BitBtn4 stops the run.
TEST_F(SheetUndo, NothingIsUndoneWhileACalculationRuns) {
    write(2, {"5", "11", "23", "30", "42", "57"});
    main->Click("BitBtn4");
    makeImpossible();
    std::string said;
    int attempts = 0;
    platform.onProcessEvents = [&] {
        if (++attempts == 10) {
            main->Click("Rckgngig1");
            said = form().StatusBar1[1];
            main->Click("BitBtn4");
        }
    };
    main->Click("BitBtn4");
    EXPECT_EQ(said, "Während einer Berechnung kann nichts rückgängig gemacht werden");
}

}  // namespace
}  // namespace zw
