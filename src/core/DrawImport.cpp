/*
 * Merges a CSV file into the form's database and shows the counts of added and already stored
 * draws in status bar field 1.
 */
#include "core/DrawImport.h"

namespace zw {

ImportResult ImportDrawFile(TForm1& form, const std::string& path) {
    const ImportResult result = MergeDraws(form.DatabasePath(), ReadDrawCsvFile(path));
    form.StatusBar1[1] = std::to_string(result.added) + " neue Ziehungen, " +
                         std::to_string(result.kept) + " schon vorhanden";
    return result;
}

}  // namespace zw
