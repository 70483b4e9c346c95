/*
 * Parses WebSocket addresses and runs one libwebsockets client link on a worker thread. Other
 * threads leave the connection itself alone: they queue a text or set a flag under the mutex and
 * wake the service loop, whose callback then asks for a writable event and does the writing or
 * closing there. Library events enter through a static callback that finds its object by the
 * context's user pointer. Failed, lost and closed links end in one method that reports the end
 * once. Shutdown sets a deadline and the stop flag, wakes and joins the worker, and then destroys
 * the context.
 */
#include "foundation/rpc/WsTransport.h"

#include <libwebsockets.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <charconv>
#include <cstring>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"

namespace QuibPlugin::RPC {

namespace {
constexpr const char* kLog = "WS";

// The library's own log lines, errors and warnings only, into the engine's log.
void LwsLog(int level, const char* line) {
    std::string text(line ? line : "");
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // Library errors appear as engine warnings, because a failed link is an expected event here;
    // library warnings go to the debug level.
    if (level & LLL_ERR) engine::Log::Warning(kLog, "libwebsockets: {}", text);
    else engine::Log::Debug(kLog, "libwebsockets: {}", text);
}

void ConfigureLibraryLog() {
    // The library's log level and sink are global to the process, so they are set once however
    // many links are created.
    static std::once_flag once;
    std::call_once(once, [] { lws_set_log_level(LLL_ERR | LLL_WARN, LwsLog); });
}
}  // namespace

struct WsTransportAccess {
    static int Callback(lws* wsi, lws_callback_reasons reason, void* /*user*/, void* in, size_t len) {
        // Some events may come without a connection or before an object can be found; returning 0
        // lets the library carry on.
        lws_context* ctx = wsi ? lws_get_context(wsi) : nullptr;
        auto* self = ctx ? static_cast<WsTransport*>(lws_context_user(ctx)) : nullptr;
        if (!self) return 0;
        return self->OnEvent(wsi, static_cast<int>(reason), in, len);
    }
};

namespace {
// The per-session size is 0 because the state lives in WsTransport. The null entry ends the table,
// which the library walks until it meets it.
const lws_protocols kProtocols[] = {
    {"sky-rpc", &WsTransportAccess::Callback, 0, 0, 0, nullptr, 0},
    {nullptr, nullptr, 0, 0, 0, nullptr, 0},
};
}  // namespace

// Host, port and valid are filled in last, but secure and path may already be set when an address
// is refused, so a caller must test valid before using any part.
WsAddress WsAddress::Parse(const std::string& url) {
    WsAddress a;
    // Only the address is lowered, so the schemes passed in must be written in lower case.
    auto starts = [&url](std::string_view scheme) {
        if (url.size() < scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    size_t at = 0;
    if (starts("ws://")) at = 5;
    else if (starts("wss://")) {
        at = 6;
        a.secure = true;
    } else {
        return a;
    }
    const size_t slash = url.find('/', at);
    const std::string authority = url.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
    if (slash != std::string::npos) a.path = url.substr(slash);
    // User info, fragments and blanks are refused here. A query needs a slash before it: "h?x=1"
    // is refused, while "h/?x=1" gives the host h and the path "/?x=1".
    if (authority.empty() || authority.find_first_of(" \t@?#") != std::string::npos) return a;
    std::string host = authority;
    int port = a.secure ? 443 : 80;
    if (authority.front() == '[') {  // an IPv6 literal
        const size_t close = authority.find(']');
        if (close == std::string::npos) return a;
        // The brackets are dropped from the host. "[::1]:81" gives the host "::1" and leaves ":81"
        // as the rest, from which the port is read.
        host = authority.substr(1, close - 1);
        const std::string rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest[0] != ':') return a;
            auto [p, ec] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), port);
            // The number must use up the whole rest, so "80a" fails because parsing stops at the
            // "a". A lone ":" and a number too large for an int fail through ec.
            if (ec != std::errc() || p != rest.data() + rest.size()) return a;
        }
    } else if (const size_t colon = authority.rfind(':'); colon != std::string::npos) {
        host = authority.substr(0, colon);
        const std::string digits = authority.substr(colon + 1);
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
        if (digits.empty() || ec != std::errc() || p != digits.data() + digits.size()) return a;
    }
    // from_chars accepts a minus sign, so a port such as -5 gets this far and is refused by the
    // range.
    if (host.empty() || port < 1 || port > 65535) return a;
    if (a.path.find_first_of(" \t") != std::string::npos) return a;
    a.host = host;
    a.port = port;
    a.valid = true;
    return a;
}

