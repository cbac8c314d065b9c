// The service against clients that do not play along: endless or slow headers, many idle
// connections, a forged Host header, a burst of new connections, a failing answer.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "service/DrawServer.h"

namespace zw::service {
namespace {

using Clock = std::chrono::steady_clock;

const char* kCsv =
    "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball\n"
    "2026-06-06,42,10,26,8,35,30,50\n";
const char* kDrawTarget = "/lotto/kugelfix.asp?Programm=Kugelfix&Datum=20260606";

// The request line and host of a request for the draws, without the blank line that ends it.
std::string requestHead() {
    std::string head = "GET ";
    head += kDrawTarget;
    head += " HTTP/1.1\r\nHost: x\r\n";
    return head;
}

// A TCP connection to 127.0.0.1 written byte by byte as a hostile client would.
class RawClient {
public:
    explicit RawClient(int port, bool waitForConnect = true) {
        m_fd = ::socket(AF_INET, SOCK_STREAM | (waitForConnect ? 0 : SOCK_NONBLOCK), 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient() { ::close(m_fd); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return m_connected; }
    // For a connection started without waiting: has the handshake completed by now?
    bool established() const {
        pollfd p{m_fd, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof error;
        return ::poll(&p, 1, 0) == 1 &&
               ::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    // False once the service has closed the connection (or the send buffer stays full 2 s).
    bool send(const std::string& text) {
        pollfd p{m_fd, POLLOUT, 0};
        return ::poll(&p, 1, 2000) == 1 && ::send(m_fd, text.data(), text.size(), MSG_NOSIGNAL) ==
                                               static_cast<ssize_t>(text.size());
    }
    // Everything the service sends until it closes the connection or waitMs pass in silence.
    std::string receive(int waitMs = 2000) {
        std::string text;
        char buffer[4096];
        pollfd p{m_fd, POLLIN, 0};
        while (::poll(&p, 1, waitMs) == 1) {
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            text.append(buffer, static_cast<std::size_t>(n));
        }
        return text;
    }
    // True when the service has closed its side within waitMs.
    bool closedByService(int waitMs) {
        pollfd p{m_fd, POLLIN, 0};
        char byte = 0;
        return ::poll(&p, 1, waitMs) == 1 && ::recv(m_fd, &byte, 1, MSG_PEEK) <= 0;
    }

private:
    int m_fd = -1;
    bool m_connected = false;
};

class ServiceHostileClients : public ::testing::Test {
protected:
    std::ostringstream logText;
    LineLog log{logText};
    SharedHistory history;
    std::unique_ptr<DrawServer> server;
    int port = 0;

    void SetUp() override { history.merge(ParseDrawCsv(kCsv), "h.csv"); }
    void TearDown() override {
        if (server)
            server->stop();
    }
    void serve(ServerLimits limits = {}, Responder responder = Answer, bool start = true) {
        server = std::make_unique<DrawServer>(history, ReplyOptions{}, log, limits, responder);
        port = server->bind("127.0.0.1", 0);
        if (start)
            server->start();
    }
    // A normal request on a new connection; its answer and how long it took.
    std::pair<httplib::Result, Clock::duration> timedGet(const httplib::Headers& headers = {},
                                                         const char* target = kDrawTarget) {
        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(5);
        client.set_read_timeout(5);
        const auto start = Clock::now();
        auto result = client.Get(target, headers);
        return {std::move(result), Clock::now() - start};
    }
};

TEST_F(ServiceHostileClients, EndlessOrCountlessHeadersAreRefusedAndNotBuffered) {
    serve();
    struct Case {
        const char* what;
        std::string line;  // repeated until the service answers or 4 MiB are sent
        std::size_t most;
    };
    const Case cases[] = {
        {"long header lines", "X-Filler: " + std::string(100, 'a') + "\r\n", 40000},
        {"many short header lines", "A: b\r\n", 150},
    };
    for (const Case& c : cases) {
        RawClient client(port);
        ASSERT_TRUE(client.connected());
        ASSERT_TRUE(client.send(requestHead()));
        std::string chunk;
        while (chunk.size() < 4096)
            chunk += c.line;
        std::size_t sent = 0;
        while (sent < c.most * c.line.size() && client.send(chunk))
            sent += chunk.size();
        if (sent >= c.most * c.line.size())
            client.send("\r\n");
        EXPECT_TRUE(client.receive().starts_with("HTTP/1.1 431")) << c.what;
    }
    const auto [answer, took] = timedGet();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
}

TEST_F(ServiceHostileClients, SixtyFourSlowClientsDoNotHoldUpANormalRequest) {
    serve();
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < 64; ++i) {
        slow.push_back(std::make_unique<RawClient>(port));
        ASSERT_TRUE(slow.back()->send("GET /lotto/kugel"));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (auto& client : slow)
        ASSERT_TRUE(client->send("f"));
    const auto [answer, took] = timedGet();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_LT(took, std::chrono::seconds(1));
}

TEST_F(ServiceHostileClients, ARequestTrickledByteByByteIsCutAtItsDeadline) {
    ServerLimits limits;
    limits.requestDeadline = std::chrono::milliseconds(500);
    serve(limits);
    RawClient client(port);
    ASSERT_TRUE(client.connected());
    std::string request = requestHead();
    request.append(200, 'X');
    request += ": y\r\n";
    // One byte every 50 ms: far within any per-byte time-out, never a whole request.
    const auto start = Clock::now();
    bool cut = false;
    for (std::size_t i = 0; i < request.size() && !cut; ++i) {
        cut = !client.send(request.substr(i, 1)) || client.closedByService(50);
    }
    EXPECT_TRUE(cut);
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1500));
}

TEST_F(ServiceHostileClients, ABurstOfNewConnectionsWaitsInTheBacklog) {
    // Bound but not yet accepting: every connection the kernel takes waits in the backlog.
    serve({}, Answer, false);
    std::vector<std::unique_ptr<RawClient>> burst;
    for (int i = 0; i < 150; ++i)
        burst.push_back(std::make_unique<RawClient>(port, false));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int established = 0;
    for (const auto& client : burst)
        established += client->established() ? 1 : 0;
    EXPECT_GE(established, 128);
}

TEST_F(ServiceHostileClients, TheCartAnswerNeverComesFromTheHostHeader) {
    serve();
    const auto [answer, took] = timedGet({{"Host", "evil.example"}},
                                         "/lotto/lotto.asp?Spiel=Kugelfix&Wo=Lottoland&Tipps=3");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "http://127.0.0.1:" + std::to_string(port) + "/lotto/warenkorb?");
}

TEST_F(ServiceHostileClients, AFailingAnswerIs500AndItsCauseIsLogged) {
    serve({}, [](const DrawHistory&, const Request&, const ReplyOptions&) -> Reply {
        throw std::out_of_range("draw index 4711 beyond the history");
    });
    const auto [answer, took] = timedGet();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 500);
    EXPECT_EQ(answer->body, "internal error\n");  // the cause stays in the log
    server->stop();
    log.flush();
    EXPECT_NE(logText.str().find("draw index 4711 beyond the history"), std::string::npos)
        << logText.str();
}

}  // namespace
}  // namespace zw::service

