#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <sstream>
#include <thread>

#include "draws/Dates.h"
#include "service/DrawServer.h"
#include "service/SourceLoader.h"
#include "support/LoopbackHttpServer.h"
#include "support/ServiceProcess.h"
#include "support/TestHome.h"

namespace zw::service {
namespace {

const char* kHeader = "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n";

std::string drawPath(const std::string& datum) {
    return std::string(kDrawPath) + "?Programm=Kugelfix&Datum=" + datum;
}

// The service in this process on a free port of 127.0.0.1.
class ServiceHttp : public ::testing::Test {
protected:
    std::ostringstream logText;
    LineLog log{logText};
    SharedHistory history;
    DrawServer server{history, {}, log};
    int port = 0;

    void SetUp() override {
        history.merge(
            ParseDrawCsv(std::string(kHeader) + "2026-06-06,42,10,26,8,35,30,50\n" +
                         "2026-06-10,1,12,25,29,40,41,16\n" + "2026-06-10,2,5,12,42,47,54,51\n"),
            "h.csv");
        port = server.bind("127.0.0.1", 0);
        server.start();
    }
    httplib::Client client() { return httplib::Client("127.0.0.1", port); }
};

TEST_F(ServiceHttp, AnswersDrawsMissingDatesAndTheCartOverHttp) {
    auto c = client();
    auto r = c.Get(drawPath("20260610").c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, "2,1,12,25,29,40,41,16;\r\n3,2,5,12,42,47,54,51;\r\n");

    r = c.Get(drawPath("20260613").c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 500);
    EXPECT_EQ(r->body, "no draw on 2026-06-13\n");

    r = c.Get("/lotto/lotto.asp?Spiel=Kugelfix&Wo=Lottoland&Tipps=7");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, "http://127.0.0.1:" + std::to_string(port) + "/lotto/warenkorb?");

