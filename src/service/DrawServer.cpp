#include "service/DrawServer.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace zw::service {

DrawServer::DrawServer(SharedHistory& history, ReplyOptions options, LineLog& log)
    : m_history(history),
      m_options(std::move(options)),
      m_log(log),
      m_server(std::make_unique<httplib::Server>()) {
    // Without it a kept-alive connection waits about 40 ms for every reply.
    m_server->set_tcp_nodelay(true);
    m_server->set_read_timeout(5);
    m_server->set_write_timeout(5);
    m_server->set_payload_max_length(64 * 1024);
    m_server->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
        const Request request{req.path, req.params, req.get_header_value("Host")};
        const Reply reply = Answer(*m_history.current(), request, m_options);
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType.c_str());
    });
    m_server->set_exception_handler(
        [](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
            res.status = 500;
            res.set_content("internal error\n", "text/plain");
        });
    m_server->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        m_log.line(Printable(req.remote_addr) + " " + Printable(req.method, 16) + " " +
                   Printable(req.target) + " " + std::to_string(res.status) + " " +
                   std::to_string(res.body.size()));
    });
}

DrawServer::~DrawServer() {
    stop();
}

int DrawServer::bind(const std::string& host, int port) {
    int bound = port;
    if (port == 0)
        bound = m_server->bind_to_any_port(host);
    else if (!m_server->bind_to_port(host, port))
        bound = -1;
    if (bound <= 0)
        throw std::runtime_error("cannot listen on " + host + " port " + std::to_string(port));
    const std::string shownHost = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    m_options.ownAddress = shownHost + ":" + std::to_string(bound);
    return bound;
}

void DrawServer::start() {
    m_thread = std::thread([this] {
        m_server->listen_after_bind();
        m_finished = true;
    });
}

void DrawServer::stop() {
    if (!m_thread.joinable())
        return;
    // A stop before the thread has started listening would be lost.
    while (!m_server->is_running() && !m_finished)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_server->stop();
    m_thread.join();
}

}  // namespace zw::service
