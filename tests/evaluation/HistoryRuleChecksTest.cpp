#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "draws/ZiehungsDatei.h"
#include "evaluation/HistoryRuleChecks.h"
#include "support/FormWithDraws.h"
#include "support/HistoryRuleChecksPlain.h"

namespace zw {
namespace {

using test::FormWithDraws;

// Saturdays and Wednesdays of February and March 2016.
const std::vector<test::MadeUpDraw> kDraws = {
    {"06.02.2016", {1, 2, 3, 4, 6, 8, 7}},        // Sat: four hits and the bonus
    {"10.02.2016", {1, 2, 3, 4, 5, 20, 30}},      // Wed: five hits
    {"13.02.2016", {40, 41, 42, 43, 44, 45, 1}},  // Sat
    {"27.02.2016", {1, 2, 3, 20, 21, 22, 23}},    // Sat: three hits
    {"05.03.2016", {1, 2, 3, 4, 21, 22, 23}},     // Sat: four hits
};
const std::array<int, 6> kTip = {1, 2, 3, 4, 5, 7};

TEST(Secheroderfuenfer, TheWindowIsExclusiveBelowAndInclusiveAbove) {
    struct Case {
        const char* name;
        const char* from;
        const char* to;
        bool wednesday;
        bool bonus;
        int stopCount;
        bool clean;
    };
    const Case cases[] = {
        {"the Wednesday five", "01.02.2016", "05.03.2016", true, false, 5, false},
        {"start day excluded", "10.02.2016", "05.03.2016", true, false, 5, true},
        {"end day included", "01.02.2016", "10.02.2016", true, false, 5, false},
        {"end before the five", "01.02.2016", "09.02.2016", true, false, 5, true},
        {"Wednesdays switched off", "01.02.2016", "05.03.2016", false, false, 5, true},
        {"four and the bonus count five with CheckBox35", "01.02.2016", "09.02.2016", true, true, 5,
         false},
        {"a six is never reached", "01.02.2016", "05.03.2016", true, true, 6, true},
        {"four is reached", "11.02.2016", "05.03.2016", true, false, 4, false},
    };
    for (const Case& c : cases) {
        FormWithDraws f(kDraws);
        f.form["DateTimePicker2"].date = FormWithDraws::date(c.from);
        f.form["DateTimePicker1"].date = FormWithDraws::date(c.to);
        f.form.CheckBox(17).checked = c.wednesday;
        f.form.CheckBox(35).checked = c.bonus;
        f.form.SetPosition(6, c.stopCount);
        EXPECT_EQ(Secheroderfuenfer(f.form, kTip), c.clean) << c.name;
        EXPECT_EQ(f.form.aktDatum, FormWithDraws::date(c.from)) << c.name;
        EXPECT_EQ(f.form.dfb, FormWithDraws::date(c.to)) << c.name;
    }
}

TEST(dreierodervierer, TheStretchIsHalfAWeekPerDrawBeforeTheEndDate) {
    struct Case {
        const char* name;
        const char* end;
        int ziehzahl;
        int gewinner;
        bool clean;
    };
    const Case cases[] = {
        // 10 draws: the 35 days before 13.03.2016, the start day 07.02.2016 excluded.
        {"the five of 10.02. lies inside", "13.03.2016", 10, 5, false},
        {"35 days before the end is outside", "16.03.2016", 10, 5, true},
        {"34 days before the end is inside", "15.03.2016", 10, 5, false},
        // 3 draws: 10.5 days.
        {"ten days before is inside", "15.03.2016", 3, 4, false},
        {"eleven days before is outside", "16.03.2016", 3, 4, true},
        {"three hits need the end date", "08.03.2016", 3, 3, false},
        {"the end day itself is inside", "05.03.2016", 1, 4, false},
    };
    for (const Case& c : cases) {
        FormWithDraws f(kDraws);
        f.form["DateTimePicker1"].date = FormWithDraws::date(c.end);
        const double aktDatum = f.form.aktDatum;
        EXPECT_EQ(dreierodervierer(f.form, kTip, 7, static_cast<std::int16_t>(c.gewinner),
                                   static_cast<std::int16_t>(c.ziehzahl)),
                  c.clean)
            << c.name;
        EXPECT_EQ(f.form.aktDatum, aktDatum) << c.name;
    }
}

TEST(dreierodervierer, TheBonusRuleIsCheckBox35sNotTheCallers) {
    FormWithDraws f(kDraws);
    f.form["DateTimePicker1"].date = FormWithDraws::date("07.02.2016");
    f.form.CheckBox(35).checked = false;
    EXPECT_TRUE(dreierodervierer(f.form, kTip, 7, 5, 2));
    f.form.CheckBox(35).checked = true;
    EXPECT_FALSE(dreierodervierer(f.form, kTip, 6, 5, 2));
    EXPECT_EQ(f.form.Gewinn, 5);
    EXPECT_TRUE(f.form.Zusatz);
    EXPECT_EQ(f.form.Datum1, FormWithDraws::date("06.02.2016"));
}

TEST(HistoryRuleChecks, TheyLeaveTheCheckStateOfTheLastDrawCompared) {
    FormWithDraws f(kDraws);
    f.form["DateTimePicker2"].date = FormWithDraws::date("01.02.2016");
    f.form["DateTimePicker1"].date = FormWithDraws::date("05.03.2016");
    f.form.Chart1.Series1.Active = true;
    f.form.Chart1.Series2.AddXY(3, 4);
    f.form.SetPosition(6, 6);
    EXPECT_TRUE(Secheroderfuenfer(f.form, kTip));
    EXPECT_EQ(f.form.Datum1, FormWithDraws::date("05.03.2016"));
    EXPECT_EQ(f.form.Zahl, (std::array<int, 9>{0, 1, 2, 3, 4, 21, 22, 23, 0}));
    EXPECT_EQ(f.form.Gewinn, 4);
    EXPECT_EQ(f.form.Chart1.Series2.Count(), 0u);
    EXPECT_FALSE(f.form.Chart1.Series1.Active);
}

// Every history test must give what the record-by-record reading gives, down to the form's
// state afterwards, whatever the file holds: damaged numbers, odd weekdays, unsorted dates.
struct Outcome {
    bool result;
    double datum1, aktDatum, dfb;
    std::array<int, 9> zahl;
    int gewinn;
    bool zusatz;
    std::array<std::uint8_t, 9> treffer;
    bool operator==(const Outcome&) const = default;
};

Outcome outcome(bool result, const TForm1& form) {
    return {result,    form.Datum1, form.aktDatum, form.dfb,
            form.Zahl, form.Gewinn, form.Zusatz,   form.Treffer};
}

std::vector<TZiehung> randomHistory(std::mt19937& random, bool sorted) {
    std::vector<TZiehung> draws;
    double date = 42000;
    std::uniform_int_distribution<int> number(1, 59), gap(1, 4), damage(0, 30);
    const int count = std::uniform_int_distribution<int>(0, 200)(random);
    for (int i = 0; i < count; ++i) {
        TZiehung z;
        date += sorted ? gap(random) - 1 : gap(random) * (damage(random) < 5 ? -3 : 1);
        z.Datum = date;
        for (std::size_t k = 0; k < 8; ++k)
            z.Zahlen[k] = static_cast<std::uint8_t>(number(random));
        if (damage(random) == 0)
            z.Zahlen[3] = z.Zahlen[1];
        if (damage(random) == 0)
            z.Zahlen[2] = 200;
        if (damage(random) == 0)
            z.Zahlen[0] = 0;
        draws.push_back(z);
    }
    return draws;
}

// Mostly a row close to a draw of the window, so that counts are reached often.
std::array<int, 6> randomTip(std::mt19937& random, const std::vector<TZiehung>& draws, double lower,
                             double upper) {
    std::vector<const TZiehung*> inWindow;
    for (const TZiehung& z : draws)
        if (z.Datum > lower - 40 && z.Datum <= upper)
            inWindow.push_back(&z);
    std::array<int, 6> tip{};
    std::uniform_int_distribution<int> number(1, 59), odd(0, 40);
    const bool copy = !inWindow.empty() && odd(random) < 32;
    const TZiehung source = copy ? *inWindow[random() % inWindow.size()] : TZiehung{};
    for (std::size_t k = 0; k < 6; ++k) {
        tip[k] = copy && odd(random) < 35 ? source.Zahlen[k] : number(random);
        if (odd(random) == 0)
            tip[k] = std::uniform_int_distribution<int>(-70, 300)(random);
    }
    if (odd(random) < 3)
        tip[5] = tip[0];
    if (copy && odd(random) < 10)
        tip[5] = source.Zahlen[6];
    return tip;
}

// Rewrites the file without waiting for the disk; the generation count tells the snapshot.
void writeQuickly(const std::string& path, const std::vector<TZiehung>& draws) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const TZiehung& z : draws) {
        std::uint8_t bytes[TZiehung::kSize];
        z.toBytes(bytes);
        out.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
    }
    out.close();
    noteDrawFileWritten();
}

