#include "evaluation/AnalysisProgress.h"

#include <filesystem>

#include "draws/Dates.h"
#include "draws/DrawSnapshot.h"
#include "evaluation/Positioning.h"
#include "form/StatusTexts.h"

namespace zw {

const char* const kCancelAnalysisButton = "AbbrechenButton";
const char* const kAnalysisCancelled =
    "Analyse abgebrochen; Tipps und Ziehung sind wie vorher, es wurde kein Bericht geschrieben.";
const char* const kReplayStopped =
    "Die Analyse endet nach %1 Schritten bei der Ziehung vom %2: die Ziehungen der Datenbank "
    "stehen nicht in Datumsfolge. Der Bericht umfasst die Ziehungen bis dahin.";

AnalysisWindowState::AnalysisWindowState(TForm1& form, AnalysisProgress& progress)
    : m_form(form), m_progress(progress), m_sheet(TakeSheet(form)), m_view(TakeDrawInView(form)) {
    RememberSheet(m_form);
    m_form.SheetUndo.hold(true);
    m_progress = AnalysisProgress{};
    m_progress.running = true;
    m_form["BitBtn9"].enabled = false;
    m_form["BitBtn19"].enabled = false;
    m_form[kCancelAnalysisButton].visible = true;
}

AnalysisWindowState::~AnalysisWindowState() {
    m_form.SheetUndo.hold(false);
    m_form["BitBtn9"].enabled = true;
    m_form["BitBtn19"].enabled = true;
    m_form[kCancelAnalysisButton].visible = false;
    m_progress.running = false;
    m_progress.cancelRequested = false;
}

void AnalysisWindowState::sayCancelled() {
    PutBackDrawInView(m_form, m_view);
    // "Ziehung vom" names the draw in view again. The player may have turned it back to where the
    // analysis was to start; left there, it would end the period of every statistic before the
    // period begins.
    Control& picker = m_form["DateTimePicker1"];
    const bool drawInView = !m_view.labels[0].empty();  // Label29 is empty without one
    if (drawInView && m_view.datum1 >= picker.minDate)
        picker.date = m_view.datum1;
    PutBackSheet(m_form, m_sheet);
    m_form.StatusBar1[1] = StatusText(m_form, kAnalysisCancelled);
}

std::string ReplacesRowsNote(const TForm1& form) {
    if (!form.platform.offersUndo())
        return StatusText(form, "Die Analyse ersetzt die nicht gesperrten Tipps.");
    return StatusText(form,
                      "Die Analyse ersetzt die nicht gesperrten Tipps; Strg+Z holt sie zurück.");
}

void SayReplayStopped(TForm1& form, long steps, double date) {
    form.platform.showMessage(
        FillIn(StatusText(form, kReplayStopped), {std::to_string(steps), FormatDate(date)}));
}

bool PositionedForAnalysis(TForm1& form) {
    std::error_code ec;
    const bool databaseExisted = std::filesystem::exists(form.DatabasePath(), ec);
    SpeedButton5Click(form);
    if (!CurrentDraws(form.DatabasePath())->draws.empty())
        return true;
    if (databaseExisted)
        form.platform.showMessage(StatusText(form, kReadDrawsFirst));
    return false;
}

}  // namespace zw
