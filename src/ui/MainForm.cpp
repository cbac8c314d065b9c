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
    : MainForm(platform_, ProgramFolders{home, home, {}}, std::move(settingsPath_)) {}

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
    m_bundledDatabase = folders.bundledDatabase;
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

bool MainForm::Run(const std::function<void()>& operation) {
    m_lastRunFailed = false;
    try {
        operation();
    } catch (const IoError& e) {
        m_lastRunFailed = true;
        platform.showMessage(e.what());
    } catch (const ConversionError& e) {
        m_lastRunFailed = true;
        platform.showMessage(e.what());
    } catch (const std::bad_alloc&) {
        m_lastRunFailed = true;
        platform.showMessage(StatusText(form, "Nicht genug Arbeitsspeicher für diese Aktion"));
    } catch (const std::exception& e) {
        // A fault of the program itself: the user hears of it and can go on working.
        m_lastRunFailed = true;
        platform.showMessage(FillIn(
            StatusText(form, "Die Aktion wurde wegen eines Fehlers abgebrochen: %1"), {e.what()}));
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
        platform.showMessage("Die Einstellungen konnten nicht gelesen werden (" +
                             *store.LoadError() +
                             "). Das Programm startet mit den vorgegebenen Einstellungen und "
                             "überschreibt die Datei nicht.");
    ReadSettingsBeforeLanguage(form, store);
    Run([&] { ApplyLanguageNumber(form, windows(), form.Sprache); });
    ReadSettingsAfterLanguage(form, store, links);

    // 15-17: database, random generator, date window.
    form.ZahlenFile = "ZahlenUK.dat";
    // Installed, the player's folder is made at the first start, with the bundled history.
    if (!m_bundledDatabase.empty() && !PreparePlayerFolder(form, m_bundledDatabase)) {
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
    return SettingsStore::Change(settingsPath,
                                 [&](SettingsStore& store) { WriteSettings(form, store, links); });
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

namespace {

// During an analysis the replay owns the draw in view, the database and the rows: commands that
// would change them under it are refused until it has ended.
bool WaitsForTheAnalysis(std::string_view control) {
    static constexpr std::string_view kChangeWhatTheReplayUses[] = {
        "SpeedButton5",  "SpeedButton6",          "SpeedButton7",  "Aktualisieren1",
        "BitBtn1",       "SpeedButton10",         "BitBtn8",       "BitBtn6",
        "SpeedButton11", "Ziehungenimportieren1", "SpeedButton16", "Rckgngig1"};
    return std::find(std::begin(kChangeWhatTheReplayUses), std::end(kChangeWhatTheReplayUses),
                     control) != std::end(kChangeWhatTheReplayUses);
}

// The status panels a step writes its outcome into. They are emptied as it starts, so that no
// text of an earlier step stands beside its outcome or under its error box: the update and the
// import own both panels (the transfer status and the result), the other steps the second.
// Switches (a row lock, a spin box, the stop button, a language) own none.
int PanelsOwnedBy(std::string_view control) {
    static constexpr std::string_view kTransfers[] = {"Aktualisieren1", "BitBtn1", "SpeedButton10",
                                                      "Ziehungenimportieren1"};
    static constexpr std::string_view kSteps[] = {
        "SpeedButton4",  "SpeedButton5", "SpeedButton6", "SpeedButton7",  "SpeedButton11",
        "Rckgngig1",     "BitBtn4",      "Berechnen1",   "BitBtn6",       "BitBtn7",
        "BitBtn8",       "BitBtn9",      "BitBtn19",     "SpeedButton13", "SpeedButton15",
        "SpeedButton16", "Warenkorb"};
    const auto in = [&](const auto& list) {
        return std::find(std::begin(list), std::end(list), control) != std::end(list);
    };
    return in(kTransfers) ? 2 : in(kSteps) ? 1 : 0;
}

}  // namespace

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
    if (RefusedDuringAnalysis(WaitsForTheAnalysis(control)))
        return true;
    // A click that only stops a running calculation or analysis leaves their texts alone.
    const bool stops = (analysis.running && (control == "BitBtn9" || control == "BitBtn19")) ||
                       (form.Berechnunglaeuft && (control == "BitBtn4" || control == "Berechnen1"));
    switch (stops ? 0 : PanelsOwnedBy(control)) {
        case 2:
            form.StatusBar1[0].clear();
            [[fallthrough]];
        case 1:
            form.StatusBar1[1].clear();
            break;
        default:
            break;
    }
    Run(it->second);
    return true;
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
        Run(it->second);
}

void MainForm::SpinMouseUp(std::string_view upDown) {
    if (const auto it = m_spinUp.find(std::string(upDown)); it != m_spinUp.end())
        Run(it->second);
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

void MainForm::registerEvents() {
    auto& f = form;
    m_clicks["Schlieen1"] = [this] { closeRequested = true; };
    m_clicks["Dokumentationanzeigen1"] = [this] { OpenLocalDocument(platform, manualPath(form)); };
    for (const char* brand : {"Panel8", "Panel9", "Label43", "Label44"})
        m_clicks[brand] = [this] { OpenWebAddress(platform, links.programPage); };
    for (const char* link :
         {"Label52", "Label54", "Label56", "Label1", "Label2", "Label3", "Label4"})
        m_clicks[link] = [this, link] { onLink(link); };
    m_clicks["SpeedButton8"] = [&f] { f["SpeedButton8"].visible = false; };
    m_clicks["UpDown7Changing"] = [&f] { TakeRunBudget(f); };
    m_spinDown["UpDown15"] = [&f] { UpDown15MouseDown(f); };
    m_spinUp["UpDown15"] = [&f] { UpDown15MouseUp(f); };
    m_spinDown["UpDown16"] = [&f] { UpDown16MouseDown(f); };
    m_spinUp["UpDown16"] = [&f] { UpDown16MouseUp(f); };
    m_spinDown["UpDown3"] = [&f] { UpDown3MouseDown(f); };
    m_spinUp["UpDown9"] = [&f] { UpDown9MouseUp(f); };
    for (int row = 1; row <= kTippRows; ++row) {
        const int button = kTippSchein[static_cast<std::size_t>(row - 1)].editButton;
        m_clicks["Tipp" + std::to_string(button) + "Edit"] = [this, row] {
            TippEditClick(form, Form6, row);
        };
    }
    m_clicks["Aktualisieren1"] = [&f] { ZiehwerkClick(f); };
    m_clicks["BitBtn1"] = m_clicks["Aktualisieren1"];
    m_clicks["SpeedButton10"] = m_clicks["Aktualisieren1"];
    m_clicks["Ziehungenimportieren1"] = [&f] { ZiehungenImportierenClick(f); };
    m_clicks["Warenkorb"] = [&f] { WarenkorbClick(f); };
    m_clicks["SpeedButton6"] = [&f] { SpeedButton6Click(f); };
    m_clicks["SpeedButton7"] = [&f] { SpeedButton7Click(f); };
    m_clicks["SpeedButton5"] = [&f] { SpeedButton5Click(f); };
    m_clicks["SpeedButton4"] = [&f] { SpeedButton4Click(f); };
    m_clicks["SpeedButton11"] = [&f] { Loeschendertipp(f); };
    m_clicks["Rckgngig1"] = [&f] { UndoNewestStep(f); };
    m_clicks["Edit1Exit"] = [&f] { Komplettcheck(f); };
    m_clicks["BitBtn4"] = [this] {
        // During an analysis the button stops the analysis's own run, but starts none of its own.
        if (analysis.running && !form.Berechnunglaeuft) {
            // In a message box, as every refusal during an analysis: its progress texts would
            // overwrite a status panel at once.
            platform.showMessage(
                StatusText(form, "Während einer Analyse ist keine eigene Berechnung möglich."));
            return;
        }
        Label28Click(form, Form6);
    };
    m_clicks["BitBtn9"] = [this] {
        if (!analysis.running)
            BitBtn9Click(form, Form6, analysis);
    };
    m_clicks["BitBtn19"] = [this] {
        if (!analysis.running)
            BitBtn19Click(form, analysis);
    };
    m_clicks[kCancelAnalysisButton] = [this] {
        if (!analysis.running)
            return;
        analysis.cancelRequested = true;
        // A calculation run of the parameter analysis stops before its next attempt.
        if (form.Berechnunglaeuft)
            Label28Click(form, Form6);
    };
    m_clicks["Berechnen1"] = m_clicks["BitBtn4"];
    m_clicks["SpeedButton13"] = [&f] { SpeedButton13Click(f); };
    m_clicks["SpeedButton15"] = [this] { SpeedButton15Click(form, LanguageCodePage()); };
    m_clicks["SpeedButton16"] = [this] { SpeedButton16Click(form, LanguageCodePage()); };
    m_clicks["BitBtn7"] = [this] {
        TextSheetOptions options;
        if (!links.webDomain.empty())
            options.webDomain = links.webDomain;
        options.encoding = TextSheetEncoding();
        BitBtn7Click(form, options);
    };
    m_clicks["BitBtn8"] = [this] { BitBtn8Click(form, Form3); };
    // "BitBtn6" deletes the draw in view; its handler is named BitBtn4Click, while the button
    // "BitBtn4" above calculates.
    m_clicks["BitBtn6"] = [&f] { BitBtn4Click(f); };
    for (const TippRow& row : kTippSchein) {
        const std::string label = "Label" + std::to_string(row.rowLabel);
        m_clicks[label] = [&f, label] { Label30Click(f, f[label]); };
    }
    // Statistics and diagrams. The toolbar's "SpeedButton2" and "SpeedButton9" are the
    // quadruples and the overdue numbers; the operations of those names are started elsewhere.
    m_clicks["SpeedButton200"] = [&f] { SpeedButton2Click(f); };
    m_clicks["SpeedButton26"] = [&f] { SpeedButton2Click(f); };
    m_clicks["SpeedButton900"] = [&f] { SpeedButton9Click(f); };
    m_clicks["Button2"] = [&f] { Button2Click(f); };
    m_clicks["SpeedButton1"] = [&f] { Button2Click(f); };
    m_clicks["Button3"] = [&f] { Button3Click(f); };
    m_clicks["SpeedButton3"] = [&f] { Button3Click(f); };
    m_clicks["Button4"] = [&f] { Button4Click(f); };
    m_clicks["SpeedButton2"] = [&f] { Button4Click(f); };
    m_clicks["Button5"] = [&f] { Button5Click(f); };
    m_clicks["SpeedButton9"] = [&f] { Button5Click(f); };
    m_clicks["SpeedButton22"] = [&f] { Button5Click(f); };
    m_clicks["SpeedButton1000"] = [&f] { ShowRandomnessTest(f); };
    m_clicks["Label88"] = [&f] { Label88Click(f); };
    m_clicks["Label89"] = [&f] { Label89Click(f); };
    m_clicks["SpeedButton23"] = [&f] { Label89Click(f); };
    m_clicks["Label91"] = [&f] { Label91Click(f); };
    m_clicks["SpeedButton24"] = [&f] { Label91Click(f); };
    m_clicks["Label90"] = [&f] { Label90Click(f); };
    m_clicks["SpeedButton25"] = [&f] { Label90Click(f); };
    m_clicks["SpeedButton17"] = [&f] { DiagrammQuersummen(f); };
    m_clicks["SpeedButton21"] = [&f] { SpeedButton21Click(f); };
    m_clicks["SpeedButton27"] = [&f] { SpeedButton27Click(f); };
    m_clicks["SpeedButton28"] = [&f] { SpeedButton28Click(f); };
    m_clicks["Button9"] = [&f] { Button9Click(f); };
    m_clicks["SpeedButton29"] = [&f] { Button9Click(f); };
    m_clicks["Button10"] = [&f] { Button10Click(f); };
    m_clicks["SpeedButton32"] = [&f] { Button10Click(f); };
    m_clicks["Button11"] = [&f] { Button11Click(f); };
    m_clicks["SpeedButton31"] = [&f] { Button11Click(f); };
    m_clicks["Button6"] = [&f] { Button6Click(f); };
    m_clicks["Button8"] = [&f] { Button8Click(f); };
    // The page "Systeme".
    m_clicks["WheelFromSheet"] = [this] { wheels.PoolFromSheet(); };
    m_clicks["WheelFromPool"] = [this] { wheels.PoolFromCalculation(); };
    m_clicks["WheelAll"] = [this] { wheels.PoolAll(); };
    m_clicks["WheelClear"] = [this] { wheels.PoolClear(); };
    m_clicks["WheelBuild"] = [this] { wheels.Build(); };
    m_clicks["WheelCancel"] = [this] { wheels.Cancel(); };
    m_clicks["WheelVerify"] = [this] { wheels.Verify(); };
    m_clicks["WheelLoad"] = [this] { wheels.LoadCsv(); };
    m_clicks["WheelSave"] = [this] { wheels.SaveCsv(); };
    m_clicks["WheelSaveTips"] = [this] { wheels.SaveTipFiles(LanguageCodePage()); };
    m_clicks["WheelToSheet"] = [this] { wheels.ToSheet(); };
    m_clicks["WheelHistory"] = [this] { wheels.History(); };
    m_clicks["WheelPrint"] = [this] { wheels.Print(); };
    for (int n = 0; n < 9; ++n)
        m_clicks[std::string(kLanguages[n].menuItem)] = [this, n] {
            ApplyLanguageNumber(form, windows(), n);
        };
}

}  // namespace zw
