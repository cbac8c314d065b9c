#pragma once
// The calculation's options by what they mean. The controls hold them (there is no copy); every
// accessor reads its control at the moment it is called, so a change made while a calculation
// runs takes effect from the next test on. The control behind each option is named beside it.
#include "form/Form1.h"

namespace zw {

class CalculationOptions {
public:
    explicit CalculationOptions(TForm1& form) : m_form(form) {}

    // Page "Statistisch": which numbers the pool prefers.
    bool PreferFrequentNumbers() const { return checked(2); }
    int FrequentPercent() const { return position(12); }  // of the value range counted as most
    bool PreferRarestNumbers() const { return checked(14); }
    int RarestPercent() const { return position(14); }
    bool PreferOverdueNumbers() const { return checked(10); }
    int OverduePercent() const { return position(13); }
    // Frequent and rarest neighbouring groups of 2, 3 or 4 numbers (pairs, triples, quadruples).
    bool PreferFrequentGroups(int size) const;
    bool PreferRarestGroups(int size) const;
    bool PreferNeighboursOfLastDraw() const { return checked(19); }
    bool AvoidMonthNumbers() const { return checked(29); }  // 1..12 leave the pool
    bool LessenDayNumbers() const { return checked(30); }   // 1..31 lose one pool entry

    // Page "Schein Optimierung": rules between the rows of a sheet and against past draws.
    bool LimitMostShared() const { return checked(3); }
    int MostShared() const { return position(3); }  // numbers a row may share with another
    bool RequireLeastShared() const { return checked(24); }
    int LeastShared() const { return position(9); }
    bool SharedBoundsForEveryRow() const { return checked(27); }
    bool NoHighWinInHistory() const { return checked(9); }
    int HighWinHits() const { return position(6); }
    // The history rules are tested only while the first recent-hits rule is on.
    bool RecentHitsRule() const { return checked(28); }
    int RecentHits() const { return position(17); }
    int RecentDraws() const { return position(18); }
    bool SecondRecentHitsRule() const { return checked(34); }
    int SecondRecentHits() const { return position(20); }
    int SecondRecentDraws() const { return position(21); }
    // The limit on numbers shared with the last (1), second-last (2) or third-last (3) draw;
    // a limit of 0 removes that draw's numbers from the pool instead.
    bool LimitSharedWithDraw(int drawsBack) const;
    int SharedWithDrawLimit(int drawsBack) const;
    bool BonusCountsAsHit() const { return checked(35); }

    // Page "Mathematisch": conditions on every row.
    int SmallestSum() const { return position(1); }
    int LargestSum() const { return position(2); }
    bool RequirePrimes() const { return checked(22); }
    int LeastPrimes() const { return position(10); }
    bool RequireEven() const { return checked(25); }
    int LeastEven() const { return position(15); }
    bool RequireOdd() const { return checked(26); }
    int LeastOdd() const { return position(16); }
    bool ForcePair() const { return checked(8); }
    bool NoThreeInARow() const { return checked(18); }

    // Page "Allgemein".
    bool OnlyPreferredNumbers() const { return checked(15); }
    bool ReviewPool() const { return checked(20); }
    int BudgetThousands() const { return position(7); }

    // Beside the calculate button, and on the page "Datenbank" for the historical analysis.
    int RowsToCalculate() const { return position(8); }
    bool RecalculateOnlyAfterThree() const { return checked(31); }
    bool CompareWithRandomRows() const { return checked(36); }

    // The weekday filter of every statistic and past-draw test.
    bool SaturdayDraws() const { return checked(16); }
    bool WednesdayDraws() const { return checked(17); }

    // The options the calculation run changes for its last attempts and puts back at its end
    // (up-downs within their range), and the box the historical analysis switches off and locks
    // for its duration.
    void SetForcePair(bool on) { m_form.CheckBox(8).checked = on; }
    void SetHighWinHits(int hits) { m_form.SetPosition(6, hits); }
    void SetSharedWithDrawLimit(int drawsBack, int limit);
    Control& ReviewPoolBox() const { return m_form.CheckBox(20); }

private:
    bool checked(int checkBox) const { return m_form.Checked(checkBox); }
    int position(int upDown) const { return m_form.Pos(upDown); }

    TForm1& m_form;
};

}  // namespace zw
