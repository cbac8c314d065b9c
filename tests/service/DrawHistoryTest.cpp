#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "draws/Dates.h"
#include "service/LineLog.h"
#include "service/RequestTarget.h"
#include "service/SourceLoader.h"
#include "support/TestHome.h"

namespace zw::service {
namespace {

const char* kHeader = "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n";

std::string csv(const char* rows) {
    std::string text = kHeader;
    text += rows;
    return text;
}

std::string answerOn(const SharedHistory& history, int day) {
    return DrawLines(history.current()->drawsOn(DateFromCivil(2026, 6, day)));
}

TEST(ServiceCorrections, ARefreshAppliesCorrectedRowsOfItsOwnDatesOnlyAndLogsThem) {
    test::TestHome home;
    std::ostringstream logText;
    LineLog log(logText);
    SharedHistory history;
    home.writeFile("a.csv", csv("2026-06-06,42,10,26,8,35,30,50\n"
                                "2026-06-10,1,12,25,29,40,41,16\n"));
    home.writeFile("b.csv", csv("2026-06-06,1,2,3,4,5,6,7\n"
                                "2026-06-13,3,4,5,6,7,8,9\n"));
    LoadSource(history, home.path("a.csv"), log, true);
    LoadSource(history, home.path("b.csv"), log, true);
    const std::string given13 = answerOn(history, 13);

    // a.csv corrects one number of 10 June and gains a second round there; b.csv still differs
    // on 6 June, which stays a.csv's.
    home.writeFile("a.csv", csv("2026-06-06,42,10,26,8,35,30,50\n"
                                "2026-06-10,1,12,25,29,40,44,16\n"
                                "2026-06-10,2,5,12,42,47,54,51\n"));
    EXPECT_EQ(LoadSource(history, home.path("a.csv"), log, false).corrections.size(), 1u);
    EXPECT_EQ(LoadSource(history, home.path("b.csv"), log, false).corrections.size(), 0u);
    EXPECT_EQ(answerOn(history, 6), "1,42,10,26,8,35,30,50;\r\n");
    EXPECT_EQ(answerOn(history, 10), "2,1,12,25,29,40,44,16;\r\n3,2,5,12,42,47,54,51;\r\n");
    EXPECT_EQ(answerOn(history, 13).substr(1), given13.substr(1));  // numbers unchanged
    // Reading an unchanged source again changes nothing.
    EXPECT_EQ(LoadSource(history, home.path("a.csv"), log, false).corrections.size(), 0u);
    log.flush();
    EXPECT_NE(logText.str().find("changed the draws of 2026-06-10: 1,12,25,29,40,41,16 -> "
                                 "1,12,25,29,40,44,16 / 2,5,12,42,47,54,51"),
              std::string::npos)
        << logText.str();
}

// An output that takes nothing until released, like a pipe nobody reads.
class StuckOutput : public std::streambuf {
public:
    void release() {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }
    std::string text() {
        std::lock_guard lock(m_mutex);
        return m_text;
    }

protected:
    int overflow(int c) override {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_released; });
        if (c != traits_type::eof())
            m_text += static_cast<char>(c);
        return c;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_released = false;
    std::string m_text;
};

TEST(ServiceLog, AStuckOutputNeverHoldsUpALineAndDroppedLinesAreCounted) {
    StuckOutput output;
    std::ostream out(&output);
    {
        LineLog log(out, 10);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 1000; ++i)
            log.line("request " + std::to_string(i));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
        EXPECT_GE(log.dropped(), 980u);
        output.release();
        EXPECT_TRUE(log.flush());
        log.line("after");
        EXPECT_TRUE(log.flush());
    }
    const std::string text = output.text();
    EXPECT_NE(text.find("log lines dropped"), std::string::npos) << text;
    EXPECT_NE(text.find(" after\n"), std::string::npos) << text;
}

TEST(ServiceLog, AFileLogIsRenamedAsideBeyondItsSizeAndBegunAnew) {
    test::TestHome home;
    const std::string path = home.path("service.log");
    {
        LineLog log(path, 400);
        for (int i = 0; i < 40; ++i) {
            log.line("request " + std::to_string(i));
            log.flush();
        }
    }
    const std::string current = home.readFile("service.log");
    const std::string older = home.readFile("service.log.1");
    EXPECT_LE(current.size(), 400u);
    EXPECT_LE(older.size(), 400u);
    EXPECT_GT(older.size(), 300u);
    EXPECT_NE(current.find(" request 39\n"), std::string::npos) << current;
    EXPECT_THROW(LineLog(home.path("no/such/folder.log"), 400), std::runtime_error);
}

TEST(ServiceNights, ASourceIsTakenAsAnImportTakesItAndWhatIsLeftOutIsLogged) {
    test::TestHome home;
    std::ostringstream logText;
    LineLog log(logText);
    SharedHistory history;
    // 03.10.2026 three times the same draw; 07.10.2026 three different rounds.
    home.writeFile("repeated.csv", csv("2026-10-03,1,2,3,4,5,6,7\n"
                                       "2026-10-03,1,2,3,4,5,6,7\n"
                                       "2026-10-03,6,5,4,3,2,1,7\n"
                                       "2026-10-07,1,2,3,4,5,6,7\n"
                                       "2026-10-07,8,9,10,11,12,13,14\n"
                                       "2026-10-07,15,16,17,18,19,20,21\n"));
    for (int reading = 0; reading < 2; ++reading)  // a reload takes it the same way
        LoadSource(history, home.path("repeated.csv"), log, true);
    const auto on = [&](int day) {
        return DrawLines(history.current()->drawsOn(DateFromCivil(2026, 10, day)));
    };
    EXPECT_EQ(on(3), "1,1,2,3,4,5,6,7;\r\n");
    EXPECT_EQ(on(7), "2,1,2,3,4,5,6,7;\r\n3,8,9,10,11,12,13,14;\r\n");
    log.flush();
    const std::string said = logText.str();
    for (const std::string& line :
         {home.path("repeated.csv") +
              " line 3 (2026-10-03) left out: the same draw as an earlier row",
          home.path("repeated.csv") +
              " line 4 (2026-10-03) left out: the same draw as an earlier row",
          home.path("repeated.csv") + " line 7 (2026-10-07) left out: its night has two rounds"})
        EXPECT_NE(said.find(line), std::string::npos) << line << "\n" << said;

    // Another source never adds a round its newest night holds already.
    home.writeFile("other.csv", csv("2026-10-07,8,9,10,11,12,13,14\n"
                                    "2026-10-07,1,2,3,4,5,6,7\n"));
    EXPECT_EQ(LoadSource(history, home.path("other.csv"), log, true).added, 0);
    EXPECT_EQ(on(7), "2,1,2,3,4,5,6,7;\r\n3,8,9,10,11,12,13,14;\r\n");
}

TEST(ServiceRequestTarget, PathAndParametersAreDecoded) {
    const Request r = ParseRequestTarget("/lotto/x%2Easp?a=1&b=x+y%21&c&a=2&bad=%ZZ%4");
    EXPECT_EQ(r.path, "/lotto/x.asp");
    EXPECT_EQ(r.query.count("a"), 2u);
    EXPECT_EQ(r.query.find("b")->second, "x y!");
    EXPECT_EQ(r.query.find("c")->second, "");
    EXPECT_EQ(r.query.find("bad")->second, "%ZZ%4");
    EXPECT_TRUE(ParseRequestTarget("/only").query.empty());
}

}  // namespace
}  // namespace zw::service
