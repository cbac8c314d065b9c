#include "ui/ImportDraws.h"

#include "draws/DrawSnapshot.h"
#include "evaluation/Positioning.h"
#include "form/DrawImport.h"
#include "form/StatusTexts.h"
#include "stats/Distribution.h"

namespace zw {

ImportResult ImportDrawsFrom(TForm1& form, const std::string& path) {
    const ImportResult result = ImportDrawFile(form, path);
    if (result.added == 0)
        return result;  // nothing changed: the view stays where the player put it
    const std::string report = form.StatusBar1[1];
    // The positioning shows the last round of the newest night.
    const auto snapshot = CurrentDraws(form.DatabasePath());
    if (!snapshot->draws.empty())
        form["DateTimePicker1"].date = snapshot->draws.back().Datum;
    SpeedButton5Click(form);
    SpeedButton2Click(form);
    form.StatusBar1[1] = report;
    return result;
}

void ZiehungenImportierenClick(TForm1& form) {
    FileDialogRequest request;
    request.title = StatusText(form, "Ziehungen importieren");
    request.filter = StatusText(form, "Ziehungslisten (*.csv)");
    request.defaultExtension = "csv";
    request.directory = form.Home;
    const auto path = form.platform.openFileDialog(request);
    if (!path)
        return;
    ImportDrawsFrom(form, *path);
}

}  // namespace zw
