/*
 * Checks PlaceEntry, which decides where an edited record goes among the stored draws, and
 * RecordsAfterEntry, which applies that decision to the list. PlaceEntry takes the stored records,
 * the new record, the index the editor was opened on, whether a round is being added and a
 * callback asked which round of a two-round night to replace. It returns Append, Insert or Replace
 * with an index, or nothing when the callback gives up.
 */
#include <gtest/gtest.h>

#include "draws/DrawEdits.h"
#include "draws/IoError.h"
#include "support/TestHome.h"

namespace zw {
namespace {

using Kind = EntryPlacement::Kind;

// 02.03.2016 Wed, 05.03.2016 Sat, 09.03.2016 two rounds, 12.03.2016.
std::vector<TZiehung> stored() {
    // Indices 0 to 4, with the two rounds of 09.03.2016 at 2 and 3.
    return {test::MakeDraw({"02.03.2016", {1, 2, 3, 4, 5, 6, 7}}),
            test::MakeDraw({"05.03.2016", {11, 12, 13, 14, 15, 16, 17}}),
            test::MakeDraw({"09.03.2016", {21, 22, 23, 24, 25, 26, 27}}),
            test::MakeDraw({"09.03.2016", {31, 32, 33, 34, 35, 36, 37}}),
            test::MakeDraw({"12.03.2016", {41, 42, 43, 44, 45, 46, 47}})};
}

// One row of the placement table: the new record's date, the index opened on, the addRound flag,
// the callback's answer, whether the callback must be called, and the expected kind and index.
struct PlaceCase {
    const char* name;
    const char* date;
    std::optional<std::size_t> start;
    bool addRound;
    std::optional<int> answer;  // to the question which round
    bool asked;
    std::optional<Kind> kind;  // nothing: the user gave up
    std::size_t index;
};

// Lets gtest show a failing parameter by its case name.
void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class PlaceEntryCases : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceEntryCases, ReplacesAtMostOneDraw) {
    const PlaceCase& c = GetParam();
    bool asked = false;
    // The callback records that it was called and checks that it is offered the indices of both
    // rounds of 09.03.2016.
    const auto placement =
        PlaceEntry(stored(), test::MakeDraw({c.date, {1, 2, 3, 4, 5, 6, 7}}), c.start, c.addRound,
                   [&](const std::vector<std::size_t>& rounds) {
                       asked = true;
                       EXPECT_EQ(rounds, (std::vector<std::size_t>{2, 3}));
                       return c.answer;
                   });
    EXPECT_EQ(asked, c.asked);
    ASSERT_EQ(placement.has_value(), c.kind.has_value());
    if (placement) {
        EXPECT_EQ(placement->kind, *c.kind);
        EXPECT_EQ(placement->index, c.index);
    }
}

INSTANTIATE_TEST_SUITE_P(
    DrawEdits, PlaceEntryCases,
    ::testing::Values(
        PlaceCase{"LaterThanAllIsAppended", "16.03.2016", 4, false, {}, false, Kind::Append, 5},
        PlaceCase{
            "NewDateGoesInFrontOfTheNextLater", "07.03.2016", 1, false, {}, false, Kind::Insert, 2},
        PlaceCase{"EarlierThanAllGoesFirst", "01.03.2016", 0, false, {}, false, Kind::Insert, 0},
        PlaceCase{
            "SameDateReplacesTheDrawOpenedOn", "05.03.2016", 1, false, {}, false, Kind::Replace, 1},
        PlaceCase{"SecondRoundOpenedOnIsReplacedAlone",
                  "09.03.2016",
                  3,
                  false,
                  {},
                  false,
                  Kind::Replace,
                  3},
        PlaceCase{"FirstRoundOpenedOnIsReplacedAlone",
                  "09.03.2016",
                  2,
                  false,
                  {},
                  false,
                  Kind::Replace,
                  2},
        PlaceCase{
            "OtherDateWithOneDrawReplacesIt", "05.03.2016", 0, false, {}, false, Kind::Replace, 1},
        PlaceCase{"OtherDateWithTwoRoundsAsksRound1", "09.03.2016", 0, false, 1, true,
                  Kind::Replace, 2},
        PlaceCase{"OtherDateWithTwoRoundsAsksRound2", "09.03.2016", 4, false, 2, true,
                  Kind::Replace, 3},
        PlaceCase{"GivingUpTheQuestionChangesNothing", "09.03.2016", 0, false, std::nullopt, true,
                  std::nullopt, 0},
        PlaceCase{"AddedRoundGoesAfterTheDrawOfItsDate",
                  "05.03.2016",
                  1,
                  true,
                  {},
                  false,
                  Kind::Insert,
                  2},
        PlaceCase{
            "AddedRoundOnTheLastDateIsAppended", "12.03.2016", 4, true, {}, false, Kind::Append, 5},
        PlaceCase{
            "AddedRoundOnANewDateIsAnInsert", "07.03.2016", 1, true, {}, false, Kind::Insert, 2}));

TEST(DrawEdits, AThirdRoundOrARoundThatIsNotThereIsRefused) {
    const auto record = test::MakeDraw({"09.03.2016", {1, 2, 3, 4, 5, 6, 7}});
    // Fails the test if PlaceEntry asks, since a full night must be refused before any question.
    const auto never = [](const std::vector<std::size_t>&) -> std::optional<int> {
        ADD_FAILURE() << "asked";
        return 1;
    };
    // 09.03.2016 already has two rounds, so adding one throws without asking; answers 3 and 0 name
    // rounds that do not exist.
    EXPECT_THROW(PlaceEntry(stored(), record, 2, true, never), ConversionError);
    EXPECT_THROW(PlaceEntry(stored(), record, 0, false, [](auto&) { return 3; }), ConversionError);
    EXPECT_THROW(PlaceEntry(stored(), record, 0, false, [](auto&) { return 0; }), ConversionError);
}

TEST(DrawEdits, ARewriteDropsWednesdaysBefore1986AndAnAppendKeepsEverything) {
    std::vector<TZiehung> old = {test::MakeDraw({"28.05.1986", {1, 2, 3, 4, 5, 6, 7}}),  // Wed
                                 test::MakeDraw({"31.05.1986", {1, 2, 3, 4, 5, 6, 7}}),  // Sat
                                 test::MakeDraw({"04.06.1986", {1, 2, 3, 4, 5, 6, 7}})};
    // 01.06.1986 is inserted at index 2, between 31.05 and 04.06.
    const auto record = test::MakeDraw({"01.06.1986", {9, 10, 11, 12, 13, 14, 15}});
    const auto inserted = RecordsAfterEntry(old, record, {Kind::Insert, 2});
    // After the insert the 28.05.1986 record is gone while 04.06.1986 stays; the append below
    // keeps all old records and puts the new one last.
    ASSERT_EQ(inserted.size(), 3u);
    EXPECT_EQ(inserted[0], old[1]);
    EXPECT_EQ(inserted[1], record);
    EXPECT_EQ(inserted[2], old[2]);

    const auto late = test::MakeDraw({"07.06.1986", {9, 10, 11, 12, 13, 14, 15}});
    const auto appended = RecordsAfterEntry(old, late, {Kind::Append, 3});
    ASSERT_EQ(appended.size(), 4u);
    EXPECT_EQ(appended[0], old[0]);
    EXPECT_EQ(appended[3], late);
}

TEST(DrawEdits, AReplaceKeepsTheOtherRoundOfTheNight) {
    const auto record = test::MakeDraw({"09.03.2016", {8, 9, 10, 11, 12, 13, 14}});
    // Replace at index 3 swaps only the second round; the first round at index 2 is untouched and
    // the count stays five.
    const auto after = RecordsAfterEntry(stored(), record, {Kind::Replace, 3});
    ASSERT_EQ(after.size(), 5u);
    EXPECT_EQ(after[2], stored()[2]);
    EXPECT_EQ(after[3], record);
}

}  // namespace
}  // namespace zw
