#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <sstream>

#include "draws/Dates.h"
#include "draws/DrawCsv.h"
#include "draws/DrawMerge.h"
#include "draws/DrawSnapshot.h"
#include "support/CliRun.h"
#include "support/ServiceProcess.h"
#include "support/SharedData.h"
#include "support/TestHome.h"
#include "support/TestPaths.h"

// The program against the real ziehwerk-service on the real draw history, as the README's
// recipe runs them.
namespace zw {
namespace {

const std::string kShared = test::SharedDataDir();
const std::string kSingle = kShared + "uk-lotto-draws.csv";
const std::string kTwoRounds = kShared + "uk-lotto-draws-2026-two-rounds.csv";

std::vector<TZiehung> wholeHistory() {
    std::vector<TZiehung> whole;
    MergeNewDates(whole, ReadDrawCsvFile(kSingle));
    MergeNewDates(whole, ReadDrawCsvFile(kTwoRounds));
    return whole;
}

nlohmann::json drawJson(const TZiehung& z) {
    return {{"date", FormatIsoDate(z.Datum)},
            {"numbers", std::vector<int>(z.Zahlen.begin(), z.Zahlen.begin() + 6)},
            {"bonus", z.Zahlen[6]}};
}

TEST(UpdateEndToEnd, TheServiceOnTheSharedHistoryBringsTheLastTwoMonthsBack) {
    ZW_REQUIRE_SHARED_DATA(std::filesystem::exists(kSingle) && std::filesystem::exists(kTwoRounds),
                           kShared);
    const std::vector<TZiehung> whole = wholeHistory();
    ASSERT_EQ(FormatIsoDate(whole.back().Datum), "2026-09-30");

    // 1. A database of the shared history without its last two months.
    test::TestHome home;
    std::vector<TZiehung> older;
    for (const TZiehung& z : whole)
        if (z.Datum <= DateFromCivil(2026, 7, 31))
            older.push_back(z);
    home.writeFile("older.csv", WriteDrawCsv(older));
    const auto imported = test::RunCliIn(home, {"import", home.path("older.csv")});
    ASSERT_EQ(imported.status, 0) << imported.err;

    // 2. The service on the whole shared history, on a free port.
    test::ServiceProcess service({kSingle, kTwoRounds});
    ASSERT_GT(service.port(), 0) << service.log();

    // 3. The update appends exactly the missing draws, in date order, both rounds of a night.
    const auto r =
        test::RunCliIn(home, {"--json", "--set", "UpdateServer=" + service.address(), "update"});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    const auto json = r.json();
    nlohmann::json missing = nlohmann::json::array();
    int twoRoundNights = 0;
    for (std::size_t i = older.size(); i < whole.size(); ++i) {
        missing.push_back(drawJson(whole[i]));
        twoRoundNights += whole[i].Datum == whole[i - 1].Datum;
    }
    EXPECT_GT(twoRoundNights, 10);
    EXPECT_EQ(json["appended"], missing);
    EXPECT_EQ(ReadAllDraws(home.database()), whole);
    EXPECT_EQ(json["messages"], nlohmann::json::array());

    // The view ends on the newest draw, the second round of 30.09.2026 (positions count from 0).
    EXPECT_EQ(json["view"]["date"], "2026-09-30");
    EXPECT_EQ(json["view"]["position"], static_cast<int>(whole.size()) - 1);
    const std::vector<int> zahl = json["view"]["zahl"];
    EXPECT_EQ(std::vector<int>(zahl.begin(), zahl.begin() + 7),
              std::vector<int>(whole.back().Zahlen.begin(), whole.back().Zahlen.begin() + 7));

    // Each draw date was asked for once, from the first one missing on.
    EXPECT_EQ(service.terminate(), 0);
    std::istringstream log(service.log());
    std::set<std::string> asked;
    int requests = 0;
    for (std::string line; std::getline(log, line);) {
        const auto at = line.find("Datum=");
        if (at == std::string::npos)
            continue;
        ++requests;
        asked.insert(line.substr(at + 6, 8));
    }
    EXPECT_EQ(requests, static_cast<int>(asked.size())) << service.log();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(*asked.begin(), "20260801");
}

TEST(UpdateEndToEnd, AnEmptyDatabaseEndsAsTheBundledHistoryOddDaysIncluded) {
    ZW_REQUIRE_SHARED_DATA(std::filesystem::exists(kSingle) && std::filesystem::exists(kTwoRounds),
                           kShared);
    // The bundled database, made as the build makes it: both CSVs imported.
    test::TestHome bundled;
    for (const std::string& csv : {kSingle, kTwoRounds})
        ASSERT_EQ(test::RunCliIn(bundled, {"import", csv}).status, 0) << csv;

    test::ServiceProcess service({kSingle, kTwoRounds});
    ASSERT_GT(service.port(), 0) << service.log();
    test::TestHome home;
    home.writeDraws(std::vector<TZiehung>{});
    const auto r =
        test::RunCliIn(home, {"--json", "--set", "UpdateServer=" + service.address(), "update"});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    const auto json = r.json();
    EXPECT_EQ(json["appended"].size(), 3244u);
    EXPECT_EQ(json["dateList"]["used"], true);
    EXPECT_EQ(json["messages"], nlohmann::json::array());
    for (const char* oddDay : {"1997-09-07", "1999-12-24", "2002-12-24", "2004-12-24"})
        EXPECT_NE(r.out.find(oddDay), std::string::npos) << oddDay;
    EXPECT_EQ(home.readFile("ZahlenUK.dat"), bundled.readFile("ZahlenUK.dat"));
    EXPECT_EQ(service.terminate(), 0);
}

TEST(CartEndToEnd, TheServicesOwnCartPageShowsTheRowsTheProgramSends) {
    test::TestHome home;
    home.writeFile("h.csv",
                   "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n"
                   "2026-12-09,3,14,25,36,47,58,9\n");
    ASSERT_EQ(test::RunCliIn(home, {"import", home.path("h.csv")}).status, 0);
    test::ServiceProcess service({home.path("h.csv")});
    ASSERT_GT(service.port(), 0) << service.log();

    const auto r =
        test::RunCliIn(home, {"--json", "--set", "UpdateServer=" + service.address(), "--set",
                              "Edit1=3", "--set", "Edit2=11", "--set", "Edit3=19", "--set",
                              "Edit4=27", "--set", "Edit5=35", "--set", "Edit6=43", "cart"});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    const std::string prefix = service.address() + "/lotto/warenkorb?";
    const std::string empty = ",,,,,";
    EXPECT_EQ(r.json()["addresses"],
              nlohmann::json::array({prefix + "kasten1=3,11,19,27,35,43&kasten2=" + empty +
                                     "&kasten3=" + empty + "&kasten4=" + empty +
                                     "&kasten5=" + empty + "&kasten6=" + empty + "&Tipps=1"}));
    // The command line prints the addresses and opens nothing: no claim that a cart is shown.
    EXPECT_EQ(r.json()["status"][1], "");

    // What the browser would show.
    httplib::Client browser("127.0.0.1", service.port());
    const std::string address = r.json()["addresses"][0];
    const auto page = browser.Get(address.substr(service.address().size()).c_str());
    ASSERT_TRUE(page);
    EXPECT_NE(page->body.find("<li>3,11,19,27,35,43</li>"), std::string::npos) << page->body;
    EXPECT_EQ(service.terminate(), 0);
}

}  // namespace
}  // namespace zw
