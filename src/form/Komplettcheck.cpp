#include "form/Komplettcheck.h"

#include <array>
#include <optional>
#include <utility>

#include "draws/TextConvert.h"
#include "draws/TippSchein.h"
#include "form/Zettelcheck.h"

namespace zw {

namespace {

Colour hitColour(std::uint8_t treffer) {
    if (treffer == 1)
        return kClLime;
    if (treffer == 2)
        return kClYellow;
    return kClWindow;
}

// The six numbers of a row, or nullopt when a field is empty or no whole number.
std::optional<std::array<int, 6>> rowNumbers(TForm1& form, const TippRow& row) {
    std::array<int, 6> numbers{};
    for (std::size_t c = 0; c < 6; ++c) {
        const auto value = StrToIntPlain(form.Edit(row.fields[c]).text);
        if (!value)
            return std::nullopt;
        numbers[c] = *value;
    }
    return numbers;
}

void clearRow(TForm1& form, const TippRow& row) {
    for (int field : row.fields)
        form.Edit(field).colour = kClWindow;
    form.Label(row.hitsLabel).caption.clear();
    form.Label(row.sumLabel).caption.clear();
}

}  // namespace

std::string HitsText(const TForm1& form) {
    return std::to_string(form.Gewinn) + (form.Zusatz ? " + B" : "");
}

void Komplettcheck(TForm1& form) {
    for (auto& entry : form.Statistik)
        entry = {0, 0};
    if (!form.sortieren)
        return;

    for (std::size_t r = 0; r < kTippSchein.size(); ++r) {
        const TippRow& row = kTippSchein[r];
        auto numbers = rowNumbers(form, row);
        if (!numbers) {
            clearRow(form, row);
            if (r >= 10) {
                form.Gewinn = 0;
                form.Zusatz = false;
            }
            continue;
        }
        int sum = 0;
        for (int n : *numbers)
            sum += n;
        form.Label(row.sumLabel).caption = std::to_string(sum);

        for (std::size_t i = 0; i < 6; ++i)
            for (std::size_t j = i + 1; j < 6; ++j)
                if ((*numbers)[i] > (*numbers)[j])
                    std::swap((*numbers)[i], (*numbers)[j]);
        for (std::size_t c = 0; c < 6; ++c)
            form.SetTipField(row.fields[c], std::to_string((*numbers)[c]));

        Zettelcheck(form, RowTexts(form, static_cast<int>(r)));
        for (std::size_t c = 0; c < 6; ++c)
            form.Edit(row.fields[c]).colour = hitColour(form.Treffer[c + 1]);

        Control& hits = form.Label(row.hitsLabel);
        hits.caption = std::to_string(form.Gewinn);
        // A damaged draw (a number twice) can give more than six hits: it has no class to count in.
        if (form.Gewinn >= 0 && form.Gewinn < static_cast<int>(form.Statistik.size()))
            ++form.Statistik[static_cast<std::size_t>(form.Gewinn)][form.Zusatz ? 1 : 0];
        hits.fontColour = form.Gewinn >= 3 ? kClRed : kClBlack;
        if (form.Gewinn >= 3)
            form.platform.playSound(form.DataHome + form.SoundName);
        if (form.Zusatz)
            hits.caption += " + B";
    }
}

}  // namespace zw
