#pragma once
// A main window over a small hand-made draw history, with the date window and the weekday
// options set directly (no start-up).
#include <gtest/gtest.h>

#include <vector>

#include "draws/Dates.h"
#include "support/FakePlatform.h"
#include "support/TestHome.h"
#include "ui/MainForm.h"

namespace zw::test {

// Wed 01.01.2020 (the start date) to Sat 11.01.2020 (the end date), one Friday, one Sunday and a
// draw after the end date.
inline std::vector<MadeUpDraw> SmallHistory() {
    return {
        {"01.01.2020", {1, 2, 3, 4, 5, 6, 7}},         // Wed, on the start date
        {"04.01.2020", {10, 11, 12, 13, 40, 41, 59}},  // Sat
        {"05.01.2020", {20, 21, 22, 23, 50, 53, 1}},   // Sun
        {"08.01.2020", {10, 11, 12, 30, 31, 49, 2}},   // Wed
        {"10.01.2020", {55, 56, 57, 58, 59, 1, 3}},    // Fri, cross sum 286
        {"11.01.2020", {2, 3, 4, 5, 33, 44, 58, 7}},   // Sat, on the end date
        {"15.01.2020", {30, 31, 32, 33, 34, 35, 36}},  // Wed, after the end date
    };
}

class StatsTest : public ::testing::Test {
protected:
    TestHome home;
    FakePlatform platform;
    MainForm main{platform, home.home(), home.settings()};
    TForm1& form = main.form;

    void SetUp() override { SetDayNames(DayNames::german()); }

    void window(const char* start, const char* end, bool saturday = true, bool wednesday = true) {
        form["DateTimePicker2"].date = *ParseDate(start);
        form["DateTimePicker1"].date = *ParseDate(end);
        form.CheckBox(16).checked = saturday;
        form.CheckBox(17).checked = wednesday;
    }

    void smallHistory(bool saturday = true, bool wednesday = true) {
        home.writeDraws(SmallHistory());
        window("01.01.2020", "11.01.2020", saturday, wednesday);
    }

    std::vector<double> xs() const {
        std::vector<double> out;
        for (const ChartPoint& p : form.Chart1.Series2.Points())
            out.push_back(p.x);
        return out;
    }
    std::vector<double> ys() const {
        std::vector<double> out;
        for (const ChartPoint& p : form.Chart1.Series2.Points())
            out.push_back(p.y);
        return out;
    }
    // Y of the point with this X (the points are kept in X order, but the test need not know
    // where a series starts).
    double y(double x) const {
        for (const ChartPoint& p : form.Chart1.Series2.Points())
            if (p.x == x)
                return p.y;
        ADD_FAILURE() << "no point at " << x;
        return -1;
    }
    const std::string& caption() const { return form.Chart1.BottomAxisTitle; }
};

}  // namespace zw::test
