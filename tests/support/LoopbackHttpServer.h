#pragma once
// A scripted HTTP server on 127.0.0.1 for tests, on raw sockets so that a test can send any
// status line or reason phrase, cut an answer short, answer nothing at all, redirect with
// cookies, or play a proxy (it sees the absolute address a client sends to a proxy).
// Connections are served one after another on the server's own thread; every answer closes its
// connection.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace zw::test {

class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        std::string target;  // "/path?query", or "http://host:port/path?query" sent to a proxy
        std::vector<std::pair<std::string, std::string>> headers;
        std::string raw;  // everything up to the blank line
        // The value of the first header of that name (case-insensitive), or "".
        std::string header(std::string_view name) const;
        // The target without scheme and host: "/path?query".
        std::string path() const;
    };

    struct Reply {
        std::string raw;      // sent as it is, then the connection is closed
        bool silent = false;  // send nothing and keep the connection open until the server ends
    };

    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return m_port; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    // Every request received so far, in order.
    std::vector<Request> requests() const;

    // "HTTP/1.1 <status> <reason>" with the headers, Content-Length and Connection: close.
    static Reply Respond(int status, const std::string& reason, const std::string& body,
                         const std::vector<std::pair<std::string, std::string>>& headers = {});
    static Reply Silent() { return {"", true}; }

    // A port on 127.0.0.1 where nothing listens (a connection there is refused).
    static int UnusedPort();

private:
    void serve();
    void answer(int connection);

    Handler m_handler;
    int m_listener = -1;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    int m_port = 0;
    std::vector<int> m_silent;  // connections held open without an answer
    mutable std::mutex m_mutex;
    std::vector<Request> m_requests;
    std::thread m_thread;
};

}  // namespace zw::test
