#include "platform/CurlHttpClient.h"

#include <curl/curl.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

namespace zw {

namespace {

constexpr int kPollMs = 50;
constexpr long kMaxRedirects = 10;

void initialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
    HttpResponse* response = nullptr;
    std::size_t cap = 0;
    bool tooBig = false;
};

std::size_t collectBody(char* data, std::size_t size, std::size_t count, void* target) {
    auto* transfer = static_cast<Transfer*>(target);
    const std::size_t bytes = size * count;
    if (transfer->response->body.size() + bytes > transfer->cap) {
        transfer->tooBig = true;
        return 0;  // ends the transfer with a write error
    }
    transfer->response->body.append(data, bytes);
    return bytes;
}

// The reason phrase is only in the status line; after redirects and proxy tunnels the last
// status line is the one of the answer.
std::size_t collectStatusLine(char* data, std::size_t size, std::size_t count, void* target) {
    const std::string_view line(data, size * count);
    if (line.substr(0, 5) == "HTTP/") {
        auto* response = static_cast<HttpResponse*>(target);
        const auto codeStart = line.find(' ');
        const auto reasonStart =
            codeStart == std::string_view::npos ? codeStart : line.find(' ', codeStart + 1);
        std::string_view reason = reasonStart == std::string_view::npos
                                      ? std::string_view{}
                                      : line.substr(reasonStart + 1);
        while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n'))
            reason.remove_suffix(1);
        response->statusText = std::string(reason);
    }
    return size * count;
}

struct EasyCleanup {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct MultiCleanup {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct SlistFree {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
// An easy handle's membership in a multi handle, ended when the transfer's scope is left.
struct MultiMember {
    CURLM* multi;
    CURL* easy;
    MultiMember(CURLM* m, CURL* e) : multi(m), easy(e) { curl_multi_add_handle(multi, easy); }
    MultiMember(const MultiMember&) = delete;
    MultiMember& operator=(const MultiMember&) = delete;
    ~MultiMember() { curl_multi_remove_handle(multi, easy); }
};

ErrorValue describeRoute(const HttpRequest& request) {
    if (request.proxyHost.empty())
        return PlainError(request.url);
    return {ErrorKind::HttpViaProxy,
            {request.url, request.proxyHost + ":" + std::to_string(request.proxyPort)}};
}

}  // namespace

std::string DescribeTimeout(int timeoutMs) {
    if (timeoutMs % 1000 == 0)
        return std::to_string(timeoutMs / 1000) + " s";
    std::string tenths = std::to_string(timeoutMs / 100);
    if (tenths.size() < 2)
        tenths.insert(0, "0");
    return tenths.substr(0, tenths.size() - 1) + "," + tenths.back() + " s";
}

std::string DescribeSize(std::size_t bytes) {
    constexpr std::size_t kMiB = 1024 * 1024;
    if (bytes >= kMiB && bytes % kMiB == 0)
        return std::to_string(bytes / kMiB) + " MiB";
    return std::to_string(bytes) + " Bytes";
}

struct CurlHttpClient::Session {
    CURLSH* share = nullptr;
};

CurlHttpClient::CurlHttpClient() : m_session(std::make_unique<Session>()) {
    initialiseOnce();
    // Cookies and resolved names live as long as the client: one program run.
    m_session->share = curl_share_init();
    if (m_session->share) {
        curl_share_setopt(m_session->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
        curl_share_setopt(m_session->share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    }
}

CurlHttpClient::~CurlHttpClient() {
    if (m_session->share)
        curl_share_cleanup(m_session->share);
}

HttpResponse CurlHttpClient::get(const HttpRequest& request,
                                 const std::function<void()>& whileWaiting) {
    HttpResponse response;
    Transfer transfer{&response, request.maxBodyBytes, false};
    char errorText[CURL_ERROR_SIZE] = {};
    // Owners release the handles however the transfer ends, an exception from whileWaiting
    // included; the easy handle leaves the multi handle before either is cleaned up.
    std::unique_ptr<curl_slist, SlistFree> headers;
    const std::unique_ptr<CURLM, MultiCleanup> multiOwner(curl_multi_init());
    const std::unique_ptr<CURL, EasyCleanup> easyOwner(curl_easy_init());
    CURLM* multi = multiOwner.get();
    CURL* curl = easyOwner.get();
    if (!curl || !multi) {
        response.error = ErrorValue(ErrorKind::HttpNotStarted);
        return response;
    }

    if (!request.accept.empty())
        headers.reset(curl_slist_append(nullptr, ("Accept: " + request.accept).c_str()));

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // An empty proxy is a direct connection; without these libcurl would take $http_proxy and
    // $no_proxy from the environment.
    curl_easy_setopt(curl, CURLOPT_PROXY, request.proxyHost.c_str());
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "");
    if (!request.proxyHost.empty())
        curl_easy_setopt(curl, CURLOPT_PROXYPORT, long(request.proxyPort));
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");
    if (m_session->share)
        curl_easy_setopt(curl, CURLOPT_SHARE, m_session->share);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(request.timeoutMs));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.maxBodyBytes));
    if (!request.userAgent.empty())
        curl_easy_setopt(curl, CURLOPT_USERAGENT, request.userAgent.c_str());
    if (headers)
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, collectStatusLine);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    // The multi interface lets the caller's window live while the answer is awaited.
    const MultiMember member(multi, curl);
    bool cancelled = false;
    CURLcode result = CURLE_OK;
    for (;;) {
        int running = 0;
        if (const CURLMcode code = curl_multi_perform(multi, &running); code != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            std::snprintf(errorText, sizeof errorText, "%s", curl_multi_strerror(code));
            break;
        }
        if (running == 0) {
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left))
                if (message->msg == CURLMSG_DONE && message->easy_handle == curl)
                    result = message->data.result;
            break;
        }
        if (whileWaiting)
            whileWaiting();
        if (request.cancelled && request.cancelled()) {
            cancelled = true;
            break;
        }
        curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
    }

    const ErrorValue route = describeRoute(request);
    if (cancelled) {
        response.error = ErrorValue(ErrorKind::HttpCancelled, {}, {route});
    } else if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.transportOk = true;
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        response.error = ErrorValue(ErrorKind::HttpTimedOut, {},
                                    {route, PlainError(DescribeTimeout(request.timeoutMs))});
    } else if (transfer.tooBig || result == CURLE_FILESIZE_EXCEEDED) {
        response.error = ErrorValue(ErrorKind::HttpTooBig, {},
                                    {route, PlainError(DescribeSize(request.maxBodyBytes))});
    } else {
        const std::string detail = errorText[0] ? errorText : curl_easy_strerror(result);
        response.error = ErrorValue(ErrorKind::HttpNoAnswer, {}, {route, PlainError(detail)});
    }
    if (!response.transportOk) {
        response.status = 0;
        response.statusText.clear();
        response.body.clear();
    }
    return response;
}

}  // namespace zw
