#include "service/DrawServer.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "service/RequestTarget.h"

namespace zw::service {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;

struct DrawServer::State {
    State(SharedHistory& h, ReplyOptions o, LineLog& l, ServerLimits lim, Responder r)
        : history(h), options(std::move(o)), log(l), limits(lim), responder(std::move(r)) {}

    net::io_context io;
    tcp::acceptor acceptor{net::make_strand(io)};
    net::steady_timer acceptPause{acceptor.get_executor()};
    SharedHistory& history;
    ReplyOptions options;
    LineLog& log;
    ServerLimits limits;
    Responder responder;
    std::atomic<int> answering{0};  // answers being written
};

namespace {

// One client connection: reads a request, answers it, and reads the next while the client keeps
// the connection alive. Everything it holds is bounded by the limits.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, DrawServer::State& state)
        : m_stream(std::move(socket)),
          m_state(state),
          m_buffer(state.limits.maxHeaderBytes + state.limits.maxBodyBytes) {
        beast::error_code ec;
        m_remote = m_stream.socket().remote_endpoint(ec).address().to_string();
    }

    void start() {
        net::dispatch(m_stream.get_executor(),
                      beast::bind_front_handler(&Connection::readRequest, shared_from_this()));
    }

private:
    void readRequest() {
        m_parser.emplace();
        m_parser->header_limit(static_cast<std::uint32_t>(m_state.limits.maxHeaderBytes));
        m_parser->body_limit(m_state.limits.maxBodyBytes);
        // One deadline for the whole request and its answer: a client that sends a byte now and
        // then cannot hold the connection longer than that.
        m_stream.expires_after(m_state.limits.requestDeadline);
        http::async_read_header(
            m_stream, m_buffer, *m_parser,
            beast::bind_front_handler(&Connection::onHeader, shared_from_this()));
    }

    // Whether the read failed in a way that is answered (and answers it) or ends the connection.
    bool failed(beast::error_code ec) {
        if (ec == http::error::header_limit)
            return refuse(431, "request header too large\n"), true;
        if (ec == http::error::body_limit || ec == http::error::buffer_overflow)
            return refuse(413, "request too large\n"), true;
        if (ec && ec != http::error::end_of_stream && ec != http::error::partial_message &&
            ec.category() == http::make_error_code(http::error::bad_target).category())
            return refuse(400, "malformed request\n"), true;
        if (ec)
            return close(), true;
        return false;
    }

    void onHeader(beast::error_code ec, std::size_t) {
        if (failed(ec))
            return;
        // A client that waits for "100 Continue" before its body is answered at once: no request
        // we answer needs a body, so the answer comes now and the connection ends with it.
        const auto expect = m_parser->get()[http::field::expect];
        if (!expect.empty()) {
            if (beast::iequals(expect, "100-continue"))
                return answerRequest(false);
            return sendReply({417, "only Expect: 100-continue is understood\n"}, false, false);
        }
        http::async_read(m_stream, m_buffer, *m_parser,
                         beast::bind_front_handler(&Connection::onRead, shared_from_this()));
    }

    void onRead(beast::error_code ec, std::size_t) {
        if (!failed(ec))
            answerRequest(m_parser->get().keep_alive());
    }

    void answerRequest(bool keepAlive) {
        const auto& request = m_parser->get();
        const auto headerCount =
            static_cast<std::size_t>(std::distance(request.begin(), request.end()));
        const bool head = request.method() == http::verb::head;
        Reply reply;
        if (headerCount > m_state.limits.maxHeaderCount) {
            reply = {431, "too many header lines\n"};
            keepAlive = false;
        } else if (request.method() != http::verb::get && !head) {
            reply = {405, "only GET and HEAD are answered\n"};
        } else {
            reply = answer(std::string(request.target()));
        }
        sendReply(reply, keepAlive, head);
    }

    void sendReply(const Reply& reply, bool keepAlive, bool head) {
        const auto& request = m_parser->get();
        const std::string method = Printable(std::string(request.method_string()), 16);
        const std::string target = Printable(std::string(request.target()));
        send(reply, request.version(), keepAlive, head, m_remote + " " + method + " " + target);
    }

    Reply answer(const std::string& target) {
        try {
            return m_state.responder(*m_state.history.current(), ParseRequestTarget(target),
                                     m_state.options);
        } catch (const std::exception& e) {
            m_state.log.line("internal error on " + Printable(target) + ": " +
                             Printable(e.what(), 1000));
        } catch (...) {
            m_state.log.line("internal error on " + Printable(target) + ": unknown exception");
        }
        return {500, "internal error\n"};
    }

    // Answers a request that could not be read and ends the connection.
    void refuse(int status, const std::string& why) {
        send({status, why}, 11, false, false, m_remote + " - -");
    }

    template <typename Response>
    void fill(Response& response, const Reply& reply, bool keepAlive) {
        response.set(http::field::content_type, reply.contentType);
        if (reply.retryAfterSeconds > 0)
            response.set(http::field::retry_after, std::to_string(reply.retryAfterSeconds));
        response.keep_alive(keepAlive);
    }

