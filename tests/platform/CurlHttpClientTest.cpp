/*
 * Checks CurlHttpClient against a LoopbackHttpServer on the local machine. It covers status,
 * reason phrase, body and request headers, a cookie kept across a redirect within one client, and
 * a proxy taken from the request and not from the environment. It also checks the error values for
 * refused connections, bodies over 1 MiB, timeouts, cancellation and non-HTTP schemes. Each test
 * starts its own server with a handler that builds the reply, then inspects both the HttpResponse
 * and the requests the server recorded. Errors are compared whole, kind and causes, so the wording
 * helpers DescribeTimeout and DescribeSize are checked at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "platform/CurlHttpClient.h"
#include "platform/ErrorTexts.h"
#include "support/LoopbackHttpServer.h"

namespace zw {
namespace {

using test::LoopbackHttpServer;
using Reply = LoopbackHttpServer::Reply;

// Builds a GET request carrying the headers that the first test looks for on the server side, with
// a 5 s timeout that the timeout test shortens.
HttpRequest get(const std::string& url) {
    HttpRequest request;
    request.url = url;
    request.userAgent = "Ziehwerk";
    request.accept = "text/html, */*";
    request.timeoutMs = 5000;
    return request;
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The old value is saved before setenv overwrites it, so the destructor can restore it or
    // remove the variable if there was none.
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Only the pointer is kept and used again in the destructor, so the name must outlive this
    // object; the tests pass literals.
    const char* m_name;
    // Empty when the variable was unset, which the destructor turns into unsetenv rather than an
    // empty value.
    std::optional<std::string> m_old;
};

TEST(CurlHttpClient, ReturnsStatusReasonPhraseBodyAndSizeAndSendsItsHeaders) {
    struct Case {
        int status;
        std::string reason;
        std::string body;
    };
    // The cases pair error statuses with bodies, an empty body, a non-ASCII body and a status with
    // an empty reason phrase. transportOk stays true for 404, 500 and 503 alike.
    const Case cases[] = {
        {200, "OK", "1,5,12,19,33,41,58,7;\r\n"},
        {500, "Noch keine Ziehung", ""},
        {404, "Gibt es nicht", "<html>weg</html>"},
        {503, "Wartung bis 22 Uhr", "später"},
        {299, "", "ein Code ohne Text"},
    };
    // One client serves every case while each case gets a fresh server, so requests().at(0) is
    // that case's own request.
    CurlHttpClient client;
    for (const Case& c : cases) {
        LoopbackHttpServer server(
            [&](const auto&) { return LoopbackHttpServer::Respond(c.status, c.reason, c.body); });
        const HttpResponse response = client.get(get(server.url() + "/lotto/x.asp?Datum=1"));
        ASSERT_TRUE(response.transportOk) << response.error;
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.statusText, c.reason);
        EXPECT_EQ(response.body, c.body);
        EXPECT_EQ(response.size(), c.body.size());
        const auto request = server.requests().at(0);
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.target, "/lotto/x.asp?Datum=1");
        EXPECT_EQ(request.header("User-Agent"), "Ziehwerk");
        EXPECT_EQ(request.header("Accept"), "text/html, */*");
    }
}

TEST(CurlHttpClient, KeepsACookieSetByARedirectForTheSession) {
    // The 302 sets the cookie, and the client follows the redirect sending it, so the server sees
    // two requests and the caller gets the final 200.
    LoopbackHttpServer server([](const LoopbackHttpServer::Request& r) -> Reply {
        if (r.path() == "/start")
            return LoopbackHttpServer::Respond(
                302, "Found", "", {{"Location", "/ziel"}, {"Set-Cookie", "sitzung=42; Path=/"}});
        if (r.header("Cookie") != "sitzung=42")
            return LoopbackHttpServer::Respond(403, "Ohne Keks kein Zutritt", "");
        return LoopbackHttpServer::Respond(200, "OK", "angekommen");
    });
    CurlHttpClient client;
    const HttpResponse first = client.get(get(server.url() + "/start"));
    ASSERT_TRUE(first.transportOk) << first.error;
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(first.statusText, "OK");
    EXPECT_EQ(first.body, "angekommen");
    EXPECT_EQ(server.requests().size(), 2u);

    // A later request of the same session still carries the cookie; a new session does not.
    EXPECT_EQ(client.get(get(server.url() + "/ziel")).status, 200);
    // A new client starts without the cookie and gets the 403.
    EXPECT_EQ(CurlHttpClient().get(get(server.url() + "/ziel")).status, 403);
}

