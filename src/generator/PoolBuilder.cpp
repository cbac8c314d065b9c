#include "generator/PoolBuilder.h"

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
        int frequentBox, rarestBox, size, messageLine;
        Statistic statistic;
    };
    constexpr GroupBlock blocks[] = {
        {1, 11, 2, 18, kPairs}, {6, 12, 3, 19, kTriples}, {7, 13, 4, 20, kQuadruples}};
    for (const GroupBlock& g : blocks) {
        // The quadruple statistic switches to the diagram itself; its block does not.
        const bool switchPage = g.statistic != kQuadruples;
        if (form.Checked(g.frequentBox)) {
            b.run(g.statistic, g.messageLine, switchPage);
            b.groups(g.size, FrequentGroupThresholds(form.Chart1));
        }
        if (form.Checked(g.rarestBox)) {
            if (!form.Checked(g.frequentBox))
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
    if (form.Checked(2)) {
        b.run(kDistribution, 0);
        b.numbers(FrequentNumberThresholds(chart, form.Pos(12), 100), 2);
        b.progress(0);
        b.numbers(FrequentNumberThresholds(chart, form.Pos(12), 200), 1);
    }
    if (form.Checked(14)) {
        if (!form.Checked(2))
            b.run(kDistribution, 0);
        b.numbers(RarestNumberThresholds(chart, form.Pos(14), 100), 2);
        b.progress(0);
        b.numbers(RarestNumberThresholds(chart, form.Pos(14), 200), 1);
    }
    if (form.Checked(10)) {
        b.run(kOverdue, 21);
        b.numbers(FrequentNumberThresholds(chart, form.Pos(13), 100), 2, " Max: ");
        b.progress(21);
        b.numbers(FrequentNumberThresholds(chart, form.Pos(13), 200), 1);
    }
}

void Removals(TForm1& form, NumberPool& pool, const LastDraws& last) {
    if (form.Pos(4) == 0 && form.Checked(4))
        RemoveDrawNumbers(pool, last.Last);
    if (form.Pos(5) == 0 && form.Checked(5))
        RemoveDrawNumbers(pool, last.SecondLast);
    if (form.Pos(11) == 0 && form.Checked(23))
        RemoveDrawNumbers(pool, last.ThirdLast);
    if (form.Checked(29))
        RemoveMonthNumbers(pool);
    if (form.Checked(30))
        RemoveFirstDayEntries(pool);
}

}  // namespace

std::optional<NumberPool> BuildPool(TForm1& form, const LastDraws& last,
                                    const PoolStatistics& statistics, const PoolReview& review) {
    Builder b(form, statistics);
    b.pool.Clear();
    GroupBlocks(form, b);
    NumberBlocks(form, b);
    if (form.Checked(19)) {
        form.StatusBar1[1] = form.Message(17) + " " + form.Message(22);
        AppendNeighbours(b.pool, last.Last);
    }
    AddBaseSet(b.pool, form.Checked(15));
    Removals(form, b.pool, last);
    Compact(b.pool);
    if (form.Checked(20)) {
        form.ActivePage = kTipPage;
        if (!review(form, b.pool))
            return std::nullopt;
    }
    return b.pool;
}

}  // namespace zw
