#pragma once
// The words of the window and the command line in the chosen language: our own texts through the
// language's status text file, numbers as the language writes them, and the words of the odds,
// the tests of chance and the wheels. The layers below give kinds and figures, never words; both
// front ends ask this one object, so they say the same.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lotto/PrizeClass.h"
#include "odds/ChanceTests.h"
#include "odds/Popularity.h"
#include "odds/Rows.h"
#include "wheel/WheelBuilder.h"
#include "wheel/WheelFile.h"
#include "wheel/WheelHistory.h"
#include "wheel/WheelInput.h"

namespace zw {

class TForm1;

// How French separates groups of thousands: a space that never breaks a number over two lines.
inline constexpr const char* kNarrowNoBreakSpace = "\u202F";

// What a build adds to the proof of its rows.
struct WheelBuildNotes {
    double coverage = 1;  // share of the draws meeting the condition that the rows serve
    std::optional<double> randomCoverage;  // as many random rows
    bool cutShort = false;                 // the wall-clock cap ended the search
};

class Words {
public:
    // The form's chosen language (Sprache) and its status texts, as they are at each call.
    explicit Words(const TForm1& form) : m_form(form) {}

    // Our own text in the language, or the German one when the language lacks it.
    std::string Text(const std::string& german) const;
    // The text with its placeholders %1, %2, ... filled in.
    std::string Fill(const std::string& german, const std::vector<std::string>& values) const;

    // The decimal separator of the language with this menu number: "." in English, "," in the
    // other languages of the menu.
    static char DecimalSeparatorOf(int language);
    // The separator of thousands: "," in English, the narrow no-break space in French (which
    // never breaks "45 057 474" over two lines), "." in the other languages of the menu.
    static std::string GroupSeparatorOf(int language);
    char DecimalSeparator() const;

    // Fixed-point text with the language's separators, e.g. "0,50" or "1.234,50" in German.
    std::string Fixed(double value, int decimals) const;
    // A ratio with the digits that mean something: whole and grouped from 100 on ("45.057.474"),
    // below that at most two decimals and no zeros that say nothing ("2,5", "1").
    std::string Ratio(double value) const;
    // A share (0..1) as a percentage without the sign: "100" only for the whole, never for a
    // share below it ("99,99996"), three significant digits below one per cent ("0,0123"), no
    // trailing zeros ("12,5", "50").
    std::string Percent(double share) const;
    // A small count or expectation with three significant digits and no exponent ("0,000000266",
    // "1,17", "12").
    std::string Significant(double value) const;
    // A whole amount with the language's grouping of thousands: "58.000.000" in German,
    // "58,000,000" in English.
    std::string Whole(double value) const;
    // A number typed in the language: digits, thousands grouped by the separator that is not the
    // decimal one ("58.000.000" or "58000000" in German), and decimals after the decimal
    // separator. Blanks around and between the groups are allowed. Anything else gives nothing.
    std::optional<double> ParseNumber(std::string_view text) const;

    // The odds: "1 : n" for a chance ("-" for none), a prize class ("5 + Zusatzzahl"), why a row
    // is left out, why many players may choose a row.
    std::string OneIn(double chance) const;
    std::string PrizeClass(lotto::PrizeClass prizeClass) const;
    std::string RowFault(const odds::RowFault& fault) const;
    std::string PopularReason(odds::PopularReason reason, const odds::PopularityNote& note) const;

    // The verdict of the tests of chance as a sentence, with the figures it rests on.
    std::string Verdict(const odds::RandomnessReport& report) const;

    // Why a wheel task is refused, as the page "Systeme" says it.
    std::string WheelInput(const wheel::WheelInputFault& fault) const;
    // Why nothing could be built.
    std::string WheelProblem(wheel::BuildProblem problem) const;
    // Why a wheel file is not one: the line and what is wrong with it, and the file when known.
    std::string WheelFile(const wheel::WheelFileFault& fault) const;

    // The guarantee and stake of `rows` rows for the task, the lower bound and best published
    // size, the proof (or its holes) and what it pays, the share of the draws served, the chance
    // that the guarantee's condition is met and the expected loss a draw.
    std::vector<std::string> WheelSummary(const wheel::WheelTask& task, std::size_t rows,
                                          const wheel::Verification& check,
                                          const wheel::WheelFacts& facts,
                                          const WheelBuildNotes& notes = {}) const;
    // The lower bound (and which argument gives it) and the best published size, in rows and
    // pounds a draw: what a task costs before anything is built.
    std::string WheelBounds(const wheel::WheelFacts& facts) const;
    // The advice that "t if p" with p < 6 on all 59 numbers is "t if 6", or empty.
    std::string WheelSameAsPSix(const wheel::WheelTask& task) const;
    // The replay of the rows over the draws since the date `since` ("dd.mm.yyyy"): the total
    // line, then one line per prize class.
    std::vector<std::string> WheelHistory(const std::string& since,
                                          const wheel::WheelReplay& replay) const;

private:
    const TForm1& m_form;
};

// The command line's words for a wheel task it refuses: English, as all its usage errors
// ("pool: 5 numbers; a pool needs at least 6").
std::string WheelInputUsage(const wheel::WheelInputFault& fault);

}  // namespace zw
