// The database update against a real HTTP service on 127.0.0.1.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <mutex>

#include "draws/DrawCsv.h"
#include "draws/DrawSnapshot.h"
#include "draws/SettingsStore.h"
#include "form/Update.h"
#include "platform/CurlHttpClient.h"
#include "support/FormWithDraws.h"
#include "support/LoopbackHttpServer.h"

namespace zw {
namespace {

using test::FormWithDraws;
using test::LoopbackHttpServer;
using test::MadeUpDraw;
using Reply = LoopbackHttpServer::Reply;

Reply drawLines(const std::string& lines) {
    return LoopbackHttpServer::Respond(200, "OK", lines);
}

// The program's window model with the update service of the test: replies by draw date
// ("yyyymmdd"), 500 for every other date.
struct UpdateFixture : FormWithDraws {
    CurlHttpClient client;
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    LoopbackHttpServer service{[this](const LoopbackHttpServer::Request& r) { return answer(r); }};

    UpdateFixture(const std::vector<MadeUpDraw>& draws, const std::string& today)
        : FormWithDraws(draws) {
        platform.todayDate = date(today);
        form["DateTimePicker1"].date = platform.todayDate;  // as start-up leaves it
        form["UpdateServer"].text = service.url();
        platform.http = [this](const HttpRequest& request) { return client.get(request); };
    }

