#pragma once
// The program's HTTP client on libcurl, shared by the window and the command line: GET through
// an optional proxy, redirects followed, one cookie store for the whole session, a time-out and a
// cap on the body. The model never sees libcurl; it asks its Platform, which asks this client.
#include <functional>
#include <memory>

#include "platform/Platform.h"

namespace zw {

class CurlHttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient();
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    // Sends one GET and waits for the whole answer. whileWaiting runs about every 50 ms while
    // the request is under way (the window processes its events there); it may start further
    // requests of its own. A failure without an answer, a time-out, a body over the cap and a
    // cancelled request come back with transportOk false and a text for the user in error.
    HttpResponse get(const HttpRequest& request, const std::function<void()>& whileWaiting = {});

private:
    struct Session;
    std::unique_ptr<Session> m_session;
};

// "30 s", "1,5 s": how a time-out is named in the error texts.
std::string DescribeTimeout(int timeoutMs);
// "1 MiB", "300 Bytes": how the body cap is named in the error texts.
std::string DescribeSize(std::size_t bytes);

}  // namespace zw
