#include "ui/RandomnessChart.h"

#include <cstdio>

#include "draws/Dates.h"
#include "draws/TextConvert.h"
#include "form/StatusTexts.h"
#include "platform/BusyCursor.h"
#include "ui/LocalNumbers.h"
#include "ui/RandomnessTest.h"

namespace zw {

namespace {

std::string verdictSentence(const TForm1& form, odds::Verdict verdict) {
    switch (verdict) {
        case odds::Verdict::TooFewDraws:
            return StatusText(form, odds::kVerdictTooFewDraws);
        case odds::Verdict::LooksRandom:
            return StatusText(form, odds::kVerdictLooksRandom);
        case odds::Verdict::ChanceFinding:
            return StatusText(form, odds::kVerdictChanceFinding);
        case odds::Verdict::NotRandom:
            return StatusText(form, odds::kVerdictNotRandom);
    }
    return {};
}

}  // namespace

std::string RandomnessSummary(const TForm1& form, const odds::RandomnessReport& report) {
    std::string text = odds::VerdictText(report, verdictSentence(form, report.verdict),
                                         DecimalSeparatorOf(form.Sprache));
    if (report.verdict == odds::Verdict::TooFewDraws)
        return text;
    text +=
        '\n' + FillIn(StatusText(form, kChiSquareLine),
                      {LocalFixed(form, report.chiSquare, 2),
                       std::to_string(report.degreesOfFreedom), LocalFixed(form, report.pValue, 4),
                       std::to_string(report.balls - 1) + "/" + std::to_string(report.balls - 6)});
    text += '\n' +
            FillIn(StatusText(form, kOverdueLine), {std::to_string(report.overdue20),
                                                    LocalFixed(form, report.overdue20Expected, 1)});
    if (!report.gaps.empty())
        text += '\n' + FillIn(StatusText(form, kLongestGapLine),
                              {std::to_string(report.gaps.front().number),
                               std::to_string(report.gaps.front().absent),
                               LocalFixed(form, report.longestGapChance * 100, 1)});
    return text;
}

std::string RandomnessCountedLine(const TForm1& form, const WindowRandomness& test) {
    const std::string first = test.firstCounted > 0 ? FormatDate(test.firstCounted) : "-";
    const std::string last = test.lastCounted > 0 ? FormatDate(test.lastCounted) : "-";
    return FillIn(StatusText(form, kRandomnessCounted),
                  {std::to_string(test.era->balls), first, last});
}

std::vector<std::string> RandomnessLeftOutLines(const TForm1& form, const WindowRandomness& test) {
    std::vector<std::string> lines;
    for (const LeftOutDraws& part : test.leftOut) {
        // An older game ends where the tested one begins; a newer one begins where it ends.
        const bool older = lotto::EraIndex(*part.era) < lotto::EraIndex(*test.era);
        const double boundary = older ? test.era->firstDraw : part.era->firstDraw;
        const char* sentence =
            older ? (part.draws == 1 ? kRandomnessLeftOutBeforeOne : kRandomnessLeftOutBefore)
                  : (part.draws == 1 ? kRandomnessLeftOutFromOne : kRandomnessLeftOutFrom);
        lines.push_back(FillIn(
            StatusText(form, sentence),
            {LocalWhole(form, part.draws), FormatDate(boundary), std::to_string(part.era->balls)}));
    }
    return lines;
}

std::string RandomnessText(const TForm1& form, const WindowRandomness& test) {
    std::string text = RandomnessSummary(form, test.report);
    text += '\n' + RandomnessCountedLine(form, test);
    for (const std::string& line : RandomnessLeftOutLines(form, test))
        text += '\n' + line;
    return text;
}

void ShowRandomnessTest(TForm1& form) {
    BusyCursor busy(form.platform);
    const WindowRandomness test = TestRandomnessOfWindow(form);
    const odds::RandomnessReport& report = test.report;
    form.Chart1.BeginSeries2(kRandomnessStatistic);
    for (int n = 1; n <= report.balls; ++n)
        form.Chart1.Series2.AddXY(n, report.counts[static_cast<std::size_t>(n - 1)]);
    // From 0, so that the bars compare with the expected count by their height.
    form.Chart1.LeftAxis.Automatic = true;
    form.Chart1.SetBottomAxisTitle([&form, draws = report.draws, expected = report.expected] {
        return FillIn(StatusText(form, kRandomnessCaption),
                      {std::to_string(draws), LocalFixed(form, expected, 2)});
    });
    form.Chart1.SetNote([&form, test] { return RandomnessText(form, test); });
}

}  // namespace zw
