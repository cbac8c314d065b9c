/*
 * Date predicates for filtering draws: a date window in which each bound is open or closed, and
 * weekday rules based on Wochentag's 1..7 numbering.
 */
#include "draws/DateWindow.h"

#include "draws/Dates.h"

namespace zw {

bool ImDatumsfenster(double date, double lower, double upper, bool lowerInclusive,
                     bool upperInclusive) {
    const bool aboveLower = lowerInclusive ? date >= lower : date > lower;
    const bool belowUpper = upperInclusive ? date <= upper : date < upper;
    return aboveLower && belowUpper;
}

static bool isSaturdayDraw(int weekday) {
    // Sunday (1) is grouped with Saturday (7).
    return weekday == 7 || weekday == 1;
}

bool WochentagZugelassen(double date, bool saturday, bool wednesday) {
    const int weekday = Wochentag(date);
    // With both flags on, the last term lets every day pass, Monday included.
    return (saturday && isSaturdayDraw(weekday)) || (wednesday && weekday == 4) ||
           (saturday && wednesday);
}

bool WochentagUebersprungen(double date, bool saturday, bool wednesday) {
    const int weekday = Wochentag(date);
    return (!saturday && isSaturdayDraw(weekday)) || (!wednesday && weekday == 4);
}

}  // namespace zw
