#pragma once
// The draw similarity analysis ("War eine Ziehung schon einmal ein 5er oder 6er?"): every draw D
// from the date of DateTimePicker1 on is written into row 1 and compared with every earlier draw
// of the date window and with the next three draws; the four distributions of shared main
// numbers make the report Test.rtf in the program directory. It stops to ask at every earlier
// draw that shares at least the stop count.
//
// It lives with the generator because every step clears the unlocked rows, an operation of the
// tip sheet there.
#include <string>

#include "evaluation/AnalysisProgress.h"
#include "evaluation/AnalysisReports.h"
#include "generator/ParameterAnalysis.h"

namespace zw {

struct SimilarityAnalysisResult {
    AnalysisEnd end = AnalysisEnd::Failed;
    std::string path;
    SimilarityTables tables{};
};

extern const char* const kSimilarityReportName;

// Cancel in the stop-count box, "No" to a question or the cancel button end it without a report
// (Cancelled). A stop count that is no whole number throws a ConversionError before the loop;
// database errors throw IoError. The busy cursor and the window are restored in every case.
SimilarityAnalysisResult BitBtn19Click(TForm1& form, AnalysisProgress& progress);

}  // namespace zw