    // One log line per request, with what was asked and answered.
    server.stop();
    log.flush();
    EXPECT_NE(logText.str().find("GET /lotto/kugelfix.asp?Programm=Kugelfix&Datum=20260613 500"),
              std::string::npos)
        << logText.str();
}

TEST_F(ServiceHttp, SurvivesGarbageAndGoesOnAnswering) {
    for (const std::string& garbage :
         {std::string("\x01\x02 nonsense\r\n\r\n"), std::string("GET /") + std::string(20000, 'a'),
          std::string("GET /lotto/kugelfix.asp?Datum=%ZZ HTTP/1.1\r\nHost: x\r\n\r\n")}) {
        // Written on a raw socket: a client library would send only well-formed requests.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        (void)!::send(fd, garbage.data(), garbage.size(), MSG_NOSIGNAL);
        ::shutdown(fd, SHUT_WR);
        char buffer[512];
        while (::read(fd, buffer, sizeof buffer) > 0) {
        }
        ::close(fd);
    }
    auto c = client();
    const auto r = c.Get(drawPath("20260606").c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, "1,42,10,26,8,35,30,50;\r\n");
}

TEST(ServiceRefresh, AnOperatorCsvOverHttpIsMergedWithoutARestart) {
    // The operator's site: its history grows between two readings.
    std::string operatorCsv =
        "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball,Ball Set,Machine,"
        "DrawNumber\n06-Jun-2026,42,10,26,8,35,30,50,5,Lotto 4,3178\n";
    std::mutex csvMutex;
    httplib::Server site;
    site.Get("/draw-history.csv", [&](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(csvMutex);
        res.set_content(operatorCsv, "text/csv");
    });
    const int sitePort = site.bind_to_any_port("127.0.0.1");
    std::thread siteThread([&] { site.listen_after_bind(); });

    std::ostringstream logText;
    LineLog log(logText);
    SharedHistory history;
    const std::string source = "http://127.0.0.1:" + std::to_string(sitePort) + "/draw-history.csv";
    EXPECT_EQ(LoadSource(history, source, log, true).added, 1);
    Refresher refresher(history, source, std::chrono::milliseconds(20), log);
    refresher.start();
    {
        std::lock_guard lock(csvMutex);
        operatorCsv.insert(operatorCsv.find('\n') + 1,
                           "10-Jun-2026,2,5,12,42,47,54,51,6,Lotto 5,3180\n"
                           "10-Jun-2026,1,12,25,29,40,41,16,5,Lotto 4,3179\n");
    }
    for (int i = 0; i < 500 && history.current()->size() < 3; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    refresher.stop();
    while (!site.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    site.stop();
    siteThread.join();

    const auto draws = history.current()->drawsOn(DateFromCivil(2026, 6, 10));
    log.flush();
    ASSERT_EQ(draws.size(), 2u) << logText.str();
    EXPECT_EQ(draws[0].draw.Zahlen[0], 1);  // round 1 first, though the file lists it second
    EXPECT_EQ(draws[1].draw.Zahlen[0], 2);
}

TEST(ServiceRefresh, AnUnreadableSourceChangesNothingAndSaysWhy) {
    test::TestHome home;
    home.writeFile("bad.csv", std::string(kHeader) + "2026-06-06,42,10,26,8,35,60,50\n");
    std::ostringstream logText;
    LineLog log(logText);
    SharedHistory history;
    EXPECT_THROW(LoadSource(history, home.path("bad.csv"), log, true), std::runtime_error);
    EXPECT_EQ(LoadSource(history, home.path("missing.csv"), log, false).added, 0);
    EXPECT_EQ(LoadSource(history, "http://127.0.0.1:1/none.csv", log, false).added, 0);
    EXPECT_EQ(history.current()->size(), 0u);
    log.flush();
    // The log is English throughout, the draws library's failures included.
    const std::string said = logText.str();
    EXPECT_NE(said.find(home.path("bad.csv") + ", Line 2: invalid number \"60\""),
              std::string::npos)
        << said;
    EXPECT_NE(said.find(home.path("missing.csv") + ": No such file or folder"), std::string::npos)
        << said;
}

TEST(ServiceProgram, PrintsItsPortAnswersAndEndsCleanlyOnSigterm) {
    test::TestHome home;
    home.writeFile("h.csv", std::string(kHeader) + "2026-06-06,42,10,26,8,35,30,50\n");
    test::ServiceProcess service({home.path("h.csv")});
    ASSERT_GT(service.port(), 0) << service.log();
    httplib::Client c("127.0.0.1", service.port());
    const auto r = c.Get(drawPath("20260606").c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, "1,42,10,26,8,35,30,50;\r\n");
    EXPECT_EQ(service.terminate(), 0);
    EXPECT_NE(service.log().find("stopped"), std::string::npos) << service.log();
}

TEST(ServiceProgram, AnUnreadableCsvEndsItAtStartWithTheReason) {
    test::TestHome home;
    test::ServiceProcess service({home.path("missing.csv")});
    EXPECT_EQ(service.port(), 0);
    EXPECT_EQ(service.terminate(), 1);
    EXPECT_NE(service.log().find("missing.csv"), std::string::npos) << service.log();
}

TEST(ServiceProgram, AnswersOnWhenNobodyReadsItsLog) {
    test::TestHome home;
    home.writeFile("h.csv", std::string(kHeader) + "2026-06-06,42,10,26,8,35,30,50\n");
    test::ServiceProcess service({home.path("h.csv")}, test::ServiceProcess::Log::UnreadPipe);
    ASSERT_GT(service.port(), 0);
    httplib::Client c("127.0.0.1", service.port());
    c.set_read_timeout(2);
    // Far more log lines than a pipe holds.
    int answered = 0;
    for (int i = 0; i < 2000; ++i) {
        const auto r = c.Get(drawPath("20260606").c_str());
        if (!r || r->status != 200)
            break;
        ++answered;
    }
    EXPECT_EQ(answered, 2000);
    EXPECT_EQ(service.terminate(), 0);
}

TEST(ServiceProgram, ASlowRefreshSourceNeitherDelaysTheStartNorTheEnd) {
    test::TestHome home;
    home.writeFile("h.csv", std::string(kHeader) + "2026-06-06,42,10,26,8,35,30,50\n");
    test::LoopbackHttpServer site([](const auto&) { return test::LoopbackHttpServer::Silent(); });
    const auto start = std::chrono::steady_clock::now();
    test::ServiceProcess service(
        {"--refresh", site.url() + "/draw-history.csv", "--every", "60", home.path("h.csv")});
    ASSERT_GT(service.port(), 0) << service.log();
    httplib::Client c("127.0.0.1", service.port());
    const auto r = c.Get(drawPath("20260606").c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, "1,42,10,26,8,35,30,50;\r\n");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // What the refresh source may bring is not yet "no draw".
    const auto notYet = c.Get(drawPath("20260610").c_str());
    ASSERT_TRUE(notYet);
    EXPECT_EQ(notYet->status, 503);
    EXPECT_EQ(notYet->get_header_value("Retry-After"), std::to_string(kLoadingRetrySeconds));
    // The download is under way when the service is told to end.
    for (int i = 0; i < 200 && site.requests().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(site.requests().size(), 1u);
    const auto ending = std::chrono::steady_clock::now();
    EXPECT_EQ(service.terminate(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - ending, std::chrono::seconds(1));
}

// Waits up to 10 s for text to appear in the service's log.
bool logSays(const test::ServiceProcess& service, const std::string& text) {
    for (int i = 0; i < 1000; ++i) {
        if (service.log().find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(ServiceProgram, ASilentWebSourceHoldsUpNeitherThePortNorAReloadNorTheEnd) {
    test::TestHome home;
    home.writeFile("h.csv", std::string(kHeader) + "2026-06-06,42,10,26,8,35,30,50\n");
    // The web source answers its first download and never the next one.
    std::atomic<int> downloads{0};
    test::LoopbackHttpServer site([&](const auto&) {
        if (downloads++ == 0)
            return test::LoopbackHttpServer::Respond(
                200, "OK", std::string(kHeader) + "2026-06-10,1,12,25,29,40,41,16\n");
        return test::LoopbackHttpServer::Silent();
    });
    const std::string web = site.url() + "/draws.csv";
    test::ServiceProcess service({web, home.path("h.csv")});
    ASSERT_GT(service.port(), 0) << service.log();
    ASSERT_TRUE(logSays(service, "read " + web)) << service.log();

    // A reload whose download hangs runs in the background: the service answers meanwhile.
    ASSERT_EQ(kill(service.pid(), SIGHUP), 0);
    for (int i = 0; i < 500 && downloads < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(downloads, 2);
    httplib::Client c("127.0.0.1", service.port());
    c.set_read_timeout(2);
    const auto r = c.Get(drawPath("20260610").c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, "2,1,12,25,29,40,41,16;\r\n");

    const auto ending = std::chrono::steady_clock::now();
    EXPECT_EQ(service.terminate(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - ending, std::chrono::seconds(1));
}

// A web source on 127.0.0.1 that answers its first download whole and then drips: the header of
// a long CSV and 20 bytes a second, until it ends.
class DrippingSource {
public:
    explicit DrippingSource(std::string first) : m_first(std::move(first)) {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listener, 8);
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~DrippingSource() {
        m_ending = true;
        ::shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        ::close(m_listener);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/draws.csv"; }
    int downloads() const { return m_downloads; }

private:
    void serve() {
        for (;;) {
            const int client = ::accept(m_listener, nullptr, nullptr);
            if (client < 0 || m_ending) {
                if (client >= 0)
                    ::close(client);
                return;
            }
            char request[4096];
            (void)!::recv(client, request, sizeof request, 0);
            const std::string body =
                m_downloads++ == 0 ? m_first : std::string(kHeader) + std::string(100000, '\n');
            const std::string head =
                "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
            ::send(client, head.data(), head.size(), MSG_NOSIGNAL);
            for (std::size_t sent = 0; sent < body.size() && !m_ending;) {
                const std::size_t chunk = m_downloads == 1 ? body.size() : 20;
                const auto n = ::send(client, body.data() + sent,
                                      std::min(chunk, body.size() - sent), MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                sent += static_cast<std::size_t>(n);
                if (m_downloads > 1)
                    std::this_thread::sleep_for(std::chrono::seconds(1));
            }
            ::close(client);
        }
    }

    std::string m_first;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<int> m_downloads{0};
    std::atomic<bool> m_ending{false};
    std::thread m_thread;
};

TEST(ServiceProgram, SigtermDuringAReloadFromADrippingSourceEndsItWithinASecond) {
    test::TestHome home;
    home.writeFile("h.csv", std::string(kHeader) + "2026-06-06,42,10,26,8,35,30,50\n");
    DrippingSource site(std::string(kHeader) + "2026-06-10,1,12,25,29,40,41,16\n");
    test::ServiceProcess service({site.url(), home.path("h.csv")});
    ASSERT_GT(service.port(), 0) << service.log();
    ASSERT_TRUE(logSays(service, "read " + site.url())) << service.log();
    ASSERT_EQ(kill(service.pid(), SIGHUP), 0);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_EQ(site.downloads(), 2);  // the reload's download is dripping
    httplib::Client c("127.0.0.1", service.port());
    c.set_read_timeout(2);
    const auto r = c.Get(drawPath("20260610").c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, "2,1,12,25,29,40,41,16;\r\n");
    const auto ending = std::chrono::steady_clock::now();
    EXPECT_EQ(service.terminate(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - ending, std::chrono::seconds(1));
}

TEST(ServiceProgram, SigtermWhileALargeFileIsReadAgainEndsItWithinASecond) {
    test::TestHome home;
    home.writeFile("h.csv", std::string(kHeader) + "2026-06-06,42,10,26,8,35,30,50\n");
    test::ServiceProcess service({home.path("h.csv")});
    ASSERT_GT(service.port(), 0) << service.log();
    // About 15 MiB of rows, which take seconds to parse on a busy machine.
    std::string large = kHeader;
    while (large.size() < 15u * 1024 * 1024)
        large += "2026-06-06,42,10,26,8,35,30,50\n";
    home.writeFile("h.csv", large);
    ASSERT_EQ(kill(service.pid(), SIGHUP), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto ending = std::chrono::steady_clock::now();
    EXPECT_EQ(service.terminate(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - ending, std::chrono::seconds(1));
    EXPECT_NE(service.log().find("stopped"), std::string::npos) << service.log();
}

TEST(ServiceProgram, AWebSourceSilentFromTheStartLeavesTheLocalOnesServedAndSaysSo) {
    test::TestHome home;
    home.writeFile("h.csv", std::string(kHeader) + "2026-06-06,42,10,26,8,35,30,50\n");
    test::LoopbackHttpServer site([](const auto&) { return test::LoopbackHttpServer::Silent(); });
    const auto start = std::chrono::steady_clock::now();
    test::ServiceProcess service({site.url() + "/draws.csv", home.path("h.csv")});
    ASSERT_GT(service.port(), 0) << service.log();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    httplib::Client c("127.0.0.1", service.port());
    const auto held = c.Get(drawPath("20260606").c_str());
    ASSERT_TRUE(held);
    EXPECT_EQ(held->status, 200);
    const auto notYet = c.Get(drawPath("20260610").c_str());
    ASSERT_TRUE(notYet);
    EXPECT_EQ(notYet->status, 503);
    EXPECT_EQ(notYet->get_header_value("Retry-After"), std::to_string(kLoadingRetrySeconds));
    EXPECT_TRUE(logSays(service, "still loading " + site.url() + "/draws.csv")) << service.log();
    const auto ending = std::chrono::steady_clock::now();
    EXPECT_EQ(service.terminate(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - ending, std::chrono::seconds(1));
}

TEST(ServiceProgram, FilesThatAreNotDrawListsAreSkippedWithAWarningNamingThem) {
    test::TestHome home;
    home.writeFile("h.csv", std::string(kHeader) + "2026-06-06,42,10,26,8,35,30,50\n");
    home.writeFile("prizes.csv", "Class,Prize\n6,Jackpot\n3,30\n");
    test::ServiceProcess service({home.path("prizes.csv"), home.path("h.csv")});
    ASSERT_GT(service.port(), 0) << service.log();
    httplib::Client c("127.0.0.1", service.port());
    const auto r = c.Get(drawPath("20260606").c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(service.terminate(), 0);
    EXPECT_NE(service.log().find("warning: skipped " + home.path("prizes.csv")), std::string::npos)
        << service.log();

    // Without any draw list it does not start, and says why.
    test::ServiceProcess none({home.path("prizes.csv")});
    EXPECT_EQ(none.port(), 0);
    EXPECT_EQ(none.terminate(), 1);
    EXPECT_NE(none.log().find("none of the files is a readable draw list"), std::string::npos)
        << none.log();
}

}  // namespace
}  // namespace zw::service
