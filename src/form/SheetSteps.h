#pragma once
// The tip sheets "Rückgängig" can bring back, newest last, several steps deep.
#include <array>
#include <cstddef>
#include <deque>
#include <string>

namespace zw {

struct SheetSnapshot {
    std::array<std::array<std::string, 6>, 12> rows;  // the field texts, row by row
    std::string LosNr;                                // the ticket number

    bool operator==(const SheetSnapshot&) const = default;
};

class SheetHistory {
public:
    static constexpr std::size_t kDepth = 20;

    // Keeps a snapshot; the oldest goes when kDepth are kept. The same sheet twice in a row is
    // kept once.
    void push(SheetSnapshot snapshot);
    bool empty() const { return m_steps.empty(); }
    std::size_t size() const { return m_steps.size(); }
    const SheetSnapshot& newest() const { return m_steps.back(); }
    SheetSnapshot pop();
    void clear() { m_steps.clear(); }

private:
    std::deque<SheetSnapshot> m_steps;
};

}  // namespace zw
