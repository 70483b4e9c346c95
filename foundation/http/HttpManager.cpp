/*
 * Starts transfers on the engine's network pump and follows them until they finish or run out of
 * time. The static calls pass each new transfer to Add, which stores it with its callbacks and
 * start time; Update then polls the pump and settles the open requests.
 */
#include "foundation/http/HttpManager.h"

#include "engine/core/World.h"

namespace QuibPlugin::Http {

void HttpRequest::CallOnDone(const HttpError& error) const {
    if (onDone) onDone(error, *www);
}

void HttpRequest::CallOnProgress() const {
    if (onProgress) onProgress(www->progress());
}

HttpError HttpManager::ErrorOf(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return std::string(text);
}

void HttpManager::Get(const std::string& url, OnHttpResponse onResponse, OnProgress onProgress, float timeOut,
                      const engine::net::RequestOptions& options) {
    Ins()->Add(engine::net::Pump().Get(url, options), std::move(onResponse), std::move(onProgress), timeOut);
}

void HttpManager::Post(const std::string& url, const engine::net::WWWForm& form, OnHttpResponse onResponse,
                       OnProgress onProgress, float timeOut, const engine::net::RequestOptions& options) {
    Ins()->Add(engine::net::Pump().Post(url, form, options), std::move(onResponse), std::move(onProgress),
               timeOut);
}

void HttpManager::SimpleGet(const std::string& url, OnHttpResponse onResponse, OnProgress onProgress) {
    Get(url, std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

void HttpManager::SimplePost(const std::string& url, const engine::net::WWWForm& form, OnHttpResponse onResponse,
                             OnProgress onProgress) {
    Post(url, form, std::move(onResponse), std::move(onProgress), DEFAUT_TIMEOUT);
}

void HttpManager::Add(std::shared_ptr<engine::net::WebRequest> www, OnHttpResponse onResponse,
                      OnProgress onProgress, float timeOut) {
    auto r = std::make_shared<HttpRequest>();
    r->www = std::move(www);
    r->onDone = std::move(onResponse);
    r->onProgress = std::move(onProgress);
    // Real time keeps the time-out running whatever the time scale is.
    r->AddTime = engine::World::Current()->time().realtimeSinceStartup;
    r->TimeOut = timeOut;
    reqests_.push_back(std::move(r));
}

void HttpManager::Update() {
    if (reqests_.empty()) return;
    engine::net::Pump().Poll();
    // Read once for the whole walk. A request added by a callback has an AddTime no earlier than
    // this, so it cannot time out in the same walk.
    const double now = engine::World::Current()->time().realtimeSinceStartup;
    for (size_t i = 0; i < reqests_.size();) {
        // Held here: a callback may add requests (and so move the list).
        std::shared_ptr<HttpRequest> r = reqests_[i];
        // Completion is tested before the time-out, so a transfer that finishes just as its limit
        // passes still gives its real answer.
        if (r->www->isDone()) {
            // Removed before the callback runs, so openCount no longer includes it there; i stays
            // put because the next request has moved into this place.
            reqests_.erase(reqests_.begin() + static_cast<std::ptrdiff_t>(i));
            r->CallOnDone(ErrorOf(r->www->error()));
        } else if (r->TimeOut > 0 && r->TimeOut <= now - r->AddTime) {
            r->www->Abort();
            reqests_.erase(reqests_.begin() + static_cast<std::ptrdiff_t>(i));
            r->CallOnDone(std::string(TIMEOUT_ERROR));
        } else {
            ++i;
        }
        // Also runs after the answer callback, so whatever onProgress uses must survive onDone.
        r->CallOnProgress();
    }
}

void HttpManager::OnDestroy() {
    for (auto& r : reqests_) r->www->Abort();
    // Releases the stored callbacks along with everything they captured.
    reqests_.clear();
}

}  // namespace QuibPlugin::Http