    void reply(const std::string& day, Reply answer) {
        std::lock_guard lock(mutex);
        replies[day] = std::move(answer);
    }
    Reply answer(const LoopbackHttpServer::Request& request) {
        const std::string prefix = "/lotto/kugelfix.asp?Programm=Kugelfix&Datum=";
        const std::string path = request.path();
        if (path.rfind(prefix, 0) != 0)
            return LoopbackHttpServer::Respond(400, "Bad Request", "");
        std::lock_guard lock(mutex);
        const auto it = replies.find(path.substr(prefix.size()));
        return it != replies.end() ? it->second
                                   : LoopbackHttpServer::Respond(500, "Keine Ziehung", "");
    }
    std::vector<std::string> requestedDays() const {
        std::vector<std::string> days;
        for (const auto& r : service.requests())
            days.push_back(r.path().substr(r.path().rfind('=') + 1));
        return days;
    }
    std::vector<TZiehung> stored() const { return ReadAllDraws(home.database()); }
    void update() { main.Click("BitBtn1"); }
    void expectButtonsBack() {
        EXPECT_TRUE(form["BitBtn1"].enabled);
        EXPECT_TRUE(form["SpeedButton10"].enabled);
        EXPECT_TRUE(form["Aktualisieren1"].enabled);
        EXPECT_FALSE(form["SpeedButton8"].visible);
    }
};

const std::string kLine = "x,5,12,19,33,41,58,7;1;2;3;4;5;6;7;1;2;3;4;5;6;\r\n";

TEST(Update, AsksForEveryMissingDrawDateUpToTodayAndNoDateTwice) {
    struct Case {
        const char* what;
        std::vector<MadeUpDraw> draws;
        const char* today;
        std::vector<std::string> requested;
        const char* pickerAfter;
    };
    const std::vector<int> n = {1, 2, 3, 4, 5, 6, 7};
    const Case cases[] = {
        {"Saturday, today the Wednesday after",
         {{"05.12.2026", n}},
         "09.12.2026",
         {"20261209"},
         "12.12.2026"},
        {"Saturday, today the Tuesday after", {{"05.12.2026", n}}, "08.12.2026", {}, "09.12.2026"},
        {"Sunday: the Wednesday after",
         {{"06.12.2026", n}},
         "12.12.2026",
         {"20261209", "20261212"},
         "16.12.2026"},
        {"two weeks behind",
         {{"28.11.2026", n}},
         "12.12.2026",
         {"20261202", "20261205", "20261209", "20261212"},
         "16.12.2026"},
        {"empty database on a Wednesday", {}, "09.12.2026", {}, "12.12.2026"},
        {"a Friday is asked for once",
         {{"04.12.2026", n}},
         "12.12.2026",
         {"20261204"},
         "04.12.2026"},
    };
    for (const Case& c : cases) {
        UpdateFixture f(c.draws, c.today);
        EXPECT_EQ(FetchNewDraws(f.form), UpdateOutcome::Ran);
        EXPECT_EQ(f.requestedDays(), c.requested) << c.what;
        EXPECT_EQ(f.form["DateTimePicker1"].date, FormWithDraws::date(c.pickerAfter)) << c.what;
        EXPECT_TRUE(f.platform.messages.empty()) << c.what;
        EXPECT_EQ(f.stored().size(), c.draws.size()) << c.what;
        f.expectButtonsBack();
    }
}

TEST(Update, AppendsEachDrawInTheOrderOfItsLineWithTheDigitsOfTheLastRecord) {
    TZiehung last = test::MakeDraw({"05.12.2026", {1, 2, 3, 4, 5, 6, 7, 9}});
    last.Spiel77 = {1, 2, 3, 4, 5, 6, 7};
    last.Super6 = {9, 8, 7, 6, 5, 4};
    UpdateFixture f({}, "12.12.2026");
    f.home.writeDraws(std::vector<TZiehung>{last});
    f.reply("20261209", drawLines(kLine));
    f.reply("20261212", drawLines("y,59,1,33,4,18,27,44;\r\nz,2,3,8,9,10,11,12;\r\n"));
    f.update();

    const auto draws = f.stored();
    ASSERT_EQ(draws.size(), 4u);
    const TZiehung wednesday = draws[1];
    EXPECT_EQ(wednesday.Datum, FormWithDraws::date("09.12.2026"));
    EXPECT_EQ(wednesday.Zahlen, (std::array<std::uint8_t, 8>{5, 12, 19, 33, 41, 58, 7, 0}));
    EXPECT_EQ(wednesday.Spiel77, last.Spiel77);
    EXPECT_EQ(wednesday.Super6, last.Super6);
    // Two lines for one date: two records of that date, in the order of the lines.
    EXPECT_EQ(draws[2].Datum, FormWithDraws::date("12.12.2026"));
    EXPECT_EQ(draws[3].Datum, FormWithDraws::date("12.12.2026"));
    EXPECT_EQ(draws[2].Zahlen[0], 59);
    EXPECT_EQ(draws[3].Zahlen[6], 12);
    EXPECT_EQ(draws[3].Spiel77, last.Spiel77);

    EXPECT_EQ(f.form.StatusBar1[0], "Received 44 bytes");
    EXPECT_EQ(f.form.StatusBar1[1], "Not guarantee the accuracy of the numbers!");
    EXPECT_TRUE(f.platform.messages.empty());
    // The run ends on the next draw date after today and the view on the newest draw.
    EXPECT_EQ(f.form.Position, 3);
    EXPECT_EQ(f.form.Label(29).caption, "Sa 12.12.26     2  3  8  9  10  11 B:12");
    EXPECT_EQ(f.form.Label(35).caption, f.form.Label(29).caption);
    EXPECT_EQ(f.form["DateTimePicker1"].date, FormWithDraws::date("12.12.2026"));
    f.expectButtonsBack();
}

TEST(Update, EachDrawIsInTheFileAndOnShowAsSoonAsItsLineIsRead) {
    UpdateFixture f({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
    f.reply("20261209", drawLines(kLine));
    std::vector<std::size_t> storedAtEachRequest;
    std::vector<std::string> labelAtEachRequest;
    f.platform.onProcessEvents = [&] {
        storedAtEachRequest.push_back(f.stored().size());
        labelAtEachRequest.push_back(f.form.Label(29).caption);
    };
    f.update();
    ASSERT_GE(storedAtEachRequest.size(), 2u);
    EXPECT_EQ(storedAtEachRequest[1], 2u);
    EXPECT_EQ(labelAtEachRequest[1], "Mi 09.12.26     5  12  19  33  41  58 B:7");
}

TEST(Update, ADrawAnotherProgramAppendsMeanwhileIsNotAddedTwice) {
    UpdateFixture f({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
    f.reply("20261209", drawLines(kLine));
    bool appended = false;
    f.platform.onProcessEvents = [&] {
        // While the first request waits, another program stores the draw of 09.12.
        if (!appended) {
            appended = true;
            MergeDraws(f.home.database(),
                       {test::MakeDraw({"09.12.2026", {5, 12, 19, 33, 41, 58, 7}})});
        }
    };
    f.update();
    EXPECT_EQ(f.stored().size(), 2u);
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_NE(f.platform.messages[0].find("anderen Programm"), std::string::npos);
    f.expectButtonsBack();
}

TEST(Update, OtherStatusCodesAreShownWithTheirTextAndTheUpdateGoesOn) {
    struct Case {
        int status;
        const char* reason;
        const char* shown;
    };
    const Case cases[] = {
        {500, "Internal Server Error", "12.12.2026 noch nicht da!"},
        {404, "Nicht gefunden", "Failed : 404 Nicht gefunden"},
        {503, "Wartung bis Mitternacht", "Failed : 503 Wartung bis Mitternacht"},
        {204, "No Content", "Failed : 204 No Content"},
        {400, "", "Failed : 400 "},
    };
    for (const Case& c : cases) {
        UpdateFixture f({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
        f.reply("20261209", drawLines(kLine));
        f.reply("20261212", LoopbackHttpServer::Respond(c.status, c.reason, "Text"));
        f.update();
        EXPECT_EQ(f.form.StatusBar1[0], c.shown);
        EXPECT_EQ(f.form.StatusBar1[1], "Not guarantee the accuracy of the numbers!");
        EXPECT_EQ(f.stored().size(), 2u) << c.status;
        EXPECT_TRUE(f.platform.messages.empty());
    }
    // A 500 for the first date does not stop the second.
    UpdateFixture f({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
    f.reply("20261212", drawLines(kLine));
    f.update();
    EXPECT_EQ(f.requestedDays(), (std::vector<std::string>{"20261209", "20261212"}));
    EXPECT_EQ(f.stored().size(), 2u);
    EXPECT_EQ(f.form.StatusBar1[0], "Received 49 bytes");
}

TEST(Update, LastDrawOnWednesdayAndNoDrawYetForTodaysSaturday) {
    UpdateFixture f(
        {{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}, {"09.12.2026", {8, 9, 10, 11, 12, 13, 14}}},
        "12.12.2026");
    f.update();
    EXPECT_EQ(f.requestedDays(), (std::vector<std::string>{"20261212"}));
    EXPECT_EQ(f.form.StatusBar1[0], "12.12.2026 noch nicht da!");
    EXPECT_EQ(f.stored().size(), 2u);
    EXPECT_EQ(f.form["DateTimePicker1"].date, FormWithDraws::date("09.12.2026"));
    EXPECT_EQ(f.form.Position, 1);
}

TEST(Update, AnUnreadableLineEndsTheUpdateKeepingTheDrawsBeforeIt) {
    struct Case {
        const char* secondLine;
        const char* shown;
    };
    const Case cases[] = {
        {"x,5,12,19,33,41,58,7", "7"},
        {"x,5,12,19,33,41,60,7;", "60,7;"},
        {"x,5,12,19,33,5,58,7;", "5,58,7;"},
        {"<html>Proxy-Anmeldung</html>", "<html>Proxy-Anmeldung</html>"},
    };
    for (const Case& c : cases) {
        UpdateFixture f({{"02.12.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
        f.reply("20261205", drawLines(kLine));
        f.reply("20261209", drawLines(kLine + c.secondLine + "\r\n" + kLine));
        f.update();
        EXPECT_EQ(f.platform.messages, (std::vector<std::string>{c.shown}));
        // The draws of earlier dates and earlier lines stay; later lines and dates are not read.
        EXPECT_EQ(f.stored().size(), 3u) << c.secondLine;
        EXPECT_EQ(f.requestedDays(), (std::vector<std::string>{"20261205", "20261209"}));
        EXPECT_EQ(std::filesystem::file_size(f.home.database()), 3u * 32);
        f.expectButtonsBack();
        EXPECT_EQ(f.form.Position, 2);  // the positioning ran
    }
}

TEST(Update, RequestsWithoutAReplyEndTheUpdateWithTheirReason) {
    struct Case {
        const char* what;
        std::function<void(UpdateFixture&)> arrange;
        const char* expected;
    };
    const Case cases[] = {
        {"refused connection",
         [](UpdateFixture& f) {
             f.form["UpdateServer"].text =
                 "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::UnusedPort());
         },
         "Keine Antwort von http://127.0.0.1:"},
        {"body over the cap",
         [](UpdateFixture& f) {
             f.reply("20261209", drawLines(std::string(1024 * 1024 + 1, '\n')));
         },
         "ist größer als 1 MiB"},
        {"no answer within the time-out",
         [](UpdateFixture& f) {
             f.form.HttpTimeout = 1;
             f.reply("20261209", LoopbackHttpServer::Silent());
         },
         "nicht innerhalb von 1 s geantwortet"},
        {"a proxy port that is no number",
         [](UpdateFixture& f) {
             f.form["ProxyHostEdit"].text = "127.0.0.1";
             f.form["ProxyPortEdit"].text = "80a";
         },
         "'80a' ist kein gültiger Integerwert"},
    };
    for (const Case& c : cases) {
        UpdateFixture f({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
        f.reply("20261212", drawLines(kLine));
        c.arrange(f);
        f.update();
        ASSERT_EQ(f.platform.messages.size(), 1u) << c.what;
        EXPECT_NE(f.platform.messages[0].find(c.expected), std::string::npos)
            << c.what << ": " << f.platform.messages[0];
        EXPECT_EQ(f.stored().size(), 1u) << c.what;
        EXPECT_LE(f.platform.requests.size(), 1u) << c.what;  // the later date is not asked for
        f.expectButtonsBack();
    }
}

TEST(Update, GoesThroughTheProxyOfTheInternetPageReadForEveryRequest) {
    LoopbackHttpServer proxy([](const LoopbackHttpServer::Request& r) {
        return r.path().ends_with("20261209") ? drawLines(kLine)
                                              : LoopbackHttpServer::Respond(500, "Nein", "");
    });
    UpdateFixture f({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
    f.form["UpdateServer"].text = "http://ziehwerk-dienst.invalid:8080/";
    f.form["ProxyHostEdit"].text = "127.0.0.1";
    f.form["ProxyPortEdit"].text = std::to_string(proxy.port());
    f.form.HttpTimeout = 2;  // the made-up host may take a resolver's while to fail
    // After the first request the proxy is switched off again: the second goes direct.
    f.platform.onProcessEvents = [&f] {
        if (f.platform.requests.size() == 1)
            f.form["ProxyHostEdit"].text.clear();
    };
    f.update();
    ASSERT_EQ(proxy.requests().size(), 1u);
    EXPECT_EQ(proxy.requests()[0].target,
              "http://ziehwerk-dienst.invalid:8080/lotto/kugelfix.asp?Programm=Kugelfix&Datum="
              "20261209");
    EXPECT_EQ(f.stored().size(), 2u);
    ASSERT_EQ(f.platform.messages.size(), 1u);  // the direct request cannot find the host
    EXPECT_NE(f.platform.messages[0].find("http://ziehwerk-dienst.invalid:8080/lotto/"),
              std::string::npos)
        << f.platform.messages[0];
}

TEST(Update, TheStopButtonEndsTheRunBeforeTheNextRequestOrDuringAHangingOne) {
    UpdateFixture f({{"28.11.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
    f.reply("20261202", drawLines(kLine));
    f.reply("20261205", drawLines(kLine));
    f.platform.onProcessEvents = [&f] {
        if (f.platform.requests.size() == 2)
            f.main.Click("SpeedButton8");
    };
    f.update();
    EXPECT_EQ(f.requestedDays(), (std::vector<std::string>{"20261202", "20261205"}));
    EXPECT_EQ(f.stored().size(), 3u);
    EXPECT_TRUE(f.platform.messages.empty());
    f.expectButtonsBack();

    // A request that hangs is given up when the stop button is clicked while it waits.
    UpdateFixture hanging({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
    hanging.reply("20261209", LoopbackHttpServer::Silent());
    int rounds = 0;
    hanging.platform.http = [&](const HttpRequest& request) {
        return hanging.client.get(request, [&] {
            if (++rounds == 4)
                hanging.main.Click("SpeedButton8");
        });
    };
    const auto start = std::chrono::steady_clock::now();
    hanging.update();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(hanging.requestedDays(), (std::vector<std::string>{"20261209"}));
    EXPECT_TRUE(hanging.platform.messages.empty());
    EXPECT_NE(hanging.form.StatusBar1[0].find("abgebrochen"), std::string::npos);
    hanging.expectButtonsBack();
}

TEST(Update, AStartFromTheEventLoopOfARunningUpdateIsIgnored) {
    UpdateFixture f({{"28.11.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
    f.reply("20261202", drawLines(kLine));
    f.platform.onProcessEvents = [&f] {
        EXPECT_FALSE(f.form["Aktualisieren1"].enabled);
        f.main.Click("Aktualisieren1");
    };
    f.update();
    EXPECT_EQ(f.requestedDays().size(), 4u);
    EXPECT_EQ(f.stored().size(), 2u);
}

TEST(Update, WithoutAServiceNothingIsAskedAndTheFirstPanelSaysSo) {
    UpdateFixture f({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
    f.form["UpdateServer"].text = "  ";
    f.update();
    EXPECT_TRUE(f.platform.requests.empty());
    EXPECT_EQ(f.form.StatusBar1[0], "Kein Aktualisierungsserver eingestellt");
    EXPECT_TRUE(f.platform.messages.empty());

    for (const char* bad : {"ftp://127.0.0.1", "127.0.0.1:8080", "http://", "http://a b",
                            "http://host:99999", "file:///etc/passwd"}) {
        f.form["UpdateServer"].text = bad;
        f.platform.messages.clear();
        f.update();
        EXPECT_TRUE(f.platform.requests.empty()) << bad;
        ASSERT_EQ(f.platform.messages.size(), 1u) << bad;
        EXPECT_NE(f.platform.messages[0].find("Ungültiger Aktualisierungsserver"),
                  std::string::npos);
    }
}

TEST(Update, AMissingDatabaseIsCreatedAndFilledFromThePickersDate) {
    UpdateFixture f({}, "12.12.2026");
    std::filesystem::remove(f.home.database());
    f.form["DateTimePicker1"].date = FormWithDraws::date("05.12.2026");
    f.reply("20261209", drawLines(kLine));
    f.update();
    EXPECT_EQ(f.requestedDays(), (std::vector<std::string>{"20261209", "20261212"}));
    ASSERT_EQ(f.stored().size(), 1u);
    EXPECT_EQ(f.stored()[0].Spiel77, (std::array<std::uint8_t, 7>{}));
}

TEST(Update, AWriteThatFailsHalfWayLeavesNoPartOfTheRecord) {
    UpdateFixture f({{"28.11.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
    f.reply("20261202", drawLines(kLine));
    f.reply("20261205", drawLines(kLine));
    // The file may grow by one record and half of the next.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    limit.rlim_cur = 2 * 32 + 16;
    setrlimit(RLIMIT_FSIZE, &limit);
    f.update();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_EQ(std::filesystem::file_size(f.home.database()), 2u * 32);
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_NE(f.platform.messages[0].find(f.home.database()), std::string::npos);
    f.expectButtonsBack();
}

TEST(Update, StartUpAsksTheServiceOfTheSettings) {
    UpdateFixture f({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
    f.reply("20261209", drawLines(kLine));
    SettingsStore settings;
    settings.WriteString("UpdateServer", f.service.url());
    settings.WriteInteger("HttpTimeout", 7);
    ASSERT_FALSE(settings.Save(f.home.settings()));
    f.form["UpdateServer"].text.clear();
    f.main.FormShow();
    EXPECT_EQ(f.form.HttpTimeout, 7);
    EXPECT_EQ(f.platform.requests.at(0).timeoutMs, 7000);
    EXPECT_EQ(f.requestedDays(), (std::vector<std::string>{"20261209", "20261212"}));
    EXPECT_EQ(f.stored().size(), 2u);
    EXPECT_EQ(f.form.Position, 1);
}

}  // namespace
}  // namespace zw
