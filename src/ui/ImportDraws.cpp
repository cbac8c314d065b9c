#include "ui/ImportDraws.h"

#include "evaluation/Positioning.h"
#include "form/DrawImport.h"
#include "form/StatusTexts.h"
#include "stats/Distribution.h"

namespace zw {

void ZiehungenImportierenClick(TForm1& form) {
    FileDialogRequest request;
    request.title = StatusText(form, "Ziehungen importieren");
    request.filter = StatusText(form, "Ziehungslisten (*.csv)");
    request.defaultExtension = "csv";
    request.directory = form.Home;
    const auto path = form.platform.openFileDialog(request);
    if (!path)
        return;
    ImportDrawFile(form, *path);
    const std::string report = form.StatusBar1[1];
    SpeedButton5Click(form);
    SpeedButton2Click(form);
    form.StatusBar1[1] = report;
}

}  // namespace zw
