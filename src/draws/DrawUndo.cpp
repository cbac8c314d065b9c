#include "draws/DrawUndo.h"

namespace zw {

void DrawUndoSteps::push(DrawFileStep step) {
    m_steps.push_back(std::move(step));
    while (m_steps.size() > kDepth)
        m_steps.pop_front();
}

DrawFileStep DrawUndoSteps::pop() {
    DrawFileStep step = std::move(m_steps.back());
    m_steps.pop_back();
    return step;
}

}  // namespace zw
