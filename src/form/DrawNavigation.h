#pragma once
// The two step buttons beside the draw in view: back and forward through the draw file, skipping
// draws of weekdays that are switched off, then checking the tip sheet against the new draw.
#include "form/Form1.h"

namespace zw {

// The second status panel's text when no draw in the direction of a step may be shown.
extern const char* const kNoFurtherDraw;
// The second status panel's text when a step stays on the newest or the oldest draw it may show.
extern const char* const kNoNewerDraw;
extern const char* const kNoOlderDraw;

// Whether a step notes in the second status panel that it stayed at the end of the history. The
// buttons do; the calculation and the analyses step for their own purposes and leave the panel
// to their own texts.
enum class EndNote { Say, Keep };

// "vorhergehende Ziehung anzeigen": never reaches the first record (index 0).
void SpeedButton6Click(TForm1& form, EndNote note = EndNote::Say);
// "nächste Ziehung anzeigen": at the end of the file it shows the last record again, or turns
// back to the draw before the last when the last is skipped.
void SpeedButton7Click(TForm1& form, EndNote note = EndNote::Say);

}  // namespace zw
