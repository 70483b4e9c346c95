#pragma once
// HttpManager: the game's plain HTTP requests (GET and form POST), each with an optional time-out,
// answered through callbacks. A self-creating hidden component on "HttpManager(Auto)", kept for the
// whole run; every frame it moves the transfers on and walks its open requests in the order they
// were made:
//   - a finished request leaves the list, then its answer callback runs (no error text when the
//     transport gave none or an empty one);
//   - an unfinished one whose time-out (seconds of real time, > 0) has run out is aborted, leaves the
//     list and answers "TimeOut";
//   - in every case its progress callback then runs with the current progress.
// A request added by a callback during the walk is examined in the same walk. Each answer callback
// runs exactly once; never for a request still open when the manager is destroyed (the transfers are
// aborted then). Nothing is retried here. The answer's limits (size cap, stall limit, redirects, TLS)
// are those of engine::net::RequestOptions.
//
// Errors: a null HttpError means success; an error text is never empty, so callers test `if (error)`.
// The request is handed over either way, so an error answer's body can be read.
// Main thread only.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/WWWForm.h"
#include "engine/net/WebRequest.h"
#include "foundation/core/AutoSingleton.h"

namespace QuibPlugin::Http {

using HttpError = std::optional<std::string>;
using OnHttpResponse = std::function<void(const HttpError& error, const engine::net::WebRequest& www)>;
using OnProgress = std::function<void(float progress)>;

// One open request.
struct HttpRequest {
    std::shared_ptr<engine::net::WebRequest> www;
    OnHttpResponse onDone;
    OnProgress onProgress;
    double AddTime = 0;   // real time since start-up when it was made
    double TimeOut = 0;   // seconds; 0 or less: none

    void CallOnDone(const HttpError& error) const;
    void CallOnProgress() const;
};

class HttpManager : public AutoSingleton<HttpManager> {
public:
    static constexpr std::string_view autoObjectName = "HttpManager(Auto)";
    static constexpr std::string_view TIMEOUT_ERROR = "TimeOut";
    static constexpr float DEFAUT_TIMEOUT = 20.0f;

    static void Get(const std::string& url, OnHttpResponse onResponse, OnProgress onProgress = {},
                    float timeOut = DEFAUT_TIMEOUT, const engine::net::RequestOptions& options = {});
    static void Post(const std::string& url, const engine::net::WWWForm& form, OnHttpResponse onResponse,
                     OnProgress onProgress = {}, float timeOut = DEFAUT_TIMEOUT,
                     const engine::net::RequestOptions& options = {});
    static void SimpleGet(const std::string& url, OnHttpResponse onResponse, OnProgress onProgress = {});
    static void SimplePost(const std::string& url, const engine::net::WWWForm& form, OnHttpResponse onResponse,
                           OnProgress onProgress = {});

    // A null for an empty text, the text otherwise: how every caller reads an error.
    static HttpError ErrorOf(std::string_view text);

    size_t openCount() const { return reqests_.size(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Add(std::shared_ptr<engine::net::WebRequest> www, OnHttpResponse onResponse, OnProgress onProgress,
             float timeOut);

    std::vector<std::shared_ptr<HttpRequest>> reqests_;
};

}  // namespace QuibPlugin::Http
