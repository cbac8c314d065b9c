#include "output/TipFiles.h"

namespace zw {

void Textladen(TForm1& form, const std::string& path) {
    form.platform.showMessage(path +
                              ": Tippdateien können in dieser Version noch nicht geladen "
                              "werden");
}

}  // namespace zw
