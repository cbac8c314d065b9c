#pragma once
// The main window without a toolkit: the form state, the start-up and shutdown sequences and the
// event handlers every front end forwards to. The Qt window and the command line both drive this.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "draws/TextEncoding.h"
#include "evaluation/AnalysisProgress.h"
#include "form/Form1.h"
#include "form/Form3.h"
#include "generator/Form6Host.h"
#include "ui/ActionTable.h"
#include "ui/BookPage.h"
#include "ui/ProgramFolders.h"
#include "ui/Settings.h"
#include "ui/WheelPage.h"

namespace zw {

struct StartupOptions {
    bool runUpdate = true;  // the command line asks the update service only when told to
};

class MainForm {
public:
    // Home holds the player's files and the program's own files alike.
    MainForm(Platform& platform, std::string home, std::string settingsPath);
    MainForm(Platform& platform, ProgramFolders folders, std::string settingsPath);

    Platform& platform;
    TForm1 form;
    Form3Host Form3;  // the draw-entry dialog; its front end sets Form3.showModal
    Form6Host Form6;  // the number-selection dialog; its front end sets Form6.showModal
    LinkAddresses links;
    std::string settingsPath;
    bool closeRequested = false;    // the window should close (menu, or command line "D")
    bool startFailed = false;       // start-up said why the program cannot run (its folders)
    AnalysisProgress analysis;      // the analysis of the draw history that is running, if any
    WheelPage wheels{form, Form6};  // the page "Systeme"
    BookPage book{form};            // the page "Meine Scheine"

    // The 8-bit code page of the language in use, which files without a byte-order mark use.
    CodePage LanguageCodePage() const;
    // The encoding of the text sheet: that of the description file read last with its
    // byte-order mark, or the language's 8-bit code page.
    FileEncoding TextSheetEncoding() const;

    // Start-up (the window is first shown): formats, settings, language, old database, random
    // generator, date pickers, update, positioning and the number distribution; then the command
    // line. Any step's failure is shown and start-up goes on.
    void FormShow(const std::vector<std::string>& arguments = {}, StartupOptions options = {});
    // Shutdown: writes every setting. Returns the error text when the file could not be written.
    std::optional<std::string> FormClose();
    // Shutdown as the window closes: writes the settings, and when they cannot be written shows
    // why and asks whether to close anyway. Returns whether the window may close.
    bool CloseQuery();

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
    // A text typed into a date picker that is no date the picker can take: the picker keeps its
    // date, and the second panel says why.
    void DateRefused(std::string_view typed);
    void Resize(int height, int width);

    // Runs an operation the way an event does: any failure ends it and is shown in a message
    // box, and the program goes on. Returns false when it ended with a failure.
    bool Run(const std::function<void()>& operation);
    // The words for a failure in the chosen language, as Run shows them; the window's last net
    // for faults in its own code uses them too.
    std::string FailureText(const std::exception_ptr& failure) const;
    bool lastRunFailed() const { return m_lastRunFailed; }

    // Every window's controls in the order the windows are created ("Form1", "Form3", "Form6"),
    // as WindowDeclarations() lists them: the order a language switch visits them in. Built
    // afresh each time, since the calculation may replace the number-selection dialog.
    std::vector<ControlStore*> windows();

    // The operation bound to each action, as the pages added them.
    const ActionTable& actions() const { return m_actions; }

private:
    // The control that raised an event and the action its declaration names for it.
    struct Binding {
        Action action = Action::None;
        std::string sender;
    };
    // Binds every action a declaration names to its control.
    void registerEvents();
    void runBinding(const Binding& binding);
    // While an analysis runs, an input that would change what its replay uses is refused and the
    // second panel says why; true when refused.
    bool RefusedDuringAnalysis(bool changesWhatTheReplayUses);

    ActionTable m_actions;
    std::unordered_map<std::string, Binding> m_clicks;
    std::unordered_map<std::string, Binding> m_changing;
    std::unordered_map<std::string, Binding> m_spinDown;
    std::unordered_map<std::string, Binding> m_spinUp;
    bool m_lastRunFailed = false;
    std::string m_firstStartDatabase;  // the database a first start copies, if any
};

}  // namespace zw
