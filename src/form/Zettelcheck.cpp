#include "form/Zettelcheck.h"

#include <optional>

#include "draws/TextConvert.h"
#include "draws/TippSchein.h"

namespace zw {

namespace {

// Compares tip places with Zahl; valueOf(j) gives tip place j's value or nullopt when it is no
// number, which ends the comparison.
template <typename ValueOf>
void compare(TForm1& form, ValueOf valueOf) {
    form.Gewinn = 0;
    form.Zusatz = false;
    form.Treffer.fill(0);
    for (std::size_t i = 1; i <= 6; ++i) {
        for (std::size_t j = 1; j <= 6; ++j) {
            const std::optional<int> value = valueOf(j - 1);
            if (!value)
                return;
            if (*value == form.Zahl[i]) {
                form.Treffer[j] = 1;
                ++form.Gewinn;
            }
        }
    }
    for (std::size_t j = 1; j <= 6; ++j) {
        const std::optional<int> value = valueOf(j - 1);
        if (!value)
            return;
        if (*value == form.Zahl[7]) {
            form.Treffer[j] = 2;
            form.Zusatz = true;
        }
    }
}

}  // namespace

void Zettelcheck(TForm1& form, const std::array<std::string, 6>& tipTexts) {
    compare(form, [&](std::size_t j) -> std::optional<int> { return StrToIntPlain(tipTexts[j]); });
}

void Zettelcheck(TForm1& form, const std::array<int, 6>& tip) {
    compare(form, [&](std::size_t j) -> std::optional<int> { return tip[j]; });
}

std::array<std::string, 6> RowTexts(TForm1& form, int row) {
    std::array<std::string, 6> texts;
    const TippRow& r = kTippSchein[static_cast<std::size_t>(row)];
    for (std::size_t c = 0; c < 6; ++c)
        texts[c] = form.Edit(r.fields[c]).text;
    return texts;
}

}  // namespace zw
