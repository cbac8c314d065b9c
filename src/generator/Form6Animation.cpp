// The number-selection dialog's random animation: the positions 1..MaxTipp roll on every timer
// tick until the user fixes them one by one with the "Zufall" button.
#include <algorithm>

#include "generator/Form6.h"
#include "generator/RandomGenerator.h"

namespace zw {

void TForm6::BitBtn4Click() {
    if (!TimerEnabled()) {
        setTimer(true);
        ClearAll();
        Tippreihe.fill(0);
        Losgeht = 1;
    } else if (Losgeht < MaxTipp) {
        ++Losgeht;  // the position before it keeps its number from now on
    } else {
        setTimer(false);
        controls["BitBtn4"].caption = "Zufall";
        Losgeht = 1;
    }
}

void TForm6::Timer1Timer() {
    controls["BitBtn4"].caption = std::to_string(Losgeht) + " Stopp";
    ClearAll();
    const int last = std::clamp(MaxTipp, 0, kTippreiheSize);
    const int fixed = std::clamp(Losgeht - 1, 0, last);
    for (int i = 1; i <= fixed; ++i) {
        const int number = Tippreihe[static_cast<std::size_t>(i)];
        // A position fixed before any tick rolled it has no number yet: it rolls once more.
        if (number < 1 || number > kNumbers) {
            tickRolled(i);
            continue;
        }
        SetTicked(number, true);
        SetColour(number, kClYellow);
    }
    for (int i = fixed + 1; i <= last; ++i)
        tickRolled(i);
}

void TForm6::tickRolled(int position) {
    int number = 0;
    do {
        number = Random(owner, kNumbers) + 1;
        Tippreihe[static_cast<std::size_t>(position)] = number;
    } while (Ticked(number));
    SetTicked(number, true);
    SetColour(number, kClYellow);
}

void TForm6::FormClose() {
    setTimer(false);
    controls["BitBtn4"].caption = "Zufall";
    Losgeht = 1;
}

}  // namespace zw
