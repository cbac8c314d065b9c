#pragma once
// The HTTP side of the service: carries requests to Answer() and the replies back.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "service/LineLog.h"
#include "service/Replies.h"
#include "service/SharedHistory.h"

namespace httplib {
class Server;
}

namespace zw::service {

class DrawServer {
public:
    DrawServer(SharedHistory& history, ReplyOptions options, LineLog& log);
    ~DrawServer();
    DrawServer(const DrawServer&) = delete;
    DrawServer& operator=(const DrawServer&) = delete;

    // Binds host:port (port 0: a free one) and returns the port; std::runtime_error on failure.
    int bind(const std::string& host, int port);
    // Serves in a thread of its own until stop().
    void start();
    // Ends serving: no new connections, the requests under way are answered. Safe to repeat.
    void stop();

private:
    SharedHistory& m_history;
    ReplyOptions m_options;
    LineLog& m_log;
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    std::atomic<bool> m_finished{false};
};

}  // namespace zw::service
