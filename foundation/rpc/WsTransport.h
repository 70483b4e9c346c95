#pragma once
// WsTransport: one WebSocket link over libwebsockets, serviced on a worker thread of its own. The
// three handlers (opened, message, closed) run on that worker thread; closed runs exactly once per
// link, after a failed connection as after a lost or closed one. Send and Close may be called from
// any thread: they queue the work and wake the worker. The destructor stops the worker and joins it
// (no handler runs after it returns); a link still open is dropped without a closing handshake.
//
// Addresses: "ws://" and "wss://" (the latter with the server's certificate verified against the
// system's certificate authorities and its name). Text messages only.
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

struct lws;
struct lws_context;

namespace QuibPlugin::RPC {

// The parts of a WebSocket address; `valid` false when it is not a well-formed ws or wss address.
struct WsAddress {
    bool valid = false;
    bool secure = false;
    std::string host;
    int port = 0;
    std::string path = "/";
    // "ws://host[:port][/path]" or "wss://...", the scheme in any case; the host non-empty and the
    // port (when given) 1..65535.
    static WsAddress Parse(const std::string& url);
};

class WsTransport {
public:
    struct Handlers {
        std::function<void()> opened;
        std::function<void(std::string text)> message;
        std::function<void()> closed;
    };

    WsTransport(const WsAddress& address, Handlers handlers);
    ~WsTransport();
    WsTransport(const WsTransport&) = delete;
    WsTransport& operator=(const WsTransport&) = delete;

    // Queues one text message; dropped when the link is not open by the time the worker writes.
    void Send(std::string text);
    // Starts the closing handshake; the closed handler follows.
    void Close();

private:
    friend struct WsTransportAccess;
    int OnEvent(lws* wsi, int reason, void* in, size_t len);
    void Run();
    void Closed();

    WsAddress address_;
    Handlers handlers_;
    lws_context* context_ = nullptr;
    lws* wsi_ = nullptr;  // worker thread only
    std::string incoming_;
    std::mutex mutex_;
    std::deque<std::string> outgoing_;  // guarded by mutex_
    bool closeAsked_ = false;           // guarded by mutex_
    std::atomic<bool> stop_{false};
    std::atomic<std::chrono::steady_clock::time_point> stopBy_{};
    bool closedReported_ = false;  // worker thread only
    bool abandon_ = false;         // worker thread only: closed before it opened
    std::thread worker_;
};

}  // namespace QuibPlugin::RPC