TEST(HistoryRuleChecks, GiveWhatTheRecordByRecordReadingGives) {
    std::mt19937 random(20160305);
    FormWithDraws fast;
    test::FakePlatform platform;
    MainForm plainMain(platform, fast.home.home(), fast.home.settings());
    TForm1& plainForm = plainMain.form;
    std::array<int, 2> results{};
    for (int round = 0; round < 200; ++round) {
        const auto draws = randomHistory(random, round % 3 != 0);
        writeQuickly(fast.home.database(), draws);
        for (TForm1* form : {&fast.form, &plainForm})
            form->Zahl = {0, 9, 9, 9, 9, 9, 9, 9, 9};
        for (int check = 0; check < 10; ++check) {
            std::uniform_int_distribution<int> day(41990, 42300), length(-5, 200), flag(0, 1),
                often(0, 3), count(3, 6);
            const double lower = day(random), upper = lower + length(random);
            const bool saturday = often(random) > 0, wednesday = often(random) > 0,
                       bonus = flag(random);
            const int stop = std::uniform_int_distribution<int>(4, 6)(random);
            const auto tip = randomTip(random, draws, lower, upper);
            const auto gewinner = static_cast<std::int16_t>(count(random));
            const auto ziehzahl = static_cast<std::int16_t>(count(random) * 7 - 20);
            for (TForm1* form : {&fast.form, &plainForm}) {
                (*form)["DateTimePicker2"].date = lower;
                (*form)["DateTimePicker1"].date = upper;
                form->CheckBox(16).checked = saturday;
                form->CheckBox(17).checked = wednesday;
                form->CheckBox(35).checked = bonus;
                form->SetPosition(6, stop);
            }
            if (check % 2 == 0) {
                const bool a = Secheroderfuenfer(fast.form, tip);
                const bool b = SecheroderfuenferPlain(plainForm, tip);
                ASSERT_EQ(outcome(a, fast.form), outcome(b, plainForm)) << round << '/' << check;
                ++results[a];
            } else {
                const bool a = dreierodervierer(fast.form, tip, 7, gewinner, ziehzahl);
                const bool b = dreieroderviererPlain(plainForm, tip, 7, gewinner, ziehzahl);
                ASSERT_EQ(outcome(a, fast.form), outcome(b, plainForm)) << round << '/' << check;
                ++results[a];
            }
        }
    }
    // Both answers came up often enough to mean something.
    EXPECT_GT(results[false], 100);
    EXPECT_GT(results[true], 300);
}

}  // namespace
}  // namespace zw
