// The command line on input that is not what it should be: bytes that are not UTF-8, a database
// whose only draw is skipped.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "form/DrawNavigation.h"
#include "support/CliRun.h"
#include "support/TestHome.h"

namespace zw {
namespace {

const char* kHeader = "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n";

TEST(HostileInputCli, JsonStaysValidUtf8WhateverBytesComeIn) {
    struct Case {
        const char* name;
        std::function<std::vector<std::string>(const test::TestHome&)> args;
        const char* shown;  // how the stray byte reads in the JSON
    };
    const Case cases[] = {
        {"a CSV cell quoted in an error",
         [](const test::TestHome& home) {
             home.writeFile("x.csv", std::string(kHeader) + "2030-01-0\xff,1,2,3,4,5,6,7\n");
             return std::vector<std::string>{"--json", "import", home.path("x.csv")};
         },
         "2030-01-0\xC3\xBF"},
        {"a file path",
         [](const test::TestHome& home) {
             return std::vector<std::string>{"--json", "import", home.path("Z\xfc.csv")};
         },
         "Z\xC3\xBC.csv"},
        {"a search argument",
         [](const test::TestHome&) {
             return std::vector<std::string>{"--json", "search", "f\xfcnf"};
         },
         "f\xC3\xBCnf"},
        {"a Latin-1 ticket number in the settings",
         [](const test::TestHome& home) {
             home.writeFile("settings.reg",
                            "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\SOFTWARE\\"
                            "Brisko\\Kugelfix]\n\"Losnummer\"=\"M\xfcller\"\n");
             return std::vector<std::string>{"--json", "sheet"};
         },
         "M\xC3\xBCller"},
        {"a text set on the command line",
         [](const test::TestHome&) {
             return std::vector<std::string>{"--json", "--set", "LosNr=\xe9t\xe9", "sheet"};
         },
         "\xC3\xA9t\xC3\xA9"},
    };
    for (const Case& c : cases) {
        test::TestHome home;
        home.writeDraws(std::vector<test::MadeUpDraw>{{"05.03.2016", {1, 2, 3, 4, 5, 6, 7}}});
        const auto r = test::RunCliIn(home, c.args(home));
        nlohmann::json json;
        ASSERT_NO_THROW(json = nlohmann::json::parse(r.out)) << c.name << '\n' << r.out;
        EXPECT_NE(json.dump().find(c.shown), std::string::npos) << c.name << '\n' << r.out;
    }
}

TEST(HostileInputCli, ViewNextOnASingleSkippedDrawEndsAsOtherDeadEnds) {
    const std::pair<const char*, const char*> cases[] = {
        {"05.03.2016", "CheckBox16=0"},  // a Saturday with Saturdays off
        {"02.03.2016", "CheckBox17=0"},  // a Wednesday with Wednesdays off
    };
    for (const auto& [date, off] : cases) {
        test::TestHome home;
        home.writeDraws(std::vector<test::MadeUpDraw>{{date, {1, 2, 3, 4, 5, 6, 7}}});
        const auto r = test::RunCliIn(home, {"--json", "--set", off, "view", "next", "next"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.json()["status"][1], kNoFurtherDraw) << date;
        EXPECT_EQ(r.json()["view"]["position"], 0) << date;
    }
}

}  // namespace
}  // namespace zw
