#include "generator/PoolBuilder.h"

#include "form/CalculationOptions.h"
#include "generator/PoolBlocks.h"
#include "generator/PoolSteps.h"

namespace zw {

namespace {

constexpr const char* kDiagramPage = "TabSheet5";
constexpr const char* kTipPage = "TabSheet1";

enum Statistic { kPairs, kTriples, kQuadruples, kDistribution, kOverdue };

class Builder {
public:
    Builder(TForm1& form, const PoolStatistics& statistics) : m_form(form), m_stats(statistics) {}

    NumberPool pool;

    // Runs a statistic after its progress text: message line 17, a blank and its own line.
    void run(Statistic statistic, int messageLine, bool switchPage = true) {
        progress(messageLine);
        const std::function<void(TForm1&)>* operation[] = {&m_stats.pairs, &m_stats.triples,
                                                           &m_stats.quadruples,
                                                           &m_stats.distribution, &m_stats.overdue};
        (*operation[statistic])(m_form);
        m_form.platform.setBusyCursor(true);  // the statistic put the normal cursor back
        if (switchPage)
            m_form.ActivePage = kDiagramPage;
    }

    void progress(int messageLine) {
        m_form.StatusBar1[1] = m_form.Message(17) + " " + m_form.Message(messageLine);
    }

    void showThresholds(Thresholds t, const char* between = "  Max: ") {
        m_form.StatusBar1[1] = "Min: " + std::to_string(t.lo) + between + std::to_string(t.hi) +
                               "  " + std::to_string(pool.L);
    }

    void groups(int size, Thresholds t, const char* between = "  Max: ") {
        showThresholds(t, between);
        AppendGroups(pool, m_form.Chart1, size, t);
    }

    void numbers(Thresholds t, int times, const char* between = "  Max: ") {
        showThresholds(t, between);
        AppendNumbers(pool, m_form.Chart1, t, times);
    }

private:
    TForm1& m_form;
    const PoolStatistics& m_stats;
};

// Blocks a to f: frequent and rarest neighbouring groups; the rarest block reuses the series of
// the frequent one when that ran.
void GroupBlocks(TForm1& form, Builder& b) {
    struct GroupBlock {
        int size, messageLine;
        Statistic statistic;
    };
    constexpr GroupBlock blocks[] = {{2, 18, kPairs}, {3, 19, kTriples}, {4, 20, kQuadruples}};
    const CalculationOptions options(form);
    for (const GroupBlock& g : blocks) {
        // The quadruple statistic switches to the diagram itself; its block does not.
        const bool switchPage = g.statistic != kQuadruples;
        if (options.PreferFrequentGroups(g.size)) {
            b.run(g.statistic, g.messageLine, switchPage);
            b.groups(g.size, FrequentGroupThresholds(form.Chart1));
        }
        if (options.PreferRarestGroups(g.size)) {
            if (!options.PreferFrequentGroups(g.size))
                b.run(g.statistic, g.messageLine, switchPage);
            b.groups(g.size, RarestGroupThresholds(form.Chart1),
                     g.statistic == kQuadruples ? " Max: " : "  Max: ");
        }
    }
}

// Blocks g to l: frequent and rarest numbers of the distribution, longest overdue numbers; each
// twice for P percent of the range and once more for P / 2.
void NumberBlocks(TForm1& form, Builder& b) {
    const TChart& chart = form.Chart1;
    const CalculationOptions options(form);
    if (options.PreferFrequentNumbers()) {
        b.run(kDistribution, 0);
        b.numbers(FrequentNumberThresholds(chart, options.FrequentPercent(), 100), 2);
        b.progress(0);
        b.numbers(FrequentNumberThresholds(chart, options.FrequentPercent(), 200), 1);
    }
    if (options.PreferRarestNumbers()) {
        if (!options.PreferFrequentNumbers())
            b.run(kDistribution, 0);
        b.numbers(RarestNumberThresholds(chart, options.RarestPercent(), 100), 2);
        b.progress(0);
        b.numbers(RarestNumberThresholds(chart, options.RarestPercent(), 200), 1);
    }
    if (options.PreferOverdueNumbers()) {
        b.run(kOverdue, 21);
        b.numbers(FrequentNumberThresholds(chart, options.OverduePercent(), 100), 2, " Max: ");
        b.progress(21);
        b.numbers(FrequentNumberThresholds(chart, options.OverduePercent(), 200), 1);
    }
}

void Removals(TForm1& form, NumberPool& pool, const LastDraws& last) {
    const CalculationOptions options(form);
    // A limit of 0 on a draw takes its numbers out of the pool.
    const DrawNumbers* draws[] = {&last.Last, &last.SecondLast, &last.ThirdLast};
    for (int back = 1; back <= 3; ++back)
        if (options.SharedWithDrawLimit(back) == 0 && options.LimitSharedWithDraw(back))
            RemoveDrawNumbers(pool, *draws[back - 1]);
    if (options.AvoidMonthNumbers())
        RemoveMonthNumbers(pool);
    if (options.LessenDayNumbers())
        RemoveFirstDayEntries(pool);
}

}  // namespace

std::optional<NumberPool> BuildPool(TForm1& form, const LastDraws& last,
                                    const PoolStatistics& statistics, const PoolReview& review) {
    const CalculationOptions options(form);
    Builder b(form, statistics);
    b.pool.Clear();
    GroupBlocks(form, b);
    NumberBlocks(form, b);
    if (options.PreferNeighboursOfLastDraw()) {
        form.StatusBar1[1] = form.Message(17) + " " + form.Message(22);
        AppendNeighbours(b.pool, last.Last);
    }
    AddBaseSet(b.pool, options.OnlyPreferredNumbers());
    Removals(form, b.pool, last);
    Compact(b.pool);
    if (options.ReviewPool()) {
        form.ActivePage = kTipPage;
        if (!review(form, b.pool))
            return std::nullopt;
    }
    return b.pool;
}

}  // namespace zw
