#include "ui/MainForm.h"

#include <filesystem>
#include <stdexcept>

#include "draws/Dates.h"
#include "draws/FileChecks.h"
#include "draws/IoError.h"
#include "draws/OldDatabase.h"
#include "draws/ReplacementFile.h"
#include "draws/TippSchein.h"
#include "evaluation/ManualEntry.h"
#include "evaluation/Positioning.h"
#include "form/DrawDamageReport.h"
#include "form/DrawNavigation.h"
#include "form/Form1Declaration.h"
#include "form/Form3Declaration.h"
#include "form/Form6Declaration.h"
#include "form/Komplettcheck.h"
#include "form/StatusTexts.h"
#include "generator/RandomGenerator.h"
#include "generator/TipSheet.h"
#include "output/TipFiles.h"
#include "stats/Distribution.h"
#include "ui/DatabaseUpdate.h"
#include "ui/DiagramToolbar.h"
#include "ui/LanguageSwitch.h"
#include "ui/Localisation.h"
#include "ui/PageHandlers.h"
#include "ui/PlayerFolder.h"
#include "ui/WindowSize.h"

namespace zw {

namespace {
const double kDefaultStartDate = DateFromCivil(2015, 10, 7);
}  // namespace

MainForm::MainForm(Platform& platform_, std::string home, std::string settingsPath_)
    : MainForm(platform_, ProgramFolders{home, home, {}, {}}, std::move(settingsPath_)) {}

MainForm::MainForm(Platform& platform_, ProgramFolders folders, std::string settingsPath_)
    : platform(platform_),
      form(Form1Declaration(), platform_),
      Form3(Form3Declaration(), form),
      Form6(Form6Declaration(), form),
      settingsPath(std::move(settingsPath_)) {
    for (std::string* folder : {&folders.home, &folders.data})
        if (!folder->empty() && folder->back() != '/')
            *folder += '/';
    form.Home = folders.home;
    form.DataHome = folders.data;
    m_firstStartDatabase = folders.firstStartDatabase();
    for (const char* picker : {"DateTimePicker1", "DateTimePicker2"})
        form[picker].minDate = kEarliestPickerDate;
    form["DateTimePicker2"].date = kDefaultStartDate;
    form["DateTimePicker1"].date = kDefaultStartDate;
    form["Edit81"].text = "0,50";
    form["Edit82"].text = "1,00";
    form["ProxyPortEdit"].text = "80";
    form["SpeedButton8"].visible = false;
    form["Memo2"].visible = false;
    form["Memo1"].visible = false;
    form["RichEdit1"].visible = false;
    form[kCancelAnalysisButton].visible = false;
    form.height = 860;
    form.width = 1180;
    registerEvents();
}

std::vector<ControlStore*> MainForm::windows() {
    return {&form.controls, &Form3.Current().controls, &Form6.Current().controls};
}

CodePage MainForm::LanguageCodePage() const {
    const bool known = form.Sprache >= 0 && form.Sprache < static_cast<int>(kLanguages.size());
    return CodePageOfLanguage(known ? kLanguages[static_cast<std::size_t>(form.Sprache)].code
                                    : "de");
}

FileEncoding MainForm::TextSheetEncoding() const {
    // Without a byte-order mark a viewer of the sheet reads it in the 8-bit code page of the
    // language it is written in.
    if (form.DescriptionEncoding && form.DescriptionEncoding->kind != TextEncoding::CodePage)
        return *form.DescriptionEncoding;
    return {TextEncoding::CodePage, LanguageCodePage()};
}

std::string MainForm::FailureText(const std::exception_ptr& failure) const {
    try {
        std::rethrow_exception(failure);
    } catch (const ShownError& e) {
        // IoError and ConversionError: the failure in the chosen language.
        return ErrorText(form, e.error());
    } catch (const std::bad_alloc&) {
        return StatusText(form, "Nicht genug Arbeitsspeicher für diese Aktion");
    } catch (const std::exception& e) {
        // A fault of the program itself: the user hears of it and can go on working.
        return FillIn(StatusText(form, "Die Aktion wurde wegen eines Fehlers abgebrochen: %1"),
                      {e.what()});
    } catch (...) {
        return FillIn(StatusText(form, "Die Aktion wurde wegen eines Fehlers abgebrochen: %1"),
                      {"?"});
    }
}

bool MainForm::Run(const std::function<void()>& operation) {
    m_lastRunFailed = false;
    try {
        operation();
    } catch (const std::exception&) {
        m_lastRunFailed = true;
        platform.showMessage(FailureText(std::current_exception()));
    }
    MarkChartInToolbar(form);
    return !m_lastRunFailed;
}

void MainForm::FormShow(const std::vector<std::string>& arguments, StartupOptions options) {
    // The window's working fields, before any setting is read.
    // The day names of the chosen language, set when the language is applied below.
    SetDayNames(DayNames::german());
    form.Groesse = form.height;
    form.dfb = platform.today();
    form.SoundName = "yippee.wav";
    form.LaufMax = 100000;
    form.sortieren = false;
    form.Berechnunglaeuft = false;

    // The settings: those the language needs, the language, then those that depend on it.
    const SettingsStore store = SettingsStore::Load(settingsPath);
    if (store.LoadError())
        platform.showMessage(
            ErrorText(form, ErrorValue(ErrorKind::SettingsUnread, {}, {*store.LoadError()})));
    ReadSettingsBeforeLanguage(form, store, links);
    Run([&] { ApplyLanguageNumber(form, windows(), form.Sprache); });
    ReadSettingsAfterLanguage(form, store, links);

    // The draw database, the random generator and the period the statistics cover.
    form.ZahlenFile = "ZahlenUK.dat";
    // Installed, the player's folder is made at the first start, with the bundled history; run
    // from a build folder, the first start takes the history the build made.
    if (!m_firstStartDatabase.empty() && !PreparePlayerFolder(form, m_firstStartDatabase)) {
        startFailed = closeRequested = true;
        return;
    }
    // Copies that a killed or crashed run of the program left behind would fill the disk.
    RemoveStaleTemporaries(FolderOf(form.DatabasePath()));
    RemoveStaleTemporaries(FolderOf(settingsPath));
    // A failed conversion is said and leaves no database, so the next start tries again; the
    // update would make an empty one in its place.
    const bool oldHistoryKept = !Run([&] { KonvertiereAltdatei(form.Home); });
    Run([&] { MeldeBeschaedigteDatensaetze(form); });
    Randomize(form);
    form.aktDatum = form["DateTimePicker2"].date;
    form["DateTimePicker1"].date = platform.today();

    // New draws from the server, then the draw in view with its checks, then the number
    // distribution.
    if (options.runUpdate && !oldHistoryKept)
        Run([&] { ZiehwerkClick(form); });
    Run([&] { SpeedButton5Click(form); });
    // Without a database the positioning has just said so (and normally made an empty one); a
    // second box about the same missing file would tell the user nothing new.
    if (std::filesystem::exists(form.DatabasePath()))
        Run([&] { SpeedButton2Click(form); });
    // A player who starts with no draws learns where they come from.
    if (std::filesystem::exists(form.DatabasePath()) && form["Label29"].caption.empty())
        form.StatusBar1[1] = StatusText(form, kHowToGetDraws);

    // The command line "D <tip file>" loads the file and closes the window, which saves the
    // settings.
    // A load that fails has shown why; the window stays open so nothing else is lost.
    if (arguments.size() >= 2 && arguments[0] == "D")
        closeRequested = Run([&] { Textladen(form, arguments[1], LanguageCodePage()); });
}

std::optional<std::string> MainForm::FormClose() {
    const auto error = SettingsStore::Change(
        settingsPath, [&](SettingsStore& store) { WriteSettings(form, store, links); });
    if (!error)
        return std::nullopt;
    return ErrorText(form, *error);
}

bool MainForm::CloseQuery() {
    const auto error = FormClose();
    if (!error)
        return true;
    return platform.askYesNo(
        StatusText(form, "Die Einstellungen konnten nicht gespeichert werden:") + "\n" + *error +
            "\n\n" +
            StatusText(form,
                       "Trotzdem schließen? Die geänderten Einstellungen gehen dann verloren."),
        StatusText(form, "Einstellungen nicht gespeichert"), QuestionKind::DestroysData);
}

bool MainForm::RefusedDuringAnalysis(bool changesWhatTheReplayUses) {
    if (!analysis.running || !changesWhatTheReplayUses)
        return false;
    // In a message box: the analysis writes its progress into both status panels at once.
    platform.showMessage(
        StatusText(form, "Während einer Analyse ist das nicht möglich; Esc bricht sie ab."));
    return true;
}

bool MainForm::Click(std::string_view control) {
    const auto it = m_clicks.find(std::string(control));
    if (it == m_clicks.end())
        return false;
    runBinding(it->second);
    return true;
}

void MainForm::runBinding(const Binding& binding) {
    const Handler* handler = m_actions.find(binding.action);
    if (!handler)
        return;
    if (RefusedDuringAnalysis(handler->analysis == DuringAnalysis::Waits))
        return;
    // A click that only stops a running calculation or analysis leaves their texts alone.
    const bool stops = (analysis.running && (binding.action == Action::BitBtn9Click ||
                                             binding.action == Action::BitBtn19Click)) ||
                       (form.Berechnunglaeuft && binding.action == Action::Label28Click);
    if (!stops && handler->panels == OwnedPanels::Both)
        form.StatusBar1[0].clear();
    if (!stops && handler->panels != OwnedPanels::None)
        form.StatusBar1[1].clear();
    Run([&] { handler->run(binding.sender); });
}

bool MainForm::SetChecked(std::string_view checkBox, bool checked) {
    Control* c = form.controls.find(checkBox);
    if (!c)
        return false;
    // The weekday boxes decide which draws the replay steps to.
    if (RefusedDuringAnalysis(c == &form.CheckBox(16) || c == &form.CheckBox(17)))
        return true;
    c->checked = checked;
    Click(checkBox);
    return true;
}

void MainForm::TextChanged(std::string_view edit, std::string_view text) {
    if (RefusedDuringAnalysis(IsTipField(edit)))
        return;
    if (const auto position = TipFieldPosition(edit)) {
        form.SetTipField(kTippSchein[position->first].fields[position->second], text);
        return;
    }
    Control& control = form[edit];
    if (form.UpDownOf(edit)) {
        form.TypeIntoSpinField(control, text);
        return;
    }
    control.text = std::string(text);
}

void MainForm::FieldExit(std::string_view edit) {
    if (!IsTipField(edit))
        return;
    EmptyRepeatedNumber(form, edit);
    // A sorted sheet is checked whole as a field is left.
    if (form.sortieren)
        Run([&] { Komplettcheck(form); });
}

void MainForm::MouseMove(std::string_view control) {
    const Control* c = form.controls.find(control);
    if (!c || c->kind() == ControlKind::MenuItem || c->hint.empty())
        return;
    form.StatusBar1[1] = c->hint;
}

void MainForm::SpinMouseDown(std::string_view upDown) {
    if (const auto it = m_spinDown.find(std::string(upDown)); it != m_spinDown.end())
        runBinding(it->second);
}

void MainForm::SpinMouseUp(std::string_view upDown) {
    if (const auto it = m_spinUp.find(std::string(upDown)); it != m_spinUp.end())
        runBinding(it->second);
}

void MainForm::SpinStep(std::string_view upDown, int delta) {
    Control& c = form[upDown];
    SpinMouseDown(upDown);
    form.SetPosition(c, c.position + delta);
    if (const auto it = m_changing.find(std::string(upDown)); it != m_changing.end())
        runBinding(it->second);
    SpinMouseUp(upDown);
}

void MainForm::SetDate(std::string_view picker, double date) {
    if (RefusedDuringAnalysis(true))  // the replay moves the pickers itself
        return;
    Control& c = form[picker];
    c.date = date < c.minDate ? c.minDate : date;
}

void MainForm::DateRefused(std::string_view typed) {
    form.StatusBar1[1] =
        FillIn(StatusText(form, "Kein gültiges Datum (frühestens 19.11.1994): %1"), {typed});
}

void MainForm::Resize(int height, int width) {
    form.width = width;
    FormResize(form, height);
}

void MainForm::registerEvents() {
    AddFrameHandlers(m_actions, *this);
    AddTipPageHandlers(m_actions, *this);
    AddDatabasePageHandlers(m_actions, *this);
    AddCalculationPageHandlers(m_actions, *this);
    AddStatisticsHandlers(m_actions, *this);
    AddWheelPageHandlers(m_actions, *this);
    AddBookPageHandlers(m_actions, *this);
    for (const ControlDecl& decl : Form1Declaration().controls) {
        const std::string name(decl.name);
        const auto bind = [&](std::unordered_map<std::string, Binding>& events, Action action) {
            if (action != Action::None)
                events.emplace(name, Binding{action, name});
        };
        bind(m_clicks, decl.onClick);
        bind(m_changing, decl.onChanging);
        bind(m_spinDown, decl.onMouseDown);
        bind(m_spinUp, decl.onMouseUp);
    }
}

}  // namespace zw
