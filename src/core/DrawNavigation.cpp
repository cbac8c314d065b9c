#include "core/DrawNavigation.h"

#include <algorithm>
#include <set>

#include "core/DateWindow.h"
#include "core/DrawSnapshot.h"
#include "core/DrawView.h"
#include "core/Komplettcheck.h"
#include "core/StatusTexts.h"

namespace zw {

const char* const kNoFurtherDraw = "In dieser Richtung kann keine weitere Ziehung angezeigt werden";

namespace {

enum class Direction { Back, Forward };

// Runs the step's read-and-skip loop on a copy of Position. Each round reads from the first
// record up to Position (a position past the end becomes the last record) and repeats while the
// draw read is skipped. A round that starts from a position already tried would repeat forever:
// then no draw in this direction may be shown, and the view stays where it was. A round's start
// is remembered clamped to -1 .. count: every position below the first record reads that record
// and every one past the end reads the last, so with a single skipped record (where turning back
// from the end walks below 0 for ever) the start repeats and the step ends too.
void step(TForm1& form, Direction direction) {
    const auto snapshot = CurrentDraws(form.DatabasePath());
    const auto& draws = snapshot->draws;
    const int count = static_cast<int>(draws.size());
    form.aktDatum = form["DateTimePicker2"].date;

    int position = form.Position;
    std::set<int> tried;
    for (;;) {
        if (!tried.insert(std::clamp(position, -1, count)).second) {
            form.StatusBar1[1] = StatusText(form, kNoFurtherDraw);
            return;
        }
        position = direction == Direction::Back ? std::max(position - 1, 1) : position + 1;
        if (count == 0) {
            ShowNoDraw(form);
            Komplettcheck(form);
            return;
        }
        const int k = std::clamp(position, 0, count - 1);
        if (position >= k)
            position = k;
        const TZiehung& draw = draws[static_cast<std::size_t>(k)];
        if (!WochentagUebersprungen(draw.Datum, form.Checked(16), form.Checked(17))) {
            ShowDrawInView(form, draw, position, kBlanksAfterDateStep);
            Komplettcheck(form);
            return;
        }
        // Forward from the last record turns back: the next round adds one again.
        if (direction == Direction::Forward && k == count - 1)
            position -= 2;
    }
}

}  // namespace

void SpeedButton6Click(TForm1& form) {
    step(form, Direction::Back);
}

void SpeedButton7Click(TForm1& form) {
    step(form, Direction::Forward);
}

}  // namespace zw
