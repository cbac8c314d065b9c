// Each kind of the odds and the wheels in the words of a German and an English player, with the
// shipped language files: a kind given another kind's words, or a reworded key that no longer
// finds its translation, fails here by name.
#include <gtest/gtest.h>

#include "support/FakePlatform.h"
#include "support/TestPaths.h"
#include "ui/LanguageSwitch.h"
#include "ui/MainForm.h"
#include "ui/Words.h"

namespace zw {
namespace {

class WordsTest : public ::testing::Test {
protected:
    test::FakePlatform platform;
    MainForm main{platform, test::DataDir(), "/nonexistent/settings.reg"};

    Words in(int language) {
        ApplyLanguageNumber(main.form, main.windows(), language);
        EXPECT_EQ(main.form.Sprache, language);
        return Words(main.form);
    }
};

TEST_F(WordsTest, RowFaultsAndPopularReasons) {
    using K = odds::RowFault::Kind;
    using R = odds::PopularReason;
    odds::PopularityNote steps;
    steps.step = 7;
    odds::PopularityNote lost;
    lost.famousRow = odds::FamousRow::LostNumbers;
    struct Case {
        std::string (*words)(const Words&, const odds::PopularityNote&,
                             const odds::PopularityNote&);
        const char* german;
        const char* english;
    };
    const Case cases[] = {
        {[](const Words& w, auto&, auto&) {
             return w.RowFault({K::Count, 5, {}});
         },
         "5 statt sechs Zahlen", "5 instead of six numbers"},
        {[](const Words& w, auto&, auto&) {
             return w.RowFault({K::OutOfRange, 60, {}});
         },
         "60 ist keine Zahl von 1 bis 59", "60 is not a number from 1 to 59"},
        {[](const Words& w, auto&, auto&) {
             return w.RowFault({K::Twice, 12, {}});
         },
         "12 doppelt", "12 twice"},
        {[](const Words& w, auto&, auto&) {
             return w.RowFault({K::NotANumber, 0, "x"});
         },
         "\"x\" ist keine Zahl", "\"x\" is not a number"},
        {[](const Words& w, auto& s, auto&) { return w.PopularReason(R::Birthdays, s); },
         "alle sechs Zahlen höchstens 31 (Geburtstage)", "all six numbers at most 31 (birthdays)"},
        {[](const Words& w, auto& s, auto&) { return w.PopularReason(R::EvenSteps, s); },
         "gleicher Abstand 7 (wie Zeilen, Spalten und Diagonalen des Spielscheins)",
         "equal steps of 7 (like the lines, columns and diagonals of the play slip)"},
        {[](const Words& w, auto&, auto& l) { return w.PopularReason(R::FamousRow, l); },
         "bekannte Reihe: die Zahlen der Fernsehserie \"Lost\"",
         "well-known line: the numbers of the TV series \"Lost\""},
        {[](const Words& w, auto& s, auto&) { return w.PopularReason(R::LastDrawRepeated, s); },
         "die letzte Ziehung noch einmal", "the last draw again"},
        {[](const Words& w, auto& s, auto&) { return w.PopularReason(R::PublishedWheel, s); },
         "eine der 27 Reihen, die 2023 als Garantie für \"2 Richtige\" veröffentlicht wurden",
         "one of the 27 lines published in 2023 as a guarantee of \"2 matches\""},
        {[](const Words& w, auto&, auto&) {
             return w.PrizeClass(lotto::PrizeClass::FivePlusBonus);
         },
         "5 + Zusatzzahl", "5 + bonus"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.words(in(0), steps, lost), c.german);
        EXPECT_EQ(c.words(in(1), steps, lost), c.english);
    }
}

TEST_F(WordsTest, VerdictsWithTheirFigures) {
    odds::RandomnessReport report;
    report.draws = 30;
    report.pValue = 0.25;
    report.longestGapChance = 0.0004;
    struct Case {
        odds::Verdict verdict;
        const char* german;
        const char* english;
    };
    const Case cases[] = {
        {odds::Verdict::TooFewDraws,
         "Zu wenige Ziehungen für einen Test: 30 im Zeitraum, nötig sind mindestens 50.",
         "Too few draws for a test: 30 in the period, at least 50 are needed."},
        {odds::Verdict::LooksRandom,
         "Nichts spricht gegen Zufall: Auch bei fairen Ziehungen sind die Zahlen in 25,0 % der "
         "Fälle so ungleich verteilt wie hier oder noch ungleicher, und die längste Lücke ist "
         "nicht ungewöhnlich.",
         "Nothing speaks against chance: fair draws spread the numbers as unevenly as here, or "
         "more so, in 25.0 % of cases, and the longest gap is not unusual."},
        {odds::Verdict::ChanceFinding,
         "Ein Test fällt auf (Häufigkeiten 25,0 %, längste Lücke 0,04 %), doch bei 3 Tests "
         "geschieht das auch bei reinem Zufall in etwa jedem siebten Fall: kein Hinweis auf eine "
         "gestörte Ziehung.",
         "One test stands out (counts 25.0 %, longest gap 0.04 %), but with 3 tests this happens "
         "by pure chance in about one case in seven: no sign of a faulty draw."},
        {odds::Verdict::NotRandom,
         "Die Häufigkeiten weichen deutlich vom Zufall ab (25,0 %, auch bei 3 Tests): Daten "
         "prüfen, etwa auf doppelte oder falsch erfasste Ziehungen.",
         "The counts deviate clearly from chance (25.0 %, even with 3 tests): check the data, for "
         "example for duplicate or wrongly entered draws."},
    };
    for (const Case& c : cases) {
        report.verdict = c.verdict;
        EXPECT_EQ(in(0).Verdict(report), c.german);
        EXPECT_EQ(in(1).Verdict(report), c.english);
    }
}

wheel::WheelInputFault Fault(wheel::WheelInputFault::Kind kind, wheel::WheelField field,
                             std::string text = {}, int value = 0, int other = 0, int t = 0,
                             int p = 0, wheel::Mask numbers = 0) {
    return {kind, field, std::move(text), value, other, t, p, numbers};
}

// Each refusal of a wheel task as the page "Systeme" words it (German, English) and as the
// command line does (English, as its other usage errors).
TEST_F(WordsTest, WheelTaskFaults) {
    using K = wheel::WheelInputFault::Kind;
    using F = wheel::WheelField;
    struct Case {
        wheel::WheelInputFault fault;
        const char* german;
        const char* english;
        const char* usage;
    };
    const Case cases[] = {
        {Fault(K::NotANumber, F::Keys, "x"), "Feste Zahlen: „x“ ist keine Zahl von 1 bis 59.",
         "Key numbers: \"x\" is not a number from 1 to 59.", "keys: \"x\" is not a number"},
        {Fault(K::OutOfRange, F::Pool, {}, 60), "Zahlenpool: „60“ ist keine Zahl von 1 bis 59.",
         "Number pool: \"60\" is not a number from 1 to 59.", "pool: 60 is outside 1..59"},
        {Fault(K::EmptyEntry, F::Pool, "1,,2"), "Zahlenpool: „1,,2“ ist keine Zahl von 1 bis 59.",
         "Number pool: \"1,,2\" is not a number from 1 to 59.", "pool: an empty entry in \"1,,2\""},
        {Fault(K::RangeBackwards, F::Keys, "9-3"),
         "Feste Zahlen: „9-3“ ist keine Zahl von 1 bis 59.",
         "Key numbers: \"9-3\" is not a number from 1 to 59.",
         "keys: the range 9-3 runs backwards"},
        {Fault(K::Repeated, F::Keys, {}, 5), "Feste Zahlen: 5 steht doppelt.",
         "Key numbers: 5 is given twice.", "keys: 5 is repeated"},
        {Fault(K::Repeated, F::Pool, {}, 5), "Zahlenpool: 5 steht doppelt.",
         "Number pool: 5 is given twice.", "pool: 5 is repeated"},
        {Fault(K::NotAGuarantee, F::Guarantee, "three"),
         "Garantie: „three“ hat nicht die Form „3 wenn 4“.",
         "Guarantee: \"three\" is not of the form \"3 if 4\".",
         "guarantee: \"three\" is not of the form TifP, as 3if4"},
        {Fault(K::PAboveSix, F::Guarantee, {}, 3, 7),
         "Garantie: 3 Richtige, wenn 7 Zahlen im Pool liegen, ist nicht möglich (2 ≤ t ≤ p ≤ 6).",
         "Guarantee: 3 matches if 7 numbers are in the pool is not possible (2 ≤ t ≤ p ≤ 6).",
         "guarantee: p = 7 is more than the six numbers drawn"},
        {Fault(K::TBelowTwo, F::Guarantee, {}, 1, 3),
         "Garantie: 1 Richtige, wenn 3 Zahlen im Pool liegen, ist nicht möglich (2 ≤ t ≤ p ≤ 6).",
         "Guarantee: 1 matches if 3 numbers are in the pool is not possible (2 ≤ t ≤ p ≤ 6).",
         "guarantee: t = 1 is less than 2"},
        {Fault(K::TAboveP, F::Guarantee, {}, 4, 3),
         "Garantie: 4 Richtige, wenn 3 Zahlen im Pool liegen, ist nicht möglich (2 ≤ t ≤ p ≤ 6).",
         "Guarantee: 4 matches if 3 numbers are in the pool is not possible (2 ≤ t ≤ p ≤ 6).",
         "guarantee: t = 4 is more than p = 3"},
        {Fault(K::ImpossibleGuarantee, F::Guarantee, {}, 3, 7),
         "Garantie: 3 Richtige, wenn 7 Zahlen im Pool liegen, ist nicht möglich (2 ≤ t ≤ p ≤ 6).",
         "Guarantee: 3 matches if 7 numbers are in the pool is not possible (2 ≤ t ≤ p ≤ 6).",
         "guarantee: 3 if 7 is not possible"},
        {Fault(K::PoolOutsideGame, F::Pool), "Zahlenpool: Zahlen außerhalb von 1 bis 59.",
         "Number pool: numbers outside 1 to 59.", "pool: numbers must lie in 1..59"},
        {Fault(K::PoolTooSmall, F::Pool, {}, 5),
         "Zahlenpool: 5 Zahlen gewählt; ein Pool braucht mindestens 6.",
         "Number pool: 5 numbers chosen; a pool needs at least 6.",
         "pool: 5 numbers; a pool needs at least 6"},
        {Fault(K::KeysOutsidePool, F::Keys, {}, 0, 0, 0, 0, wheel::MaskOf({21, 30})),
         "Feste Zahlen: 21 liegt nicht im Zahlenpool.",
         "Key numbers: 21 is not in the number pool.", "keys: 21, 30 not in the pool"},
        {Fault(K::NoRoomForT, F::Keys, {}, 4, 2, 3, 3),
         "Feste Zahlen: zu viele (4) für die Garantie 3 Richtige, wenn 3 Zahlen im Pool liegen.",
         "Key numbers: too many (4) for the guarantee of 3 matches if 3 numbers are in the pool.",
         "keys: too many key numbers (4): a row keeps room for 2 further numbers, the guarantee "
         "needs 3"},
        {Fault(K::NoRestForP, F::Keys, {}, 3, 5, 3, 6),
         "Feste Zahlen: zu viele (3) für die Garantie 3 Richtige, wenn 6 Zahlen im Pool liegen.",
         "Key numbers: too many (3) for the guarantee of 3 matches if 6 numbers are in the pool.",
         "keys: too many key numbers (3): the pool keeps 5 other numbers, the guarantee speaks "
         "of 6"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(in(0).WheelInput(c.fault), c.german);
        EXPECT_EQ(in(1).WheelInput(c.fault), c.english);
        EXPECT_EQ(WheelInputUsage(c.fault), c.usage);
    }
    EXPECT_EQ(in(1).WheelProblem(wheel::BuildProblem::NoConstructionFits),
              "For this task no construction fits into the memory of a search: no lines.");
    EXPECT_EQ(in(1).WheelProblem(wheel::BuildProblem::None), "");
}

TEST_F(WordsTest, WheelFileFaults) {
    using K = wheel::WheelFileFault::Kind;
    struct Case {
        wheel::WheelFileFault fault;
        const char* german;
        const char* english;
    };
    const Case cases[] = {
        {{K::NotANumber, 3, "b", ""},
         "Zeile 3: \"b\" ist keine Zahl",
         "line 3: \"b\" is not a number"},
        {{K::OutOfRange, 1, "60", ""},
         "Zeile 1: 60 liegt nicht zwischen 1 und 59",
         "line 1: 60 is not between 1 and 59"},
        {{K::Twice, 2, "5", ""},
         "Zeile 2: 5 steht zweimal in der Reihe",
         "line 2: 5 is twice in the line"},
        {{K::Count, 2, "5", "w.csv"},
         "w.csv: keine Datei mit Reihen aus sechs Zahlen (Zeile 2: 5 Zahlen; eine Reihe hat 6).",
         "w.csv: not a file of lines of six numbers (line 2: 5 numbers; a line has 6)."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(in(0).WheelFile(c.fault), c.german);
        EXPECT_EQ(in(1).WheelFile(c.fault), c.english);
    }
}

}  // namespace
}  // namespace zw
