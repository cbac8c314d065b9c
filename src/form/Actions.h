#pragma once
// What a control's event runs. A declaration names its operation by one of these ids and the
// main window binds each id to the operation once, page by page: a misspelt id does not compile,
// and an id without an operation, or one no control names, fails the binding test.
#include <cstddef>

namespace zw {

enum class Action : unsigned char {
    None,
    // The menu and the window's frame.
    CloseWindow,
    ShowManual,
    OpenProgramPage,  // the program's address on the tip page
    OpenLink,         // a label on the page "Internet" opens the address it shows
    HideStopButton,
    CancelAnalysis,
    UndoNewestStep,
    SwitchLanguage,  // a language's menu item
    ZiehwerkClick,   // the update from the server
    ZiehungenImportierenClick,
    // The tip page.
    SpeedButton6Click,  // the previous draw
    SpeedButton7Click,  // the next draw
    EditTipRow,         // a row's edit button opens the number-selection dialog on that row
    Label30Click,       // a row's label locks and unlocks the row
    SpeedButton11Click,
    SpeedButton4Click,
    Label28Click,  // the calculation, or its stop while it runs
    WarenkorbClick,
    BitBtn7Click,
    SpeedButton15Click,
    SpeedButton16Click,
    SpeedButton13Click,
    // The page "Datenbank".
    SpeedButton5Click,
    BitBtn8Click,
    BitBtn4Click,   // deletes the draw in view
    BitBtn9Click,   // the parameter analysis
    BitBtn19Click,  // the similarity analysis
    // The calculation pages' spin fields.
    UpDown3MouseDown,
    UpDown9MouseUp,
    UpDown7Changing,
    UpDown15MouseDown,
    UpDown15MouseUp,
    UpDown16MouseDown,
    UpDown16MouseUp,
    // Statistics and diagrams.
    SpeedButton2Click,
    SpeedButton9Click,
    Button2Click,
    Button3Click,
    Button4Click,
    Button5Click,
    Button6Click,
    Button8Click,
    Button9Click,
    Button10Click,
    Button11Click,
    ShowRandomnessTest,
    Label88Click,
    Label89Click,
    Label90Click,
    Label91Click,
    DiagrammQuersummen,
    SpeedButton21Click,
    SpeedButton27Click,
    SpeedButton28Click,
    // The page "Systeme".
    PoolFromSheet,
    PoolFromCalculation,
    PoolAll,
    PoolClear,
    BuildWheel,
    CancelWheel,
    VerifyWheel,
    RepairWheel,
    LoadWheel,
    SaveWheel,
    SaveWheelAsTipFiles,
    MoveWheelToSheet,
    ReplayWheel,
    PrintWheel,
    // The page "Meine Scheine".
    AddSheetToBook,
    AddWheelToBook,
    AddTipFileToBook,
    RemoveFromBook,
    CheckBook,
    ExportBook,
    ImportBook,
    Count  // not an action: the number of ids above
};

constexpr std::size_t kActionCount = static_cast<std::size_t>(Action::Count);

}  // namespace zw
