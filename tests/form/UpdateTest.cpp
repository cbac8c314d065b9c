// The database update against a real HTTP service on 127.0.0.1.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "draws/Dates.h"
#include "draws/DrawContext.h"
#include "draws/DrawCsv.h"
#include "draws/DrawMerge.h"
#include "draws/DrawSnapshot.h"
#include "form/DrawDateList.h"
#include "form/ServiceRequest.h"
#include "form/Update.h"
#include "platform/CurlHttpClient.h"
#include "support/FormWithDraws.h"
#include "support/LoopbackHttpServer.h"
#include "support/OtherProgramHoldsLock.h"
#include "ui/DatabaseUpdate.h"
#include "ui/SettingsStore.h"

namespace zw {
namespace {

using test::FormWithDraws;
using test::LoopbackHttpServer;
using test::MadeUpDraw;
using Reply = LoopbackHttpServer::Reply;

// Wraps text as a 200 OK reply; the tests use it both for the lines of one draw date and for the
// list of draw dates.
Reply drawLines(const std::string& lines) {
    return LoopbackHttpServer::Respond(200, "OK", lines);
}

// The program's window model with the update service of the test: replies by draw date
// ("yyyymmdd"), 500 for every other date; the list of draw dates only when the test gives one.
struct UpdateFixture : FormWithDraws {
    // The real HTTP client: each request of the update goes through it to the loopback service
    // over a socket, unless a test replaces platform.http.
    CurlHttpClient client;
    // Guards replies and dateList, which the service's handler reads in answer() while the test
    // sets them through reply() and offerDates().
    std::mutex mutex;
    // Keyed by the date as the service path ends, "yyyymmdd"; a date without an entry gets the 500
    // of answer().
    std::map<std::string, Reply> replies;
    // A 404 by default, so without offerDates() the update has no list of draw dates and falls
    // back to Wednesdays and Saturdays, as the status text "Keine Liste der Ziehungstage" in the
    // tests shows.
    Reply dateList = LoopbackHttpServer::Respond(404, "Not Found", "");
    // Declared last, so it is built after the mutex and maps its handler reads, and destroyed
    // before them.
    LoopbackHttpServer service{[this](const LoopbackHttpServer::Request& r) { return answer(r); }};

    // Builds the window model with the given records in its database, fixes today's date, points
    // the update server at the loopback service and sends the platform's HTTP requests through
    // client.
    UpdateFixture(const std::vector<MadeUpDraw>& draws, const std::string& today)
        : FormWithDraws(draws) {
        // today is "dd.mm.yyyy"; no test expects a draw date after it to be asked.
        platform.todayDate = date(today);
        form["DateTimePicker1"].date = platform.todayDate;  // as start-up leaves it
        // service.url() is the base; the requests of the update are this base with the draw-date
        // list path or the kugelfix path after it.
        form["UpdateServer"].text = service.url();
        platform.http = [this](const HttpRequest& request) { return client.get(request); };
    }

