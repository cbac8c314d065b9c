#include "form/Controls.h"

#include <stdexcept>

namespace zw {

ControlStore::ControlStore(const WindowDecl& window) : m_window(window) {
    m_controls.reserve(window.controls.size());
    for (const ControlDecl& decl : window.controls) {
        Control c;
        c.decl = &decl;
        c.caption = std::string(decl.caption);
        c.hint = std::string(decl.hint);
        c.checked = decl.value != 0;
        c.position = decl.value;
        c.min = decl.min;
        c.max = decl.max;
        m_index.emplace(decl.name, m_controls.size());
        m_controls.push_back(std::move(c));
    }
}

Control* ControlStore::find(std::string_view name) {
    const auto it = m_index.find(name);
    return it == m_index.end() ? nullptr : &m_controls[it->second];
}

const Control* ControlStore::find(std::string_view name) const {
    const auto it = m_index.find(name);
    return it == m_index.end() ? nullptr : &m_controls[it->second];
}

Control& ControlStore::operator[](std::string_view name) {
    if (Control* c = find(name))
        return *c;
    throw std::out_of_range(std::string(m_window.name) + " has no control " + std::string(name));
}

const Control& ControlStore::operator[](std::string_view name) const {
    if (const Control* c = find(name))
        return *c;
    throw std::out_of_range(std::string(m_window.name) + " has no control " + std::string(name));
}

}  // namespace zw
