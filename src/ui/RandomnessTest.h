#pragma once
// The tests of chance on the draws in the statistics' date window.
#include "form/Form1.h"
#include "odds/ChanceTests.h"

namespace zw {

// The draws from the date of DateTimePicker2 to that of DateTimePicker1, as the number
// distribution takes them (weekday switches included), oldest first.
odds::RandomnessReport TestRandomnessOfWindow(TForm1& form);

}  // namespace zw
