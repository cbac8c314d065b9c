#include "generator/PoolReview.h"

#include "generator/PoolSteps.h"

namespace zw {

bool ReviewPool(TForm1& form, Form6Host& dialogs, NumberPool& pool) {
    // The fresh dialog replaces the previous one for every later use, tip editing included.
    TForm6& dialog = dialogs.Renew();
    for (int n = 1; n <= TForm6::kNumbers; ++n) {
        // Cell 0 is not counted.
        const int count = pool.CountOf(n, 1, pool.L);
        dialog.SetTicked(n, count > 0);
        dialog.SetWeight(n, std::to_string(count));
    }
    form.platform.setBusyCursor(false);
    switch (dialogs.ShowModal()) {
        case ModalResult::Ok:
            return true;
        case ModalResult::Retry: {  // "Rechnen"
            std::array<ReviewBox, 60> boxes{};
            for (int n = 1; n <= TForm6::kNumbers; ++n)
                boxes[static_cast<std::size_t>(n)] = {dialog.Ticked(n), dialog.Weight(n)};
            RebuildFromWeights(pool, boxes);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace zw
