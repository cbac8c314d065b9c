#include "form/DrawImport.h"

#include "form/StatusTexts.h"

namespace zw {

ImportResult ImportDrawFile(TForm1& form, const std::string& path) {
    const auto rows = ReadDrawCsvFile(path, form.platform.today());
    const ImportResult result = MergeDraws(form.DatabasePath(), rows);
    form.StatusBar1[1] = FillIn(StatusText(form, "%1 neue Ziehungen, %2 schon vorhanden"),
                                {std::to_string(result.added), std::to_string(result.kept)});
    return result;
}

}  // namespace zw
