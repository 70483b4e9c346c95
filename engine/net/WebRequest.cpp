/*
 * Runs HTTP transfers through libcurl's non-blocking multi interface and turns their outcomes into
 * done flags and error texts. Get and Post fill in a WebRequest and pass it to Start, which
 * configures an easy handle and joins it to the pump's multi handle. Poll then drives libcurl,
 * whose callbacks fill the request, and passes each completed transfer to Finish. The pump shares
 * ownership of open requests, which keeps the raw pointers given to libcurl valid, while a request
 * refers to the multi handle only weakly. FetchBlocking runs the same path on a private pump until
 * its deadline.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine::net {

namespace {
constexpr std::string_view kCat = "net";

void GlobalInit() {
    static std::once_flag once;
    // Every pump calls this, and FetchBlocking creates one per fetch, so the process-wide set-up
    // is guarded to run once.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Names under ".invalid" never resolve (RFC 6761): a service left at such an address fails at once,
// without asking any resolver.
bool ReservedInvalidHost(const std::string& url) {
    // Parsing with libcurl isolates the host from port, path and user info. "API.Invalid." is
    // lowered and stripped to "api.invalid" and matches, while "notinvalid" lacks the dot and does
    // not. A URL that fails to parse here counts as not reserved and is left to the transfer.
    CURLU* u = curl_url();
    if (!u) return false;
    bool reserved = false;
    char* host = nullptr;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK && host) {
        std::string h(host);
        for (char& c : h) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        while (!h.empty() && h.back() == '.') h.pop_back();
        reserved = h == "invalid" || (h.size() > 8 && h.compare(h.size() - 8, 8, ".invalid") == 0);
    }
    curl_free(host);
    curl_url_cleanup(u);
    return reserved;
}

// A positive time never rounds down to 0, because libcurl reads a connect time-out of 0 as its own
// default: 0.0004 s becomes 1 ms.
long Millis(double seconds) { return seconds > 0 ? std::max(1L, static_cast<long>(seconds * 1000.0)) : 0L; }
}  // namespace

// ---- WebRequest ----

WebRequest::~WebRequest() { Release(); }

std::string_view WebRequest::text() const {
    std::string_view t(body_);
    if (t.size() >= 3 && t.substr(0, 3) == "\xEF\xBB\xBF") t.remove_prefix(3);
    return t;
}

float WebRequest::progress() const {
    if (done_ && error_.empty()) return 1.0f;
    // The expected size stays 0 until libcurl reports one, and remains so for answers of
    // unannounced length.
    if (expected_ <= 0) return 0.0f;
    return static_cast<float>(std::clamp(static_cast<double>(body_.size()) / expected_, 0.0, 1.0));
}

void WebRequest::Abort() {
    if (done_) return;
    done_ = true;
    error_ = std::string(kAbortedError);
    Release();
}

// Can be called repeatedly, as easy_ is null after the first time. The handle must leave the multi
// handle before its clean-up; if the pump is already gone, the weak pointer yields nothing and
// only the clean-up remains.
void WebRequest::Release() {
    if (!easy_) return;
    CURL* easy = static_cast<CURL*>(easy_);
    if (std::shared_ptr<void> multi = multi_.lock()) curl_multi_remove_handle(static_cast<CURLM*>(multi.get()), easy);
    curl_easy_cleanup(easy);
    easy_ = nullptr;
}

size_t WebRequest::OnWrite(char* data, size_t size, size_t count, void* self) {
    auto* r = static_cast<WebRequest*>(self);
    const size_t n = size * count;
    // Needed even with the announced size checked, since a server may send no length. With a cap
    // of 1000 and 900 bytes held, a chunk of 200 is refused whole and the body stays at 900.
    if (r->options_.maxBytes && r->body_.size() + n > r->options_.maxBytes) {
        r->tooLarge_ = true;
        return 0;  // ends the transfer with a write error
    }
    r->body_.append(data, n);
    return n;
}

int WebRequest::OnTransferInfo(void* self, int64_t downloadTotal, int64_t, int64_t, int64_t) {
    auto* r = static_cast<WebRequest*>(self);
    r->expected_ = static_cast<double>(downloadTotal);
    if (r->options_.maxBytes && downloadTotal > 0 && static_cast<uint64_t>(downloadTotal) > r->options_.maxBytes) {
        r->tooLarge_ = true;  // announced too large: do not wait for the bytes
        return 1;
    }
    return 0;
}

void WebRequest::Finish(int curlCode) {
    done_ = true;
    // Must come before Release, which destroys the handle that holds the status.
    if (easy_) curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_RESPONSE_CODE, &responseCode_);
    const auto code = static_cast<CURLcode>(curlCode);
    // Tested first because a stop by our own callbacks reaches here as a general write or abort
    // error; the flag preserves the real reason.
    if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
        error_ = std::string(kTooLargeError);
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        error_ = std::string(kTimeOutError);
    } else if (code != CURLE_OK) {
        error_ = errorBuffer_[0] ? std::string(errorBuffer_) : std::string(curl_easy_strerror(code));
        if (error_.empty()) error_ = "transfer failed";
    } else if (responseCode_ >= 400) {
        error_ = "HTTP " + std::to_string(responseCode_);
    }
    if (!error_.empty()) Log::Debug(kCat, "{} {}: {}", method_, url_, error_);
    Release();
}

// ---- WebRequestPump ----

WebRequestPump::WebRequestPump() {
    GlobalInit();
    multi_ = std::shared_ptr<void>(curl_multi_init(), [](void* m) { curl_multi_cleanup(static_cast<CURLM*>(m)); });
}

WebRequestPump::~WebRequestPump() {
    // Callers may still hold these requests. Aborting them while the multi handle lives detaches
    // their handles properly and leaves them done.
    for (auto& r : open_) r->Abort();
    open_.clear();
}

std::shared_ptr<WebRequest> WebRequestPump::Get(std::string_view url, const RequestOptions& options) {
    // The constructor is private to WebRequest and its friend, so std::make_shared cannot call it.
    std::shared_ptr<WebRequest> r(new WebRequest());
    r->url_ = std::string(url);
    r->method_ = "GET";
    r->options_ = options;
    return Start(std::move(r));
}

std::shared_ptr<WebRequest> WebRequestPump::Post(std::string_view url, const WWWForm& form,
                                                 const RequestOptions& options) {
    std::shared_ptr<WebRequest> r(new WebRequest());
    r->url_ = std::string(url);
    r->method_ = "POST";
    r->postBody_ = form.Encode();
    r->options_ = options;
    return Start(std::move(r));
}

std::shared_ptr<WebRequest> WebRequestPump::Start(std::shared_ptr<WebRequest> r) {
    // Start never returns null: on failure the request comes back already done with its error set,
    // and it never enters open_.
    if (ReservedInvalidHost(r->url_)) {
        r->done_ = true;
        r->error_ = "no service at " + r->url_ + " (a reserved, never resolving name)";
        return r;
    }
    CURL* easy = multi_ ? curl_easy_init() : nullptr;
    if (!easy) {
        r->done_ = true;
        r->error_ = "the transfer could not be created";
        Log::Error(kCat, "{} {}: {}", r->method_, r->url_, r->error_);
        return r;
    }
    r->easy_ = easy;
    r->multi_ = multi_;
    const RequestOptions& o = r->options_;
    curl_easy_setopt(easy, CURLOPT_URL, r->url_.c_str());
    // Lets Poll find the request that belongs to a finished easy handle.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, r.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r->errorBuffer_);
    // Keeps libcurl from using signals for time-outs, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, o.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, o.maxRedirects)));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Millis(o.connectTimeoutSeconds));
    if (o.stallSeconds > 0) {
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // libcurl takes whole seconds and 0 would switch the limit off, so a stall time of 0.5
        // becomes 1.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(o.stallSeconds)));
    }
    if (o.maxBytes) curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBytes));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "SkyMerge");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, r.get());
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &WebRequest::OnTransferInfo);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, r.get());
    // Progress reports are off by default; without this line OnTransferInfo would never be called.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    if (r->method_ == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r->postBody_.size()));
        // libcurl keeps the pointer without copying the data, so postBody_ must not change until
        // the transfer ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r->postBody_.c_str());
    }
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_.get()), easy) != CURLM_OK) {
        r->Release();
        r->done_ = true;
        r->error_ = "the transfer could not be started";
        Log::Error(kCat, "{} {}: {}", r->method_, r->url_, r->error_);
        return r;
    }
    open_.push_back(r);
    return r;
}

void WebRequestPump::Poll() {
    if (open_.empty()) return;
    auto* multi = static_cast<CURLM*>(multi_.get());
    // The wait ends early on network activity. With an idle wait of 0 it is skipped and Poll
    // returns without blocking.
    if (idleWaitSeconds_ > 0) curl_multi_poll(multi, nullptr, 0, static_cast<int>(Millis(idleWaitSeconds_)), nullptr);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        WebRequest* r = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &r);
        // Finish removes the easy handle, which invalidates msg; the result is therefore passed by
        // value and msg is not used afterwards.
        if (r) r->Finish(msg->data.result);
    }
    // Also drops requests aborted since the last Poll. Until then they remain in open_, which is
    // why openCount tests isDone instead of returning the size.
    std::erase_if(open_, [](const std::shared_ptr<WebRequest>& r) { return r->isDone(); });
}

size_t WebRequestPump::openCount() const {
    return static_cast<size_t>(std::count_if(open_.begin(), open_.end(), [](const auto& r) { return !r->isDone(); }));
}

// Needs a current world, as the pump is one of its services.
WebRequestPump& Pump() { return World::Current()->Service<WebRequestPump>(); }

FetchResult FetchBlocking(std::string_view url, double timeoutSeconds, const RequestOptions& options) {
    if (timeoutSeconds <= 0) timeoutSeconds = 20;
    WebRequestPump pump;
    // Makes each Poll sleep up to 10 ms for network activity, so the loop below does not spin.
    pump.SetIdleWait(0.01);
    std::shared_ptr<WebRequest> r = pump.Get(url, options);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    // A request that failed to start is already done and skips the loop. On reaching the deadline,
    // any partial body is discarded.
    while (!r->isDone()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            r->Abort();
            return FetchResult{std::string(kTimeOutError), 0, {}};
        }
        pump.Poll();
    }
    return FetchResult{r->error(), r->responseCode(), r->bytes()};
}

}  // namespace engine::net
