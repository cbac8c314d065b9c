#include "form/DrawRound.h"

#include <exception>

#include "draws/DrawSnapshot.h"
#include "form/StatusTexts.h"

namespace zw {

int RoundOfDrawInView(const TForm1& form) {
    std::shared_ptr<const DrawSnapshot> snapshot;
    try {
        snapshot = CurrentDraws(form.DatabasePath());
    } catch (const std::exception&) {
        return 0;  // the operations that read the file report that themselves
    }
    const auto& draws = snapshot->draws;
    const int count = static_cast<int>(draws.size());
    if (form.Position < 0 || form.Position >= count)
        return 0;
    const double date = draws[static_cast<std::size_t>(form.Position)].Datum;
    // Another draw than the record at Position is shown (the search shows labels only).
    if (date != form.Datum1)
        return 0;
    int first = form.Position;
    while (first > 0 && draws[static_cast<std::size_t>(first - 1)].Datum == date)
        --first;
    int last = form.Position;
    while (last + 1 < count && draws[static_cast<std::size_t>(last + 1)].Datum == date)
        ++last;
    return first == last ? 0 : form.Position - first + 1;
}

std::string RoundText(const TForm1& form, int round) {
    return FillIn(StatusText(form, "%1. Ziehung"), {std::to_string(round)});
}

}  // namespace zw
