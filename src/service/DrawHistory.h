#pragma once
// The draws the service answers from: every source merged into one history in date order. A date
// is taken from the first source that has it and stays with that source: a later reading of the
// same source that gives other rows for the date corrects them; other sources only add dates, and
// a later round of the newest night. So an answer given for a date changes only when the row it
// came from changed.
#include <map>
#include <string>
#include <vector>

#include "draws/DrawCsv.h"
#include "draws/DrawMerge.h"
#include "draws/Ziehung.h"

namespace zw::service {

// A date whose rows its source changed between two readings.
struct DrawCorrection {
    double date = 0;
    std::vector<TZiehung> before;
    std::vector<TZiehung> after;
};

struct MergeResult : ImportResult {
    std::vector<DrawCorrection> corrections;
    bool unreadable = false;  // the source could not be read; nothing changed
};

class DrawHistory {
public:
    // Merges the rows read from source (its name or address): corrections of the dates that
    // source gave before, then the rows of dates not held yet, and rounds of the newest night
    // beyond those held.
    MergeResult merge(const std::vector<TZiehung>& rows, const std::string& source);

    // The draws of that date in round order, each with its running number (1 = oldest draw).
    struct NumberedDraw {
        int number = 0;
        TZiehung draw;
    };
    std::vector<NumberedDraw> drawsOn(double date) const;

    // Every date held, in date order, with the number of its draws.
    struct Night {
        double date = 0;
        int rounds = 0;
    };
    std::vector<Night> nights() const;

    std::size_t size() const { return m_draws.size(); }
    const std::vector<TZiehung>& draws() const { return m_draws; }

    // The sources whose first reading has not ended yet: a date not held may still come.
    const std::vector<std::string>& loading() const { return m_loading; }
    void setLoading(std::vector<std::string> sources) { m_loading = std::move(sources); }

private:
    std::vector<DrawCorrection> correct(const std::vector<TZiehung>& rows,
                                        const std::string& source);

    std::vector<TZiehung> m_draws;
    std::map<double, std::string> m_sourceOf;  // the source each date was taken from
    std::vector<std::string> m_loading;
};

// "1,12,25,29,40,41,16 / 2,5,12,42,47,54,51": the rows of a date for the log.
std::string DescribeRows(const std::vector<TZiehung>& rows);

}  // namespace zw::service
