/*
 * Stores the new height and scales PageScale by new over previous height when both are positive.
 */
#include "ui/WindowSize.h"

namespace zw {

void FormResize(TForm1& form, int newHeight) {
    form.height = newHeight;
    if (newHeight <= 0)
        return;
    if (form.Groesse > 0 && newHeight != form.Groesse)
        form.PageScale *= static_cast<double>(newHeight) / form.Groesse;
    form.Groesse = newHeight;
}

}  // namespace zw
