#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/CliRun.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestHome.h"

namespace zw {
namespace {

using test::LoopbackHttpServer;

// The service: one draw on Wednesday 09.12.2026, two rounds on Saturday 12.12.2026 (the
// command line's today in these tests), nothing else; the list of its draw dates as ours offers.
LoopbackHttpServer::Reply serviceReply(const LoopbackHttpServer::Request& request,
                                       bool offersDateList) {
    const std::string path = request.path();
    if (path == "/lotto/ziehungstage")
        return offersDateList
                   ? LoopbackHttpServer::Respond(200, "OK", "20261209,1\r\n20261212,2\r\n")
                   : LoopbackHttpServer::Respond(404, "Not Found", "");
    if (path.ends_with("Datum=20261209"))
        return LoopbackHttpServer::Respond(200, "OK", "1,3,14,25,36,47,58,9;\r\n");
    if (path.ends_with("Datum=20261212"))
        return LoopbackHttpServer::Respond(200, "OK",
                                           "2,59,1,33,4,18,27,44;\r\n3,2,3,8,9,10,11,12;\r\n");
    return LoopbackHttpServer::Respond(500, "Keine Ziehung", "");
}

class UpdateCli : public ::testing::Test {
protected:
    test::TestHome home;
    bool offersDateList = true;
    LoopbackHttpServer service{[this](const LoopbackHttpServer::Request& request) {
        return serviceReply(request, offersDateList);
    }};

    test::CliRun update(std::vector<std::string> before = {}) {
        std::vector<std::string> args = {"--json", "--set", "UpdateServer=" + service.url()};
        args.insert(args.end(), before.begin(), before.end());
        args.push_back("update");
        return test::RunCliIn(home, args);
    }
};

TEST_F(UpdateCli, AppendsTheMissingDrawsInDateOrderAndViewsTheNewest) {
    home.writeDraws({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}});
    const auto r = update();
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = r.json();
    EXPECT_EQ(json["appended"], nlohmann::json::parse(R"([
                  {"date": "2026-12-09", "numbers": [3, 14, 25, 36, 47, 58], "bonus": 9},
                  {"date": "2026-12-12", "numbers": [59, 1, 33, 4, 18, 27], "bonus": 44},
                  {"date": "2026-12-12", "numbers": [2, 3, 8, 9, 10, 11], "bonus": 12}])"));
    EXPECT_EQ(json["view"]["position"], 3);
    EXPECT_EQ(json["view"]["date"], "2026-12-12");
    EXPECT_EQ(json["messages"], nlohmann::json::array());
    EXPECT_EQ(json["status"],
              nlohmann::json::array({"3 neue Ziehungen, die neueste vom 12.12.2026",
                                     "Not guarantee the accuracy of the numbers!"}));
    EXPECT_EQ(json["dateList"],
              nlohmann::json::parse(R"({"used": true, "reason": null, "notAsked": null})"));

    // A second run finds nothing missing up to today.
    const auto again = update();
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.json()["appended"], nlohmann::json::array());
    EXPECT_EQ(again.json()["view"]["position"], 3);
    EXPECT_EQ(again.json()["status"][0], "Die Datenbank ist aktuell");
}

TEST_F(UpdateCli, ADeadServiceExitsWithOneAndSaysSoOnce) {
    home.writeDraws({{"14.11.2026", {1, 2, 3, 4, 5, 6, 7}}});
    LoopbackHttpServer dead([](const LoopbackHttpServer::Request&) {
        return LoopbackHttpServer::Respond(404, "Not Found", "");
    });
    const auto r =
        test::RunCliIn(home, {"--json", "--set", "UpdateServer=" + dead.url(), "update"});
    EXPECT_EQ(r.status, 1);
    // The list of draw dates, then the first date, where the update ends.
    EXPECT_EQ(dead.requests().size(), 2u);
    ASSERT_EQ(r.json()["messages"].size(), 1u);
    const std::string message = r.json()["messages"][0];
    EXPECT_NE(message.find("404 Not Found"), std::string::npos) << message;
    EXPECT_NE(message.find("wahrscheinlich kein Ziehungsdienst"), std::string::npos) << message;
    EXPECT_EQ(r.json()["status"][0], "Failed : 404 Not Found");
}

TEST_F(UpdateCli, FailuresExitWithOneAndKeepWhatWasAppended) {
    home.writeDraws({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}});
    const auto refused = test::RunCliIn(
        home, {"--json", "--set",
               "UpdateServer=http://127.0.0.1:" + std::to_string(LoopbackHttpServer::UnusedPort()),
               "update"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.json()["appended"], nlohmann::json::array());
    ASSERT_EQ(refused.json()["messages"].size(), 1u);
    EXPECT_EQ(refused.json()["messages"][0].get<std::string>().rfind("Keine Antwort von", 0), 0u);

    const auto badPort = update({"--set", "ProxyHostEdit=127.0.0.1", "--set", "ProxyPortEdit=x"});
    EXPECT_EQ(badPort.status, 1);
    ASSERT_EQ(badPort.json()["messages"].size(), 1u);
    EXPECT_EQ(badPort.json()["messages"][0],
              "'x' ist kein gültiger Integerwert\nDiese Aktualisierung hat 0 neue Ziehungen "
              "gespeichert.");
}

TEST_F(UpdateCli, WithoutAServiceNothingIsAskedAndTheStatusSaysSo) {
    home.writeDraws({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}});
    const auto r = test::RunCliIn(home, {"--json", "update"});
    // No service is a failure, not "no new draws yet".
    ASSERT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.json()["appended"], nlohmann::json::array());
    EXPECT_EQ(r.json()["status"][0], "Kein Aktualisierungsserver eingestellt");
    EXPECT_TRUE(service.requests().empty());
}

TEST_F(UpdateCli, TheTimeOutIsASettingWithinOneSecondAndAnHour) {
    home.writeDraws({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}});
    EXPECT_EQ(update({"--set", "HttpTimeout=0"}).status, 2);
    EXPECT_EQ(update({"--set", "HttpTimeout=3601"}).status, 2);
    EXPECT_TRUE(service.requests().empty());
    EXPECT_EQ(update({"--set", "HttpTimeout=5"}).status, 0);
}

TEST_F(UpdateCli, PrintsTheAppendedDrawsAndTheStatusAsText) {
    home.writeDraws({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}});
    const auto r = test::RunCliIn(home, {"--set", "UpdateServer=" + service.url(), "update"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "09.12.2026 3 14 25 36 47 58  B: 9\n"
              "12.12.2026 59 1 33 4 18 27  B: 44\n"
              "12.12.2026 2 3 8 9 10 11  B: 12\n"
              "3 neue Ziehungen, die neueste vom 12.12.2026\n"
              "Not guarantee the accuracy of the numbers!\n");
}

TEST_F(UpdateCli, WithoutTheListOfDrawDatesItSaysWhichDaysItDidNotAskFor) {
    offersDateList = false;
    home.writeDraws({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}});
    const auto r = update();
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = r.json();
    EXPECT_EQ(json["appended"].size(), 3u);
    EXPECT_EQ(json["dateList"], nlohmann::json::parse(R"({
                  "used": false,
                  "reason": "Keine Liste der Ziehungstage",
                  "notAsked": {"from": "2026-12-05", "to": "2026-12-12"}})"));
    EXPECT_EQ(json["status"][1],
              "Keine Liste der Ziehungstage: nur Mittwoch und Samstag vom 05.12.2026 bis "
              "12.12.2026 erfragt");
}

}  // namespace
}  // namespace zw
