#include "ui/RandomnessChart.h"

#include <cstdio>

#include "draws/Dates.h"
#include "draws/TextConvert.h"
#include "form/StatusTexts.h"
#include "platform/BusyCursor.h"
#include "ui/RandomnessTest.h"
#include "ui/Words.h"

namespace zw {

std::string RandomnessSummary(const TForm1& form, const odds::RandomnessReport& report) {
    std::string text = Words(form).Verdict(report);
    if (report.verdict == odds::Verdict::TooFewDraws)
        return text;
    text +=
        '\n' + FillIn(StatusText(form, kChiSquareLine),
                      {Words(form).Fixed(report.chiSquare, 2),
                       std::to_string(report.degreesOfFreedom), Words(form).Fixed(report.pValue, 4),
                       std::to_string(report.balls - 1) + "/" + std::to_string(report.balls - 6)});
    text += '\n' + FillIn(StatusText(form, kOverdueLine),
                          {std::to_string(report.overdue20),
                           Words(form).Fixed(report.overdue20Expected, 1)});
    if (!report.gaps.empty())
        text += '\n' + FillIn(StatusText(form, kLongestGapLine),
                              {std::to_string(report.gaps.front().number),
                               std::to_string(report.gaps.front().absent),
                               Words(form).Fixed(report.longestGapChance * 100, 1)});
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
        lines.push_back(
            FillIn(StatusText(form, sentence), {Words(form).Whole(part.draws), FormatDate(boundary),
                                                std::to_string(part.era->balls)}));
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
                      {std::to_string(draws), Words(form).Fixed(expected, 2)});
    });
    form.Chart1.SetNote([&form, test] { return RandomnessText(form, test); });
}

}  // namespace zw
