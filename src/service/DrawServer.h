#pragma once
// The HTTP side of the service: carries requests to Answer() and the replies back. Connections
// are served asynchronously by a few threads, so idle or slow clients hold no thread; each
// request has an overall deadline and bounded header, body and buffer sizes.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "service/LineLog.h"
#include "service/Replies.h"
#include "service/SharedHistory.h"

namespace zw::service {

struct ServerLimits {
    // From the first byte of a request (or the end of the one before) to the last of its answer.
    std::chrono::milliseconds requestDeadline{10000};
    std::size_t maxHeaderBytes = 8 * 1024;  // request line and header lines together
    std::size_t maxHeaderCount = 100;
    std::size_t maxBodyBytes = 16 * 1024;
    int listenBacklog = 1024;
    int threads = 2;
};

// What a request is answered with; Answer() unless a test puts another in.
using Responder = std::function<Reply(const DrawHistory&, const Request&, const ReplyOptions&)>;

class DrawServer {
public:
    DrawServer(SharedHistory& history, ReplyOptions options, LineLog& log, ServerLimits limits = {},
               Responder responder = Answer);
    ~DrawServer();
    DrawServer(const DrawServer&) = delete;
    DrawServer& operator=(const DrawServer&) = delete;

    // Binds host:port (port 0: a free one) and listens; returns the port. std::runtime_error on
    // failure. Connections wait in the backlog until start().
    int bind(const std::string& host, int port);
    // Serves on threads of its own until stop().
    void start();
    // Ends serving: no new connections; answers being written get a moment to finish, idle and
    // half-sent requests are dropped. Safe to repeat.
    void stop();

    struct State;  // the asynchronous machinery, shared with the connections

private:
    std::shared_ptr<State> m_state;
    std::vector<std::thread> m_threads;
};

}  // namespace zw::service
