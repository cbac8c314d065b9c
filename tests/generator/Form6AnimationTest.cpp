#include <gtest/gtest.h>

#include <set>

#include "form/Form6Declaration.h"
#include "generator/Form6Fixture.h"
#include "generator/Form6Host.h"

namespace zw {
namespace {

using test::Form6Fixture;

// After a timer tick exactly the numbers of positions 1..MaxTipp are ticked and yellow, each once.
void expectSixDifferentYellowNumbers(const TForm6& dialog) {
    std::set<int> shown;
    for (int i = 1; i <= dialog.MaxTipp; ++i)
        shown.insert(dialog.Tippreihe[i]);
    ASSERT_EQ(shown.size(), 6u);
    for (int n = 1; n <= 59; ++n) {
        const bool inRow = shown.count(n) > 0;
        EXPECT_EQ(dialog.Ticked(n), inRow) << n;
        EXPECT_EQ(dialog.CheckBox(n).colour, inRow ? kClYellow : kClInfoBk) << n;
    }
}

TEST(Form6Animation, NoNumberTwiceAfterAnyTickAndFixedPositionsStay) {
    Form6Fixture f;
    f.form.RandSeed = 12345;
    f.dialog.SetMode(Form6Mode::Tip);
    f.dialog.MaxTipp = 6;

    f.dialog.BitBtn4Click();
    EXPECT_TRUE(f.dialog.TimerEnabled());
    EXPECT_EQ(f.dialog.Losgeht, 1);
    std::vector<int> fixed;
    for (int click = 1; click <= 6; ++click) {
        for (int tick = 0; tick < 40; ++tick) {
            f.dialog.Timer1Timer();
            expectSixDifferentYellowNumbers(f.dialog);
            for (std::size_t i = 0; i < fixed.size(); ++i)
                ASSERT_EQ(f.dialog.Tippreihe[i + 1], fixed[i]);
        }
        EXPECT_EQ(f.dialog.controls["BitBtn4"].caption, std::to_string(click) + " Stopp");
        fixed.push_back(f.dialog.Tippreihe[static_cast<std::size_t>(click)]);
        f.dialog.BitBtn4Click();
    }
    // The seventh click stopped it; the last tick's numbers stay ticked.
    EXPECT_FALSE(f.dialog.TimerEnabled());
    EXPECT_EQ(f.dialog.controls["BitBtn4"].caption, "Zufall");
    EXPECT_EQ(f.dialog.Losgeht, 1);
    for (int number : fixed)
        EXPECT_TRUE(f.dialog.Ticked(number)) << number;
    expectSixDifferentYellowNumbers(f.dialog);
}

TEST(Form6Animation, UsesTheProgramsRandomGenerator) {
    const auto rowFor = [](std::uint32_t seed) {
        Form6Fixture f;
        f.form.RandSeed = seed;
        f.dialog.MaxTipp = 6;
        f.dialog.BitBtn4Click();
        f.dialog.Timer1Timer();
        return std::vector<int>(f.dialog.Tippreihe.begin() + 1, f.dialog.Tippreihe.begin() + 7);
    };
    EXPECT_EQ(rowFor(99), rowFor(99));
    EXPECT_NE(rowFor(99), rowFor(100));
}

TEST(Form6Animation, APositionFixedBeforeTheFirstTickStillGetsANumber) {
    Form6Fixture f;
    f.dialog.MaxTipp = 6;
    f.dialog.BitBtn4Click();
    f.dialog.BitBtn4Click();  // faster than the timer
    f.dialog.Timer1Timer();
    expectSixDifferentYellowNumbers(f.dialog);
}

TEST(Form6Animation, ClosingTheDialogStopsTheAnimation) {
    test::FakePlatform platform;
    TForm1 form(Form1Declaration(), platform);
    Form6Host host(Form6Declaration(), form);
    host.Current().MaxTipp = 6;
    host.showModal = [](TForm6& dialog) {
        dialog.BitBtn4Click();
        dialog.Timer1Timer();
        dialog.BitBtn4Click();
        return ModalResult::Cancel;
    };
    EXPECT_EQ(host.ShowModal(), ModalResult::Cancel);
    EXPECT_FALSE(host.Current().TimerEnabled());
    EXPECT_EQ(host.Current().Losgeht, 1);
    EXPECT_EQ(host.Current().controls["BitBtn4"].caption, "Zufall");
}

TEST(Form6Host, RenewGivesAFreshDialogThatAllLaterUsesSee) {
    test::FakePlatform platform;
    TForm1 form(Form1Declaration(), platform);
    Form6Host host(Form6Declaration(), form);
    host.Current().SetTicked(5, false);
    host.Current().MaxTipp = 6;
    TForm6& fresh = host.Renew();
    EXPECT_EQ(&fresh, &host.Current());
    EXPECT_TRUE(fresh.Ticked(5));
    EXPECT_EQ(fresh.Weight(5), "");
    EXPECT_EQ(fresh.MaxTipp, 0);
    TForm6* shown = nullptr;
    host.showModal = [&](TForm6& dialog) {
        shown = &dialog;
        return ModalResult::Retry;
    };
    EXPECT_EQ(host.ShowModal(), ModalResult::Retry);
    EXPECT_EQ(shown, &fresh);
    host.showModal = nullptr;
    EXPECT_EQ(host.ShowModal(), ModalResult::Cancel);  // no front end: closed at once
}

}  // namespace
}  // namespace zw