TEST(CurlHttpClient, UsesTheProxyGivenAndNeverTheEnvironmentsProxy) {
    LoopbackHttpServer origin(
        [](const auto&) { return LoopbackHttpServer::Respond(200, "OK", "direkt"); });
    LoopbackHttpServer proxy(
        [](const auto&) { return LoopbackHttpServer::Respond(200, "OK", "über den Proxy"); });
    CurlHttpClient client;

    // Through the proxy, the request target is the full origin URL and the origin records nothing.
    HttpRequest viaProxy = get(origin.url() + "/lotto/kugelfix.asp?Datum=20261212");
    viaProxy.proxyHost = "127.0.0.1";
    viaProxy.proxyPort = proxy.port();
    const HttpResponse proxied = client.get(viaProxy);
    ASSERT_TRUE(proxied.transportOk) << proxied.error;
    EXPECT_EQ(proxied.body, "über den Proxy");
    ASSERT_EQ(proxy.requests().size(), 1u);
    EXPECT_EQ(proxy.requests()[0].target, origin.url() + "/lotto/kugelfix.asp?Datum=20261212");
    EXPECT_TRUE(origin.requests().empty());

    // With all three proxy variables pointing at the proxy, a request without proxyHost still goes
    // straight to the origin, and the proxy count stays at 1.
    const ScopedEnv lower("http_proxy", proxy.url());
    const ScopedEnv upper("HTTP_PROXY", proxy.url());
    const ScopedEnv all("ALL_PROXY", proxy.url());
    const HttpResponse direct = client.get(get(origin.url() + "/"));
    ASSERT_TRUE(direct.transportOk) << direct.error;
    EXPECT_EQ(direct.body, "direkt");
    EXPECT_EQ(proxy.requests().size(), 1u);
}

// A port with no listener yields HttpNoAnswer whose first cause is the URL. Through a refused
// proxy, the first cause is HttpViaProxy, carrying the URL and the proxy's host:port.
TEST(CurlHttpClient, ReportsRefusedConnectionsAndRefusedProxiesWithTheAddress) {
    CurlHttpClient client;
    const std::string url =
        "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::UnusedPort()) + "/lotto/x.asp";
    const HttpResponse refused = client.get(get(url));
    EXPECT_FALSE(refused.transportOk);
    EXPECT_EQ(refused.error.kind, ErrorKind::HttpNoAnswer) << refused.error;
    EXPECT_EQ(refused.error.causes.at(0), PlainError(url));
    EXPECT_TRUE(refused.body.empty());

    HttpRequest viaProxy = get("http://ziehwerk.invalid/");
    viaProxy.proxyHost = "127.0.0.1";
    viaProxy.proxyPort = LoopbackHttpServer::UnusedPort();
    const HttpResponse proxyRefused = client.get(viaProxy);
    EXPECT_FALSE(proxyRefused.transportOk);
    EXPECT_EQ(proxyRefused.error.kind, ErrorKind::HttpNoAnswer) << proxyRefused.error;
    EXPECT_EQ(
        proxyRefused.error.causes.at(0),
        ErrorValue(ErrorKind::HttpViaProxy, {"http://ziehwerk.invalid/",
                                             "127.0.0.1:" + std::to_string(viaProxy.proxyPort)}));
}

