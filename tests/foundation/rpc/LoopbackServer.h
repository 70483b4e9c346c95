/*
 * Runs a libwebsockets context on a worker thread and links it to the test thread through a
 * mutex-guarded queue and some atomics. Send and Drop record what is wanted and wake the service
 * loop; the wake-up event asks for a writable callback, and that callback does the write or the
 * close. Incoming pieces are joined into a whole text, recorded and handed to the reply function,
 * whose results join the same outgoing queue. One client is tracked at a time, so a later
 * connection takes over as the target.
 */
#pragma once
// A WebSocket server on 127.0.0.1 (a port the system picks) for the RPC client's tests, serviced on a
// thread of its own: it keeps every text frame it receives, answers each through `reply` when set
// (called on its thread), sends what a test gives it to the one connected client, and can drop that
// client without a closing handshake.
#include <libwebsockets.h>

#include <atomic>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace rpc_test {

class LoopbackServer {
public:
    using Reply = std::function<std::vector<std::string>(const std::string& frame)>;

    explicit LoopbackServer(Reply reply = {}) : reply_(std::move(reply)) {
        // Static because libwebsockets goes on using this array while the context lives, long
        // after the constructor has returned.
        static const lws_protocols protocols[] = {
            {"sky-rpc-test", &LoopbackServer::Callback, 0, 0, 0, nullptr, 0},
            {nullptr, nullptr, 0, 0, 0, nullptr, 0},
        };
        lws_set_log_level(LLL_ERR | LLL_WARN, nullptr);
        lws_context_creation_info info;
        std::memset(&info, 0, sizeof info);
        info.port = 0;
        info.iface = "127.0.0.1";
        info.protocols = protocols;
        info.gid = -1;
        info.uid = -1;
        // Lets the static Callback find its object again through lws_context_user.
        info.user = this;
        info.options = LWS_SERVER_OPTION_DISABLE_IPV6;
        context_ = lws_create_context(&info);
        // The port is known only after the bind. "default" is the name libwebsockets gives a vhost
        // created without one.
        if (context_) port_ = lws_get_vhost_listen_port(lws_get_vhost_by_name(context_, "default"));
        worker_ = std::thread([this] {
            while (!stop_ && context_) lws_service(context_, 0);
        });
    }
    // The flag is set before the wake-up so that the loop sees it, and the join comes before the
    // destroy because the worker still uses the context.
    ~LoopbackServer() {
        stop_ = true;
        if (context_) lws_cancel_service(context_);
        worker_.join();
        if (context_) lws_context_destroy(context_);
    }

    bool ok() const { return context_ && port_ > 0; }
    std::string Url(const std::string& scheme = "ws") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + "/rpc";
    }
    void Send(std::string text) {
        {
            std::lock_guard lock(mutex_);
            outgoing_.push_back(std::move(text));
        }
        lws_cancel_service(context_);
    }
    // The writable callback looks at this flag before the queue, so texts still queued are not
    // written to the dropped client.
    void Drop() {
        {
            std::lock_guard lock(mutex_);
            drop_ = true;
        }
        lws_cancel_service(context_);
    }
    std::vector<std::string> Received() {
        std::lock_guard lock(mutex_);
        return received_;
    }
    int connections() const { return connections_; }
    int closes() const { return closes_; }
    bool connected() const { return connected_; }
    void SetReply(Reply r) {
        std::lock_guard lock(mutex_);
        reply_ = std::move(r);
    }

private:
    static int Callback(lws* wsi, lws_callback_reasons reason, void*, void* in, size_t len) {
        lws_context* ctx = lws_get_context(wsi);
        auto* self = ctx ? static_cast<LoopbackServer*>(lws_context_user(ctx)) : nullptr;
        return self ? self->On(wsi, reason, in, len) : 0;
    }
    int On(lws* wsi, lws_callback_reasons reason, void* in, size_t len) {
        switch (reason) {
            case LWS_CALLBACK_ESTABLISHED:
                wsi_ = wsi;
                ++connections_;
                connected_ = true;
                return 0;
            case LWS_CALLBACK_RECEIVE: {
                partial_.append(static_cast<const char*>(in), len);
                // A message can come in several fragments, and a fragment in several pieces. "ab"
                // followed by "cd" is recorded once, as "abcd".
                if (!lws_is_final_fragment(wsi) || lws_remaining_packet_payload(wsi) != 0) return 0;
                std::string text = std::move(partial_);
                partial_.clear();
                Reply reply;
                {
                    std::lock_guard lock(mutex_);
                    received_.push_back(text);
                    // Copied so that it runs without the lock: a reply that calls Send or Received
                    // would otherwise deadlock on the mutex.
                    reply = reply_;
                }
                if (reply)
                    for (auto& r : reply(text)) {
                        std::lock_guard lock(mutex_);
                        outgoing_.push_back(std::move(r));
                    }
                lws_callback_on_writable(wsi);
                return 0;
            }
            case LWS_CALLBACK_SERVER_WRITEABLE: {
                std::string text;
                bool more = false;
                {
                    std::lock_guard lock(mutex_);
                    if (drop_) {
                        drop_ = false;
                        return -1;
                    }
                    if (outgoing_.empty()) return 0;
                    text = std::move(outgoing_.front());
                    outgoing_.pop_front();
                    // One text is written per writable callback; the rest wait for the next one.
                    more = !outgoing_.empty();
                }
                // lws_write puts the frame header into the LWS_PRE bytes in front of the payload,
                // so that room must exist.
                std::vector<unsigned char> buf(LWS_PRE + text.size());
                std::memcpy(buf.data() + LWS_PRE, text.data(), text.size());
                lws_write(wsi, buf.data() + LWS_PRE, text.size(), LWS_WRITE_TEXT);
                if (more) lws_callback_on_writable(wsi);
                return 0;
            }
            case LWS_CALLBACK_CLOSED:
                if (wsi == wsi_) wsi_ = nullptr;
                connected_ = false;
                ++closes_;
                return 0;
            // Raised by lws_cancel_service on the service thread, where asking for a writable
            // callback is allowed.
            case LWS_CALLBACK_EVENT_WAIT_CANCELLED:
                if (wsi_) lws_callback_on_writable(wsi_);
                return 0;
            default:
                return 0;
        }
    }

    lws_context* context_ = nullptr;
    int port_ = 0;
    lws* wsi_ = nullptr;  // server thread only
    std::string partial_;
    // Guards reply_, received_, outgoing_ and drop_, which both threads use.
    std::mutex mutex_;
    Reply reply_;
    std::vector<std::string> received_;
    std::deque<std::string> outgoing_;
    bool drop_ = false;
    std::atomic<int> connections_{0}, closes_{0};
    std::atomic<bool> connected_{false};
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

}  // namespace rpc_test
