#pragma once
// The clickable texts and glyph buttons of the calculation pages that open a diagram.
#include "form/Form1.h"

namespace zw {

// Show the page "Diagramm" first, then the statistic.
void Label88Click(TForm1& form);  // cross sums
void Label89Click(TForm1& form);  // pairs
void Label91Click(TForm1& form);  // triples
void Label90Click(TForm1& form);  // quadruples
void DiagrammQuersummen(TForm1& form);

// The statistic only (it switches the page itself).
void SpeedButton21Click(TForm1& form);  // pairs
void SpeedButton27Click(TForm1& form);  // triples
void SpeedButton28Click(TForm1& form);  // quadruples

}  // namespace zw