// 1 MiB plus one byte fails as HttpTooBig both with a length header and without one. In either
// case the body is dropped, and exactly 1 048 576 bytes still succeed.
TEST(CurlHttpClient, ABodyOverTheCapIsAFailureWithOrWithoutItsLengthAnnounced) {
    const std::string big(1024 * 1024 + 1, 'x');
    LoopbackHttpServer announced(
        [&](const auto&) { return LoopbackHttpServer::Respond(200, "OK", big); });
    LoopbackHttpServer unannounced(
        [&](const auto&) { return Reply{"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big}; });
    CurlHttpClient client;
    for (const LoopbackHttpServer* server : {&announced, &unannounced}) {
        const HttpResponse response = client.get(get(server->url() + "/"));
        EXPECT_FALSE(response.transportOk);
        EXPECT_EQ(response.error,
                  ErrorValue(ErrorKind::HttpTooBig, {},
                             {PlainError(server->url() + "/"), PlainError("1 MiB")}));
        EXPECT_TRUE(response.body.empty());
    }
    // Exactly at the cap is still an answer.
    LoopbackHttpServer full([](const auto&) {
        return LoopbackHttpServer::Respond(200, "OK", std::string(1024 * 1024, 'x'));
    });
    EXPECT_TRUE(client.get(get(full.url() + "/")).transportOk);
}

// With a 1000 ms timeout and a silent server, the call must return between 900 ms and 5 s, and the
// error names the timeout as "1 s".
TEST(CurlHttpClient, AServerThatNeverAnswersTimesOut) {
    LoopbackHttpServer server([](const auto&) { return LoopbackHttpServer::Silent(); });
    CurlHttpClient client;
    HttpRequest request = get(server.url() + "/");
    request.timeoutMs = 1000;
    const auto start = std::chrono::steady_clock::now();
    const HttpResponse response = client.get(request);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(response.transportOk);
    EXPECT_EQ(response.error, ErrorValue(ErrorKind::HttpTimedOut, {},
                                         {PlainError(server.url() + "/"), PlainError("1 s")}));
    EXPECT_GE(took, std::chrono::milliseconds(900));
    EXPECT_LT(took, std::chrono::seconds(5));
}

TEST(CurlHttpClient, WaitingRunsTheCallersLoopAndACancelEndsTheRequest) {
    LoopbackHttpServer server([](const auto&) { return LoopbackHttpServer::Silent(); });
    CurlHttpClient client;
    int rounds = 0;
    HttpRequest request = get(server.url() + "/");
    // get calls the second argument while it waits, and the request stops once cancelled returns
    // true, which happens after three calls. The bound of 2 s shows the cancel, not the 5 s
    // timeout, ended it.
    request.cancelled = [&rounds] { return rounds >= 3; };
    const auto start = std::chrono::steady_clock::now();
    const HttpResponse response = client.get(request, [&rounds] { ++rounds; });
    EXPECT_FALSE(response.transportOk);
    EXPECT_EQ(response.error,
              ErrorValue(ErrorKind::HttpCancelled, {}, {PlainError(server.url() + "/")}));
    EXPECT_EQ(rounds, 3);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

// Counts this process's open file descriptors by listing /proc/self/fd, a Linux facility.
std::size_t openFileDescriptors() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

// The wait callback throws once the server has recorded the request. The exception must leave get,
// and after the server is gone, the descriptor count must match the one taken before.
TEST(CurlHttpClient, AnExceptionWhileWaitingReleasesTheConnectionAndTheHandles) {
    CurlHttpClient client;
    const std::size_t before = openFileDescriptors();
    {
        LoopbackHttpServer server([](const auto&) { return LoopbackHttpServer::Silent(); });
        const auto throwOnceAsked = [&] {
            if (!server.requests().empty())
                throw std::runtime_error("the window was closed");
        };
        EXPECT_THROW(client.get(get(server.url() + "/slow"), throwOnceAsked), std::runtime_error);
    }
    // The server has closed its side; a handle left behind would still hold its socket.
    EXPECT_EQ(openFileDescriptors(), before);
}

// A file URL is refused directly, and a redirect to a file URL is refused as well, leaving the
// body empty.
TEST(CurlHttpClient, OnlyHttpAndHttpsAreFetchedAndRedirectsElsewhereAreRefused) {
    CurlHttpClient client;
    EXPECT_FALSE(client.get(get("file:///etc/passwd")).transportOk);
    LoopbackHttpServer server([](const auto&) {
        return LoopbackHttpServer::Respond(302, "Found", "", {{"Location", "file:///etc/passwd"}});
    });
    const HttpResponse response = client.get(get(server.url() + "/"));
    EXPECT_FALSE(response.transportOk);
    EXPECT_TRUE(response.body.empty());
}

// Milliseconds are shown as seconds with a decimal comma and no trailing zero (1500 gives "1,5
// s"); exactly 1 MiB is named so, and 300 is shown in bytes.
TEST(CurlHttpClient, TimeoutsAndSizesAreNamedForPeople) {
    EXPECT_EQ(DescribeTimeout(30000), "30 s");
    EXPECT_EQ(DescribeTimeout(1500), "1,5 s");
    EXPECT_EQ(DescribeTimeout(500), "0,5 s");
    EXPECT_EQ(DescribeSize(1024 * 1024), "1 MiB");
    EXPECT_EQ(DescribeSize(300), "300 Bytes");
}

}  // namespace
}  // namespace zw
