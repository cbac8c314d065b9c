#pragma once
// The history of the UK Lotto game as data: which game was played when (6 from 49, then 6 from
// 59), what a row cost, which fixed prizes were paid, and since when a night can have two rounds.
// Every figure that reaches back through the history reads these tables; nothing else in the
// program knows a date of the game's history or its number of balls.
//
// Dates are the draw file's serial days (days since 30.12.1899), so that a stored draw's date
// compares with them directly.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "lotto/PrizeClass.h"

namespace zw::lotto {

// Days since 30.12.1899 of a civil date (proleptic Gregorian).
constexpr int SerialDay(int year, int month, int day) {
    // days from 01.03.0000 (Howard Hinnant's days_from_civil), shifted to 30.12.1899
    const int y = month <= 2 ? year - 1 : year;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + 25569;  // 25569: 01.01.1970 as a serial day
}

// One game the history holds.
struct GameEra {
    std::string_view name;        // "6/49", "6/59": also the key of its words in the languages
    int balls = 0;                // the main numbers are 1..balls; the bonus ball too
    int firstDraw = 0;            // the first draw of this game (serial day)
    std::optional<int> lastDraw;  // the last one; none while the game runs
};

inline constexpr std::array<GameEra, 2> kGameEras = {{
    {"6/49", 49, SerialDay(1994, 11, 19), SerialDay(2015, 10, 7)},
    {"6/59", 59, SerialDay(2015, 10, 10), std::nullopt},
}};

// The game a draw of this date belongs to: the last era that had begun by then (the days between
// two eras belong to the earlier one; dates before the first draw to the first era).
const GameEra& EraOf(double date);
// The game played now, the last of the table.
const GameEra& CurrentEra();
// The era's position in kGameEras.
int EraIndex(const GameEra& era);
// The game named "6/49" or "6/59"; nothing for another name.
const GameEra* EraNamed(std::string_view name);

// Whether a draw's numbers fit the game of its date: every main number and the bonus within
// 1..balls. A draw that does not fit is damage.
bool FitsEra(double date, std::span<const int> numbers);

// The price of one row, in pence, from a date on.
struct RowPrice {
    int from = 0;  // the first draw at this price (serial day)
    int pence = 0;
};
// £1 from the first draw; £2 from the first draw of the new game of October 2013 (tickets on sale
// from 3 October, first draw on Saturday 5 October 2013; docs/eras.md names the sources).
inline constexpr std::array<RowPrice, 2> kRowPrices = {{
    {SerialDay(1994, 11, 19), 100},
    {SerialDay(2013, 10, 5), 200},
}};
int RowPricePence(double date);
// Today's price, the last of the table.
int CurrentRowPricePence();

// The fixed prizes of one period, best class first ("6", "5+B", "5", "4", "3", "2"): pounds for a
// fixed cash prize, nothing for the jackpot (shared, never fixed) and for class 2, which wins a
// free Lucky Dip.
struct PrizePeriod {
    int from = 0;  // the first draw these prizes were paid for (serial day)
    std::array<std::optional<std::int64_t>, kPrizeClasses> fixedPrizeGbp{};
    bool luckyDipForTwo = true;
};
// Only the tables the program ships with a source (the prize CSV beside the draw history): the
// fixed prizes since 21.11.2018. Draws before the oldest period are never priced.
inline constexpr std::array<PrizePeriod, 1> kPrizePeriods = {{
    {SerialDay(2018, 11, 21), {std::nullopt, 1'000'000, 1'750, 140, 30, std::nullopt}, true},
}};
// The prize period in force at a draw of this date; nothing before the oldest one shipped.
const PrizePeriod* PrizesAt(double date);
// The fixed cash prize of a class in a period: 0 for the jackpot and for a Lucky Dip.
std::int64_t FixedPrizeGbp(const PrizePeriod& prizes, PrizeClass prizeClass);
// The first date a draw can be priced at.
int FirstPricedDay();

// Nights with two rounds (two independent draws on one night) from this date on; one round before.
inline constexpr int kFirstTwoRoundNight = SerialDay(2026, 6, 10);
int RoundsPerNight(double date);

}  // namespace zw::lotto
