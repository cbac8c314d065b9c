#pragma once
// The tests of chance on the draws in the statistics' date window. The history holds two games
// (6 from 49, then 6 from 59); a test counts the draws of one game only, against its own number of
// balls, and says how many draws of the period it left out.
#include <optional>
#include <vector>

#include "form/Form1.h"
#include "lotto/Eras.h"
#include "odds/ChanceTests.h"

namespace zw {

struct LeftOutDraws {
    const lotto::GameEra* era = nullptr;
    int draws = 0;
};

struct WindowRandomness {
    odds::RandomnessReport report;
    const lotto::GameEra* era = nullptr;  // the game whose draws were tested
    double firstCounted = 0;              // dates of the first and last draw tested (0: none)
    double lastCounted = 0;
    std::vector<LeftOutDraws> leftOut;  // the period's draws of the other games, oldest game first
    int leftOutDraws() const;
};

// The draws from the date of DateTimePicker2 to that of DateTimePicker1, as the number
// distribution takes them (weekday switches included), oldest first. Tested is the game given,
// or else the newest game with draws in the period.
WindowRandomness TestRandomnessOfWindow(TForm1& form, const lotto::GameEra* era = nullptr);

}  // namespace zw
