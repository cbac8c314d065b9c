#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "draws/Dates.h"
#include "draws/DrawCsv.h"
#include "draws/DrawFileChange.h"
#include "draws/DrawMerge.h"
#include "draws/DrawNights.h"
#include "draws/DrawSnapshot.h"
#include "draws/TippSchein.h"
#include "evaluation/ManualEntry.h"
#include "support/FileSizeLimit.h"
#include "support/FormWithDraws.h"
#include "support/SharedData.h"
#include "support/TestPaths.h"

namespace zw {
namespace {

using test::FormWithDraws;

const std::vector<test::MadeUpDraw> kDraws = {
    {"02.03.2016", {4, 9, 17, 23, 38, 51, 12}},  {"05.03.2016", {3, 12, 25, 33, 41, 59, 7}},
    {"09.03.2016", {1, 2, 3, 4, 5, 6, 8}},       {"09.03.2016", {10, 20, 30, 40, 50, 59, 9}},
    {"12.03.2016", {11, 21, 31, 41, 51, 52, 1}},
};

struct Typed {
    const char* date;
    std::array<int, 7> numbers;
    bool addRound = false;
};

// The dialog as the user confirms it; records what it was opened with. Shown again after a
// refusal, it records what it holds then and is cancelled.
struct EntryScript {
    std::optional<Typed> typed;  // nothing: the dialog is cancelled
    bool shown = false;
    double openedDate = 0;
    std::array<int, 8> openedNumbers{};
    int showings = 0;
    std::array<int, 8> shownAgain{};

