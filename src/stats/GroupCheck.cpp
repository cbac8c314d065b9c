#include "stats/GroupCheck.h"

namespace zw {

void VergleichMitZahl(TForm1& form, const std::array<int, 6>& places) {
    form.Gewinn = 0;
    form.Zusatz = false;
    form.Treffer.fill(0);
    for (std::size_t i = 1; i <= 6; ++i) {
        for (std::size_t j = 1; j <= 6; ++j) {
            if (places[j - 1] != form.Zahl[i])
                continue;
            form.Treffer[j] = 1;
            ++form.Gewinn;
        }
    }
    for (std::size_t j = 1; j <= 6; ++j) {
        if (places[j - 1] != form.Zahl[7])
            continue;
        form.Treffer[j] = 2;
        form.Zusatz = true;
    }
}

}  // namespace zw