    // A second call for the same day replaces the first reply.
    void reply(const std::string& day, Reply answer) {
        std::lock_guard lock(mutex);
        replies[day] = std::move(answer);
    }
    // Three outcomes: the draw-date list path gets dateList, any other path without the kugelfix
    // prefix gets 400, and a kugelfix path gets the reply stored for its date or a 500, which the
    // update takes as no draw that date.
    Reply answer(const LoopbackHttpServer::Request& request) {
        const std::string prefix = "/lotto/kugelfix.asp?Programm=Kugelfix&Datum=";
        const std::string path = request.path();
        std::lock_guard lock(mutex);
        if (path == kDrawDatesPath)
            return dateList;
        // rfind from position 0 can only match at the start, so this is a starts-with test.
        if (path.rfind(prefix, 0) != 0)
            return LoopbackHttpServer::Respond(400, "Bad Request", "");
        // What follows the prefix is the date, e.g. "...&Datum=20261209" gives "20261209".
        const auto it = replies.find(path.substr(prefix.size()));
        return it != replies.end() ? it->second
                                   : LoopbackHttpServer::Respond(500, "Keine Ziehung", "");
    }
    // Turns the given "yyyymmdd,rounds" lines into a 200 reply for the draw-date list path.
    void offerDates(const std::string& lines) {
        std::lock_guard lock(mutex);
        dateList = drawLines(lines);
    }
    // The draw dates asked for, in order (the list of draw dates is asked first, once).
    std::vector<std::string> requestedDays() const {
        std::vector<std::string> days;
        for (const auto& r : service.requests())
            if (r.path() != kDrawDatesPath)
                days.push_back(r.path().substr(r.path().rfind('=') + 1));
        return days;
    }
    // Reads the database file as it is now, not what the form shows.
    std::vector<TZiehung> stored() const { return ReadAllDraws(home.database()); }
    // What the last update() wrote, as it says.
    std::vector<TZiehung> written;
    // Runs the click on the main loop and keeps the records ZiehwerkClick reports as stored; each
    // call overwrites the value of the one before.
    void update() {
        main.Run([this] { written = ZiehwerkClick(form).stored; });
    }
    // After each kind of end, normal, failed or stopped, the three start controls are enabled
    // again and the stop button SpeedButton8 is hidden.
    void expectButtonsBack() {
        EXPECT_TRUE(form["BitBtn1"].enabled);
        EXPECT_TRUE(form["SpeedButton10"].enabled);
        EXPECT_TRUE(form["Aktualisieren1"].enabled);
        EXPECT_FALSE(form["SpeedButton8"].visible);
    }
};

// A draw line as the service sends it; the tests read it as 5 12 19 33 41 58 with 7 as bonus ball,
// and the fields after the semicolon do not reach the record, whose Spiel77 and Super6 come from
// the last stored record instead.
const std::string kLine = "x,5,12,19,33,41,58,7;1;2;3;4;5;6;7;1;2;3;4;5;6;\r\n";

TEST(Update, AsksForEveryMissingDrawDateUpToTodayAndNoDateTwice) {
    struct Case {
        const char* what;
        std::vector<MadeUpDraw> draws;
        const char* today;
        std::vector<std::string> requested;
        const char* pickerAfter;
    };
    // Two different rounds, so a night holding both counts as complete after 10.06.2026.
    const std::vector<int> n = {1, 2, 3, 4, 5, 6, 7};
    const std::vector<int> m = {8, 9, 10, 11, 12, 13, 14};
    // Since 10.06.2026 a night has two rounds: a newest night with one is asked for again.
    const Case cases[] = {
        {"Saturday, today the Wednesday after",
         {{"05.12.2026", n}},
         "09.12.2026",
         {"20261205", "20261209"},
         "12.12.2026"},
        {"Saturday, today the Tuesday after",
         {{"05.12.2026", n}},
         "08.12.2026",
         {"20261205"},
         "09.12.2026"},
        {"both rounds stored",
         {{"05.12.2026", n}, {"05.12.2026", m}},
         "08.12.2026",
         {},
         "09.12.2026"},
        {"a night of one draw before 10.06.2026",
         {{"06.06.2026", n}},
         "09.06.2026",
         {},
         "10.06.2026"},
        {"Sunday: the Wednesday after",
         {{"06.12.2026", n}},
         "12.12.2026",
         {"20261209", "20261212"},
         "16.12.2026"},
        {"two weeks behind",
         {{"28.11.2026", n}},
         "12.12.2026",
         {"20261128", "20261202", "20261205", "20261209", "20261212"},
         "16.12.2026"},
        {"a Friday: the Saturday after, and on",
         {{"04.12.2026", n}},
         "12.12.2026",
         {"20261205", "20261209", "20261212"},
         "16.12.2026"},
        {"a Monday: the Wednesday after, never the Monday again",
         {{"31.08.2026", n}},
         "05.09.2026",
         {"20260902", "20260905"},
         "09.09.2026"},
        {"Christmas Eve 1999 on a Friday",
         {{"24.12.1999", n}},
         "29.12.1999",
         {"19991225", "19991229"},
         "01.01.2000"},
    };
    // No case sets a reply, so each asked date gets a 500: nothing is stored, no message appears,
    // and only the asked dates and the picker differ between cases.
    for (const Case& c : cases) {
        UpdateFixture f(c.draws, c.today);
        EXPECT_EQ(FetchNewDraws(f.form).outcome, UpdateOutcome::Ran);
        // Tracing the first case: Saturday 05.12.2026 holds one round after 10.06.2026, so it is
        // asked again, then Wednesday 09.12.2026, which is today and still asked; the Sunday and
        // Monday cases show that a newest night on another weekday is not asked again.
        EXPECT_EQ(f.requestedDays(), c.requested) << c.what;
        // In every case here the picker lands on the first Wednesday or Saturday after today, e.g.
        // today 29.12.1999 gives 01.01.2000.
        EXPECT_EQ(f.form["DateTimePicker1"].date, FormWithDraws::date(c.pickerAfter)) << c.what;
        EXPECT_TRUE(f.platform.messages.empty()) << c.what;
        // Only the made-up draws remain, because every reply was a 500.
        EXPECT_EQ(f.stored().size(), c.draws.size()) << c.what;
        f.expectButtonsBack();
    }
}

TEST(Update, AppendsEachDrawInTheOrderOfItsLineWithTheDigitsOfTheLastRecord) {
    // Eight numbers here, while the records the update writes leave the eighth place at 0.
    TZiehung last = test::MakeDraw({"05.12.2026", {1, 2, 3, 4, 5, 6, 7, 9}});
    last.Spiel77 = {1, 2, 3, 4, 5, 6, 7};
    last.Super6 = {9, 8, 7, 6, 5, 4};
    UpdateFixture f({}, "12.12.2026");
    // Written straight into the database so the last record carries Spiel77 and Super6 digits for
    // the new draws to copy.
    f.home.writeDraws(std::vector<TZiehung>{last});
    // 05.12 holds one round and is asked again, getting the fixture's 500; 09.12 brings one line
    // and 12.12 two.
    f.reply("20261209", drawLines(kLine));
    f.reply("20261212", drawLines("y,59,1,33,4,18,27,44;\r\nz,2,3,8,9,10,11,12;\r\n"));
    f.update();

    const auto draws = f.stored();
    // One stored record plus one line for 09.12 and two for 12.12 gives four.
    ASSERT_EQ(draws.size(), 4u);
    const TZiehung wednesday = draws[1];
    EXPECT_EQ(wednesday.Datum, FormWithDraws::date("09.12.2026"));
    // Seven numbers on the line fill seven places; the eighth stays 0.
    EXPECT_EQ(wednesday.Zahlen, (std::array<std::uint8_t, 8>{5, 12, 19, 33, 41, 58, 7, 0}));
    EXPECT_EQ(wednesday.Spiel77, last.Spiel77);
    EXPECT_EQ(wednesday.Super6, last.Super6);
    // Two lines for one date: two records of that date, in the order of the lines.
    EXPECT_EQ(draws[2].Datum, FormWithDraws::date("12.12.2026"));
    EXPECT_EQ(draws[3].Datum, FormWithDraws::date("12.12.2026"));
    EXPECT_EQ(draws[2].Zahlen[0], 59);
    EXPECT_EQ(draws[3].Zahlen[6], 12);
    EXPECT_EQ(draws[3].Spiel77, last.Spiel77);

    // Three new records counted across both dates; the date shown is that of the last one written.
    EXPECT_EQ(f.form.StatusBar1[0], "3 neue Ziehungen, die neueste vom 12.12.2026");
    // The service of this test offers no list of its draw dates.
    EXPECT_EQ(f.form.StatusBar1[1],
              "Keine Liste der Ziehungstage: nur Mittwoch und Samstag vom 05.12.2026 bis "
              "12.12.2026 erfragt");
    EXPECT_TRUE(f.platform.messages.empty());
    // written is exactly the three appended records in file order, without the one the test wrote
    // itself.
    EXPECT_EQ(f.written, (std::vector<TZiehung>(draws.begin() + 1, draws.end())));
    // The run ends on the next draw date after today and the view on the newest draw.
    EXPECT_EQ(f.form.Position, 3);
    // Label 29 shows the short weekday, the date with a two-digit year, the six numbers and the
    // bonus ball after "B:".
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
    // Called while the update processes events around its requests; each call samples the file
    // size and the label of the newest draw.
    f.platform.onProcessEvents = [&] {
        storedAtEachRequest.push_back(f.stored().size());
        labelAtEachRequest.push_back(f.form.Label(29).caption);
    };
    f.update();
    // The first sample in which the file holds the 09.12 record must already show that draw, so
    // the record reaches both file and view before the next request.
    const auto first =
        std::find(storedAtEachRequest.begin(), storedAtEachRequest.end(), std::size_t{2});
    ASSERT_NE(first, storedAtEachRequest.end());
    EXPECT_EQ(labelAtEachRequest[static_cast<std::size_t>(first - storedAtEachRequest.begin())],
              "Mi 09.12.26     5  12  19  33  41  58 B:7");
}

TEST(Update, ADrawAnotherProgramAppendsMeanwhileIsNotAddedTwice) {
    UpdateFixture f({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
    f.reply("20261209", drawLines(kLine));
    bool appended = false;
    // Only the first call merges, so the draw of 09.12 is in the file before its reply comes to be
    // stored.
    f.platform.onProcessEvents = [&] {
        // While the first request waits, another program stores the draw of 09.12.
        if (!appended) {
            appended = true;
            MergeDraws(f.home.database(),
                       {test::MakeDraw({"09.12.2026", {5, 12, 19, 33, 41, 58, 7}})});
        }
    };
    f.update();
    // The update finds the draw already present and adds nothing, yet reports that another program
    // changed the database.
    EXPECT_EQ(f.stored().size(), 2u);
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_NE(f.platform.messages[0].find("anderen Programm"), std::string::npos);
    EXPECT_NE(f.platform.messages[0].find("hat 0 neue Ziehungen gespeichert"), std::string::npos);
    EXPECT_TRUE(f.written.empty());  // the other program's draw is not this update's
    f.expectButtonsBack();
}

TEST(Update, AnyStatusButTwoHundredOrFiveHundredEndsTheRunWithOneMessage) {
    struct Case {
        int status;
        const char* reason;
        const char* shown;
    };
    const Case cases[] = {
        {404, "Nicht gefunden", "Failed : 404 Nicht gefunden"},
        {503, "Wartung bis Mitternacht", "Failed : 503 Wartung bis Mitternacht"},
        {204, "No Content", "Failed : 204 No Content"},
        {400, "", "Failed : 400 "},
    };
    // Today 16.12.2026: 05.12 gets a 500, 09.12 is stored, 12.12 fails with the case's status and
    // 16.12 is never asked.
    for (const Case& c : cases) {
        UpdateFixture f({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}}, "16.12.2026");
        f.reply("20261209", drawLines(kLine));
        // The body "Text" is not read as draw lines; the status alone ends the run.
        f.reply("20261212", LoopbackHttpServer::Respond(c.status, c.reason, "Text"));
        f.update();
        // The first panel shows status and reason as the service sent them; with an empty reason
        // the text ends in a space.
        EXPECT_EQ(f.form.StatusBar1[0], c.shown);
        EXPECT_EQ(f.stored().size(), 2u) << c.status;
        // The run ends at the failed date, so the next one asks for it again.
        EXPECT_EQ(f.requestedDays(),
                  (std::vector<std::string>{"20261205", "20261209", "20261212"}));
        ASSERT_EQ(f.platform.messages.size(), 1u) << c.status;
        const std::string& message = f.platform.messages[0];
        EXPECT_NE(message.find("den 12.12.2026 mit " + std::to_string(c.status)), std::string::npos)
            << message;
        EXPECT_NE(message.find("hat 1 neue Ziehungen gespeichert"), std::string::npos) << message;
        // It answered 09.12 as a draw service does.
        EXPECT_EQ(message.find("kein Ziehungsdienst"), std::string::npos) << message;
    }
    // A 500 says "no draw for that date" and does not stop the next date.
    UpdateFixture f({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
    f.reply("20261212", drawLines(kLine));
    f.update();
    EXPECT_EQ(f.requestedDays(), (std::vector<std::string>{"20261205", "20261209", "20261212"}));
    EXPECT_EQ(f.stored().size(), 2u);
    EXPECT_EQ(f.form.StatusBar1[0], "1 neue Ziehungen, die neueste vom 12.12.2026");
    EXPECT_TRUE(f.platform.messages.empty());
}

TEST(Update, ADeadServiceIsReportedOnceWithItsStatus) {
    struct Case {
        const char* what;
        Reply reply;
        const char* said;
        bool notADrawService;
    };
    // A 404, an empty body, blank lines and a web page make the message call the URL probably no
    // draw service; a 503 is reported with its status only.
    const Case cases[] = {
        {"404", LoopbackHttpServer::Respond(404, "Not Found", ""), "mit 404 Not Found", true},
        {"503", LoopbackHttpServer::Respond(503, "Service Unavailable", ""),
         "mit 503 Service Unavailable", false},
        {"empty body", drawLines(""), "eine leere Antwort", true},
        {"blank lines", drawLines("\r\n  \r\n\n"), "eine leere Antwort", true},
        {"a web page", drawLines("<html><body>Willkommen</body></html>\n"),
         "<html><body>Willkommen</body></html>", true},
    };
    for (const Case& c : cases) {
        // 14.11.2026 holds one round, so it is the first date asked; every later date has the same
        // bad reply, yet only 14.11 is asked because its failure ends the run.
        UpdateFixture f({{"14.11.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
        for (const char* day : {"20261114", "20261118", "20261121", "20261125", "20261128"})
            f.reply(day, c.reply);
        f.update();
        EXPECT_EQ(f.requestedDays(), (std::vector<std::string>{"20261114"})) << c.what;
        ASSERT_EQ(f.platform.messages.size(), 1u) << c.what;
        const std::string& message = f.platform.messages[0];
        EXPECT_NE(message.find(c.said), std::string::npos) << c.what << ": " << message;
        EXPECT_NE(message.find("14.11.2026"), std::string::npos) << c.what << ": " << message;
        EXPECT_EQ(message.find(f.service.url() + " ist wahrscheinlich kein Ziehungsdienst") !=
                      std::string::npos,
                  c.notADrawService)
            << c.what << ": " << message;
        EXPECT_NE(message.find("hat 0 neue Ziehungen gespeichert"), std::string::npos) << message;
        EXPECT_EQ(f.stored().size(), 1u);
        f.expectButtonsBack();
    }
}

TEST(Update, EndsWithWhatItStoredOrThatTheDatabaseIsCurrent) {
    // Two rounds of 05.12 make that night complete, so the first run asks only 09.12 and 12.12,
    // both answered 500.
    UpdateFixture f(
        {{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}, {"05.12.2026", {8, 9, 10, 11, 12, 13, 14}}},
        "12.12.2026");
    f.update();
    EXPECT_EQ(f.form.StatusBar1[0], "Die Datenbank ist aktuell");
    EXPECT_TRUE(f.platform.messages.empty());

    // The second run on the same fixture asks 09.12 again, now answered with two lines.
    f.reply("20261209", drawLines(kLine + "y,59,1,33,4,18,27,44;\r\n"));
    f.update();
    EXPECT_EQ(f.form.StatusBar1[0], "2 neue Ziehungen, die neueste vom 09.12.2026");
}

TEST(Update, LastDrawOnWednesdayAndNoDrawYetForTodaysSaturday) {
    UpdateFixture f(
        {{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}, {"09.12.2026", {8, 9, 10, 11, 12, 13, 14}}},
        "12.12.2026");
    // 09.12 holds one round and is the newest night, so it is asked again; today's 12.12 gets a
    // 500, leaving database and view on the 09.12 record at index 1.
    f.update();
    EXPECT_EQ(f.requestedDays(), (std::vector<std::string>{"20261209", "20261212"}));
    EXPECT_EQ(f.form.StatusBar1[0], "Die Datenbank ist aktuell");
    EXPECT_EQ(f.stored().size(), 2u);
    EXPECT_EQ(f.form["DateTimePicker1"].date, FormWithDraws::date("09.12.2026"));
    EXPECT_EQ(f.form.Position, 1);
}

TEST(Update, AnUnreadableLineEndsTheUpdateNamingItsDateAndShowingTheLine) {
    // Each differs from kLine: no closing semicolon, 60 in place of 58, 5 twice, a cut-off line,
    // and a web page.
    for (const char* bad : {"x,5,12,19,33,41,58,7", "x,5,12,19,33,41,60,7;", "x,5,12,19,33,5,58,7;",
                            "3245,", "<html>Proxy-Anmeldung</html>"}) {
        UpdateFixture f({{"02.12.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
        // 02.12 is asked again and gets a 500; 05.12 is stored, then 09.12 has a good first line
        // followed by the bad one.
        f.reply("20261205", drawLines(kLine));
        f.reply("20261209", drawLines(kLine + bad + "\r\n"));
        f.update();
        EXPECT_EQ(f.platform.messages,
                  (std::vector<std::string>{"Die Antwort für den 09.12.2026 ist nicht lesbar:\n" +
                                            std::string(bad) +
                                            "\nDiese Aktualisierung hat 1 neue Ziehungen "
                                            "gespeichert."}));
        // The draws of earlier dates stay; a reply is stored whole or not at all, and later
        // dates are not asked for.
        EXPECT_EQ(f.stored().size(), 2u) << bad;
        EXPECT_EQ(f.requestedDays(),
                  (std::vector<std::string>{"20261202", "20261205", "20261209"}));
        // Two records of 32 bytes each: the good first line of 09.12 reached the file no more than
        // the bad one.
        EXPECT_EQ(std::filesystem::file_size(f.home.database()), 2u * 32);
        f.expectButtonsBack();
        EXPECT_EQ(f.form.Position, 1);  // the positioning ran
    }
}

TEST(Update, ANightHoldsTwoDifferentRoundsAndAReplyWithMoreIsRefusedWhole) {
    const std::string second = "y,59,1,33,4,18,27,44;\r\n";
    struct Case {
        const char* what;
        std::string body;
        const char* said;
    };
    const Case cases[] = {
        {"three lines", kLine + second + "z,2,3,8,9,10,11,12;\r\n",
         "Die Antwort für den 09.12.2026 nennt 3 Ziehungen"},
        {"the same line twice", kLine + kLine,
         "Die Antwort für den 09.12.2026 nennt dieselbe Ziehung zweimal"},
        {"the same draw in another order", kLine + "w,58,41,33,19,12,5,7;\r\n",
         "Die Antwort für den 09.12.2026 nennt dieselbe Ziehung zweimal"},
        {"a megabyte of lines",
         [&] {
             // Repeating kLine passes 1,000,000 bytes by less than one line, still under the 1 MiB
             // cap, so the reply is refused for its lines, not its size.
             std::string body;
             while (body.size() < 1000 * 1000)
                 body += kLine;
             return body;
         }(),
         "Die Antwort für den 09.12.2026 nennt"},
    };
    for (const Case& c : cases) {
        UpdateFixture f({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
        f.reply("20261209", drawLines(c.body));
        f.reply("20261212", drawLines(kLine));
        // Timed so that reading a megabyte of identical lines must end well within five seconds.
        const auto start = std::chrono::steady_clock::now();
        f.update();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.what;
        // Only the record of 05.12 remains and 12.12 is never asked: a refused reply ends the run.
        EXPECT_EQ(f.stored().size(), 1u) << c.what;
        EXPECT_EQ(f.requestedDays(), (std::vector<std::string>{"20261205", "20261209"}));
        ASSERT_EQ(f.platform.messages.size(), 1u) << c.what;
        // rfind from 0 tests that the message begins with the expected text.
        EXPECT_EQ(f.platform.messages[0].rfind(c.said, 0), 0u) << f.platform.messages[0];
    }
}

TEST(Update, TheNewestNightGetsTheRoundItLacksInItsPlace) {
    const std::string first = "3179,1,12,25,29,40,41,16;\r\n";
    const std::string second = "3180,2,5,12,42,47,54,51;\r\n";
    const MadeUpDraw round1{"12.09.2026", {1, 12, 25, 29, 40, 41, 16}};
    const MadeUpDraw round2{"12.09.2026", {2, 5, 12, 42, 47, 54, 51}};
    struct Case {
        const char* what;
        MadeUpDraw stored;
        std::string reply;
        std::vector<int> firstNumbers;  // of the records of 12.09. afterwards
        std::size_t messages;
    };
    const Case cases[] = {
        {"round 1 stored", round1, first + second, {1, 2}, 0},
        {"round 2 stored", round2, first + second, {1, 2}, 0},
        {"the service has one round only", round1, first, {1}, 0},
        {"the service knows other numbers",
         round1,
         "1,3,4,5,6,7,8,9;\r\n2,10,11,13,14,15,17,18;\r\n",
         {1},
         1},
    };
    for (const Case& c : cases) {
        // 09.09 comes first so 12.09 is the newest night; today 15.09.2026 is a Tuesday, so 12.09
        // is the only date asked.
        UpdateFixture f({{"09.09.2026", {20, 21, 22, 23, 24, 25, 26}}, c.stored}, "15.09.2026");
        f.reply("20260912", drawLines(c.reply));
        f.update();
        std::vector<int> firstNumbers;
        for (const TZiehung& z : f.stored())
            if (FormatDate(z.Datum) == "12.09.2026")
                firstNumbers.push_back(z.Zahlen[0]);
        // Whichever round was held, the round of the first line ends up before the round of the
        // second, so the missing round is inserted in its place, not appended.
        EXPECT_EQ(firstNumbers, c.firstNumbers) << c.what;
        EXPECT_EQ(f.requestedDays(), (std::vector<std::string>{"20260912"})) << c.what;
        EXPECT_EQ(f.platform.messages.size(), c.messages) << c.what;
        // written holds only the inserted records: one when the night is filled, none when the
        // service knew one round or other numbers.
        EXPECT_EQ(f.written.size(), c.firstNumbers.size() - 1) << c.what;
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
             // A port no one listens on, so the connection is refused and the first request has no
             // reply.
             f.form["UpdateServer"].text =
                 "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::UnusedPort());
         },
         "Keine Antwort von http://127.0.0.1:"},
        {"body over the cap",
         [](UpdateFixture& f) {
             // One byte over 1 MiB, all newlines, so the size cap is hit before any line could be
             // read.
             f.reply("20261209", drawLines(std::string(1024 * 1024 + 1, '\n')));
         },
         "ist größer als 1 MiB"},
        {"no answer within the time-out",
         [](UpdateFixture& f) {
             // A one-second time-out against a reply that never comes.
             f.form.HttpTimeout = 1;
             f.reply("20261209", LoopbackHttpServer::Silent());
         },
         "nicht innerhalb von 1 s geantwortet"},
        {"a proxy port that is no number",
         [](UpdateFixture& f) {
             // Setting a proxy host makes the port field count, and "80a" fails as an integer
             // before any request.
             f.form["ProxyHostEdit"].text = "127.0.0.1";
             f.form["ProxyPortEdit"].text = "80a";
         },
         "'80a' ist kein gültiger Integerwert"},
    };
    for (const Case& c : cases) {
        UpdateFixture f({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
        // 12.12 has a reply so a request for it would succeed; the check below requires that none
        // is made.
        f.reply("20261212", drawLines(kLine));
        c.arrange(f);
        f.update();
        ASSERT_EQ(f.platform.messages.size(), 1u) << c.what;
        EXPECT_NE(f.platform.messages[0].find(c.expected), std::string::npos)
            << c.what << ": " << f.platform.messages[0];
        EXPECT_EQ(f.stored().size(), 1u) << c.what;
        // The later date is not asked for.
        for (const HttpRequest& request : f.platform.requests)
            EXPECT_FALSE(request.url.ends_with("20261212")) << c.what;
        f.expectButtonsBack();
    }
}

TEST(Update, GoesThroughTheProxyOfTheInternetPageReadForEveryRequest) {
    // Plays the proxy: a proxy request carries the full URL, so its path ends with the date; only
    // 09.12 gets a draw line.
    LoopbackHttpServer proxy([](const LoopbackHttpServer::Request& r) {
        return r.path().ends_with("20261209") ? drawLines(kLine)
                                              : LoopbackHttpServer::Respond(500, "Nein", "");
    });
    UpdateFixture f({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
    // ".invalid" is a reserved top-level domain that never resolves, so only the proxy can carry
    // these requests.
    f.form["UpdateServer"].text = "http://ziehwerk-dienst.invalid:8080/";
    f.form["ProxyHostEdit"].text = "127.0.0.1";
    f.form["ProxyPortEdit"].text = std::to_string(proxy.port());
    f.form.HttpTimeout = 2;  // the made-up host may take a resolver's while to fail
    // After three requests (the list of draw dates, 05.12 asked again, then 09.12) the proxy is
    // switched off: the fourth goes direct.
    f.platform.onProcessEvents = [&f] {
        // Once three requests exist the proxy host is cleared, so the fourth, for 12.12, goes
        // direct and cannot resolve the host.
        if (f.platform.requests.size() == 3)
            f.form["ProxyHostEdit"].text.clear();
    };
    f.update();
    // Exactly three went through the proxy, the first being the draw-date list under its absolute
    // URL.
    ASSERT_EQ(proxy.requests().size(), 3u);
    EXPECT_EQ(proxy.requests()[0].target, "http://ziehwerk-dienst.invalid:8080/lotto/ziehungstage");
    EXPECT_EQ(proxy.requests()[2].target,
              "http://ziehwerk-dienst.invalid:8080/lotto/kugelfix.asp?Programm=Kugelfix&Datum="
              "20261209");
    // The draw of 09.12 came through the proxy and was stored after 05.12.
    EXPECT_EQ(f.stored().size(), 2u);
    ASSERT_EQ(f.platform.messages.size(), 1u);  // the direct request cannot find the host
    EXPECT_NE(f.platform.messages[0].find("http://ziehwerk-dienst.invalid:8080/lotto/"),
              std::string::npos)
        << f.platform.messages[0];
}

TEST(Update, TheStopButtonEndsTheRunBeforeTheNextRequestOrDuringAHangingOne) {
    // The list of draw dates, 28.11, 02.12 and 05.12 are requests one to four.
    UpdateFixture f({{"28.11.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
    f.reply("20261202", drawLines(kLine));
    f.reply("20261205", drawLines(kLine));
    // Clicked while the reply of 05.12 is read (the fourth request, after the list of draw dates):
    // its line is not stored.
    f.platform.onProcessEvents = [&f] {
        // The fourth request is that of 05.12; clicking stop now drops its reply.
        if (f.platform.requests.size() == 4)
            f.main.Click("SpeedButton8");
    };
    f.update();
    EXPECT_EQ(f.requestedDays(), (std::vector<std::string>{"20261128", "20261202", "20261205"}));
    // 28.11 and 02.12 only: the stopped reply left nothing behind.
    EXPECT_EQ(f.stored().size(), 2u);
    EXPECT_TRUE(f.platform.messages.empty());
    // A stop is not an error: no message box, only the first panel with the count.
    EXPECT_EQ(f.form.StatusBar1[0], "Aktualisierung abgebrochen; 1 neue Ziehungen gespeichert");
    f.expectButtonsBack();

    // A request that hangs is given up when the stop button is clicked while it waits.
    UpdateFixture hanging({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
    hanging.reply("20261209", LoopbackHttpServer::Silent());
    int rounds = 0;
    // Replaces the fixture's HTTP function to give client.get a callback; the callback counts its
    // calls during the 09.12 request and clicks stop on the fourth.
    hanging.platform.http = [&](const HttpRequest& request) {
        const bool hangs = request.url.ends_with("20261209");
        // hangs is captured by value as it belongs to each call; rounds and hanging by reference.
        return hanging.client.get(request, [&, hangs] {
            if (hangs && ++rounds == 4)
                hanging.main.Click("SpeedButton8");
        });
    };
    const auto start = std::chrono::steady_clock::now();
    hanging.update();
    // No time-out is set, so only the stop click can end the silent request this quickly.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(hanging.requestedDays(), (std::vector<std::string>{"20261205", "20261209"}));
    EXPECT_TRUE(hanging.platform.messages.empty());
    EXPECT_NE(hanging.form.StatusBar1[0].find("abgebrochen"), std::string::npos);
    hanging.expectButtonsBack();
}

TEST(Update, AStartFromTheEventLoopOfARunningUpdateIsIgnored) {
    UpdateFixture f({{"28.11.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
    f.reply("20261202", drawLines(kLine));
    // Each event processing checks the menu item is off and clicks it anyway; the click must not
    // start a second update.
    f.platform.onProcessEvents = [&f] {
        EXPECT_FALSE(f.form["Aktualisieren1"].enabled);
        f.main.Click("Aktualisieren1");
    };
    f.update();
    // 28.11, 02.12, 05.12, 09.12 and 12.12 asked once each: the nested clicks added none.
    EXPECT_EQ(f.requestedDays().size(), 5u);
    EXPECT_EQ(f.stored().size(), 2u);
}

TEST(Update, WithoutAServiceNothingIsAskedAndTheFirstPanelSaysSo) {
    UpdateFixture f({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
    // Blank space counts as no server at all.
    f.form["UpdateServer"].text = "  ";
    f.update();
    EXPECT_TRUE(f.platform.requests.empty());
    EXPECT_EQ(f.form.StatusBar1[0], "Kein Aktualisierungsserver eingestellt");
    EXPECT_TRUE(f.platform.messages.empty());

    // A wrong scheme, no scheme, no host, a space in the host, a port above 65535 and a file URL
    // must each be refused before any request.
    for (const char* bad : {"ftp://127.0.0.1", "127.0.0.1:8080", "http://", "http://a b",
                            "http://host:99999", "file:///etc/passwd"}) {
        f.form["UpdateServer"].text = bad;
        // Messages are cleared per URL while requests keep all runs, so each emptiness check
        // covers every earlier run too.
        f.platform.messages.clear();
        f.update();
        EXPECT_TRUE(f.platform.requests.empty()) << bad;
        ASSERT_EQ(f.platform.messages.size(), 1u) << bad;
        EXPECT_NE(f.platform.messages[0].find("Ungültiger Aktualisierungsserver"),
                  std::string::npos);
    }
}

TEST(Update, AnEmptyOrMissingDatabaseIsFilledFromTheFirstDrawOfTheGame) {
    for (const bool missing : {false, true}) {
        // No draws at all; when missing is true the database file is removed as well.
        UpdateFixture f({}, "03.12.1994");
        if (missing)
            std::filesystem::remove(f.home.database());
        // Only two dates answer; 23.11, 30.11 and 03.12 get 500s and leave no record.
        f.reply("19941119", drawLines("1,30,3,5,44,14,22,10;\r\n"));
        f.reply("19941126", drawLines("2,16,6,44,31,12,15,37;\r\n"));
        f.update();
        // With nothing stored, asking starts at 19.11.1994 and goes over every Wednesday and
        // Saturday up to today.
        EXPECT_EQ(f.requestedDays(), (std::vector<std::string>{"19941119", "19941123", "19941126",
                                                               "19941130", "19941203"}));
        const auto stored = f.stored();
        ASSERT_EQ(stored.size(), 2u) << missing;
        // No earlier record lends Spiel77 digits, so they stay zero.
        EXPECT_EQ(stored[0].Spiel77, (std::array<std::uint8_t, 7>{}));
        EXPECT_EQ(f.form.StatusBar1[0], "2 neue Ziehungen, die neueste vom 26.11.1994");
        EXPECT_EQ(f.form.Position, 1);
        EXPECT_TRUE(f.platform.messages.empty());
    }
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
    // One record (32 bytes) is stored; the limit lets 02.12 bring the file to 64 bytes, then only
    // half of 05.12 to 80.
    limit.rlim_cur = 2 * 32 + 16;
    setrlimit(RLIMIT_FSIZE, &limit);
    f.update();
    // The old limit and signal handling come back at once, so the checks and later tests write
    // freely.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);

    // The half record of 05.12 is gone: the file ends on the whole record of 02.12.
    EXPECT_EQ(std::filesystem::file_size(f.home.database()), 2u * 32);
    ASSERT_EQ(f.platform.messages.size(), 1u);
    // The message names the database file's path.
    EXPECT_NE(f.platform.messages[0].find(f.home.database()), std::string::npos);
    f.expectButtonsBack();
}

// Christmas 1999: Saturday 18.12, Wednesday 22.12, Friday 24.12 (Christmas Eve instead of the
// Saturday), Wednesday 29.12.
const char* const kChristmas1999 = "19991218,1\r\n19991222,1\r\n19991224,1\r\n19991229,1\r\n";
// One line per date of kChristmas1999; each first drawn number differs, so a record shows which
// date's line it came from.
const std::map<std::string, std::string> kChristmas1999Lines = {
    {"19991218", "1,1,2,3,4,5,6,7;\r\n"},
    {"19991222", "2,8,9,10,11,12,13,14;\r\n"},
    {"19991224", "3,15,16,17,18,19,20,21;\r\n"},
    {"19991229", "4,22,23,24,25,26,27,28;\r\n"},
};

TEST(Update, TheDateListAsksEveryNightTheDatabaseLacksOddDaysAndGapsIncluded) {
    struct Case {
        const char* what;
        std::vector<MadeUpDraw> draws;
        std::vector<std::string> requested;
    };
    const std::vector<int> first = {1, 2, 3, 4, 5, 6, 7};
    const std::vector<int> last = {22, 23, 24, 25, 26, 27, 28};
    const Case cases[] = {
        {"an empty database", {}, {"19991218", "19991222", "19991224", "19991229"}},
        // A single draw imported on a later date leaves a gap that is filled in its place.
        {"a gap", {{"18.12.1999", first}, {"29.12.1999", last}}, {"19991222", "19991224"}},
        // A single draw imported on its own: the nights before it are fetched too.
        {"one draw at Christmas",
         {{"24.12.1999", {15, 16, 17, 18, 19, 20, 21}}},
         {"19991218", "19991222", "19991229"}},
        {"complete",
         {{"18.12.1999", first},
          {"22.12.1999", {8, 9, 10, 11, 12, 13, 14}},
          {"24.12.1999", {15, 16, 17, 18, 19, 20, 21}},
          {"29.12.1999", last}},
         {}},
    };
    for (const Case& c : cases) {
        // Today 31.12.1999, after the last listed date.
        UpdateFixture f(c.draws, "31.12.1999");
        // The list names Friday 24.12, so with a list that day is asked, which the Wednesday and
        // Saturday fallback would skip.
        f.offerDates(kChristmas1999);
        for (const auto& [day, line] : kChristmas1999Lines)
            f.reply(day, drawLines(line));
        f.update();
        EXPECT_EQ(f.requestedDays(), c.requested) << c.what;
        // Each night in its place, with the numbers of its date.
        const auto stored = f.stored();
        ASSERT_EQ(stored.size(), c.draws.size() + c.requested.size()) << c.what;
        for (std::size_t i = 0; i < stored.size(); ++i) {
            // The last eight characters of a record's request path are its date, which picks the
            // line it must hold.
            const std::string path = DrawRequestPath(stored[i].Datum);
            const std::string& line = kChristmas1999Lines.at(path.substr(path.size() - 8));
            // Each line starts with a one-digit counter and a comma, so index 2 up to the next
            // comma is the first drawn number.
            EXPECT_EQ(line.substr(2, line.find(',', 2) - 2), std::to_string(stored[i].Zahlen[0]))
                << c.what << " " << line;
            if (i > 0) {
                // Inserted nights sit between their neighbours, so dates rise strictly through the
                // file.
                EXPECT_LT(stored[i - 1].Datum, stored[i].Datum) << c.what << " " << i;
            }
        }
        EXPECT_EQ(f.written.size(), c.requested.size()) << c.what;
        EXPECT_TRUE(f.platform.messages.empty()) << c.what;
        EXPECT_EQ(f.form.StatusBar1[0], c.requested.empty()
                                            ? "Die Datenbank ist aktuell"
                                            : std::to_string(c.requested.size()) +
                                                  " neue Ziehungen, die neueste vom " +
                                                  FormatDate(f.written.back().Datum))
            << c.what;
        // With a usable list the second panel carries no fallback note.
        EXPECT_EQ(f.form.StatusBar1[1].find("nur Mittwoch und Samstag"), std::string::npos);
        f.expectButtonsBack();
    }
}

TEST(Update, TheDateListBringsTheRoundANightLacksAlsoBeforeTheNewestNight) {
    // 10.06.2026 holds only the second round; 13.06.2026 holds both.
    UpdateFixture f({{"10.06.2026", {2, 5, 12, 42, 47, 54, 51}},
                     {"13.06.2026", {1, 2, 3, 4, 5, 6, 7}},
                     {"13.06.2026", {8, 9, 10, 11, 12, 13, 14}}},
                    "14.06.2026");
    // Both nights listed with two rounds; 13.06 is complete, so only 10.06 is asked.
    f.offerDates("20260610,2\r\n20260613,2\r\n");
    f.reply("20260610", drawLines("1,1,12,25,29,40,41,16;\r\n2,2,5,12,42,47,54,51;\r\n"));
    f.update();
    EXPECT_EQ(f.requestedDays(), (std::vector<std::string>{"20260610"}));
    const auto stored = f.stored();
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[0].Zahlen[0], 1);  // the first round goes in front of the one held
    EXPECT_EQ(stored[1].Zahlen[0], 2);
    EXPECT_EQ(stored[2].Datum, FormWithDraws::date("13.06.2026"));
    EXPECT_EQ(f.written.size(), 1u);
    EXPECT_TRUE(f.platform.messages.empty());
}

TEST(Update, WithoutADateListItAsksWednesdaysAndSaturdaysAndSaysWhatItLeftOut) {
    struct Case {
        const char* what;
        Reply list;
        const char* reason;
    };
    std::string huge;
    // Repeats a good line until the body passes kServiceMaxReplyBytes.
    while (huge.size() <= kServiceMaxReplyBytes)
        huge += "20261209,1\r\n";
    // Each list here is absent or refused, with its reason and, for unreadable ones, the first
    // line at fault; "after today" fails at its third line, 16.12.2026.
    const Case cases[] = {
        {"none", LoopbackHttpServer::Respond(404, "Not Found", "<html>404</html>"),
         "Keine Liste der Ziehungstage"},
        {"a web page", drawLines("<html><body>Willkommen</body></html>\n"),
         "Liste der Ziehungstage unlesbar (Zeile 1)"},
        {"dates with dashes", drawLines("2026-12-09,1\r\n"),
         "Liste der Ziehungstage unlesbar (Zeile 1)"},
        {"no rounds", drawLines("20261209\r\n"), "Liste der Ziehungstage unlesbar (Zeile 1)"},
        {"a bad second line", drawLines("20261209,1\r\n2026121x,1\r\n"),
         "Liste der Ziehungstage unlesbar (Zeile 2)"},
        {"out of order", drawLines("20261211,1\r\n20261209,1\r\n"),
         "Liste der Ziehungstage unlesbar (Zeile 2)"},
        {"a date twice", drawLines("20261209,1\r\n20261209,1\r\n"),
         "Liste der Ziehungstage unlesbar (Zeile 2)"},
        {"three rounds", drawLines("20261209,3\r\n"), "Liste der Ziehungstage unlesbar (Zeile 1)"},
        {"two rounds in 2015", drawLines("20151007,2\r\n20261209,1\r\n"),
         "Liste der Ziehungstage unlesbar (Zeile 1)"},
        {"before the game", drawLines("19941116,1\r\n20261209,1\r\n"),
         "Liste der Ziehungstage unlesbar (Zeile 1)"},
        {"not a date", drawLines("20260230,1\r\n"), "Liste der Ziehungstage unlesbar (Zeile 1)"},
        {"empty", drawLines(""), "Liste der Ziehungstage leer"},
        {"after today", drawLines("20261209,1\r\n20261211,1\r\n20261216,1\r\n"),
         "Liste der Ziehungstage nennt einen Tag nach heute (Zeile 3)"},
        {"huge", drawLines(huge), "Liste der Ziehungstage zu groß"},
    };
    for (const Case& c : cases) {
        UpdateFixture f(
            {{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}, {"05.12.2026", {8, 9, 10, 11, 12, 13, 14}}},
            "12.12.2026");
        // Set without the mutex, before update() makes any request.
        f.dateList = c.list;
        f.reply("20261209", drawLines(kLine));
        // The fallback asks only Wednesdays and Saturdays, so this Friday reply is never fetched.
        f.reply("20261211", drawLines("y,59,1,33,4,18,27,44;\r\n"));  // a Friday: never asked
        f.update();
        // The newest night 05.12 is complete, so asking starts at 09.12 and ends at today's 12.12,
        // which gets a 500.
        EXPECT_EQ(f.requestedDays(), (std::vector<std::string>{"20261209", "20261212"})) << c.what;
        EXPECT_EQ(f.stored().size(), 3u) << c.what;
        EXPECT_EQ(f.written.size(), 1u) << c.what;
        EXPECT_TRUE(f.platform.messages.empty()) << c.what;
        EXPECT_EQ(f.form.StatusBar1[0], "1 neue Ziehungen, die neueste vom 09.12.2026") << c.what;
        // The second panel joins the reason with the range of dates asked.
        EXPECT_EQ(f.form.StatusBar1[1],
                  c.reason + std::string(": nur Mittwoch und Samstag vom 09.12.2026 bis "
                                         "12.12.2026 erfragt"))
            << c.what;
    }
}

TEST(Update, ANumberTheGameOfThatDateDidNotHaveIsNotStored) {
    const char* const replies[] = {
        "1,3,14,25,36,47,55,9;\r\n",   // 55 in the 6/49 years
        "1,3,14,25,36,47,48,50;\r\n",  // a bonus ball of 50
    };
    for (const char* reply : replies) {
        // 04.01.1995 holds one draw, a full night before 10.06.2026; today 08.01.1995 leaves 07.01
        // as the only date asked.
        UpdateFixture f({{"04.01.1995", {1, 2, 3, 4, 5, 6, 7}}}, "08.01.1995");
        f.reply("19950107", drawLines(reply));
        f.update();
        EXPECT_EQ(f.stored().size(), 1u) << reply;
        ASSERT_EQ(f.platform.messages.size(), 1u) << reply;
        // Either number makes the whole reply refused and the run end with this message.
        EXPECT_NE(
            f.platform.messages[0].find("Die Antwort für den 07.01.1995 nennt eine Zahl über 49"),
            std::string::npos)
            << f.platform.messages[0];
    }
}

TEST(Update, AWriteRefusedByAnotherProgramKeepsAndNamesWhatWasStored) {
    UpdateFixture f({{"28.11.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
    f.reply("20261202", drawLines(kLine));
    f.reply("20261205", drawLines("y,59,1,33,4,18,27,44;\r\n"));
    DrawContext shortWait;
    // The update waits only 50 ms for a lock another program holds, so the test ends quickly.
    shortWait.lockWait = std::chrono::milliseconds(50);
    ScopedDrawContext inForce(shortWait);
    std::optional<test::OtherProgramHoldsLock> other;
    f.platform.onProcessEvents = [&] {
        // After the first draw is stored, another program takes the database.
        if (!other && f.stored().size() == 2)
            other.emplace(f.home.database());
    };
    f.update();
    // Releases the lock before the file is read back.
    other.reset();
    EXPECT_EQ(f.stored().size(), 2u);
    ASSERT_EQ(f.written.size(), 1u);
    // Only 02.12 made it; the write of 05.12 met the held lock.
    EXPECT_EQ(f.written[0].Datum, FormWithDraws::date("02.12.2026"));
    ASSERT_EQ(f.platform.messages.size(), 1u);
    EXPECT_NE(f.platform.messages[0].find("hat 1 neue Ziehungen gespeichert"), std::string::npos)
        << f.platform.messages[0];
    f.expectButtonsBack();
}

TEST(Update, StartUpAsksTheServiceOfTheSettings) {
    UpdateFixture f({{"05.12.2026", {1, 2, 3, 4, 5, 6, 7}}}, "12.12.2026");
    f.reply("20261209", drawLines(kLine));
    SettingsStore settings;
    // The settings name the service and a 7-second time-out; the form's own field is cleared below
    // so only the settings can supply the URL.
    settings.WriteString("UpdateServer", f.service.url());
    settings.WriteInteger("HttpTimeout", 7);
    ASSERT_FALSE(settings.Save(f.home.settings()));
    f.form["UpdateServer"].text.clear();
    // Showing the form loads the settings and starts an update by itself.
    f.main.FormShow();
    EXPECT_EQ(f.form.HttpTimeout, 7);
    // The 7 seconds reach the request as 7000 ms.
    EXPECT_EQ(f.platform.requests.at(0).timeoutMs, 7000);
    EXPECT_EQ(f.requestedDays(), (std::vector<std::string>{"20261205", "20261209", "20261212"}));
    EXPECT_EQ(f.stored().size(), 2u);
    EXPECT_EQ(f.form.Position, 1);
}

}  // namespace
}  // namespace zw
