#include "stats/CountsPerDraw.h"
#include "stats/StatsFixture.h"
#include "stats/Superzahl.h"

namespace zw {
namespace {

using test::StatsTest;

TEST_F(StatsTest, PrimesOddAndEvenPerDraw) {
    struct Case {
        void (*run)(TForm1&);
        std::vector<double> counts;  // draws with 0..6 such numbers
        const char* caption;
    };
    const Case cases[] = {
        {Button9Click,
         {0, 1, 2, 2, 0, 0, 0},
         "Anzahl der Primzahlen pro Tipp bei 5 Ziehungen. 37% waren Primzahlen."},
        {Button10Click,
         {0, 0, 0, 4, 1, 0, 0},
         "Anzahl der ungeraden Zahlen pro Tipp bei 5 Ziehungen.  53% waren Ungerade."},
        {Button11Click,
         {0, 0, 1, 4, 0, 0, 0},
         "Anzahl der geraden Zahlen pro Tipp bei 5 Ziehungen.  47% waren Gerade."},
    };
    smallHistory();
    for (const Case& c : cases) {
        form.ActivePage = "TabSheet1";
        form.dfb = 1234;
        c.run(form);
        EXPECT_EQ(xs(), (std::vector<double>{0, 1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(ys(), c.counts);
        EXPECT_EQ(caption(), c.caption);
        EXPECT_FALSE(form.Chart1.LeftAxis.Automatic);
        EXPECT_EQ(form.Chart1.LeftAxis.Minimum, 0);
        EXPECT_EQ(form.ActivePage, "TabSheet5");
        EXPECT_EQ(form.dfb, 1234);
        EXPECT_EQ(form.Zahl[5], 33);  // the last draw of the window
    }
}

TEST_F(StatsTest, PrimeShareOfOneHundredDraws) {
    // 25 draws with five primes, 25 with one, 50 with none: 150 of 600 numbers.
    std::vector<test::MadeUpDraw> draws;
    for (int day = 0; day < 100; ++day) {
        std::vector<int> numbers = {1, 4, 9, 15, 21, 49, 2};
        if (day < 25)
            numbers = {2, 3, 5, 53, 58, 59, 1};
        else if (day < 50)
            numbers = {1, 4, 9, 15, 21, 47, 3};
        draws.push_back({FormatDate(*ParseDate("02.01.2020") + day), numbers});
    }
    home.writeDraws(draws);
    window("01.01.2020", "31.12.2020");
    Button9Click(form);
    EXPECT_EQ(ys(), (std::vector<double>{50, 25, 0, 0, 0, 25, 0}));
    EXPECT_EQ(form.Chart1.LeftAxis.Maximum, 50);
    EXPECT_EQ(caption(), "Anzahl der Primzahlen pro Tipp bei 100 Ziehungen. 25% waren Primzahlen.");
}

TEST_F(StatsTest, PerDrawDiagramsShowNoDrawsWhenTheFileIsMissing) {
    window("01.01.2020", "11.01.2020");
    EXPECT_TRUE(main.Run([&] { Button10Click(form); }));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(ys(), std::vector<double>(7, 0.0));
    EXPECT_EQ(caption(),
              "Anzahl der ungeraden Zahlen pro Tipp bei 0 Ziehungen.  0% waren Ungerade.");
    EXPECT_EQ(form.ActivePage, "TabSheet5");
}

TEST_F(StatsTest, SuperzahlCountsFromAugust1995AtTheEarliest) {
    home.writeDraws({{"29.07.1995", {1, 2, 3, 4, 5, 6, 7, 4}},
                     {"02.08.1995", {1, 2, 3, 4, 5, 6, 7, 3}},
                     {"05.08.1995", {1, 2, 3, 4, 5, 6, 7, 5}},
                     {"09.08.1995", {1, 2, 3, 4, 5, 6, 7, 3}}});
    window("01.01.1995", "09.08.1995");
    form.dfb = 1234;
    Button8Click(form);
    EXPECT_EQ(form.aktDatum, *ParseDate("01.08.1995"));
    EXPECT_EQ(xs(), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(ys(), (std::vector<double>{3, 3, 3, 1, 3, 2, 3, 3, 3, 3}));
    EXPECT_EQ(form.Chart1.LeftAxis.Minimum, 1);
    EXPECT_EQ(form.Chart1.LeftAxis.Maximum, 3);
    EXPECT_EQ(caption(), "Welche Superzahl wurde am längsten nicht gezogen?");
    EXPECT_EQ(form.ActivePage, "TabSheet5");
    EXPECT_EQ(form.dfb, 1234);

    window("02.08.1995", "09.08.1995");  // a later start wins; its own draw is left out
    Button8Click(form);
    EXPECT_EQ(form.aktDatum, *ParseDate("02.08.1995"));
    EXPECT_EQ(ys(), (std::vector<double>{2, 2, 2, 1, 2, 2, 2, 2, 2, 2}));
}

TEST_F(StatsTest, SuperzahlReportsAMissingFile) {
    window("01.01.2020", "11.01.2020");
    EXPECT_FALSE(main.Run([&] { Button8Click(form); }));
    EXPECT_EQ(platform.messages.size(), 1u);
}

}  // namespace
}  // namespace zw
