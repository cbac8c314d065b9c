#pragma once
// The draws of one date form a night. Until 06.06.2026 the game drew once a night; since
// 10.06.2026 it draws two rounds. Every writer (entry, import, update) and the damage check keep
// to one rule: a night holds at most two rounds and never the same draw twice.
#include <cstddef>
#include <vector>

#include "draws/Ziehung.h"

namespace zw {

extern const double kFirstTwoRoundNight;  // 10.06.2026
inline constexpr std::size_t kMostRoundsANight = 2;

// Wednesday and Saturday are the draw days; a few draws fell on other days (07.09.1997,
// 24.12.1999, 24.12.2002, 24.12.2004).
bool IsDrawDay(double date);
// The first Wednesday or Saturday after date, whatever weekday date is.
double NextDrawDayAfter(double date);

// The same six main numbers in whatever order, and the same bonus.
bool SameDraw(const TZiehung& a, const TZiehung& b);

enum class NightRefusal {
    None,      // the draw may join the night
    Full,      // the night holds two rounds already
    SameDraw,  // the night holds this draw already
};

// Whether draw may be stored beside night, the records already stored for its date.
NightRefusal JoinNight(const std::vector<TZiehung>& night, const TZiehung& draw);

// The records of draws (in file order) that break the rule: a third round of a night, or a draw
// that an earlier record of its night already holds.
struct NightFault {
    std::size_t index = 0;
    NightRefusal why = NightRefusal::None;
};
std::vector<NightFault> NightFaults(const std::vector<TZiehung>& draws);

}  // namespace zw
