#pragma once
// The main window's working state without any toolkit: its controls (check boxes, spin fields,
// tip fields, labels, date pickers ...), the status bar, the chart, the message lines and the
// fields the operations share. Every operation of the program is a function over this object.
#include <array>
#include <optional>
#include <string>

#include "draws/DrawUndo.h"
#include "draws/StatusTextTable.h"
#include "draws/TextEncoding.h"
#include "form/Chart.h"
#include "form/Controls.h"
#include "form/MessageLines.h"
#include "form/SheetSteps.h"
#include "platform/Platform.h"

namespace zw {

class TForm1 {
public:
    TForm1(const WindowDecl& declaration, Platform& platform);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    Platform& platform;
    ControlStore controls;
    MessageLines Memo2;
    StatusTextTable StatusTexts;  // our texts beyond the message lines, in the chosen language
    SheetHistory SheetUndo;       // the sheets "Rückgängig" can bring back
    DrawUndoSteps DrawUndo;       // the entries and deletions of draws it can take back
    TChart Chart1;
    std::array<std::string, 2> StatusBar1;  // first panel: transfer status; second: results, hints

    // Fields set by start-up.
    std::string Home;  // program directory, with a trailing '/'
    // The program's own read-only files (land/, the sound, the manuals), with a trailing '/':
    // Home, unless the program is installed.
    std::string DataHome;
    std::string ZahlenFile = "ZahlenUK.dat";
    std::string SoundName = "yippee.wav";
    int LaufMax = 100000;
    bool sortieren = false;
    bool Berechnunglaeuft = false;
    int HttpTimeout = 30;  // seconds a request to the update service may take (setting)
    int Groesse = 0;
    double dfb = 0;
    double aktDatum = 0;
    int Sprache = 0;
    std::string LosNr;
    std::string ActivePage = "TabSheet1";  // the page control's visible page
    std::uint32_t RandSeed = 0;            // the state of the program's one random generator
    // How the language description file read last was encoded; the text files written for the
    // user's viewer follow it (WrittenTextEncoding).
    std::optional<FileEncoding> DescriptionEncoding;

    // The draw in view and the check state.
    int Position = 0;
    double Datum1 = 0;
    std::array<int, 9> Zahl{};              // [1..8]
    std::array<std::uint8_t, 9> Treffer{};  // [1..8]
    int Gewinn = 0;
    bool Zusatz = false;
    std::array<std::array<int, 2>, 7> Statistik{};

    // How far the calculation run has got, for a progress display: candidates tried against the
    // budget of the whole run, and the row (1..12) being drawn. Meaningful while Berechnunglaeuft.
    struct RunProgress {
        int attempts = 0;
        int budget = 0;
        int row = 0;
    };
    RunProgress CalculationProgress;

    // Window geometry the settings keep.
    int height = 0;
    int width = 0;
    bool windowNormal = true;  // neither minimised nor maximised
    double PageScale = 1.0;    // how far the resize rule has scaled the pages

    std::string DatabasePath() const { return Home + ZahlenFile; }
    std::string Message(int line) const { return Memo2.line(line); }

    // Typed access by the control names ("CheckBox16", "UpDown7", "Edit43", "Label29").
    Control& CheckBox(int n) { return numbered(m_checkBoxes, "CheckBox", n); }
    Control& UpDown(int n) { return numbered(m_upDowns, "UpDown", n); }
    Control& Edit(int n) { return numbered(m_edits, "Edit", n); }
    Control& Label(int n) { return numbered(m_labels, "Label", n); }
    Control& operator[](std::string_view name) { return controls[name]; }
    bool Checked(int checkBox) { return CheckBox(checkBox).checked; }
    int Pos(int upDown) { return UpDown(upDown).position; }

    // Sets an up-down's position, limited to its current Min..Max, and shows it in its buddy
    // field.
    void SetPosition(Control& upDown, int position);
    void SetPosition(int upDown, int position) { SetPosition(UpDown(upDown), position); }
    // A text typed into an up-down's buddy field: a whole number is clamped into range and
    // becomes the position; anything else leaves the position and shows it again.
    void TypeIntoSpinField(Control& edit, std::string_view text);
    // Sets a tip field's text through the field change rule, the only way tip fields change.
    void SetTipField(int editNumber, std::string_view text);
    // The up-down whose buddy is this edit field, if any.
    Control* UpDownOf(std::string_view editName);

private:
    static constexpr int kMaxNumber = 1000;
    Control& numbered(std::array<Control*, kMaxNumber>& cache, const char* prefix, int n);

    std::array<Control*, kMaxNumber> m_checkBoxes{};
    std::array<Control*, kMaxNumber> m_upDowns{};
    std::array<Control*, kMaxNumber> m_edits{};
    std::array<Control*, kMaxNumber> m_labels{};
};

}  // namespace zw
