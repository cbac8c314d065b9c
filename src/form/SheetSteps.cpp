#include "form/SheetSteps.h"

namespace zw {

void SheetHistory::push(SheetSnapshot snapshot) {
    if (m_held || (!m_steps.empty() && m_steps.back() == snapshot))
        return;
    m_steps.push_back(std::move(snapshot));
    ++m_height;
    while (m_steps.size() > kDepth)
        m_steps.pop_front();
}

SheetSnapshot SheetHistory::pop() {
    SheetSnapshot snapshot = std::move(m_steps.back());
    m_steps.pop_back();
    --m_height;
    return snapshot;
}

}  // namespace zw
