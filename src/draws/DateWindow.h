#pragma once
// Which draws take part in a statistic or check: the date window and the weekday rules.

namespace zw {

bool ImDatumsfenster(double date, double lower, double upper, bool lowerInclusive,
                     bool upperInclusive);

// The standard weekday filter with "Samstag Ziehungen" (saturday) and "Mittwoch Ziehungen"
// (wednesday): a Sunday counts as a Saturday draw; with both boxes on every day passes.
bool WochentagZugelassen(double date, bool saturday, bool wednesday);

// The navigation's skip rule, the complement of the boxes (not of the filter): days other than
// Sunday, Wednesday and Saturday are never skipped.
bool WochentagUebersprungen(double date, bool saturday, bool wednesday);

}  // namespace zw
