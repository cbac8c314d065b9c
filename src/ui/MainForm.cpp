#include "ui/MainForm.h"

#include <algorithm>

#include <filesystem>
#include <stdexcept>

#include "draws/Dates.h"
#include "draws/FileChecks.h"
#include "draws/IoError.h"
#include "draws/OldDatabase.h"
#include "draws/ReplacementFile.h"
#include "draws/TippSchein.h"
#include "draws/WebAddress.h"
#include "evaluation/HistorySearch.h"
#include "evaluation/ManualEntry.h"
#include "evaluation/Positioning.h"
#include "form/DrawDamageReport.h"
#include "form/DrawNavigation.h"
#include "form/Form1Declaration.h"
#include "form/Form3Declaration.h"
#include "form/Form6Declaration.h"
#include "form/Komplettcheck.h"
#include "form/SheetHistory.h"
#include "form/StatusTexts.h"
#include "generator/CalculationRun.h"
#include "generator/CalculationSettings.h"
#include "generator/LuckyNumber.h"
#include "generator/ParameterAnalysis.h"
#include "generator/RandomGenerator.h"
#include "generator/SimilarityAnalysis.h"
#include "generator/TipEditing.h"
#include "generator/TipSheet.h"
#include "output/Cart.h"
#include "output/TextSheet.h"
#include "output/TipFiles.h"
#include "stats/CountsPerDraw.h"
#include "stats/CrossSums.h"
#include "stats/DiagramLinks.h"
#include "stats/Distribution.h"
#include "stats/NeighbourGroups.h"
#include "stats/Overdue.h"
#include "stats/Superzahl.h"
#include "stats/TipDistribution.h"
#include "ui/DatabaseUpdate.h"
#include "ui/DiagramToolbar.h"
#include "ui/ImportDraws.h"
#include "ui/LanguageSwitch.h"
#include "ui/Localisation.h"
#include "ui/PlayerFolder.h"
#include "ui/RandomnessChart.h"
#include "ui/WindowSize.h"

namespace zw {

namespace {
const double kDefaultStartDate = DateFromCivil(2015, 10, 7);

// The manual in the language of the menu: German for the German window, English for every other
// language, as long as the English file is there.
std::string manualPath(const TForm1& form) {
    const std::string english = form.DataHome + "Ziehwerk.en.pdf";
    std::error_code ignored;
    if (form.Sprache != 0 && std::filesystem::exists(english, ignored))
        return english;
    return form.DataHome + "Ziehwerk.pdf";
}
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
    // 1-2: formats and fields.
    // The day names of the chosen language, set when the language is applied below.
    SetDayNames(DayNames::german());
    form.Groesse = form.height;
    form.dfb = platform.today();
    form.SoundName = "yippee.wav";
    form.LaufMax = 100000;
    form.sortieren = false;
    form.Berechnunglaeuft = false;

    // 3-14: the settings.
    const SettingsStore store = SettingsStore::Load(settingsPath);
    if (store.LoadError())
        platform.showMessage(
            ErrorText(form, ErrorValue(ErrorKind::SettingsUnread, {}, {*store.LoadError()})));
    ReadSettingsBeforeLanguage(form, store, links);
    Run([&] { ApplyLanguageNumber(form, windows(), form.Sprache); });
    ReadSettingsAfterLanguage(form, store, links);

    // 15-17: database, random generator, date window.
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

    // 18: update, then the draw in view with its checks, then the number distribution.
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