WsTransport::WsTransport(const WsAddress& address, Handlers handlers)
    : address_(address), handlers_(std::move(handlers)) {
    ConfigureLibraryLog();
    lws_context_creation_info info;
    std::memset(&info, 0, sizeof info);
    info.port = CONTEXT_PORT_NO_LISTEN;
    info.protocols = kProtocols;
    info.gid = -1;
    info.uid = -1;
    // OnEvent is reached through this pointer, so the object must stay at its address for the life
    // of the context; copying is deleted for the same reason.
    info.user = this;
    if (address_.secure) info.options |= LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT;
    context_ = lws_create_context(&info);
    if (!context_) engine::Log::Error(kLog, "[WS] the WebSocket library could not start");
    // The thread starts even without a context, so that the closed handler reports the failure.
    worker_ = std::thread([this] { Run(); });
}

WsTransport::~WsTransport() {
    // An open link is closed with the handshake, so that the server learns at once; a link that does
    // not close within a moment, or one still connecting, is simply dropped.
    {
        std::lock_guard lock(mutex_);
        closeAsked_ = true;
    }
    // The deadline is stored before the stop flag. The worker reads them in the opposite order,
    // and with stop_ seen first it would compare against the initial, long past time and leave
    // without the closing handshake.
    stopBy_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
    stop_ = true;
    if (context_) lws_cancel_service(context_);
    // The worker uses the context until Run returns, so the join comes before the destroy. The
    // object must therefore not be destroyed from one of its own handlers, where the thread would
    // join itself.
    if (worker_.joinable()) worker_.join();
    if (context_) lws_context_destroy(context_);
}

void WsTransport::Send(std::string text) {
    {
        std::lock_guard lock(mutex_);
        outgoing_.push_back(std::move(text));
    }
    // lws_cancel_service is the library call meant for use from other threads. It makes the worker
    // receive LWS_CALLBACK_EVENT_WAIT_CANCELLED, where the queue is looked at.
    if (context_) lws_cancel_service(context_);
}

void WsTransport::Close() {
    {
        std::lock_guard lock(mutex_);
        closeAsked_ = true;
    }
    if (context_) lws_cancel_service(context_);
}

void WsTransport::Closed() {
    // An error callback, a close callback and the end of Run can all arrive here for the same
    // link; the flag lets the first one through. During destruction the handler is skipped, but
    // the flag is still set so that the loop ends.
    if (closedReported_) return;
    closedReported_ = true;
    wsi_ = nullptr;
    if (handlers_.closed && !stop_) handlers_.closed();
}

void WsTransport::Run() {
    if (!context_) {
        Closed();
        return;
    }
    lws_client_connect_info cc;
    std::memset(&cc, 0, sizeof cc);
    cc.context = context_;
    // These pointers refer to address_, a member that outlives the worker, so they stay valid
    // while the connection is being made.
    cc.address = address_.host.c_str();
    cc.port = address_.port;
    cc.path = address_.path.c_str();
    cc.host = address_.host.c_str();
    cc.origin = address_.host.c_str();
    // No subprotocol is asked of the server; the library then binds the link to the first entry of
    // kProtocols.
    cc.protocol = nullptr;
    cc.ssl_connection = address_.secure ? LCCSCF_USE_SSL : 0;
    // The library stores the new connection here during the connect call, before the link is open.
    cc.pwsi = &wsi_;
    if (!lws_client_connect_via_info(&cc)) {
        // The library reports the failure through the connection-error callback as a rule; when it
        // did not (no connection object at all), report it here.
        Closed();
    }
    while (!closedReported_ && !abandon_) {
        // When stopping, the loop leaves at once if there is no connection, and otherwise gives
        // the closing handshake until stopBy_.
        if (stop_ && (!wsi_ || std::chrono::steady_clock::now() > stopBy_.load())) break;
        if (lws_service(context_, 0) < 0) break;
    }
    // Covers the exits that no library event reported: an abandoned attempt, a service error or a
    // stop. After a reported end it does nothing.
    Closed();
}

