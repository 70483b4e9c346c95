#pragma once
// Web requests over libcurl's multi interface, driven from the frame loop on the main thread: no
// thread per request. WebRequestPump (a world service) owns the transfers; Poll() moves them on and
// never blocks, except that a headless run may give open transfers a little real time per frame
// (SetIdleWait), so that its fast frames still see the answers.
//
// Every transfer: http and https only (redirects too, at most maxRedirects), TLS peer and host
// verified, a connect time-out, a stall limit (aborted when slower than 1 byte/s for stallSeconds) and
// a cap on the answer's size. A transfer that hits a time-out or stall reports "TimeOut"; one over the
// cap "answer too large"; an HTTP status of 400 or more "HTTP <status>" with the body kept. A request
// can be aborted at any time: its connection is closed at once.
//
// A URL whose host lies under ".invalid" fails at once, without a resolver: the unset-address default.
// A WebRequest may outlive its pump (a callback keeps it): it then reads as done, aborted.
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/WWWForm.h"

namespace engine::net {

struct RequestOptions {
    static constexpr uint64_t kDefaultMaxBytes = 1u << 20;
    uint64_t maxBytes = kDefaultMaxBytes;  // 0: no cap
    double connectTimeoutSeconds = 20;
    double stallSeconds = 20;  // 0: no stall limit
    int maxRedirects = 5;
};

inline constexpr std::string_view kTimeOutError = "TimeOut";
inline constexpr std::string_view kTooLargeError = "answer too large";
inline constexpr std::string_view kAbortedError = "aborted";

class WebRequestPump;

class WebRequest {
public:
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }
    bool isDone() const { return done_; }
    // Empty on success.
    const std::string& error() const { return error_; }
    // 0 when no answer came.
    long responseCode() const { return responseCode_; }
    const std::string& bytes() const { return body_; }
    // The body as text, without a leading UTF-8 byte-order mark.
    std::string_view text() const;
    // Download progress from 0 to 1 (1 once done without error; 0 while the size is unknown).
    float progress() const;
    uint64_t downloadedBytes() const { return body_.size(); }

    // Ends the transfer now (the connection is closed); an unfinished request becomes done with the
    // error "aborted". Nothing for a finished one.
    void Abort();

private:
    friend class WebRequestPump;
    WebRequest() = default;
    static size_t OnWrite(char* data, size_t size, size_t count, void* self);
    static int OnTransferInfo(void* self, int64_t downloadTotal, int64_t downloaded, int64_t, int64_t);
    void Finish(int curlCode);
    void Release();

    std::string url_;
    std::string method_;
    std::string postBody_;
    RequestOptions options_;
    bool done_ = false;
    bool tooLarge_ = false;
    std::string error_;
    long responseCode_ = 0;
    std::string body_;
    double expected_ = 0;  // Content-Length when known
    char errorBuffer_[256] = {};
    void* easy_ = nullptr;
    std::weak_ptr<void> multi_;  // the pump's multi handle, while it lives
};

class WebRequestPump {
public:
    WebRequestPump();
    ~WebRequestPump();  // aborts every open transfer
    WebRequestPump(const WebRequestPump&) = delete;
    WebRequestPump& operator=(const WebRequestPump&) = delete;

    std::shared_ptr<WebRequest> Get(std::string_view url, const RequestOptions& options = {});
    std::shared_ptr<WebRequest> Post(std::string_view url, const WWWForm& form, const RequestOptions& options = {});
    // Moves every open transfer on; finished ones become done and leave the pump.
    void Poll();
    // Transfers not yet done.
    size_t openCount() const;
    // Real time Poll may wait for network activity while transfers are open (headless runs).
    void SetIdleWait(double seconds) { idleWaitSeconds_ = seconds; }

private:
    std::shared_ptr<WebRequest> Start(std::shared_ptr<WebRequest> r);

    std::shared_ptr<void> multi_;
    std::vector<std::shared_ptr<WebRequest>> open_;
    double idleWaitSeconds_ = 0;
};

// The world's pump (created on first use, destroyed with the world).
WebRequestPump& Pump();

// A blocking GET with the same limits and a total time-out (seconds, > 0): for the few callers that
// must have the bytes in the calling frame (resource loads by URL).
struct FetchResult {
    std::string error;  // empty on success
    long responseCode = 0;
    std::string bytes;
};
FetchResult FetchBlocking(std::string_view url, double timeoutSeconds, const RequestOptions& options = {});

}  // namespace engine::net
