#pragma once
// The current number-selection dialog and how it is shown. One dialog exists from the start; the
// calculation's pool review replaces it by a fresh one, and every later use takes the current one.
#include <functional>
#include <memory>

#include "generator/Form6.h"

namespace zw {

class Form6Host {
public:
    Form6Host(const WindowDecl& declaration, TForm1& owner);

    TForm6& Current() { return *m_current; }
    // A fresh dialog in its initial state becomes the current one.
    TForm6& Renew();
    // Shows the current dialog modally and returns how it was closed. However it closed, its
    // animation is stopped afterwards.
    ModalResult ShowModal();

    // Runs the modal loop: set by the front end (window, command line, tests). Without one the
    // dialog counts as closed at once.
    std::function<ModalResult(TForm6&)> showModal;

private:
    const WindowDecl& m_declaration;
    TForm1& m_owner;
    std::unique_ptr<TForm6> m_current;
};

}  // namespace zw