int WsTransport::OnEvent(lws* wsi, int reason, void* in, size_t len) {
    switch (reason) {
        case LWS_CALLBACK_CLIENT_ESTABLISHED:
            wsi_ = wsi;
            if (handlers_.opened && !stop_) handlers_.opened();
            // Messages queued before the link opened go now.
            lws_callback_on_writable(wsi);
            return 0;
        case LWS_CALLBACK_CLIENT_RECEIVE: {
            incoming_.append(static_cast<const char*>(in), len);
            // A message may arrive in several fragments, and a fragment in several pieces. Text is
            // handed on only when the last fragment has no payload left, so the handler gets whole
            // messages.
            if (lws_is_final_fragment(wsi) && lws_remaining_packet_payload(wsi) == 0) {
                std::string text = std::move(incoming_);
                incoming_.clear();
                if (handlers_.message && !stop_) handlers_.message(std::move(text));
            }
            return 0;
        }
        case LWS_CALLBACK_CLIENT_WRITEABLE: {
            std::string text;
            bool more = false;
            {
                std::lock_guard lock(mutex_);
                // A close goes ahead of the queue: texts still waiting are not sent. Returning -1
                // makes the library close the link, and its closed event then leads to Closed.
                if (closeAsked_) {
                    lws_close_reason(wsi, LWS_CLOSE_STATUS_NORMAL, nullptr, 0);
                    return -1;
                }
                if (outgoing_.empty()) return 0;
                text = std::move(outgoing_.front());
                outgoing_.pop_front();
                more = !outgoing_.empty();
            }
            // lws_write puts the frame header in front of the payload, so LWS_PRE bytes must be
            // free before the pointer it is given.
            std::vector<unsigned char> buf(LWS_PRE + text.size());
            std::memcpy(buf.data() + LWS_PRE, text.data(), text.size());
            const int n = lws_write(wsi, buf.data() + LWS_PRE, text.size(), LWS_WRITE_TEXT);
            if (n < static_cast<int>(text.size())) {
                engine::Log::Warning(kLog, "[WS] a message could not be written: the link is dropped");
                return -1;
            }
            // One message is written for each writable event, as the library expects. With three
            // queued, the first two writes each ask for another event and the third does not.
            if (more) lws_callback_on_writable(wsi);
            return 0;
        }
        case LWS_CALLBACK_EVENT_WAIT_CANCELLED: {
            bool work = false;
            {
                std::lock_guard lock(mutex_);
                work = closeAsked_ || !outgoing_.empty();
            }
            // The wake-up does not say what it is for, so the shared state decides. The write
            // itself waits for a writable event, because the socket may not take data now.
            if (work && wsi_) lws_callback_on_writable(wsi_);
            else if (work && !wsi_) {
                // Not open yet: a close ends the attempt; queued messages wait for the opening.
                std::lock_guard lock(mutex_);
                if (closeAsked_) abandon_ = true;
            }
            return 0;
        }
        case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
            if (in) engine::Log::Debug(kLog, "[WS] connection error: {}", static_cast<const char*>(in));
            Closed();
            return 0;
        case LWS_CALLBACK_CLIENT_CLOSED:
            Closed();
            return 0;
        default:
            return 0;
    }
}

}  // namespace QuibPlugin::RPC
