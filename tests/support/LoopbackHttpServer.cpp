#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <stdexcept>

namespace zw::test {

namespace {

constexpr int kReadLimitMs = 5000;  // a client that sends half a request is given up on

bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return std::string(text);
}

LoopbackHttpServer::Request parse(const std::string& raw) {
    LoopbackHttpServer::Request request;
    request.raw = raw;
    std::size_t lineStart = 0;
    bool first = true;
    while (lineStart < raw.size()) {
        std::size_t lineEnd = raw.find("\r\n", lineStart);
        if (lineEnd == std::string::npos)
            lineEnd = raw.size();
        const std::string_view line(raw.data() + lineStart, lineEnd - lineStart);
        if (first) {
            const auto a = line.find(' ');
            const auto b = a == std::string_view::npos ? a : line.find(' ', a + 1);
            request.method = std::string(line.substr(0, a));
            if (a != std::string_view::npos)
                request.target = std::string(line.substr(a + 1, b == line.npos ? b : b - a - 1));
            first = false;
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            request.headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
        }
        lineStart = lineEnd + 2;
    }
    return request;
}

void sendAll(int connection, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(connection, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;  // the client went away; nothing to tell it
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

std::string LoopbackHttpServer::Request::header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (sameText(key, name))
            return value;
    return "";
}

std::string LoopbackHttpServer::Request::path() const {
    const auto scheme = target.find("://");
    if (scheme == std::string::npos)
        return target;
    const auto slash = target.find('/', scheme + 3);
    return slash == std::string::npos ? "/" : target.substr(slash);
}

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : m_handler(std::move(handler)) {
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listener < 0)
        throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listener, 16) != 0 ||
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(m_listener);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    m_port = ntohs(address.sin_port);
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC) != 0) {
        ::close(m_listener);
        throw std::runtime_error("pipe failed");
    }
    m_wakeRead = wake[0];
    m_wakeWrite = wake[1];
    m_thread = std::thread([this] { serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    const char stop = 's';
    [[maybe_unused]] const ssize_t written = ::write(m_wakeWrite, &stop, 1);
    m_thread.join();
    for (int connection : m_silent)
        ::close(connection);
    ::close(m_listener);
    ::close(m_wakeRead);
    ::close(m_wakeWrite);
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

LoopbackHttpServer::Reply LoopbackHttpServer::Respond(
    int status, const std::string& reason, const std::string& body,
    const std::vector<std::pair<std::string, std::string>>& headers) {
    std::string raw = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n";
    for (const auto& [name, value] : headers)
        raw += name + ": " + value + "\r\n";
    raw += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
    raw += body;
    return {raw, false};
}

int LoopbackHttpServer::UnusedPort() {
    // A port the system just handed out and that is closed again at once.
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(s);
    return ntohs(address.sin_port);
}

void LoopbackHttpServer::serve() {
    for (;;) {
        pollfd fds[2] = {{m_listener, POLLIN, 0}, {m_wakeRead, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0)
            continue;
        if (fds[1].revents)
            return;
        if (fds[0].revents & POLLIN) {
            const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection >= 0)
                answer(connection);
        }
    }
}

void LoopbackHttpServer::answer(int connection) {
    std::string raw;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kReadLimitMs);
    while (raw.find("\r\n\r\n") == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        pollfd fds[2] = {{connection, POLLIN, 0}, {m_wakeRead, POLLIN, 0}};
        if (left <= 0 || ::poll(fds, 2, static_cast<int>(left)) <= 0 || fds[1].revents) {
            ::close(connection);
            return;
        }
        char buffer[4096];
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) {
            ::close(connection);
            return;
        }
        raw.append(buffer, static_cast<std::size_t>(n));
    }
    Request request = parse(raw.substr(0, raw.find("\r\n\r\n")));
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(request);
    }
    const Reply reply = m_handler(request);
    if (reply.silent) {
        m_silent.push_back(connection);
        return;
    }
    sendAll(connection, reply.raw);
    ::shutdown(connection, SHUT_WR);
    ::close(connection);
}

}  // namespace zw::test
