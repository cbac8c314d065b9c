#include "generator/Form6Host.h"

namespace zw {

Form6Host::Form6Host(const WindowDecl& declaration, TForm1& owner)
    : m_declaration(declaration),
      m_owner(owner),
      m_current(std::make_unique<TForm6>(declaration, owner)) {}

TForm6& Form6Host::Renew() {
    m_current = std::make_unique<TForm6>(m_declaration, m_owner);
    return *m_current;
}

ModalResult Form6Host::ShowModal() {
    TForm6& dialog = Current();
    ModalResult result = ModalResult::Cancel;
    try {
        if (showModal)
            result = showModal(dialog);
    } catch (...) {
        dialog.FormClose();
        throw;
    }
    dialog.FormClose();
    return result;
}

}  // namespace zw
