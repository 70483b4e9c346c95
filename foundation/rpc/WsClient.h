#pragma once
// WsClient: a JSON-over-WebSocket remote-call client. The game side sends requests that expect an
// answer (Req) and pushes that do not (Push), answers the server's own requests through Router, keeps
// the link alive with pings, times requests out and reconnects after a loss. Frames are JSON objects
// keyed by "T" (Ping, Pong, Req, Push, Resp, Kill); with EncryptKey and EncryptIV both set each frame
// travels AES-enciphered as Base64 text.
//
// Threads: the link is serviced on its own worker thread (WsTransport); its three events only go into
// a locked queue that the component empties at the start of every Update, so everything else
// (frames, requests, timers, callbacks) runs on the main thread. Closing answers every request still
// waiting with ERR_OFFLINE; when the component is disabled or destroyed that happens at once (no
// later frame would run it), and the worker is stopped and joined before the component goes.
//
// Addresses: "ws://" and "wss://" (certificates verified), the scheme in any case. Owned by its
// object, which survives scene loads.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/rpc/RPC.h"

namespace QuibPlugin::RPC {

class WsTransport;

// Listeners added and removed by the id Add gives.
template <class... Args>
class CallbackList {
public:
    int Add(std::function<void(Args...)> fn) {
        list_.emplace_back(++last_, std::move(fn));
        return last_;
    }
    void Remove(int id) { std::erase_if(list_, [id](const auto& e) { return e.first == id; }); }
    // A copy is walked: a listener may add or remove listeners.
    void Invoke(Args... args) const {
        auto copy = list_;
        for (auto& [id, fn] : copy)
            if (fn) fn(args...);
    }
    bool Empty() const { return list_.empty(); }

private:
    std::vector<std::pair<int, std::function<void(Args...)>>> list_;
    int last_ = 0;
};

class WsClient : public engine::MonoBehaviour {
public:
    static constexpr const char* OBJECT_NAME = "WsClient";
    static inline const std::string ERR_OFFLINE = "与服务器的连接已断开";
    static inline const std::string ERR_TIMEOUT = "请求超时";
    static constexpr int32_t PING_INTERVAL = 1;
    static constexpr int32_t PING_TIMEOUT = 30;
    static constexpr int32_t REQ_TIMEOUT = 30;
    static constexpr int32_t RECON_INTERVAL = 1;
    static constexpr int32_t RECON_TRY = 30;
    static constexpr int32_t RECON_INTERVAL2 = 30;

    std::string URL;
    std::string EncryptKey, EncryptIV;
    bool AutoReconnect = false;
    bool AutoPing = false;
    bool WriteLog = false;
    RPCRouter Router;
    CallbackList<> OnConnected, OnClosed;
    CallbackList<const std::string&> OnServerKill;
    int32_t Ping = 0;  // last round trip, milliseconds

    // A new object "WsClient" with the component.
    static WsClient* Create();

    void Connect();
    void Close();
    bool IsConnected() const { return open_; }

    // Queued, sent in order (at most one queued request in flight); each takes the next id.
    void Req(const std::string& action, JObjectPtr param, OnRPCResp cb);
    void Push(const std::string& action, JObjectPtr param);
    // Sent at once, past the queue.
    void ReqNow(const std::string& action, JObjectPtr param, OnRPCResp cb);
    void PushNow(const std::string& action, JObjectPtr param);

    int32_t nowReqID() const { return nowReqID_; }
    int32_t connTry() const { return connTry_; }
    size_t waitingCount() const { return sendingReq_.size(); }
    size_t queuedCount() const { return reqQueue_.size(); }
    // Seconds of real time until the scheduled reconnect (negative: none).
    double reconnectIn() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class EventKind { Opened, Message, Closed };
    struct Inbox {
        std::mutex mutex;
        std::deque<std::tuple<uint64_t, EventKind, std::string>> events;  // (link, kind, text)
    };

    double Now() const;
    void RunActions(bool mayReconnect = true);
    void OnOpened();
    void OnMessage(const std::string& text);
    void OnClosedAction(bool mayReconnect);
    void Send(const std::shared_ptr<RPCReq>& req);
    void CheckToSend();
    void WriteFrame(const JObjectPtr& frame);
    void Answer(int32_t id, RPCResp resp);
    void AnswerAllOffline();
    void AnswerSentOffline();  // the requests sent and not yet answered
    void IncomingRequest(const JObjectPtr& frame, bool needResp);
    // Close, then the closed action at once: no later frame of this component would run it.
    void CloseNow();

    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
    uint64_t link_ = 0;  // the current link's number; events of older links are dropped
    std::deque<std::shared_ptr<RPCReq>> reqQueue_;
    std::map<int32_t, std::shared_ptr<RPCReq>> sendingReq_;
    std::unique_ptr<WsTransport> socket_;
    bool open_ = false;
    bool received_ = false;  // a frame came on this link
    int32_t nowReqID_ = 0;
    int32_t connTry_ = 0;
    double lastPing_ = 0, lastRecv_ = 0;
    double reconnectAt_ = -1;
};

}  // namespace QuibPlugin::RPC

// Registers WsClient with its settings (URL, EncryptKey, EncryptIV, AutoReconnect, AutoPing, WriteLog).
void RegisterFoundationRpcTypes();
