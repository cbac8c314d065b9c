#include "evaluation/AnalysisReports.h"

#include <cmath>

#include "draws/Dates.h"
#include "draws/TextConvert.h"
#include "draws/TextFile.h"
#include "form/StatusTexts.h"

namespace zw {

namespace {

std::string hitLine(const std::string& label, int saturday, int wednesday) {
    return label + "\t=>\t" + std::to_string(saturday) + "\t=>\t" + std::to_string(wednesday);
}

void appendHitLines(std::vector<std::string>& lines, const WeekdayTables& tables) {
    for (std::size_t i = 0; i <= 6; ++i) {
        const std::string count = std::to_string(i);
        lines.push_back(hitLine(count + "x", tables.saturday[i][0], tables.wednesday[i][0]));
        if (i <= 5)
            lines.push_back(
                hitLine(count + "x + Bonus", tables.saturday[i][1], tables.wednesday[i][1]));
    }
}

void appendSimilarityLines(std::vector<std::string>& lines, const std::array<int, 7>& table) {
    for (std::size_t i = 0; i <= 6; ++i)
        lines.push_back(std::to_string(i) + "x    =>" + std::to_string(table[i]));
}

}  // namespace

void WeekdayTables::add(double drawDate, const HitTable& statistik) {
    const int weekday = Wochentag(drawDate);
    HitTable& table = weekday == 7 || weekday == 1 ? saturday : wednesday;
    for (std::size_t i = 0; i <= 6; ++i)
        for (std::size_t b = 0; b < 2; ++b)
            table[i][b] += statistik[i][b];
}

long WeekdayTables::rowsWithThreeOrMore() const {
    long rows = 0;
    for (std::size_t i = 3; i <= 6; ++i)
        rows += saturday[i][0] + saturday[i][1] + wednesday[i][0] + wednesday[i][1];
    return rows;
}

long WeekdayTables::rows() const {
    long rows = 0;
    for (std::size_t i = 0; i <= 6; ++i)
        rows += saturday[i][0] + saturday[i][1] + wednesday[i][0] + wednesday[i][1];
    return rows;
}

std::vector<std::string> ParameterReportLines(const TForm1& form, const WeekdayTables& settings,
                                              int draws) {
    std::vector<std::string> lines{form.Message(33)};
    appendHitLines(lines, settings);
    lines.emplace_back();
    lines.push_back(std::to_string(draws) + " " + form.Message(1));
    return lines;
}

double ChanceOfThreeOrMore() {
    // C(6,k) * C(53,6-k) for k = 3..6, over C(59,6).
    return (20.0 * 23426 + 15.0 * 1378 + 6.0 * 53 + 1.0) / 45057474.0;
}

std::vector<std::string> ControlReportLines(const TForm1& form, const WeekdayTables& settings,
                                            const WeekdayTables& chance) {
    std::vector<std::string> lines{"", StatusText(form, "Zufall")};
    appendHitLines(lines, chance);
    lines.emplace_back();

    const double p = ChanceOfThreeOrMore();
    const double rows = static_cast<double>(settings.rows());
    const double expected = rows * p;
    const double deviation = std::sqrt(rows * p * (1 - p));
    const long ours = settings.rowsWithThreeOrMore();
    const std::string comparison =
        StatusText(form, "Reihen mit 3+ Treffern: Einstellungen %1, Zufall %2, erwartet %3 ± %4");
    const std::string distribution =
        StatusText(form, "(Binomialverteilung, Wahrscheinlichkeit %1, %2 Reihen)");
    lines.push_back(
        FillIn(comparison, {std::to_string(ours), std::to_string(chance.rowsWithThreeOrMore()),
                            FormatDecimal(expected, 1), FormatDecimal(deviation, 1)}) +
        " " + FillIn(distribution, {FormatDecimal(p, 5), std::to_string(settings.rows())}));
    // Two standard deviations: what chance alone exceeds about once in forty replays.
    if (rows > 0 && ours > expected + 2 * deviation)
        lines.push_back(
            StatusText(form, "Die Einstellungen brachten deutlich mehr Dreier als der Zufall."));
    else
        lines.push_back(StatusText(form, "Die Einstellungen schlagen den Zufall nicht."));
    return lines;
}

std::vector<std::string> SimilarityReportLines(const TForm1& form, const SimilarityTables& tables) {
    std::vector<std::string> lines{form.Message(40)};
    appendSimilarityLines(lines, tables[0]);
    for (std::size_t t = 1; t <= 3; ++t) {
        lines.emplace_back(" ");
        lines.push_back(form.Message(40 + static_cast<int>(t)));
        appendSimilarityLines(lines, tables[t]);
    }
    return lines;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

void SaveAndOpenReport(TForm1& form, const std::string& path, const std::string& bytes) {
    WriteFileAtomically(path, bytes);
    if (!form.platform.shellOpen(path))
        form.StatusBar1[1] = FillIn(StatusText(form, "Der Bericht liegt in %1"), {path});
}

}  // namespace zw
