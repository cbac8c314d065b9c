#include "ui/ActionTable.h"

#include <stdexcept>
#include <string>

namespace zw {

void ActionTable::add(Action action, Handler handler) {
    std::optional<Handler>& slot = m_handlers.at(static_cast<std::size_t>(action));
    if (action == Action::None)
        throw std::logic_error("an operation bound to no action");
    if (slot)
        throw std::logic_error("action " + std::to_string(static_cast<int>(action)) +
                               " bound twice");
    slot = std::move(handler);
}

void ActionTable::add(Action action, std::function<void()> run, OwnedPanels panels,
                      DuringAnalysis analysis) {
    add(action, Handler{[run = std::move(run)](std::string_view) { run(); }, panels, analysis});
}

const Handler* ActionTable::find(Action action) const {
    const std::optional<Handler>& slot = m_handlers.at(static_cast<std::size_t>(action));
    return slot ? &*slot : nullptr;
}

}  // namespace zw
