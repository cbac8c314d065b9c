#include "form/DrawNavigation.h"

#include <algorithm>
#include <set>

#include "draws/DateWindow.h"
#include "draws/DrawSnapshot.h"
#include "form/CalculationOptions.h"
#include "form/DrawView.h"
#include "form/Komplettcheck.h"
#include "form/StatusTexts.h"

namespace zw {

const char* const kNoFurtherDraw = "In dieser Richtung kann keine weitere Ziehung angezeigt werden";
const char* const kNoNewerDraw = "Das ist die neueste Ziehung";
const char* const kNoOlderDraw = "Weiter zurück geht es nicht: das ist die älteste Ziehung";

namespace {

enum class Direction { Back, Forward };

// Runs the step's read-and-skip loop on a copy of Position. Each round reads from the first
// record up to Position (a position past the end becomes the last record) and repeats while the
// draw read is skipped. A round that starts from a position already tried would repeat forever:
// then no draw in this direction may be shown, and the view stays where it was. A round's start
// is remembered clamped to -1 .. count: every position below the first record reads that record
// and every one past the end reads the last, so with a single skipped record (where turning back
// from the end walks below 0 for ever) the start repeats and the step ends too.
void step(TForm1& form, Direction direction, EndNote note) {
    const auto snapshot = CurrentDraws(form.DatabasePath());
    const auto& draws = snapshot->draws;
    const int count = static_cast<int>(draws.size());
    form.aktDatum = form["DateTimePicker2"].date;

    const int start = form.Position;
    int position = start;
    std::set<int> tried;
    // A step that ends where it began has run into the end of the history: say so, and let
    // the next step that moves take that text away again.
    const auto sayWhereItEnded = [&](int shown) {
        if (note == EndNote::Keep)
            return;
        std::string& panel = form.StatusBar1[1];
        if (shown == start)
            panel = StatusText(form, direction == Direction::Back ? kNoOlderDraw : kNoNewerDraw);
        else if (panel == StatusText(form, kNoOlderDraw) ||
                 panel == StatusText(form, kNoNewerDraw) ||
                 panel == StatusText(form, kNoFurtherDraw))
            panel.clear();
    };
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
        const CalculationOptions options(form);
        if (!WochentagUebersprungen(draw.Datum, options.SaturdayDraws(),
                                    options.WednesdayDraws())) {
            ShowDrawInView(form, draw, position, kBlanksAfterDateStep);
            sayWhereItEnded(position);
            Komplettcheck(form);
            return;
        }
        // Forward from the last record turns back: the next round adds one again.
        if (direction == Direction::Forward && k == count - 1)
            position -= 2;
    }
}

}  // namespace

void SpeedButton6Click(TForm1& form, EndNote note) {
    step(form, Direction::Back, note);
}

void SpeedButton7Click(TForm1& form, EndNote note) {
    step(form, Direction::Forward, note);
}

}  // namespace zw
