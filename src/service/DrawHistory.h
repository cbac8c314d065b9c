#pragma once
// The draws the service answers from: every source merged into one history in date order. A date
// is taken from the first source that has it; later sources only add dates, and a later round of
// the newest night, so a refresh never changes a line already answered.
#include <string>
#include <vector>

#include "draws/DrawCsv.h"
#include "draws/Ziehung.h"

namespace zw::service {

class DrawHistory {
public:
    // Adds the rows of dates not held yet, and rounds of the newest night beyond those held;
    // returns how many rows were added and kept out.
    ImportResult merge(const std::vector<TZiehung>& rows);

    // The draws of that date in round order, each with its running number (1 = oldest draw).
    struct NumberedDraw {
        int number = 0;
        TZiehung draw;
    };
    std::vector<NumberedDraw> drawsOn(double date) const;

    std::size_t size() const { return m_draws.size(); }
    const std::vector<TZiehung>& draws() const { return m_draws; }

private:
    std::vector<TZiehung> m_draws;
};

}  // namespace zw::service
