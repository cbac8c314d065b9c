#pragma once
// "Bearbeiten → Rückgängig": the tip sheet as it was before each operation that replaced its rows
// (a calculation, clearing, loading a tip file, a row written by the number-selection dialog),
// several steps deep. Such an operation calls RememberSheet before it changes anything.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

namespace zw {

class TForm1;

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
    // Rises with every snapshot kept and falls with every one taken back, so that a step kept
    // elsewhere (a change of the draw database) can tell whether it is newer than the newest sheet.
    std::uint64_t height() const { return m_height; }

private:
    std::deque<SheetSnapshot> m_steps;
    std::uint64_t m_height = 0;
};

SheetSnapshot TakeSheet(const TForm1& form);

// The hook of every operation that replaces rows or the ticket number: call it before the change.
void RememberSheet(TForm1& form);

// Whether Rückgängig would change the sheet: a kept snapshot differs from the sheet now.
bool CanUndoSheet(const TForm1& form);

// Tells the user that Ctrl+Z brings the rows back, for operations that left rows empty.
std::string UndoHint(const TForm1& form);

// "Rückgängig" (Ctrl+Z): puts back the newest kept sheet that differs from the sheet now, checks
// the rows against the draw in view and says so in the second status panel. With nothing to put
// back, or while a calculation runs, it says why and changes nothing.
void Rckgngig1Click(TForm1& form);

}  // namespace zw