    void send(const Reply& reply, unsigned version, bool keepAlive, bool head,
              std::string logStart) {
        ++m_state.answering;
        auto done = [self = shared_from_this(), keepAlive, status = reply.status,
                     size = reply.body.size(),
                     logStart = std::move(logStart)](beast::error_code ec, std::size_t) {
            --self->m_state.answering;
            // Logged after the answer has gone: a slow log never holds a client up.
            self->m_state.log.line(logStart + " " + std::to_string(status) + " " +
                                   std::to_string(size));
            if (ec || !keepAlive)
                return self->close();
            self->readRequest();
        };
        if (head) {
            // The header a GET would get, Content-Length included, and no body.
            m_headResponse.emplace(static_cast<http::status>(reply.status), version);
            fill(*m_headResponse, reply, keepAlive);
            m_headResponse->content_length(reply.body.size());
            http::async_write(m_stream, *m_headResponse, std::move(done));
            return;
        }
        m_response.emplace(static_cast<http::status>(reply.status), version);
        fill(*m_response, reply, keepAlive);
        m_response->body() = reply.body;
        m_response->prepare_payload();
        http::async_write(m_stream, *m_response, std::move(done));
    }

    void close() {
        beast::error_code ignored;
        m_stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        m_stream.socket().close(ignored);
    }

    beast::tcp_stream m_stream;
    DrawServer::State& m_state;
    beast::flat_buffer m_buffer;
    std::optional<http::request_parser<http::string_body>> m_parser;
    std::optional<http::response<http::string_body>> m_response;
    std::optional<http::response<http::empty_body>> m_headResponse;
    std::string m_remote;
};

void acceptNext(const std::shared_ptr<DrawServer::State>& state) {
    state->acceptor.async_accept(
        net::make_strand(state->io),
        [weak = std::weak_ptr<DrawServer::State>(state)](beast::error_code ec, tcp::socket socket) {
            const auto state = weak.lock();
            if (!state || !state->acceptor.is_open())
                return;
            if (ec) {
                // Out of file descriptors, for instance: try again shortly instead of spinning.
                state->acceptPause.expires_after(std::chrono::milliseconds(100));
                state->acceptPause.async_wait([weak](beast::error_code waitError) {
                    if (const auto s = weak.lock(); s && !waitError)
                        acceptNext(s);
                });
                return;
            }
            beast::error_code ignored;
            // Without it a kept-alive connection waits about 40 ms for every answer.
            socket.set_option(tcp::no_delay(true), ignored);
            std::make_shared<Connection>(std::move(socket), *state)->start();
            acceptNext(state);
        });
}

tcp::endpoint endpointOf(net::io_context& io, const std::string& host, int port) {
    beast::error_code ec;
    const auto address = net::ip::make_address(host, ec);
    if (!ec)
        return {address, static_cast<unsigned short>(port)};
    tcp::resolver resolver(io);
    const auto found = resolver.resolve(host, std::to_string(port), ec);
    if (ec || found.empty())
        throw std::runtime_error("cannot listen on " + host + ": unknown address");
    return found.begin()->endpoint();
}

}  // namespace

DrawServer::DrawServer(SharedHistory& history, ReplyOptions options, LineLog& log,
                       ServerLimits limits, Responder responder)
    : m_state(std::make_shared<State>(history, std::move(options), log, limits,
                                      std::move(responder))) {}

DrawServer::~DrawServer() {
    stop();
}

int DrawServer::bind(const std::string& host, int port) {
    const tcp::endpoint endpoint = endpointOf(m_state->io, host, port);
    auto& acceptor = m_state->acceptor;
    beast::error_code ec;
    acceptor.open(endpoint.protocol(), ec);
    if (!ec)
        acceptor.set_option(net::socket_base::reuse_address(true), ec);
    if (!ec)
        acceptor.bind(endpoint, ec);
    if (!ec)
        acceptor.listen(m_state->limits.listenBacklog, ec);
    if (ec)
        throw std::runtime_error("cannot listen on " + host + " port " + std::to_string(port) +
                                 ": " + ec.message());
    const int bound = acceptor.local_endpoint().port();
    const std::string shownHost = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    m_state->options.ownAddress = shownHost + ":" + std::to_string(bound);
    return bound;
}

void DrawServer::start() {
    acceptNext(m_state);
    for (int i = 0; i < std::max(1, m_state->limits.threads); ++i)
        m_threads.emplace_back([state = m_state] { state->io.run(); });
}

void DrawServer::stop() {
    if (m_threads.empty()) {
        beast::error_code ignored;
        m_state->acceptor.close(ignored);
        return;
    }
    // A raw pointer: a handler still queued when the io_context stops must not keep the state
    // (which owns that io_context) alive for ever.
    net::post(m_state->acceptor.get_executor(), [state = m_state.get()] {
        beast::error_code ignored;
        state->acceptor.close(ignored);
        state->acceptPause.cancel();
    });
    for (int i = 0; i < 30 && m_state->answering > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    m_state->io.stop();
    for (std::thread& thread : m_threads)
        thread.join();
    m_threads.clear();
}

}  // namespace zw::service
