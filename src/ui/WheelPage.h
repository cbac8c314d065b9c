#pragma once
// The page "Systeme": a pool, a guarantee "t if p" and key numbers, the wheel built or checked for
// them, and what can be done with its rows. Building and the exhaustive check run on a worker
// thread so the window stays usable; the front end asks Poll() now and then and shows Progress().
#include <array>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "draws/CodePages.h"
#include "form/Form1.h"
#include "odds/OutcomeCounts.h"
#include "ui/CoverageCurve.h"
#include "wheel/WheelBuilder.h"

namespace zw {

class Form6Host;

// Beyond the rows the odds count for the command line too, the distribution is left out rather
// than holding up the result.
inline constexpr std::size_t kMostCountedRows = odds::kMostCountedRows;
// Rows the tip sheet takes in one move.
inline constexpr std::size_t kRowsPerSheet = 12;

struct WheelResult {
    wheel::WheelTask task;
    std::vector<wheel::Mask> rows;
    wheel::Verification verification;  // of exactly these rows, for this task
    wheel::WheelFacts facts;
    std::optional<odds::OutcomeCounts> counts;  // over all draws; none for very many rows
    bool built = false;                         // built here, not read from elsewhere
    bool cancelled = false;                     // the search was stopped by the user
    bool noConstruction = false;                // nothing could be built for the task
    bool cutShort = false;  // the wall-clock cap ended the search before its work budget
    double coverage = 1;    // of the draws meeting the condition, the share the rows serve
    std::optional<double> randomCoverage;  // as many random rows (a build of the best rows)
    std::size_t kept = 0;                  // the player's rows kept as the first rows
    double seconds = 0;
};

struct WheelProgress {
    bool running = false;
    bool checking = false;  // the search has ended, the exhaustive check runs
    double elapsed = 0;
    double budget = 0;  // the work budget in seconds of an idle core; 0 for a check alone
    int bestRows = 0;   // the best complete wheel so far, 0 while there is none
};

class WheelPage {
public:
    WheelPage(TForm1& form, Form6Host& dialogs);
    ~WheelPage();  // stops a running job and waits for it
    WheelPage(const WheelPage&) = delete;
    WheelPage& operator=(const WheelPage&) = delete;

    // The pool as clicked on the 1..59 grid.
    wheel::Mask pool = 0;
    void Toggle(int number);
    void PoolFromSheet();
    void PoolFromCalculation();  // builds the calculation's number pool as a calculation would
    void PoolAll();
    void PoolClear();

    // The task of the page's fields, or nothing after a message that names the faulty field.
    std::optional<wheel::WheelTask> TaskFromInput();
    // The same without a message: nothing while a field is not yet right.
    std::optional<wheel::WheelTask> FieldsTask() const {
        std::string fault;
        return taskFromFields(fault);
    }
    double BudgetSeconds() const;

    // "Berechnen": starts the build (with all 59 numbers and p below 6 it offers p = 6 first);
    // "Abbrechen": stops the search (keeping the best complete wheel, which is then checked), a
    // second time also the check.
    void Build();
    // "Eigene Reihen ergänzen": rows from a CSV file, a tip file or the sheet are kept and the
    // fewest rows that close their holes are added.
    void Repair();
    void Cancel();
    bool Running() const { return m_job != nullptr; }
    // Takes the result of a finished job; true when one was taken now.
    bool Poll();
    // Waits for the running job and takes its result (tests and the command line).
    void Wait();
    WheelProgress Progress() const;
    const std::optional<WheelResult>& Result() const { return m_result; }
    // Beside a complete wheel just built: the share fewer rows guarantee, measured in the
    // background size by size.
    const CoverageCurve& Curve() const { return m_curve; }

    // "Prüfen": rows from a CSV file, a tip file or the tip sheet, checked for the page's task.
    void Verify();
    void LoadCsv();
    void SaveCsv();
    void SaveTipFiles(CodePage codePage);  // one tip file per twelve rows
    void ToSheet();  // the next twelve rows into the unlocked rows of the sheet
    void History();  // what the rows would have won since the date of the page
    void Print();    // rows, guarantee, proof and date as a PDF file

    // The outcome of the last action, shown on the page.
    std::string status;
    // Writes lines of text as a PDF file; set by a front end that can. False when it failed.
    std::function<bool(const std::string& path, const std::vector<std::string>& lines)> writePdf;

    // Checks given rows for the task on the worker thread (Verify and LoadCsv use it).
    void StartCheck(const wheel::WheelTask& task, std::vector<wheel::Mask> rows);
    // The report's lines: the PDF's content.
    std::vector<std::string> ReportLines() const;

private:
    struct Job;
    void start(std::function<WheelResult(Job&)> work, double budget);
    void startBuild(const wheel::WheelTask& task, std::vector<wheel::Mask> keep);
    // Rows chosen by the player: a CSV file, a tip file or the filled rows of the sheet.
    std::optional<std::vector<wheel::Mask>> chooseRows(const std::string& caption,
                                                       const std::string& question);
    // The task of the fields, or nothing and why (German, for StatusText).
    std::optional<wheel::WheelTask> taskFromFields(std::string& fault) const;
    bool needRows();
    void showRunning(bool running);  // which buttons can be pressed
    // The numbers become the pool; none leave it as it is and say so (whenEmpty, German).
    void takePool(wheel::Mask numbers, const char* whenEmpty);
    std::optional<std::vector<wheel::Mask>> rowsFromFile(bool tipFile);

    TForm1& m_form;
    Form6Host& m_dialogs;
    std::shared_ptr<Job> m_job;
    std::thread m_thread;
    std::optional<WheelResult> m_result;
    std::size_t m_nextSheetRow = 0;  // the first row the next move into the sheet takes
    CoverageCurve m_curve;
};

// The figures of a wheel for the front end: every text in the form's language.
struct WheelFigureLine {
    std::string label;
    std::string ours;
    std::string random;
};

struct WheelPageView {
    std::string poolText;  // "Zahlenpool: 20 Zahlen"
    // Before a build: the lower bound and the best published size of the fields' task, in rows
    // and pounds, and the advice to take p = 6 on all 59 numbers.
    std::vector<std::string> preview;
    std::string progress;  // while running
    std::vector<std::string> rows;
    std::vector<std::string> summary;  // rows and cost, bounds, proof, condition
    bool guaranteed = false;
    std::array<std::string, 3> header;
    std::vector<WheelFigureLine> lines;  // best class per draw: 6 .. 2, no prize
    std::string expectedValue;
    // Beside a complete wheel built here: rows against the share of the draws meeting the
    // condition that the best rows of that size guarantee, and the chart's words.
    std::vector<CurvePoint> curve;
    std::string curveTitle;
    std::string curveRowsAxis;
    std::string curveShareAxis;
};

WheelPageView ComputeWheelView(const TForm1& form, const WheelPage& page);

}  // namespace zw
