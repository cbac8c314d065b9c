#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "draws/DrawContext.h"
#include "draws/FileLock.h"
#include "form/DrawDamageReport.h"
#include "platform/CurlHttpClient.h"
#include "support/FormWithDraws.h"
#include "support/LoopbackHttpServer.h"
#include "support/OtherProgramHoldsLock.h"
#include "support/TestPaths.h"

// A player who chose English meets the failures the program reports most: none of what the
// window shows them on the way is German.
namespace zw {
namespace {

namespace fs = std::filesystem;

using test::FormWithDraws;
using test::LoopbackHttpServer;

// Words and letters that only the German texts use.
const std::regex kGerman(
    R"((\b(ist|nicht|keine|kein|Datei|Zeile|Ziehung|Ziehungen|wurde|Datum|Zahl|und|oder|der|die|das|von|Antwort|gespeichert|Fehler|Ordner)\b)|[äöüÄÖÜß])");

struct EnglishWindow : ::testing::Test {
    FormWithDraws f{
        {{"02.03.2016", {3, 12, 25, 33, 41, 59, 7}}, {"05.03.2016", {1, 2, 3, 4, 5, 6, 7}}}};
    CurlHttpClient client;
    std::vector<std::string> shown;  // every text the window showed, in order

    EnglishWindow() {
        fs::copy(test::DataDir() + "land", f.home.path("land"));
        f.platform.todayDate = FormWithDraws::date("12.03.2016");
        f.platform.http = [this](const HttpRequest& request) { return client.get(request); };
        EXPECT_TRUE(f.main.Click("Englisch1"));
        EXPECT_TRUE(f.platform.messages.empty()) << f.platform.messages.front();
    }

    // Collects what the step showed: message boxes, questions, both status panels.
    void step(const std::string& name, const std::function<void()>& action) {
        SCOPED_TRACE(name);
        f.platform.messages.clear();
        f.platform.questions.clear();
        f.form.StatusBar1[0].clear();
        f.form.StatusBar1[1].clear();
        action();
        EXPECT_FALSE(f.platform.messages.empty()) << "no message";
        for (const std::string& text : f.platform.messages)
            shown.push_back(name + ": " + text);
        for (const auto& question : f.platform.questions)
            shown.push_back(name + ": " + question.text + " / " + question.caption);
        shown.push_back(name + ": " + f.form.StatusBar1[0]);
        shown.push_back(name + ": " + f.form.StatusBar1[1]);
    }

    void import(const std::string& name, const std::string& content) {
        f.home.writeFile(name, content);
        f.platform.fileAnswers.push_back(f.home.path(name));
        f.main.Click("Ziehungenimportieren1");
    }
};

const char* kHeader = "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n";

TEST_F(EnglishWindow, ShowsNoGermanOnATourOfFailures) {
    const std::string before = f.home.readFile("ZahlenUK.dat");
    step("bad number",
         [&] { import("a.csv", std::string(kHeader) + "2016-03-09,1,2,3,4,5,60,7\n"); });
    step("number twice",
         [&] { import("b.csv", std::string(kHeader) + "2016-03-09,1,2,3,4,5,5,7\n"); });
    step("future date",
         [&] { import("c.csv", std::string(kHeader) + "2016-04-09,1,2,3,4,5,6,7\n"); });
    step("no header", [&] { import("d.csv", "2016-03-09,1,2,3,4,5,6,7\n"); });
    step("a folder", [&] {
        fs::create_directory(f.home.path("folder.csv"));
        f.platform.fileAnswers.push_back(f.home.path("folder.csv"));
        f.main.Click("Ziehungenimportieren1");
    });
    step("rows refused",
         [&] { import("e.csv", std::string(kHeader) + "2016-03-05,9,10,11,12,13,14,15\n"); });
    EXPECT_EQ(f.home.readFile("ZahlenUK.dat"), before);

    step("lock busy", [&] {
        test::OtherProgramHoldsLock other(f.home.database());
        DrawContext shortWait;
        shortWait.lockWait = std::chrono::milliseconds(50);
        ScopedDrawContext scoped(shortWait);
        import("f.csv", std::string(kHeader) + "2016-03-09,1,2,3,4,5,6,7\n");
    });

    step("dead server", [&] {
        f.form["UpdateServer"].text =
            "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::UnusedPort());
        f.main.Click("Aktualisieren1");
    });
    LoopbackHttpServer garbage(
        [](const auto&) { return LoopbackHttpServer::Respond(200, "OK", "<html>Hello</html>"); });
    step("garbage server", [&] {
        f.form["UpdateServer"].text = garbage.url();
        f.main.Click("Aktualisieren1");
    });
    step("bad proxy port", [&] {
        f.form["ProxyPortEdit"].text = "80a";
        f.main.Click("Aktualisieren1");
        f.form["ProxyPortEdit"].text = "0";
    });

    TZiehung damaged = test::MakeDraw({"09.03.2016", {1, 2, 3, 4, 5, 6, 7}});
    damaged.Zahlen[2] = 0;
    f.home.writeDraws(
        std::vector<TZiehung>{test::MakeDraw({"02.03.2016", {3, 12, 25, 33, 41, 59, 7}}), damaged});
    step("damaged records at start",
         [&] { f.main.Run([&] { MeldeBeschaedigteDatensaetze(f.form); }); });
    step("damaged records on import",
         [&] { import("g.csv", std::string(kHeader) + "2016-03-12,1,2,3,4,5,6,7\n"); });

    // Addresses are the server's words ("Datum=" in its query), not ours.
    const std::regex address(R"(https?://\S+)");
    for (const std::string& text : shown)
        EXPECT_FALSE(std::regex_search(std::regex_replace(text, address, "URL"), kGerman)) << text;
    // The tour did meet the failures it is about.
    const auto said = [&](const std::string& part) {
        return std::any_of(shown.begin(), shown.end(), [&](const std::string& text) {
            return text.find(part) != std::string::npos;
        });
    };
    EXPECT_TRUE(said("Line 2: invalid number \"60\""));
    EXPECT_TRUE(said("is a folder, not a file"));
    EXPECT_TRUE(said("another program is changing this file"));
    EXPECT_TRUE(said("No answer from http://127.0.0.1:"));
    EXPECT_TRUE(said("'80a' is not a valid whole number"));
    EXPECT_TRUE(said("number 3 (0) is not between 1 and 59"));
}

}  // namespace
}  // namespace zw
