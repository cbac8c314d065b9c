/*
 * Runs the page "Systeme": it keeps the pool as a bitmask and a status text, turns the page's
 * fields into a wheel task, and builds or checks wheels on one worker thread. start() creates a
 * shared Job and the thread. The worker polls the stop flags in the Job and writes its progress
 * there, then stores either the result or the exception under the mutex and sets done last.
 * Poll(), called by the front end, joins the thread once done is seen, rethrows a failure, takes
 * the result and picks the status text; Wait() sleeps in 5 ms steps until done and then polls.
 * Build, Repair and StartCheck return at once while Running(), so only one job exists at a time.
 */
#include "ui/WheelPage.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "draws/Dates.h"
#include "draws/TextConvert.h"
#include "draws/TippSchein.h"
#include "form/StatusTexts.h"
#include "generator/CalculationRun.h"
#include "generator/PoolBuilder.h"
#include "generator/PoolReview.h"
#include "ui/WheelTexts.h"
#include "ui/Words.h"
#include "wheel/WheelHistory.h"

namespace zw {

using namespace wheel;

namespace {

using Clock = std::chrono::steady_clock;

// A number 1..59 in the text of a tip field, or 0.
int fieldNumber(const std::string& text) {
    // Anything that is not a whole number in 1..kHighestNumber, such as empty text or 60, gives 0,
    // which the callers treat as no number.
    const auto n = StrToIntPlain(text);
    return n && *n >= 1 && *n <= kHighestNumber ? *n : 0;
}

}  // namespace

// What the worker and the window share: the stop requests and the progress go one way, the
// result the other.
struct WheelPage::Job {
    // Set by Cancel; the build's cancelled callback reads it throughout the search.
    std::atomic<bool> stopSearch{false};
    // Stops the exhaustive check. Cancel sets it only on a second press or once checking is set.
    std::atomic<bool> stopCheck{false};
    // Set by the worker when the check phase begins. Progress reports it, and Cancel uses it to
    // stop the check on the first press.
    std::atomic<bool> checking{false};
    // Written last by the worker, after the result or failure is stored; Poll joins the thread
    // only once this is true.
    std::atomic<bool> done{false};
    // The size of the best complete wheel so far, written by the build's improved callback.
    std::atomic<int> bestRows{0};
    // Taken when start() creates the Job, so elapsed time counts from the start of the job.
    Clock::time_point started = Clock::now();
    // Copied into Progress; it is 0 for a check alone.
    double budget = 0;
    // Guards result and failure, which the worker writes and Poll reads after the join.
    std::mutex mutex;
    std::optional<WheelResult> result;
    std::exception_ptr failure;
};

WheelPage::WheelPage(TForm1& form, Form6Host& dialogs) : m_form(form), m_dialogs(dialogs) {
    Control& from = m_form["WheelHistoryDate"];
    from.minDate = kEarliestPickerDate;
    // The game played now: its rows could not have been played in the 49-ball years.
    from.date = DefaultReplayStart();
    // No job runs yet, so every action button starts enabled and Cancel starts disabled.
    showRunning(false);
}

void WheelPage::showRunning(bool running) {
    // Cancel is usable only while a job runs, and each listed action only while none does.
    m_form["WheelCancel"].enabled = running;
    for (const char* name : {"WheelBuild", "WheelVerify", "WheelRepair", "WheelLoad", "WheelSave",
                             "WheelSaveTips", "WheelToSheet", "WheelHistory", "WheelPrint"})
        m_form[name].enabled = !running;
}

WheelPage::~WheelPage() {
    if (m_job) {
        // Both flags are set before the join, so the destructor waits only until the work notices
        // them, not until it ends on its own.
        m_job->stopSearch = m_job->stopCheck = true;
        m_thread.join();
    }
}

// Flips one number's bit with XOR: a first click adds the number and a second click removes it.
// Numbers outside 1..kHighestNumber are ignored.
void WheelPage::Toggle(int number) {
    if (number >= 1 && number <= kHighestNumber)
        pool ^= Bit(number);
}

void WheelPage::PoolFromSheet() {
    // Collects every valid number from every field of all sheet rows; a number that appears in
    // several rows sets one bit.
    Mask numbers = 0;
    for (const TippRow& row : kTippSchein)
        for (int field : row.fields)
            if (const int n = fieldNumber(m_form.Edit(field).text))
                numbers |= Bit(n);
    takePool(numbers, "Der Tippschein enthält keine Zahlen.");
}

void WheelPage::PoolFromCalculation() {
    // The pool's statistics draw into the chart; the chart shows what it showed before.
    const TChart chart = m_form.Chart1;
    const std::string page = m_form.ActivePage;
    std::optional<NumberPool> built;
    // The chart and the active page are restored on both paths: the catch puts them back before
    // rethrowing, and the normal path right after the call.
    try {
        built = BuildPool(m_form, LastThreeDraws(m_form), ProgramPoolStatistics(),
                          [this](TForm1& f, NumberPool& p) { return ReviewPool(f, m_dialogs, p); });
    } catch (...) {
        m_form.Chart1 = chart;
        m_form.ActivePage = page;
        throw;
    }
    m_form.Chart1 = chart;
    // The pool's statistics and its review show other pages; the player asked on this one.
    m_form.ActivePage = page;
    if (!built)
        return;  // abandoned in the number selection
    Mask numbers = 0;
    // Reads cells 0..PoolCount inclusive, capped at kLastCell so that a larger count cannot index
    // past the cells. Cells holding numbers outside 1..59 are skipped.
    for (int cell = 0; cell <= built->PoolCount && cell <= NumberPool::kLastCell; ++cell)
        if (const int n = built->cells[static_cast<std::size_t>(cell)]; n >= 1 && n <= 59)
            numbers |= Bit(n);
    takePool(numbers, "Der Zahlenpool der Berechnung ist leer.");
    // For an empty pool, takePool has already set its message. Only a non-empty pool replaces the
    // status with the count and the numbers joined by commas.
    if (numbers)
        status = FillIn(StatusText(m_form, "Aus dem Zahlenpool der Berechnung: %1 Zahlen (%2)"),
                        {std::to_string(Count(numbers)), NumbersText(numbers, ", ")});
}

void WheelPage::PoolAll() {
    pool = kAllNumbers;
    status.clear();
}

void WheelPage::PoolClear() {
    pool = 0;
    status.clear();
}

void WheelPage::takePool(Mask numbers, const char* whenEmpty) {
    // An empty mask keeps the previous pool and only sets the message. Any other mask replaces the
    // pool and clears the status.
    if (!numbers) {
        status = StatusText(m_form, whenEmpty);
        return;
    }
    pool = numbers;
    status.clear();
}

double WheelPage::BudgetSeconds() const {
    // The up-down's position, read as seconds, becomes the build's time budget.
    return static_cast<double>(m_form["WheelSecondsUpDown"].position);
}

std::optional<WheelTask> WheelPage::TaskFromInput() {
    std::string fault;
    auto task = taskFromFields(fault);
    // fault is filled only when taskFromFields returns nothing, and it is then shown in a message
    // box.
    if (!task)
        m_form.platform.showMessage(fault);
    return task;
}

std::optional<WheelTask> WheelPage::taskFromFields(std::string& fault) const {
    // The key numbers as the wheels read a list: "7 11", "07;11" and "7,11" alike.
    std::string keys;
    std::string text = m_form["WheelKeysEdit"].text;
    // Commas and semicolons become spaces, and each run of non-spaces is then appended with a
    // comma between. For example, "7;  11," becomes "7   11 " and then "7,11".
    for (char& c : text)
        if (c == ',' || c == ';')
            c = ' ';
    std::size_t at = 0;
    while ((at = text.find_first_not_of(' ', at)) != std::string::npos) {
        // find returns npos for the last token, and min turns that into the end of the text.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        keys += (keys.empty() ? "" : ",") + text.substr(at, end - at);
        at = end;
    }
    // t and p are read from their own up-downs.
    const Guarantee guarantee{m_form["WheelTUpDown"].position, m_form["WheelPUpDown"].position};
    try {
        // The rules in the order of the page's fields: the pool, the guarantee, the key numbers.
        CheckPool(pool);
        CheckGuarantee(guarantee);
        return MakeWheelTask(pool, guarantee, ParseNumberList(keys, WheelField::Keys));
    } catch (const WheelInputError& e) {
        fault = Words(m_form).WheelInput(e.fault());
        return std::nullopt;
    }
}

namespace {

// The figures every result carries beside its rows.
void completeResult(WheelResult& result, bool stopped) {
    // The facts are filled from the task whether or not the counts follow.
    result.facts = FactsOf(result.task);
    // The count cannot be stopped halfway: it is left out once the user stopped the check too.
    if (result.rows.size() <= kMostCountedRows && !result.rows.empty() && !stopped)
        result.counts = odds::CountOutcomes(result.rows);
}

}  // namespace

void WheelPage::Build() {
    // A press while a job runs does nothing.
    if (Running())
        return;
    auto task = TaskFromInput();
    if (!task)
        return;
    if (FactsOf(*task).sameAsPSix) {
        // The same promise for fewer rows: offered before anything is spent.
        const std::string t = std::to_string(task->guarantee.t);
        Choice choice;
        choice.caption = StatusText(m_form, "Systeme");
        choice.text = Words(m_form).WheelSameAsPSix(*task);
        choice.options = {FillIn(StatusText(m_form, "Mit „%1 wenn 6“ rechnen"), {t}),
                          FillIn(StatusText(m_form, "Mit „%1 wenn %2“ rechnen"),
                                 {t, std::to_string(task->guarantee.p)})};
        // Closing the dialog abandons the build. Option 0 switches p to kRowSize and shows it in
        // the field, while option 1 keeps the entered p.
        const auto chosen = m_form.platform.askChoice(choice);
        if (!chosen)
            return;
        if (*chosen == 0) {
            task->guarantee.p = kRowSize;
            m_form.SetPosition(m_form["WheelPUpDown"], kRowSize);
        }
    }
    // A negative up-down position counts as 0.
    const auto best = static_cast<std::uint64_t>(std::max(0, m_form["WheelRowsUpDown"].position));
    // The requested best rows must not exceed Binomial(count of rest(), freeSlots()). With 10
    // numbers in rest() and 4 free slots, up to 210 rows are accepted; 211 is refused with both
    // figures shown.
    if (const std::uint64_t possible = Binomial(Count(task->rest()), task->freeSlots());
        best > possible) {
        m_form.platform.showMessage(FillIn(StatusText(m_form, kWheelTooManyBestRows),
                                           {std::to_string(best), std::to_string(possible)}));
        return;
    }
    // An empty keep list means a fresh build.
    startBuild(*task, {});
}

void WheelPage::Repair() {
    if (Running())
        return;
    const auto task = TaskFromInput();
    if (!task)
        return;
    auto rows = chooseRows(StatusText(m_form, "Eigene Reihen ergänzen"),
                           StatusText(m_form, "Welche Reihen sollen behalten und ergänzt werden?"));
    if (!rows)
        return;
    // More than kMostKeptRows rows are refused before they are compared with the task.
    if (rows->size() > kMostKeptRows) {
        m_form.platform.showMessage(
            FillIn(StatusText(m_form, "%1 Reihen; mehr als %2 Reihen werden nicht ergänzt."),
                   {std::to_string(rows->size()), std::to_string(kMostKeptRows)}));
        return;
    }
    // The fault names its row and either the numbers outside the pool or the key numbers that the
    // row lacks.
    if (const auto fault = KeptRowsFault(*rows, *task)) {
        const std::string row = std::to_string(fault->row);
        m_form.platform.showMessage(
            fault->outside ? FillIn(StatusText(m_form, "Reihe %1: %2 liegt nicht im Zahlenpool."),
                                    {row, NumbersText(fault->outside, ", ")})
                           : FillIn(StatusText(m_form, "Reihe %1: die festen Zahlen %2 fehlen."),
                                    {row, NumbersText(fault->missingKeys, ", ")}));
        return;
    }
    startBuild(*task, std::move(*rows));
}

void WheelPage::startBuild(const WheelTask& task, std::vector<Mask> keep) {
    // The old rows are not the answer to the new question: they go at once.
    m_result.reset();
    status.clear();
    // Budget, row count and the published flag are read here on the window thread. The worker
    // lambda gets copies and never touches the form.
    const double budget = BudgetSeconds();
    const auto rows = static_cast<std::size_t>(std::max(0, m_form["WheelRowsUpDown"].position));
    const bool published = m_form["WheelPublished"].checked;
    // A seed of its own for every build: it chooses the numbering, so that the players of this
    // program do not all play the same relabelled rows.
    const std::uint64_t seed =
        (std::uint64_t{std::random_device{}()} << 32) | std::random_device{}();
    start(
        [task, budget, rows, published, seed, keep = std::move(keep)](Job& job) {
            BuildOptions options;
            options.seconds = budget;
            options.seed = seed;
            options.published = published;
            // hardware_concurrency may return 0; max makes that at least one thread.
            options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
            options.keep = keep;
            // A repair ignores the requested row count: rows is 0 whenever rows are kept.
            options.rows = keep.empty() ? rows : 0;
            // These callbacks run inside the build and touch only the Job's atomics, which the
            // window thread reads in Progress and writes in Cancel.
            options.cancelled = [&job] { return job.stopSearch.load(); };
            options.improved = [&job](int size) { job.bestRows = size; };
            options.checking = [&job] { job.checking = true; };
            BuiltWheel built = BuildWheel(task, options);
            WheelResult result;
            result.task = task;
            result.built = true;
            // Any build problem other than None marks the result noConstruction, and Poll reports
            // that before every other case.
            result.noConstruction = built.problem != BuildProblem::None;
            // Read after BuildWheel returns, so a stop pressed at any point of the search counts
            // as cancelled.
            result.cancelled = job.stopSearch;
            result.cutShort = built.cutShort;
            result.coverage = built.coverage;
            result.randomCoverage = built.randomCoverage;
            result.kept = keep.size();
            result.rows = std::move(built.rows);
            result.verification = std::move(built.verification);
            // A stopped search leaves its best rows unchecked: the check is what makes them a
            // guarantee, so it runs to the end unless it is stopped too.
            if (!result.rows.empty() && !result.verification.complete) {
                job.checking = true;
                result.verification =
                    CheckWheel(result.rows, task, [&job] { return job.stopCheck.load(); });
                // After this check, coverage is all or nothing: 1 if verified, 0 otherwise.
                result.coverage = result.verification.verified ? 1 : 0;
            }
            // A check that was stopped leaves the result without outcome counts.
            completeResult(result, job.stopCheck);
            result.seconds = built.seconds;
            return result;
        },
        budget);
}

void WheelPage::StartCheck(const WheelTask& task, std::vector<Mask> rows) {
    if (Running())
        return;
    start(
        [task, rows = std::move(rows)](Job& job) {
            // A check alone has no search phase, so checking is set at once and the first Cancel
            // stops the check.
            job.checking = true;
            const auto begin = Clock::now();
            WheelResult result;
            result.task = task;
            result.rows = rows;
            result.verification = CheckWheel(rows, task, [&job] { return job.stopCheck.load(); });
            // A coverage figure is computed only when the check ran to the end, did not verify the
            // rows and named no faulty row. Otherwise coverage keeps its default of 1.
            if (!result.verification.verified && result.verification.complete &&
                !result.verification.faultyRow)
                result.coverage = Coverage(rows, task);
            completeResult(result, job.stopCheck);
            result.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
            return result;
        },
        0);
}

void WheelPage::start(std::function<WheelResult(Job&)> work, double budget) {
    // Stops a coverage curve still running for the previous result before new work begins.
    m_curve.Stop();
    // Each run gets a new Job. The thread holds its own shared_ptr, so the Job lives until both
    // sides let go of it.
    m_job = std::make_shared<Job>();
    m_job->budget = budget;
    showRunning(true);
    // The callers check Running() first, and Poll joins before clearing m_job. Assigning to a
    // still-joinable std::thread would call std::terminate.
    m_thread = std::thread([job = m_job, work = std::move(work)] {
        try {
            WheelResult result = work(*job);
            const std::lock_guard lock(job->mutex);
            job->result = std::move(result);
        } catch (...) {
            const std::lock_guard lock(job->mutex);
            job->failure = std::current_exception();
        }
        job->done = true;
    });
}

void WheelPage::Cancel() {
    if (!m_job)
        return;
    // A first press during the search sets only stopSearch, so the best wheel found is still
    // checked. A second press, or a press once checking has begun, also sets stopCheck.
    if (m_job->stopSearch || m_job->checking)
        m_job->stopCheck = true;
    m_job->stopSearch = true;
}

bool WheelPage::Poll() {
    // done stays false until the worker has stored its result or failure.
    if (!m_job || !m_job->done)
        return false;
    m_thread.join();
    // m_job is cleared before a failure is rethrown, so the page is no longer Running afterwards
    // and a new job can start.
    const std::shared_ptr<Job> job = std::move(m_job);
    m_job.reset();
    showRunning(false);
    if (job->failure)
        std::rethrow_exception(job->failure);
    m_result = std::move(job->result);
    // A new result is moved into the sheet starting from its first row.
    m_nextSheetRow = 0;
    // Only a complete wheel of the search has sizes below it worth a curve; rows of the
    // player's are not the best of their size.
    if (m_result && m_result->built && m_result->verification.verified && !m_result->cancelled &&
        !m_result->randomCoverage && m_result->kept == 0 && m_result->rows.size() > 1)
        m_curve.Start(m_result->task, m_result->facts.lowerBound,
                      static_cast<int>(m_result->rows.size()),
                      (std::uint64_t{std::random_device{}()} << 32) | std::random_device{}());
    // The first matching case sets the status, so a cancelled build reports the cancel even when a
    // row is faulty. If no case matches, status keeps its previous text.
    if (m_result && m_result->noConstruction)
        status = StatusText(m_form, kWheelNoConstruction);
    else if (m_result && m_result->cancelled)
        status = StatusText(m_form, m_result->verification.verified ? kWheelCancelledComplete
                                                                    : kWheelCancelledWithHoles);
    else if (m_result && m_result->verification.faultyRow)
        status = FillIn(StatusText(m_form, kWheelFaultyRow),
                        {std::to_string(m_result->verification.faultyRow)});
    else if (m_result && m_result->built && m_result->verification.complete &&
             !m_result->verification.verified && !m_result->randomCoverage)
        status = StatusText(m_form, kWheelBudgetEndedWithHoles);
    else if (m_result && m_result->kept > 0 && m_result->verification.verified)
        status = FillIn(StatusText(m_form, "Ihre %1 Reihen behalten, %2 Reihen ergänzt."),
                        {std::to_string(m_result->kept),
                         std::to_string(m_result->rows.size() - m_result->kept)});
    return true;
}

void WheelPage::Wait() {
    if (!m_job)
        return;
    // The calling thread is blocked, checking done every 5 ms.
    while (!m_job->done)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Poll may rethrow the worker's exception to the caller of Wait.
    Poll();
}

WheelProgress WheelPage::Progress() const {
    WheelProgress progress;
    // Without a job, the default progress reports that nothing is running.
    if (!m_job)
        return progress;
    progress.running = true;
    progress.checking = m_job->checking;
    progress.budget = m_job->budget;
    // Elapsed time counts from the creation of the Job, so it includes the check phase.
    progress.elapsed = std::chrono::duration<double>(Clock::now() - m_job->started).count();
    progress.bestRows = m_job->bestRows;
    return progress;
}

}  // namespace zw
