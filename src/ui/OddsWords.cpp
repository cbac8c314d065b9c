// The words of the odds and the tests of chance.
#include <algorithm>
#include <array>
#include <cstdio>

#include "ui/OddsTexts.h"
#include "ui/Words.h"

namespace zw {

namespace {

// A chance in per cent: two significant digits below 0.1 %, one decimal above; with the
// language's decimal separator and the sign.
std::string percent(double chance, char decimalSeparator) {
    char text[32];
    std::snprintf(text, sizeof text, chance < 0.001 ? "%.2g" : "%.1f", chance * 100);
    std::string result = text;
    std::replace(result.begin(), result.end(), '.', decimalSeparator);
    return result + " %";
}

const char* verdictSentence(odds::Verdict verdict) {
    switch (verdict) {
        case odds::Verdict::TooFewDraws:
            return kVerdictTooFewDraws;
        case odds::Verdict::LooksRandom:
            return kVerdictLooksRandom;
        case odds::Verdict::ChanceFinding:
            return kVerdictChanceFinding;
        case odds::Verdict::NotRandom:
            return kVerdictNotRandom;
    }
    return kVerdictTooFewDraws;
}

}  // namespace

std::string Words::OneIn(double chance) const {
    return chance <= 0 ? "-" : "1 : " + Ratio(1 / chance);
}

std::string Words::PrizeClass(lotto::PrizeClass prizeClass) const {
    switch (prizeClass) {
        case lotto::PrizeClass::Six:
            return Text("6 Richtige");
        case lotto::PrizeClass::FivePlusBonus:
            return Text("5 + Zusatzzahl");
        case lotto::PrizeClass::Five:
            return Text("5 Richtige");
        case lotto::PrizeClass::Four:
            return Text("4 Richtige");
        case lotto::PrizeClass::Three:
            return Text("3 Richtige");
        case lotto::PrizeClass::Two:
            return Text("2 Richtige (Lucky Dip)");
    }
    return {};
}

std::string Words::RowFault(const odds::RowFault& fault) const {
    switch (fault.kind) {
        case odds::RowFault::Kind::Count:
            return Fill(kRowFaultCount, {std::to_string(fault.value)});
        case odds::RowFault::Kind::OutOfRange:
            return Fill(kRowFaultOutOfRange, {std::to_string(fault.value)});
        case odds::RowFault::Kind::Twice:
            return Fill(kRowFaultTwice, {std::to_string(fault.value)});
        case odds::RowFault::Kind::NotANumber:
            return Fill(kRowFaultNotANumber, {"\"" + fault.text + "\""});
    }
    return {};
}

std::string Words::PopularReason(odds::PopularReason reason,
                                 const odds::PopularityNote& note) const {
    switch (reason) {
        case odds::PopularReason::Birthdays:
            return Text(kBirthdaysReason);
        case odds::PopularReason::EvenSteps:
            return Fill(kEvenStepsReason, {std::to_string(note.step)});
        case odds::PopularReason::FamousRow:
            return Fill(kFamousRowReason,
                        {Text(kFamousRowTexts[static_cast<std::size_t>(note.famousRow)])});
        case odds::PopularReason::LastDrawRepeated:
            return Text(kLastDrawRepeatedReason);
        case odds::PopularReason::PublishedWheel:
            return Text(kPublishedWheelReason);
    }
    return {};
}

std::string Words::Verdict(const odds::RandomnessReport& report) const {
    const char decimal = DecimalSeparator();
    return Fill(verdictSentence(report.verdict),
                {percent(report.pValue, decimal), percent(report.longestGapChance, decimal),
                 std::to_string(report.testsRun), std::to_string(report.draws),
                 std::to_string(odds::kMinimumDraws)});
}

}  // namespace zw
