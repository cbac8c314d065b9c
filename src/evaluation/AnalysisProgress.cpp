#include "evaluation/AnalysisProgress.h"

#include <filesystem>

#include "draws/DrawSnapshot.h"
#include "evaluation/Positioning.h"
#include "form/StatusTexts.h"

namespace zw {

const char* const kCancelAnalysisButton = "AbbrechenButton";

AnalysisWindowState::AnalysisWindowState(TForm1& form, AnalysisProgress& progress)
    : m_form(form), m_progress(progress) {
    m_progress = AnalysisProgress{};
    m_progress.running = true;
    m_form["BitBtn9"].enabled = false;
    m_form["BitBtn19"].enabled = false;
    m_form[kCancelAnalysisButton].visible = true;
}

AnalysisWindowState::~AnalysisWindowState() {
    m_form["BitBtn9"].enabled = true;
    m_form["BitBtn19"].enabled = true;
    m_form[kCancelAnalysisButton].visible = false;
    m_progress.running = false;
    m_progress.cancelRequested = false;
}

void AnalysisWindowState::sayCancelled() {
    m_form.StatusBar1[1] =
        StatusText(m_form, "Analyse abgebrochen; es wurde kein Bericht geschrieben.");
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