    // 19: "D <tip file>" loads the file and closes the window, which saves the settings.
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
    const Binding& binding = it->second;
    if (RefusedDuringAnalysis(binding.handler.waitsForTheAnalysis))
        return true;
    // A click that only stops a running calculation or analysis leaves their texts alone.
    const bool stops =
        (analysis.running && (binding.name == "BitBtn9Click" || binding.name == "BitBtn19Click")) ||
        (form.Berechnunglaeuft && binding.name == "Label28Click");
    switch (stops ? 0 : binding.handler.panels) {
        case 2:
            form.StatusBar1[0].clear();
            [[fallthrough]];
        case 1:
            form.StatusBar1[1].clear();
            break;
        default:
            break;
    }
    runBinding(binding);
    return true;
}

void MainForm::runBinding(const Binding& binding) {
    Run([&binding] { binding.handler.run(binding.sender); });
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
    if (!form.sortieren)
        return;
    Click("Edit1Exit");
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
    Click(std::string(upDown) + "Changing");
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

void MainForm::onLink(std::string_view label) {
    const std::string& caption = form[label].caption;
    OpenWebAddress(platform,
                   caption.find("dovuvave") != std::string::npos ? links.partnerPage : caption);
}

// The handlers the controls' declarations name (onClick, onMouseDown, onMouseUp, onChanging),
// each with what it needs from the main window. A handler gets the name of the control that
// raised the event. A new handler goes here and its name on its control's declaration.
std::unordered_map<std::string, MainForm::Handler> MainForm::handlers() {
    auto& f = form;
    const auto on = [](std::function<void()> run, int panels = 0,
                       bool waitsForTheAnalysis = false) {
        return Handler{[run = std::move(run)](std::string_view) { run(); }, panels,
                       waitsForTheAnalysis};
    };
    const auto onSender = [](std::function<void(std::string_view)> run) {
        return Handler{std::move(run), 0, false};
    };
    // The status panels a step writes its outcome into are emptied as it starts, so that no text
    // of an earlier step stands beside its outcome or under its error box: the update and the
    // import own both panels (the transfer status and the result), the other steps the second.
    // Switches (a row lock, a spin box, the stop button, a language) own none. During an analysis
    // the replay owns the draw in view, the database and the rows: the steps that would change
    // them under it wait for it.
    constexpr int kSecondPanel = 1;
    constexpr int kBothPanels = 2;
    constexpr bool kWaits = true;
    std::unordered_map<std::string, Handler> h;
    h["CloseWindow"] = on([this] { closeRequested = true; });
    h["ShowManual"] = on([this] { OpenLocalDocument(platform, manualPath(form)); });
    h["OpenProgramPage"] = on([this] { OpenWebAddress(platform, links.programPage); });
    h["OpenLink"] = onSender([this](std::string_view label) { onLink(label); });
    h["HideStopButton"] = on([&f] { f["SpeedButton8"].visible = false; });
    h["UpDown7Changing"] = on([&f] { TakeRunBudget(f); });
    h["UpDown15MouseDown"] = on([&f] { UpDown15MouseDown(f); });
    h["UpDown15MouseUp"] = on([&f] { UpDown15MouseUp(f); });
    h["UpDown16MouseDown"] = on([&f] { UpDown16MouseDown(f); });
    h["UpDown16MouseUp"] = on([&f] { UpDown16MouseUp(f); });
    h["UpDown3MouseDown"] = on([&f] { UpDown3MouseDown(f); });
    h["UpDown9MouseUp"] = on([&f] { UpDown9MouseUp(f); });
    for (int row = 1; row <= kTippRows; ++row) {
        const int button = kTippSchein[static_cast<std::size_t>(row - 1)].editButton;
        h["Tipp" + std::to_string(button) + "EditClick"] =
            on([this, row] { TippEditClick(form, Form6, row); });
    }
    h["ZiehwerkClick"] = on([&f] { ZiehwerkClick(f); }, kBothPanels, kWaits);
    h["ZiehungenImportierenClick"] =
        on([&f] { ZiehungenImportierenClick(f); }, kBothPanels, kWaits);
    h["WarenkorbClick"] = on([&f] { WarenkorbClick(f); }, kSecondPanel);
    h["SpeedButton6Click"] = on([&f] { SpeedButton6Click(f); }, kSecondPanel, kWaits);
    h["SpeedButton7Click"] = on([&f] { SpeedButton7Click(f); }, kSecondPanel, kWaits);
    h["SpeedButton5Click"] = on([&f] { SpeedButton5Click(f); }, kSecondPanel, kWaits);
    h["SpeedButton4Click"] = on([&f] { SpeedButton4Click(f); }, kSecondPanel);
    h["SpeedButton11Click"] = on([&f] { Loeschendertipp(f); }, kSecondPanel, kWaits);
    // On the page "Meine Scheine" the undo takes back the last change of the book.
    h["UndoNewestStep"] = on(
        [this, &f] {
            if (f.ActivePage == kBookPageName && book.CanUndo())
                book.Undo();
            else
                UndoNewestStep(f);
        },
        kSecondPanel, kWaits);
    // Leaving a tip field (FieldExit) runs it by this name.
    h["Edit1Exit"] = on([&f] { Komplettcheck(f); });
    h["Label28Click"] = on(
        [this] {
            // During an analysis the button stops the analysis's own run, but starts none of
            // its own.
            if (analysis.running && !form.Berechnunglaeuft) {
                // In a message box, as every refusal during an analysis: its progress texts
                // would overwrite a status panel at once.
                platform.showMessage(
                    StatusText(form, "Während einer Analyse ist keine eigene Berechnung möglich."));
                return;
            }
            Label28Click(form, Form6);
        },
        kSecondPanel);
    h["BitBtn9Click"] = on(
        [this] {
            if (!analysis.running)
                BitBtn9Click(form, Form6, analysis);
        },
        kSecondPanel);
    h["BitBtn19Click"] = on(
        [this] {
            if (!analysis.running)
                BitBtn19Click(form, analysis);
        },
        kSecondPanel);
    h["CancelAnalysis"] = on([this] {
        if (!analysis.running)
            return;
        analysis.cancelRequested = true;
        // A calculation run of the parameter analysis stops before its next attempt.
        if (form.Berechnunglaeuft)
            Label28Click(form, Form6);
    });
    h["SpeedButton13Click"] = on([&f] { SpeedButton13Click(f); }, kSecondPanel);
    h["SpeedButton15Click"] =
        on([this] { SpeedButton15Click(form, LanguageCodePage()); }, kSecondPanel);
    h["SpeedButton16Click"] =
        on([this] { SpeedButton16Click(form, LanguageCodePage()); }, kSecondPanel, kWaits);
    h["BitBtn7Click"] = on(
        [this] {
            TextSheetOptions options;
            if (!links.webDomain.empty())
                options.webDomain = links.webDomain;
            options.encoding = TextSheetEncoding();
            BitBtn7Click(form, options);
        },
        kSecondPanel);
    h["BitBtn8Click"] = on([this] { BitBtn8Click(form, Form3); }, kSecondPanel, kWaits);
    // Deletes the draw in view (the button "BitBtn6").
    h["BitBtn4Click"] = on([&f] { BitBtn4Click(f); }, kSecondPanel, kWaits);
    h["Label30Click"] = onSender([&f](std::string_view label) { Label30Click(f, f[label]); });
    // Statistics and diagrams.
    h["SpeedButton2Click"] = on([&f] { SpeedButton2Click(f); });
    h["SpeedButton9Click"] = on([&f] { SpeedButton9Click(f); });
    h["Button2Click"] = on([&f] { Button2Click(f); });
    h["Button3Click"] = on([&f] { Button3Click(f); });
    h["Button4Click"] = on([&f] { Button4Click(f); });
    h["Button5Click"] = on([&f] { Button5Click(f); });
    h["ShowRandomnessTest"] = on([&f] { ShowRandomnessTest(f); });
    h["Label88Click"] = on([&f] { Label88Click(f); });
    h["Label89Click"] = on([&f] { Label89Click(f); });
    h["Label91Click"] = on([&f] { Label91Click(f); });
    h["Label90Click"] = on([&f] { Label90Click(f); });
    h["DiagrammQuersummen"] = on([&f] { DiagrammQuersummen(f); });
    h["SpeedButton21Click"] = on([&f] { SpeedButton21Click(f); });
    h["SpeedButton27Click"] = on([&f] { SpeedButton27Click(f); });
    h["SpeedButton28Click"] = on([&f] { SpeedButton28Click(f); });
    h["Button9Click"] = on([&f] { Button9Click(f); });
    h["Button10Click"] = on([&f] { Button10Click(f); });
    h["Button11Click"] = on([&f] { Button11Click(f); });
    h["Button6Click"] = on([&f] { Button6Click(f); });
    h["Button8Click"] = on([&f] { Button8Click(f); });
    // The page "Systeme".
    h["PoolFromSheet"] = on([this] { wheels.PoolFromSheet(); });
    h["PoolFromCalculation"] = on([this] { wheels.PoolFromCalculation(); });
    h["PoolAll"] = on([this] { wheels.PoolAll(); });
    h["PoolClear"] = on([this] { wheels.PoolClear(); });
    h["BuildWheel"] = on([this] { wheels.Build(); });
    h["CancelWheel"] = on([this] { wheels.Cancel(); });
    h["VerifyWheel"] = on([this] { wheels.Verify(); });
    h["RepairWheel"] = on([this] { wheels.Repair(); });
    h["LoadWheel"] = on([this] { wheels.LoadCsv(); });
    h["SaveWheel"] = on([this] { wheels.SaveCsv(); });
    h["SaveWheelAsTipFiles"] = on([this] { wheels.SaveTipFiles(LanguageCodePage()); });
    h["MoveWheelToSheet"] = on([this] { wheels.ToSheet(); });
    h["ReplayWheel"] = on([this] { wheels.History(); });
    h["PrintWheel"] = on([this] { wheels.Print(); });
    // The page "Meine Scheine".
    h["AddSheetToBook"] = on([this] { book.AddFromSheet(); });
    h["AddWheelToBook"] = on([this] {
        std::vector<odds::RowMask> rows;
        if (wheels.Result())
            rows.assign(wheels.Result()->rows.begin(), wheels.Result()->rows.end());
        book.AddFromWheel(rows);
    });
    h["AddTipFileToBook"] = on([this] { book.AddFromTipFile(); });
    h["RemoveFromBook"] = on([this] { book.RemoveSelected(); });
    h["CheckBook"] = on([this] { book.Refresh(); });
    h["ExportBook"] = on([this] { book.ExportAsked(); });
    h["ImportBook"] = on([this] { book.ImportAsked(); });
    for (int n = 0; n < 9; ++n)
        h[std::string(kLanguages[n].menuItem) + "Click"] =
            on([this, n] { ApplyLanguageNumber(form, windows(), n); });
    return h;
}

void MainForm::registerEvents() {
    std::unordered_map<std::string, Handler> all = handlers();
    std::unordered_map<std::string, bool> named;
    const auto bind = [&](std::string_view handler, std::string_view control) {
        const auto it = all.find(std::string(handler));
        if (it == all.end())
            throw std::logic_error(std::string(control) + " names the unknown handler " +
                                   std::string(handler));
        named[it->first] = true;
        return Binding{it->first, std::string(control), it->second};
    };
    for (const ControlDecl& decl : Form1Declaration().controls) {
        const std::string name(decl.name);
        if (!decl.onClick.empty())
            m_clicks.emplace(name, bind(decl.onClick, name));
        // A spin arrow's step runs the change handler as "<up-down>Changing".
        if (!decl.onChanging.empty())
            m_clicks.emplace(name + "Changing", bind(decl.onChanging, name));
        if (!decl.onMouseDown.empty())
            m_spinDown.emplace(name, bind(decl.onMouseDown, name));
        if (!decl.onMouseUp.empty())
            m_spinUp.emplace(name, bind(decl.onMouseUp, name));
    }
    m_clicks.emplace("Edit1Exit", bind("Edit1Exit", "Edit1"));
    for (const auto& [handler, unused] : all)
        if (!named.contains(handler))
            throw std::logic_error("no control names the handler " + handler);
}

}  // namespace zw
