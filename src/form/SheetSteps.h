#pragma once
// The tip sheets "Rückgängig" can bring back, newest last, several steps deep.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace zw {

struct SheetSnapshot {
    std::array<std::array<std::string, 6>, 12> rows;  // the field texts, row by row
    std::string LosNr;                                // the ticket number
    std::array<bool, 12> locked{};                    // the rows locked against a calculation

    bool operator==(const SheetSnapshot&) const = default;
};

class SheetHistory {
public:
    static constexpr std::size_t kDepth = 20;

    // Keeps a snapshot; the oldest goes when kDepth are kept. The same sheet twice in a row is
    // kept once. While held, nothing is kept.
    void push(SheetSnapshot snapshot);
    // An operation made of many that each remember the sheet (an analysis runs a calculation at
    // every draw) holds the history after remembering the sheet once: it is one step to undo.
    void hold(bool held) { m_held = held; }
    bool empty() const { return m_steps.empty(); }
    std::size_t size() const { return m_steps.size(); }
    const SheetSnapshot& newest() const { return m_steps.back(); }
    SheetSnapshot pop();
    void clear() { m_steps.clear(); }
    // Rises with every snapshot kept and falls with every one taken back, so that a step kept
    // elsewhere (a change of the draw database) can tell whether it is newer than the newest sheet.
    std::uint64_t height() const { return m_height; }

private:
    std::deque<SheetSnapshot> m_steps;
    bool m_held = false;
    std::uint64_t m_height = 0;
};

}  // namespace zw