    void install(MainForm& main) {
        main.Form3.showModal = [this](TForm3& dialog) {
            if (++showings > 1) {
                for (int n = 1; n <= 8; ++n)
                    shownAgain[static_cast<std::size_t>(n - 1)] = dialog.UpDown(n).position;
                return ModalResult::Cancel;
            }
            shown = true;
            openedDate = dialog.DateTimePicker1().date;
            for (int n = 1; n <= 8; ++n)
                openedNumbers[static_cast<std::size_t>(n - 1)] = dialog.UpDown(n).position;
            if (!typed)
                return ModalResult::Cancel;
            dialog.DateTimePicker1().date = *ParseDate(typed->date);
            for (int n = 1; n <= 7; ++n)
                dialog.SetPosition(n, typed->numbers[static_cast<std::size_t>(n - 1)]);
            dialog.CheckBox1().checked = typed->addRound;
            return ModalResult::Ok;
        };
    }
};

void view(FormWithDraws& f, const char* date) {
    f.form["DateTimePicker1"].date = f.date(date);
    f.main.Click("SpeedButton5");
}

std::vector<std::string> stored(FormWithDraws& f) {
    std::vector<std::string> out;
    for (const TZiehung& z : ReadAllDraws(f.home.database())) {
        std::string line = FormatDate(z.Datum);
        for (int i = 0; i < 7; ++i)
            line += " " + std::to_string(z.Zahlen[static_cast<std::size_t>(i)]);
        out.push_back(line);
    }
    return out;
}

const std::vector<std::string> kStored = {
    "02.03.2016 4 9 17 23 38 51 12", "05.03.2016 3 12 25 33 41 59 7", "09.03.2016 1 2 3 4 5 6 8",
    "09.03.2016 10 20 30 40 50 59 9", "12.03.2016 11 21 31 41 51 52 1"};

TEST(ManualEntry, ANextDateAfterTheLastDrawIsAppendedShownAndSaidToBeSaved) {
    FormWithDraws f(kDraws);
    view(f, "12.03.2016");
    EntryScript script{Typed{"16.03.2016", {45, 3, 59, 12, 30, 7, 1}}};
    script.install(f.main);
    f.main.Click("BitBtn8");
    ASSERT_TRUE(f.platform.messages.empty()) << f.platform.messages.front();
    EXPECT_EQ(script.openedDate, f.date("12.03.2016"));
    EXPECT_EQ(script.openedNumbers, (std::array<int, 8>{11, 21, 31, 41, 51, 52, 1, 0}));
    auto expected = kStored;
    // The main numbers are stored in ascending order; the bonus keeps its place.
    expected.push_back("16.03.2016 3 7 12 30 45 59 1");
    EXPECT_EQ(stored(f), expected);
    EXPECT_EQ(f.form.Datum1, f.date("16.03.2016"));
    EXPECT_EQ(f.form.Position, 5);
    EXPECT_EQ(f.form.StatusBar1[1], "Mi 16.03.16    3  7  12  30  45  59 B:1 gespeichert");
}

TEST(ManualEntry, TheFirstRoundEnteredOnANightOfTwoIsTheOneShownAfterwards) {
    FormWithDraws f(kDraws);
    view(f, "09.03.2016");
    f.main.Click("SpeedButton6");
    ASSERT_EQ(f.form.Position, 2);
    EntryScript script{Typed{"09.03.2016", {1, 2, 3, 4, 5, 7, 8}}};
    script.install(f.main);
    f.main.Click("BitBtn8");
    EXPECT_EQ(f.form.Position, 2);
    EXPECT_EQ(f.form.Zahl[6], 7);
}

struct EntryCase {
    const char* name;
    const char* viewed;
    Typed typed;
    std::vector<std::string> expected;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

class Entry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(Entry, KeepsTheHistoryInDateOrderAndLosesNoDraw) {
    FormWithDraws f(kDraws);
    view(f, GetParam().viewed);
    EntryScript script{GetParam().typed};
    script.install(f.main);
    f.main.Click("BitBtn8");
    // A draw on a day that is neither Wednesday nor Saturday is stored and named.
    const bool offDay = !IsDrawDay(*ParseDate(GetParam().typed.date));
    ASSERT_EQ(f.platform.messages.size(), offDay ? 1u : 0u)
        << testing::PrintToString(f.platform.messages);
    EXPECT_TRUE(f.platform.inputs.empty());
    EXPECT_EQ(stored(f), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    ManualEntry, Entry,
    ::testing::Values(EntryCase{"CorrectedNumberReplacesTheDraw",
                                "05.03.2016",
                                {"05.03.2016", {3, 12, 25, 33, 41, 58, 7}},
                                {kStored[0], "05.03.2016 3 12 25 33 41 58 7", kStored[2],
                                 kStored[3], kStored[4]}},
                      EntryCase{"NewDateBetweenTwoDrawsIsInserted",
                                "02.03.2016",
                                {"07.03.2016", {5, 6, 7, 8, 9, 10, 11}},
                                {kStored[0], kStored[1], "07.03.2016 5 6 7 8 9 10 11", kStored[2],
                                 kStored[3], kStored[4]}},
                      EntryCase{"NewDateBeforeAllGoesFirst",
                                "05.03.2016",
                                {"27.02.2016", {5, 6, 7, 8, 9, 10, 11}},
                                {"27.02.2016 5 6 7 8 9 10 11", kStored[0], kStored[1], kStored[2],
                                 kStored[3], kStored[4]}},
                      EntryCase{"SecondRoundInViewIsCorrectedAlone",
                                "09.03.2016",
                                {"09.03.2016", {10, 20, 30, 40, 50, 58, 9}},
                                {kStored[0], kStored[1], kStored[2],
                                 "09.03.2016 10 20 30 40 50 58 9", kStored[4]}},
                      EntryCase{"TickedBoxAddsASecondRound",
                                "05.03.2016",
                                {"05.03.2016", {2, 4, 6, 8, 10, 12, 14}, true},
                                {kStored[0], kStored[1], "05.03.2016 2 4 6 8 10 12 14", kStored[2],
                                 kStored[3], kStored[4]}}));

TEST(ManualEntry, TheFirstRoundInViewIsCorrectedAloneAfterASTepBack) {
    FormWithDraws f(kDraws);
    view(f, "09.03.2016");
    // Positioning shows the newest round; a step back shows the first.
    f.main.Click("SpeedButton6");
    ASSERT_EQ(f.form.Position, 2);
    EntryScript script{Typed{"09.03.2016", {1, 2, 3, 4, 5, 7, 8}}};
    script.install(f.main);
    f.main.Click("BitBtn8");
    EXPECT_EQ(script.openedNumbers[5], 6);
    EXPECT_EQ(stored(f),
              (std::vector<std::string>{kStored[0], kStored[1], "09.03.2016 1 2 3 4 5 7 8",
                                        kStored[3], kStored[4]}));
}

TEST(ManualEntry, AnotherDateWithTwoRoundsAsksWhichOneNamingBoth) {
    for (const auto& [answer, replaced] : std::vector<std::pair<std::optional<std::size_t>, int>>{
             {0, 2}, {1, 3}, {std::nullopt, -1}}) {
        FormWithDraws f(kDraws);
        view(f, "02.03.2016");
        EntryScript script{Typed{"09.03.2016", {5, 6, 7, 8, 9, 10, 11}}};
        script.install(f.main);
        f.platform.choiceAnswers.push_back(answer);
        f.main.Click("BitBtn8");
        EXPECT_TRUE(f.platform.inputs.empty());
        ASSERT_EQ(f.platform.choices.size(), 1u);
        EXPECT_EQ(f.platform.choices[0].options,
                  (std::vector<std::string>{"1. Ziehung", "2. Ziehung"}));
        EXPECT_EQ(f.platform.choices[0].kind, QuestionKind::Harmless);
        const std::string& question = f.platform.choices[0].text;
        EXPECT_NE(question.find("1. Ziehung: Mi 09.03.16    1  2  3  4  5  6 B:8"),
                  std::string::npos)
            << question;
        EXPECT_NE(question.find("2. Ziehung: Mi 09.03.16    10  20  30  40  50  59 B:9"),
                  std::string::npos)
            << question;
        auto expected = kStored;
        if (replaced >= 0)
            expected[static_cast<std::size_t>(replaced)] = "09.03.2016 5 6 7 8 9 10 11";
        EXPECT_EQ(stored(f), expected);
        // Giving up the choice goes back to the dialog with the numbers typed.
        EXPECT_EQ(script.showings, replaced >= 0 ? 1 : 2);
        if (replaced < 0) {
            EXPECT_EQ(script.shownAgain, (std::array<int, 8>{5, 6, 7, 8, 9, 10, 11, 0}));
        }
    }
}

TEST(ManualEntry, RefusedValuesChangeNothingAndTheDialogShowsAgainWithThem) {
    const std::vector<std::pair<Typed, const char*>> refused = {
        {{"09.03.2016", {5, 6, 7, 8, 9, 10, 11}, true}, "schon 2 Ziehungen"},
        {{"05.03.2016", {59, 41, 33, 25, 12, 3, 7}, true}, "schon gespeichert"},  // twice a night
        {{"05.03.2016", {5, 6, 7, 8, 9, 5, 11}, false}, "zweimal"},
        {{"05.03.2016", {5, 6, 7, 8, 9, 10, 10}, false}, "Bonuszahl"},
        // Today is 09.12.2025.
        {{"10.12.2025", {5, 6, 7, 8, 9, 10, 11}, false},
         "Das Datum 10.12.2025 liegt nach dem heutigen Tag (09.12.2025)"},
    };
    for (const auto& [typed, reason] : refused) {
        FormWithDraws f(kDraws);
        view(f, "09.03.2016");
        EntryScript script{typed};
        script.install(f.main);
        f.main.Click("BitBtn8");
        ASSERT_EQ(f.platform.messages.size(), 1u);
        EXPECT_NE(f.platform.messages[0].find(reason), std::string::npos) << f.platform.messages[0];
        EXPECT_EQ(stored(f), kStored);
        ASSERT_EQ(script.showings, 2);
        EXPECT_EQ(script.shownAgain[0], typed.numbers[0]);
        EXPECT_EQ(script.shownAgain[6], typed.numbers[6]);
    }
}

TEST(ManualEntry, ADrawOnADayThatIsNeitherWednesdayNorSaturdayIsStoredAndNamed) {
    FormWithDraws f(kDraws);
    view(f, "12.03.2016");
    EntryScript script{Typed{"13.03.2016", {1, 2, 3, 4, 5, 6, 7}}};  // a Sunday
    script.install(f.main);
    f.main.Click("BitBtn8");
    EXPECT_EQ(stored(f).back(), "13.03.2016 1 2 3 4 5 6 7");
    EXPECT_EQ(f.platform.messages,
              (std::vector<std::string>{
                  "Gespeichert, obwohl der 13.03.2016 weder Mittwoch noch Samstag ist."}));
}

TEST(ManualEntry, TodaysDrawCanBeEntered) {
    FormWithDraws f(kDraws);
    view(f, "12.03.2016");
    EntryScript script{Typed{"09.12.2025", {1, 2, 3, 4, 5, 6, 7}}};  // a Tuesday
    script.install(f.main);
    f.main.Click("BitBtn8");
    EXPECT_EQ(f.platform.messages,
              (std::vector<std::string>{
                  "Gespeichert, obwohl der 09.12.2025 weder Mittwoch noch Samstag ist."}));
    EXPECT_EQ(stored(f).back(), "09.12.2025 1 2 3 4 5 6 7");
}

TEST(ManualEntry, ACancelledDialogChangesNothingButRepositionsTheView) {
    FormWithDraws f(kDraws);
    view(f, "05.03.2016");
    f.main.Click("SpeedButton7");
    ASSERT_EQ(f.form.Datum1, f.date("09.03.2016"));
    EntryScript script;
    script.install(f.main);
    f.main.Click("BitBtn8");
    EXPECT_TRUE(script.shown);
    EXPECT_EQ(stored(f), kStored);
    EXPECT_EQ(f.form.Position, 3);
}

TEST(ManualEntry, AnEmptyDatabaseOpensOnThePickersDateSoAFirstDrawCanBeTypedIn) {
    FormWithDraws f;
    f.platform.todayDate = f.date("14.03.2026");
    f.form["DateTimePicker1"].date = f.date("14.03.2026");
    EntryScript script{Typed{"14.03.2026", {1, 2, 3, 4, 5, 6, 7}}};
    script.install(f.main);
    f.main.Click("BitBtn8");
    ASSERT_TRUE(f.platform.messages.empty()) << f.platform.messages.front();
    EXPECT_EQ(script.openedDate, f.date("14.03.2026"));
    EXPECT_EQ(stored(f), (std::vector<std::string>{"14.03.2026 1 2 3 4 5 6 7"}));
    EXPECT_EQ(f.form.Datum1, f.date("14.03.2026"));
}

TEST(ManualEntry, AMissingDatabaseEndsBeforeTheDialog) {
    FormWithDraws f;
    std::filesystem::remove(f.home.database());
    EntryScript script{Typed{"14.03.2026", {1, 2, 3, 4, 5, 6, 7}}};
    script.install(f.main);
    f.main.Click("BitBtn8");
    EXPECT_FALSE(script.shown);
    EXPECT_EQ(f.platform.messages.size(), 1u);
}

TEST(ManualEntry, AFailedWriteLeavesTheDatabaseAsItWasAndSaysWhy) {
    FormWithDraws f(kDraws);
    view(f, "05.03.2016");
    const std::string before = f.home.readFile("ZahlenUK.dat");
    EntryScript script{Typed{"07.03.2016", {5, 6, 7, 8, 9, 10, 11}}};
    script.install(f.main);
    {
        test::FileSizeLimit full(64);
        f.main.Click("BitBtn8");
    }
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.home.readFile("ZahlenUK.dat"), before);
    EXPECT_FALSE(std::filesystem::exists(f.home.database() + "~"));
}

TEST(ManualEntry, ADrawAnotherProgramAddsMeanwhileIsKept) {
    FormWithDraws f(kDraws);
    view(f, "05.03.2016");
    EntryScript script{Typed{"05.03.2016", {5, 6, 7, 8, 9, 10, 11}}};
    script.install(f.main);
    const auto confirm = f.main.Form3.showModal;
    f.main.Form3.showModal = [&](TForm3& dialog) {
        // Meanwhile the command line imports a newer draw.
        MergeDraws(f.home.database(), {test::MakeDraw({"16.03.2016", {1, 2, 3, 4, 5, 6, 7}})});
        return confirm(dialog);
    };
    f.main.Click("BitBtn8");
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_NE(f.platform.messages[0].find("anderen Programm"), std::string::npos);
    auto expected = kStored;
    expected.push_back("16.03.2016 1 2 3 4 5 6 7");
    EXPECT_EQ(stored(f), expected);
}

TEST(Deletion, AsksNamingBothRoundsAndNoChangesNothing) {
    FormWithDraws f(kDraws);
    view(f, "09.03.2016");
    f.platform.choiceAnswers.push_back(std::nullopt);
    f.main.Click("BitBtn6");
    ASSERT_EQ(f.platform.choices.size(), 1u);
    const Choice& choice = f.platform.choices[0];
    EXPECT_EQ(choice.kind, QuestionKind::DestroysData);
    EXPECT_EQ(choice.options,
              (std::vector<std::string>{"nur diese Ziehung", "alle Ziehungen dieses Tages"}));
    const std::string& question = choice.text;
    EXPECT_NE(question.find("Der 09.03.2016 hat 2 Ziehungen:"), std::string::npos) << question;
    EXPECT_NE(question.find("Angezeigt ist die 2. Ziehung."), std::string::npos) << question;
    EXPECT_NE(question.find("1  2  3  4  5  6 B:8"), std::string::npos) << question;
    EXPECT_NE(question.find("10  20  30  40  50  59 B:9"), std::string::npos) << question;
    EXPECT_EQ(stored(f), kStored);
}

TEST(Deletion, OfASingleDrawAsksBeforeDestroyingData) {
    FormWithDraws f(kDraws);
    view(f, "05.03.2016");
    f.platform.yesNoAnswers.push_back(false);
    f.main.Click("BitBtn6");
    ASSERT_EQ(f.platform.questions.size(), 1u);
    EXPECT_EQ(f.platform.questions[0].kind, QuestionKind::DestroysData);
    EXPECT_EQ(stored(f), kStored);
}

TEST(Deletion, OnlyTheRoundInViewGoesWhenAskedFor) {
    // Positioning shows the second round; a step back shows the first.
    for (const bool first : {false, true}) {
        FormWithDraws f(kDraws);
        view(f, "09.03.2016");
        if (first)
            f.main.Click("SpeedButton6");
        f.platform.choiceAnswers.push_back(0);
        f.main.Click("BitBtn6");
        EXPECT_EQ(stored(f), (std::vector<std::string>{kStored[0], kStored[1],
                                                       kStored[first ? 3 : 2], kStored[4]}));
        EXPECT_EQ(f.form.Datum1, f.date("09.03.2016"));
        EXPECT_NE(f.form.StatusBar1[1].find("gelöscht"), std::string::npos);
    }
}

TEST(Deletion, AllRoundsRemovesEveryRecordOfTheDateAndShowsTheNextDraw) {
    FormWithDraws f(kDraws);
    view(f, "09.03.2016");
    f.platform.choiceAnswers.push_back(1);
    f.main.Click("BitBtn6");
    EXPECT_EQ(stored(f), (std::vector<std::string>{kStored[0], kStored[1], kStored[4]}));
    EXPECT_EQ(f.form.Datum1, f.date("12.03.2016"));
    EXPECT_EQ(f.platform.busyCursor, (std::vector<bool>{true, false}));
}

TEST(Deletion, OfTheLastDrawShowsTheDrawBeforeIt) {
    FormWithDraws f(kDraws);
    view(f, "12.03.2016");
    f.main.Click("BitBtn6");
    EXPECT_EQ(stored(f).size(), 4u);
    EXPECT_EQ(f.form.Datum1, f.date("09.03.2016"));
}

TEST(Deletion, WorksBesideADamagedRecord) {
    FormWithDraws f(kDraws);
    std::vector<TZiehung> draws = ReadAllDraws(f.home.database());
    TZiehung damaged = draws.back();
    damaged.Datum = std::numeric_limits<double>::quiet_NaN();
    draws.push_back(damaged);
    WriteDrawFile(f.home.database(), draws);
    view(f, "05.03.2016");
    f.main.Click("BitBtn6");
    EXPECT_TRUE(f.platform.messages.empty()) << f.platform.messages.front();
    EXPECT_EQ(ReadAllDraws(f.home.database()).size(), draws.size() - 1);
}

TEST(Deletion, AFailedWriteLeavesTheDatabaseAsItWas) {
    FormWithDraws f(kDraws);
    view(f, "05.03.2016");
    const std::string before = f.home.readFile("ZahlenUK.dat");
    {
        test::FileSizeLimit full(40);
        f.main.Click("BitBtn6");
    }
    EXPECT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.home.readFile("ZahlenUK.dat"), before);
}

// Rückgängig after an entry or a deletion: the database file as it was, byte for byte.
TEST(DrawUndo, PutsBackTheFileAsItWasAfterADeletionOrAnEntry) {
    for (const bool deletion : {true, false}) {
        FormWithDraws f(kDraws);
        view(f, "09.03.2016");
        const std::string before = f.home.readFile("ZahlenUK.dat");
        EntryScript script{Typed{"16.03.2016", {1, 2, 3, 4, 5, 6, 7}}};
        script.install(f.main);
        f.platform.choiceAnswers.push_back(1);
        f.main.Click(deletion ? "BitBtn6" : "BitBtn8");
        ASSERT_NE(f.home.readFile("ZahlenUK.dat"), before);
        f.main.Click("Rckgngig1");
        ASSERT_TRUE(f.platform.messages.empty()) << f.platform.messages.front();
        EXPECT_EQ(f.home.readFile("ZahlenUK.dat"), before);
        EXPECT_EQ(f.form.Datum1, f.date("09.03.2016"));
        EXPECT_EQ(f.form.StatusBar1[1], deletion ? "Die gelöschten Ziehungen sind wiederhergestellt"
                                                 : "Die Eingabe ist rückgängig gemacht");
        // Nothing more to take back.
        f.main.Click("Rckgngig1");
        EXPECT_EQ(f.home.readFile("ZahlenUK.dat"), before);
        EXPECT_EQ(f.form.StatusBar1[1], "Es gibt nichts rückgängig zu machen");
    }
}

TEST(DrawUndo, IsRefusedWhenAnotherProgramChangedTheFileSince) {
    FormWithDraws f(kDraws);
    view(f, "05.03.2016");
    f.main.Click("BitBtn6");
    MergeDraws(f.home.database(), {test::MakeDraw({"16.03.2016", {1, 2, 3, 4, 5, 6, 7}})});
    const std::string changed = f.home.readFile("ZahlenUK.dat");
    f.main.Click("Rckgngig1");
    ASSERT_EQ(f.platform.messages.size(), 1u);
    // The step can never apply again: it is said to be gone, not to be tried again.
    EXPECT_NE(f.platform.messages[0].find("anderen Programm"), std::string::npos);
    EXPECT_NE(f.platform.messages[0].find("ist verworfen"), std::string::npos);
    EXPECT_EQ(f.platform.messages[0].find("noch einmal"), std::string::npos);
    EXPECT_EQ(f.home.readFile("ZahlenUK.dat"), changed);
    f.main.Click("Rckgngig1");
    EXPECT_EQ(f.form.StatusBar1[1], "Es gibt nichts rückgängig zu machen");
}

// A failed write (a full disk) keeps the step: the next Rückgängig can still succeed.
TEST(DrawUndo, AFailedWriteKeepsTheStep) {
    FormWithDraws f(kDraws);
    view(f, "05.03.2016");
    const std::string before = f.home.readFile("ZahlenUK.dat");
    f.main.Click("BitBtn6");
    const std::string deleted = f.home.readFile("ZahlenUK.dat");
    {
        test::FileSizeLimit full(40);
        f.main.Click("Rckgngig1");
    }
    EXPECT_EQ(f.platform.messages.size(), 1u);
    EXPECT_EQ(f.home.readFile("ZahlenUK.dat"), deleted);
    f.main.Click("Rckgngig1");
    EXPECT_EQ(f.home.readFile("ZahlenUK.dat"), before);
}

TEST(DrawUndo, TakesBackTheNewestStepFirstBetweenDrawsAndTipRows) {
    FormWithDraws f(kDraws);
    view(f, "05.03.2016");
    const std::string drawsBefore = f.home.readFile("ZahlenUK.dat");
    const int field = kTippSchein[0].fields[0];
    f.form.SetTipField(field, "7");
    f.main.Click("SpeedButton11");  // clears the rows: a sheet step
    ASSERT_EQ(f.form.Edit(field).text, "");
    f.main.Click("BitBtn6");  // then a deletion
    f.main.Click("Rckgngig1");
    EXPECT_EQ(f.home.readFile("ZahlenUK.dat"), drawsBefore);
    EXPECT_EQ(f.form.Edit(field).text, "");
    f.main.Click("Rckgngig1");
    EXPECT_EQ(f.form.Edit(field).text, "7");

    // A sheet step after a deletion goes back before it.
    f.main.Click("BitBtn6");
    const std::string afterDeletion = f.home.readFile("ZahlenUK.dat");
    f.main.Click("SpeedButton11");
    f.main.Click("Rckgngig1");
    EXPECT_EQ(f.form.Edit(field).text, "7");
    EXPECT_EQ(f.home.readFile("ZahlenUK.dat"), afterDeletion);
    f.main.Click("Rckgngig1");
    EXPECT_EQ(f.home.readFile("ZahlenUK.dat"), drawsBefore);
}

// A copy of the real history, built by the import as the program's own database is.
std::string sharedData() {
    if (const char* env = std::getenv("ZIEHWERK_SHARED_DATA"); env && *env)
        return std::string(env) + "/";
    return test::SharedDataDir();
}

TEST(RealHistory, CorrectingTheSecondRoundKeepsTheFirstAndDeletingRemovesBoth) {
    const std::string data = sharedData();
    ZW_REQUIRE_SHARED_DATA(std::filesystem::exists(data + "uk-lotto-draws-2026-two-rounds.csv"),
                           data);
    FormWithDraws f;
    MergeDraws(f.home.database(), ReadDrawCsvFile(data + "uk-lotto-draws.csv"));
    MergeDraws(f.home.database(), ReadDrawCsvFile(data + "uk-lotto-draws-2026-two-rounds.csv"));
    const std::vector<TZiehung> before = ReadAllDraws(f.home.database());
    f.platform.todayDate = f.date("12.12.2026");

    view(f, "30.09.2026");
    ASSERT_EQ(f.form.Label(29).caption.rfind("Mi 30.09.26", 0), 0u);
    const TZiehung first = before[static_cast<std::size_t>(f.form.Position) - 1];
    ASSERT_EQ(first.Datum, f.date("30.09.2026"));
    EntryScript script{Typed{"30.09.2026", {25, 52, 53, 54, 55, 58, 26}}};
    script.install(f.main);
    f.main.Click("BitBtn8");
    ASSERT_TRUE(f.platform.messages.empty()) << f.platform.messages.front();
    const std::vector<TZiehung> after = ReadAllDraws(f.home.database());
    ASSERT_EQ(after.size(), before.size());
    const std::size_t second = static_cast<std::size_t>(f.form.Position);
    EXPECT_EQ(after[second - 1], first);
    EXPECT_EQ(after[second].Zahlen[5], 58);
    for (std::size_t i = 0; i < after.size(); ++i)
        if (i != second) {
            EXPECT_EQ(after[i], before[i]) << i;
        }

    f.platform.choiceAnswers.push_back(1);
    f.main.Click("BitBtn6");
    ASSERT_EQ(f.platform.choices.size(), 1u);
    EXPECT_NE(f.platform.choices[0].text.find("Der 30.09.2026 hat 2 Ziehungen:"),
              std::string::npos);
    const std::vector<TZiehung> deleted = ReadAllDraws(f.home.database());
    EXPECT_EQ(deleted.size(), before.size() - 2);
    for (const TZiehung& z : deleted)
        EXPECT_NE(z.Datum, f.date("30.09.2026"));
}

}  // namespace
}  // namespace zw
