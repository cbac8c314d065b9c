#pragma once
// The main window without a toolkit: the form state, the start-up and shutdown sequences and the
// event handlers every front end forwards to. The Qt window and the command line both drive this.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Form1.h"
#include "evaluation/AnalysisProgress.h"
#include "generator/Form6Host.h"
#include "ui/Settings.h"

namespace zw {

struct StartupOptions {
    bool runUpdate = true;  // the command line asks the update service only when told to
};

class MainForm {
public:
    MainForm(Platform& platform, std::string home, std::string settingsPath);

    Platform& platform;
    TForm1 form;
    Form6Host Form6;  // the number-selection dialog; its front end sets Form6.showModal
    LinkAddresses links;
    std::string settingsPath;
    bool closeRequested = false;  // the window should close (menu, or command line "D")
    AnalysisProgress analysis;    // the analysis of the draw history that is running, if any

    // Start-up (the window is first shown): formats, settings, language, old database, random
    // generator, date pickers, update, positioning and the number distribution; then the command
    // line. Any step's failure is shown and start-up goes on.
    void FormShow(const std::vector<std::string>& arguments = {}, StartupOptions options = {});
    // Shutdown: writes every setting. Returns the error text when the file could not be written.
    std::optional<std::string> FormClose();

    // Events. Each returns false when the control has no such handler.
    bool Click(std::string_view control);
    bool SetChecked(std::string_view checkBox, bool checked);  // toggles, then runs its click
    void TextChanged(std::string_view edit, std::string_view text);
    void FieldExit(std::string_view edit);
    void MouseMove(std::string_view control);  // the hint echo
    void SpinMouseDown(std::string_view upDown);
    void SpinMouseUp(std::string_view upDown);
    void SpinStep(std::string_view upDown, int delta);  // a click on a spin arrow
    void SetDate(std::string_view picker, double date);
    void Resize(int height, int width);

    // Runs an operation the way an event does: an I/O or conversion error ends it and is shown
    // in a message box. Returns false when it ended with such an error.
    bool Run(const std::function<void()>& operation);
    bool lastRunFailed() const { return m_lastRunFailed; }

    // Every window's controls in the order the windows are created ("Form1", "Form3", "Form6"),
    // as WindowDeclarations() lists them: the order a language switch visits them in. Built
    // afresh each time, since the calculation may replace the number-selection dialog.
    std::vector<ControlStore*> windows();

private:
    void registerEvents();
    void onLink(std::string_view label);

    std::unordered_map<std::string, std::function<void()>> m_clicks;
    std::unordered_map<std::string, std::function<void()>> m_spinDown;
    std::unordered_map<std::string, std::function<void()>> m_spinUp;
    bool m_lastRunFailed = false;
};

}  // namespace zw
