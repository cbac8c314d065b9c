#include "evaluation/Positioning.h"

#include <cmath>
#include <filesystem>

#include "draws/DrawFileChange.h"
#include "draws/DrawSnapshot.h"
#include "draws/OldDatabase.h"
#include "draws/ZiehungsDatei.h"
#include "form/DrawView.h"
#include "form/Komplettcheck.h"
#include "form/StatusTexts.h"

namespace zw {

const char* const kReadDrawsFirst = "Lesen Sie zuerst die Daten der Ziehungen ein";
const char* const kHowToGetDraws =
    "Noch keine Ziehungen: „Datei → Ziehungen importieren …“ oder „Datenbank aktualisieren“ "
    "(Internet-Optionen)";

namespace {

// The record to show for the day, or -1 for an empty file.
long selectRecord(const std::vector<TZiehung>& draws, double day) {
    if (draws.empty())
        return -1;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        if (draws[i].Datum < day)
            continue;
        while (i + 1 < draws.size() && draws[i + 1].Datum == draws[i].Datum)
            ++i;
        return static_cast<long>(i);
    }
    return static_cast<long>(draws.size()) - 1;
}

}  // namespace

void SpeedButton5Click(TForm1& form) {
    const std::string path = form.DatabasePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        form.platform.showMessage(StatusText(form, kReadDrawsFirst));
        if (AltdateiWartet(form.Home))
            return;  // the conversion of the old file is tried again at the next start
        CreateDrawFileIfMissing(path);
        return;
    }
    form.aktDatum = std::floor(form["DateTimePicker1"].date);
    const auto snapshot = CurrentDraws(path);
    const long selected = selectRecord(snapshot->draws, form.aktDatum);
    if (selected < 0) {
        ShowNoDraw(form);
    } else {
        ShowDrawInView(form, snapshot->draws[static_cast<std::size_t>(selected)],
                       static_cast<int>(selected), kBlanksAfterDatePositioning);
    }
    Komplettcheck(form);
}

}  // namespace zw
