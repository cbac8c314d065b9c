#pragma once
// The parameter analysis ("Historische Analyse der Parameter"): from the date of DateTimePicker1
// on, draw by draw, the calculation run computes rows from the draws known up to then with a
// fixed lucky number, and the rows are checked against the draw that followed. The hit classes,
// Saturday and Wednesday apart, make the report Test.txt in the current folder.
//
// It lives with the generator rather than with the other checks because every step is a whole
// calculation run, which the checks below the generator cannot call.
#include <optional>
#include <string>

#include "draws/TextEncoding.h"
#include "evaluation/AnalysisProgress.h"
#include "evaluation/AnalysisReports.h"
#include "generator/CalculationRun.h"

namespace zw {

enum class AnalysisEnd {
    Report,     // the report was written (and opened where the desktop could)
    Cancelled,  // the user cancelled: no report
    Failed,     // a message box said why: no report
};

struct ParameterAnalysisResult {
    AnalysisEnd end = AnalysisEnd::Failed;
    std::string path;  // the report written
    WeekdayTables settings;
    std::optional<WeekdayTables> control;  // the random rows, when CheckBox36 is ticked
    int draws = 0;
    int calculations = 0;  // calculation runs made
};

// The report's file name in the current folder.
extern const char* const kParameterReportName;

// Asks for the lucky number as "Glückszahl setzen" does; Cancel ends the analysis before it
// starts. Test.txt is written in the encoding of the language description file read last. An I/O
// error at the start (no database) is thrown on; every failure from the lucky number on is shown as
// message line 34 with its reason. CheckBox20 is unticked and locked for the analysis and restored
// at its end in every case.
ParameterAnalysisResult BitBtn9Click(TForm1& form, Form6Host& dialogs, AnalysisProgress& progress,
                                     const CalculationCalls& calls = ProgramCalculationCalls());

}  // namespace zw
