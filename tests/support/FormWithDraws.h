#pragma once
// A main window model over a small draw file of the test's own, with the checks switched on as
// after start-up.
#include <array>
#include <string>
#include <vector>

#include "draws/Dates.h"
#include "draws/TippSchein.h"
#include "support/FakePlatform.h"
#include "support/TestHome.h"
#include "ui/MainForm.h"

namespace zw::test {

struct FormWithDraws {
    TestHome home;
    FakePlatform platform;
    MainForm main{platform, home.home(), home.settings()};
    TForm1& form = main.form;

    explicit FormWithDraws(const std::vector<MadeUpDraw>& draws = {}) {
        home.writeDraws(draws);
        form.sortieren = true;
    }

    // Types the six texts into row 0..11.
    void setRow(int row, const std::array<std::string, 6>& texts) {
        for (std::size_t c = 0; c < 6; ++c)
            form.SetTipField(kTippSchein[static_cast<std::size_t>(row)].fields[c], texts[c]);
    }
    std::array<std::string, 6> row(int row) {
        std::array<std::string, 6> texts;
        for (std::size_t c = 0; c < 6; ++c)
            texts[c] = form.Edit(kTippSchein[static_cast<std::size_t>(row)].fields[c]).text;
        return texts;
    }
    Control& hitsLabel(int row) {
        return form.Label(kTippSchein[static_cast<std::size_t>(row)].hitsLabel);
    }
    Control& sumLabel(int row) {
        return form.Label(kTippSchein[static_cast<std::size_t>(row)].sumLabel);
    }
    Control& field(int row, int column) {
        return form.Edit(
            kTippSchein[static_cast<std::size_t>(row)].fields[static_cast<std::size_t>(column)]);
    }
    static double date(const std::string& text) { return *ParseDate(text); }
};

}  // namespace zw::test
