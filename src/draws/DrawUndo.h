#pragma once
// "Rückgängig" for the draw database: each entry or deletion made in the window keeps the records
// before and after it, so that Ctrl+Z can put the file back as it was, as long as no other program
// changed it since.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "draws/Ziehung.h"

namespace zw {

struct DrawFileStep {
    enum class Kind { Entry, Deletion };
    Kind kind = Kind::Entry;
    std::vector<TZiehung> before;   // the records before the change
    std::vector<TZiehung> after;    // the records the change wrote
    double viewDate = 0;            // the date in view before the change
    std::uint64_t sheetHeight = 0;  // SheetHistory::height() when the change was made
};

class DrawUndoSteps {
public:
    static constexpr std::size_t kDepth = 10;

    void push(DrawFileStep step);
    bool empty() const { return m_steps.empty(); }
    const DrawFileStep& newest() const { return m_steps.back(); }
    DrawFileStep pop();

private:
    std::deque<DrawFileStep> m_steps;
};

}  // namespace zw
