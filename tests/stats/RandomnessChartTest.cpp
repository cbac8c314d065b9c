#include <numeric>

#include "odds/ChanceTests.h"
#include "stats/StatsFixture.h"
#include "ui/RandomnessChart.h"

namespace zw {
namespace {

using test::StatsTest;

// Six draws (the window with its start date, as the distribution takes it) are too few: the chart
// shows their counts and the note says why there is no test.
TEST_F(StatsTest, RandomnessTestOnTooFewDrawsSaysWhy) {
    smallHistory();
    ASSERT_TRUE(main.Click("SpeedButton200"));  // leaves a fixed axis from its least count
    ASSERT_TRUE(main.Click("SpeedButton1000"));
    EXPECT_EQ(form.Chart1.AxisMinimum(), 0);
    EXPECT_TRUE(form.Chart1.Note.starts_with(
        "Zu wenige Ziehungen für einen Test: 6 im Zeitraum, nötig sind mindestens 50.\nGezählt: "
        "die sechs Hauptzahlen jeder Ziehung des Spiels 6 aus 59"))
        << form.Chart1.Note;
    EXPECT_EQ(caption(), "Zufallstest: 6 Ziehungen, erwartet je Zahl 0,61");
    ASSERT_EQ(form.Chart1.Series2.Count(), 59u);
    double balls = 0;
    for (const ChartPoint& point : form.Chart1.Series2.Points())
        balls += point.y;
    EXPECT_EQ(balls, 36);
    EXPECT_TRUE(form["SpeedButton1000"].checked);
    EXPECT_FALSE(form["SpeedButton9"].checked);

    // Another statistic takes the chart, and the note goes with the test.
    ASSERT_TRUE(main.Click("SpeedButton9"));
    EXPECT_TRUE(form.Chart1.Note.empty());
    EXPECT_FALSE(form["SpeedButton1000"].checked);
    EXPECT_TRUE(platform.messages.empty());
}

// 59 draws in which every number comes exactly six times: no deviation at all.
TEST_F(StatsTest, RandomnessSummaryOfAnEvenHistory) {
    std::vector<odds::DrawnNumbers> draws;
    for (int d = 0; d < 59; ++d) {
        odds::DrawnNumbers numbers;
        for (int i = 0; i < 6; ++i)
            numbers[static_cast<std::size_t>(i)] = (d + i * 10) % 59 + 1;
        draws.push_back(numbers);
    }
    const odds::RandomnessReport report = odds::TestRandomness(draws);
    const std::string summary = RandomnessSummary(form, report);
    EXPECT_EQ(
        summary.rfind("Nichts spricht gegen Zufall: Auch bei fairen Ziehungen sind die Zahlen in "
                      "100",
                      0),
        0u)
        << summary;
    EXPECT_NE(summary.find("\nChi-Quadrat (58/53 korrigiert): 0,00 bei 58 Freiheitsgraden, "
                           "p-Wert 1,0000\n"),
              std::string::npos)
        << summary;
    EXPECT_NE(summary.find("\nZahlen 20 oder mehr Ziehungen ausgeblieben: 0 (durch Zufall "
                           "erwartet: "),
              std::string::npos)
        << summary;
    EXPECT_NE(summary.find("\nLängste Lücke: Zahl "), std::string::npos) << summary;

    // English writes the same figures with a decimal point, in the verdict too.
    form.Sprache = 1;
    const std::string english = RandomnessSummary(form, report);
    EXPECT_NE(english.find(" 100.0 % "), std::string::npos) << english;
    EXPECT_NE(english.find(": 0.00 bei 58 Freiheitsgraden, p-Wert 1.0000\n"), std::string::npos)
        << english;
}

}  // namespace
}  // namespace zw
