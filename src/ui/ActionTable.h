#pragma once
// The operations the controls' events run, one per action, added page by page.
#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "form/Actions.h"

namespace zw {

// The status panels an operation writes its outcome into and so empties as it starts, so that no
// text of an earlier step stands beside its outcome or under its error box.
enum class OwnedPanels {
    None,    // switches: a row lock, a spin box, the stop button, a language
    Second,  // the result panel
    Both,    // the transfer status and the result: the update and the import
};

// During an analysis the replay owns the draw in view, the database and the rows: an operation
// that would change them under it waits for it.
enum class DuringAnalysis { Runs, Waits };

// An operation an action runs: what it does with the name of the control that raised the event,
// the panels it owns and whether it waits while an analysis runs.
struct Handler {
    std::function<void(std::string_view sender)> run;
    OwnedPanels panels = OwnedPanels::None;
    DuringAnalysis analysis = DuringAnalysis::Runs;
};

class ActionTable {
public:
    // Binds the action to its operation; an action bound twice is a fault of the program.
    void add(Action action, Handler handler);
    // The same for an operation that does not ask which control raised the event.
    void add(Action action, std::function<void()> run, OwnedPanels panels = OwnedPanels::None,
             DuringAnalysis analysis = DuringAnalysis::Runs);
    // The operation bound to the action, or none.
    const Handler* find(Action action) const;

private:
    std::array<std::optional<Handler>, kActionCount> m_handlers;
};

}  // namespace zw