namespace zw::service {
namespace {

// What a raw answer says: its status line, a header's value, and its body.
struct RawAnswer {
    std::string text;
    std::string statusLine() const { return text.substr(0, text.find("\r\n")); }
    std::string header(const std::string& name) const {
        const auto at = text.find("\r\n" + name + ": ");
        if (at == std::string::npos)
            return "";
        const auto start = at + name.size() + 4;
        return text.substr(start, text.find("\r\n", start) - start);
    }
    std::string body() const {
        const auto end = text.find("\r\n\r\n");
        return end == std::string::npos ? "" : text.substr(end + 4);
    }
};

TEST_F(ServiceHostileClients, HeadIsAnsweredAsGetWithoutItsBodyAndExpectAtOnce) {
    serve();
    const auto ask = [&](const std::string& request, int waitMs = 2000) {
        RawClient client(port);
        EXPECT_TRUE(client.send(request));
        return RawAnswer{client.receive(waitMs)};
    };
    const std::string close = "Connection: close\r\n\r\n";
    const RawAnswer get = ask(requestHead() + close);
    const RawAnswer head = ask("HEAD" + requestHead().substr(3) + close);
    EXPECT_EQ(get.statusLine(), "HTTP/1.1 200 OK");
    EXPECT_EQ(head.statusLine(), "HTTP/1.1 200 OK");
    EXPECT_EQ(head.header("Content-Length"), get.header("Content-Length"));
    EXPECT_EQ(head.header("Content-Type"), get.header("Content-Type"));
    EXPECT_EQ(get.body(), "1,42,10,26,8,35,30,50;\r\n");
    EXPECT_EQ(head.body(), "");
    EXPECT_EQ(ask("HEAD /lotto/other.asp HTTP/1.1\r\nHost: x\r\n" + close).statusLine(),
              "HTTP/1.1 404 Not Found");
    EXPECT_EQ(ask("DELETE /lotto/other.asp HTTP/1.1\r\nHost: x\r\n" + close).statusLine(),
              "HTTP/1.1 405 Method Not Allowed");

    // A client waiting for "100 Continue" before sending its body gets the answer itself at
    // once, long before the request's deadline; an expectation we do not know gets 417.
    const auto start = Clock::now();
    const RawAnswer expecting =
        ask(requestHead() + "Expect: 100-continue\r\nContent-Length: 5\r\n\r\n", 5000);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(expecting.statusLine(), "HTTP/1.1 200 OK");
    EXPECT_EQ(expecting.body(), "1,42,10,26,8,35,30,50;\r\n");
    EXPECT_EQ(ask(requestHead() + "Expect: something-else\r\n\r\n").statusLine(),
              "HTTP/1.1 417 Expectation Failed");
}

TEST_F(ServiceHostileClients, WhileASourceLoadsWhatItMayHoldIs503WithRetryAfter) {
    history.startLoading({"http://example.invalid/draws.csv"});
    serve();
    const std::string close = "Connection: close\r\n\r\n";
    const auto ask = [&](const std::string& target) {
        RawClient client(port);
        EXPECT_TRUE(client.send("GET " + target + " HTTP/1.1\r\nHost: x\r\n" + close));
        return RawAnswer{client.receive()};
    };
    // What the local sources give is served.
    EXPECT_EQ(ask(kDrawTarget).statusLine(), "HTTP/1.1 200 OK");
    for (const std::string& target :
         {std::string("/lotto/kugelfix.asp?Programm=Kugelfix&Datum=20260610"),
          std::string(kDrawDatesPath)}) {
        const RawAnswer loading = ask(target);
        EXPECT_EQ(loading.statusLine(), "HTTP/1.1 503 Service Unavailable") << target;
        EXPECT_EQ(loading.header("Retry-After"), std::to_string(kLoadingRetrySeconds));
        EXPECT_EQ(loading.body(), "still loading 1 source(s)\n");  // never the address
    }
    history.finishLoading("http://example.invalid/draws.csv");
    EXPECT_EQ(ask("/lotto/kugelfix.asp?Programm=Kugelfix&Datum=20260610").statusLine(),
              "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(ask(kDrawDatesPath).body(), "20260606,1\r\n");
}

}  // namespace
}  // namespace zw::service
