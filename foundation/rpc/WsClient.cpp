#include "foundation/rpc/WsClient.h"

#include <exception>
#include <stdexcept>
#include <tuple>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "foundation/json/JToken.h"
#include "foundation/rpc/WsTransport.h"
#include "foundation/security/AESUtil.h"

namespace QuibPlugin::RPC {

using Data::Json::JObject;

namespace {
constexpr const char* kLog = "WS";

std::string Text(const JTokenPtr& t) { return t ? t->ToString() : std::string("null"); }
}  // namespace

WsClient* WsClient::Create() {
    engine::GameObject* go = engine::GameObject::Create(OBJECT_NAME);
    return go->AddComponent<WsClient>();
}

void WsClient::Awake() { engine::DontDestroyOnLoad(gameObject()); }

double WsClient::Now() const { return engine::World::Current()->time().realtimeSinceStartup; }

double WsClient::reconnectIn() const { return reconnectAt_ < 0 ? -1 : reconnectAt_ - Now(); }

void WsClient::Connect() {
    if (socket_) return;
    reconnectAt_ = -1;
    const WsAddress address = WsAddress::Parse(URL);
    if (!address.valid) {
        engine::Log::Error(kLog, "[WS] URL错误:{}", URL);
        SetEnabled(false);
        return;
    }
    ++connTry_;
    SetEnabled(true);
    const uint64_t link = ++link_;
    received_ = false;
    std::weak_ptr<Inbox> weak = inbox_;
    auto put = [weak, link](EventKind kind, std::string text) {
        if (auto inbox = weak.lock()) {
            std::lock_guard lock(inbox->mutex);
            inbox->events.emplace_back(link, kind, std::move(text));
        }
    };
    WsTransport::Handlers handlers;
    handlers.opened = [put] { put(EventKind::Opened, {}); };
    handlers.message = [put](std::string text) { put(EventKind::Message, std::move(text)); };
    handlers.closed = [put] { put(EventKind::Closed, {}); };
    socket_ = std::make_unique<WsTransport>(address, std::move(handlers));
}

void WsClient::Close() {
    if (!socket_) return;
    // Its handlers go with it: nothing more comes from this link.
    socket_.reset();
    open_ = false;
    const uint64_t closedLink = ++link_;
    std::lock_guard lock(inbox_->mutex);
    inbox_->events.emplace_back(closedLink, EventKind::Closed, std::string());
}

void WsClient::CloseNow() {
    const bool hadLink = static_cast<bool>(socket_);
    Close();
    if (hadLink || !sendingReq_.empty()) RunActions(false);
    // Whatever was still queued has no link left to go out on.
    AnswerAllOffline();
}

void WsClient::Update() {
    RunActions();
    if (!open_) {
        if (reconnectAt_ >= 0 && Now() >= reconnectAt_) Connect();
        return;
    }
    const double now = Now();
    if (received_ && now - lastRecv_ >= PING_TIMEOUT) {
        engine::Log::Error(kLog, "[WS] 心跳超时，连接断开");
        Close();
        return;
    }
    if (AutoPing && now - lastPing_ >= PING_INTERVAL) {
        lastPing_ = now;
        auto ping = std::make_shared<JObject>();
        ping->Set("T", "Ping");
        ping->Set("P", static_cast<int32_t>(static_cast<int64_t>(now * 1000)));
        WriteFrame(ping);
    }
    std::vector<int32_t> late;
    for (const auto& [id, req] : sendingReq_)
        if (now - req->StartTime >= REQ_TIMEOUT) late.push_back(id);
    for (int32_t id : late) {
        auto it = sendingReq_.find(id);
        if (it == sendingReq_.end()) continue;
        RPCResp r;
        r.Req = it->second;
        r.Error = ERR_TIMEOUT;
        r.IsNetErr = true;
        Answer(id, std::move(r));
    }
}

void WsClient::RunActions(bool mayReconnect) {
    for (;;) {
        std::tuple<uint64_t, EventKind, std::string> ev;
        {
            std::lock_guard lock(inbox_->mutex);
            if (inbox_->events.empty()) return;
            ev = std::move(inbox_->events.front());
            inbox_->events.pop_front();
        }
        auto& [link, kind, text] = ev;
        if (link != link_) continue;  // a link that has since been closed
        switch (kind) {
            case EventKind::Opened: OnOpened(); break;
            case EventKind::Message: OnMessage(text); break;
            case EventKind::Closed: OnClosedAction(mayReconnect && isActiveAndEnabled()); break;
        }
    }
}

void WsClient::OnOpened() {
    if (WriteLog) engine::Log::Info(kLog, "[WS] 已连接到服务器");
    open_ = true;
    connTry_ = 0;
    OnConnected.Invoke();
    CheckToSend();
}

void WsClient::OnMessage(const std::string& raw) {
    lastRecv_ = Now();
    received_ = true;
    std::string text = raw;
    if (!EncryptKey.empty() && !EncryptIV.empty()) {
        std::string error;
        auto plain = Security::AESUtil::Decrypt(raw, EncryptKey, EncryptIV, &error);
        if (!plain) {
            engine::Log::Error(kLog, "[WS] 收到数据格式异常：{} ({})", raw, error);
            return;
        }
        text = std::move(*plain);
    }
    JObjectPtr frame;
    try {
        frame = JObject::Parse(text);
        if (!frame) throw std::runtime_error("not a JSON object");
    } catch (const std::exception& e) {
        engine::Log::Error(kLog, "[WS] 收到数据格式异常：{} {}", text, e.what());
        return;
    }
    try {
        const std::string type = frame->Item("T")->OptString("");
        if (type == "Ping") {
            auto pong = std::make_shared<JObject>();
            pong->Set("T", "Pong");
            pong->Set("P", frame->Item("P"));
            WriteFrame(pong);
        } else if (type == "Pong") {
            Ping = static_cast<int32_t>(static_cast<int64_t>(Now() * 1000) - frame->Item("P")->OptLong(0));
        } else if (type == "Req" || type == "Push") {
            IncomingRequest(frame, type == "Req");
        } else if (type == "Resp") {
            const int32_t id = frame->Item("ID")->OptInt(0);
            auto it = sendingReq_.find(id);
            if (it == sendingReq_.end()) {
                engine::Log::Error(kLog, "收到未知请求ID {} 的回复", id);
                return;
            }
            RPCResp resp = RPCResp::FromFrame(frame);
            resp.Req = it->second;
            Answer(id, std::move(resp));
        } else if (type == "Kill") {
            const std::string reason = frame->Item("R")->OptString("");
            if (WriteLog) engine::Log::Info(kLog, "服务器要求断开连接：{}", reason);
            OnServerKill.Invoke(reason);
            Close();
        }
    } catch (const std::exception& e) {
        engine::Log::Error(kLog, "[WS] 收到数据格式异常：{} {}", text, e.what());
    }
}

void WsClient::IncomingRequest(const JObjectPtr& frame, bool needResp) {
    std::shared_ptr<RPCReq> req = RPCReq::FromFrame(frame);
    if (needResp) {
        engine::Ref<WsClient> self(this);
        req->OnResp = [self](const RPCResp& resp) {
            WsClient* c = self.get();
            if (!c) return;
            if (c->WriteLog) {
                const std::string line = fmt::format("[WS] << {} P:{} -> E:{} R:{}", resp.Req->Action,
                                                     Text(resp.Req->Param), resp.Error.value_or(""), Text(resp.Ret));
                if (resp.Error) engine::Log::Error(kLog, "{}", line);
                else engine::Log::Info(kLog, "{}", line);
            }
            c->WriteFrame(resp.ToJson());
        };
    } else if (WriteLog) {
        engine::Log::Info(kLog, "[WS] << {} P:{}", req->Action, Text(req->Param));
    }
    OnRPCReq handler = Router.Get(req->Action);
    if (!handler) {
        req->Ret("RPC请求不支持", nullptr);
        return;
    }
    try {
        handler(req);
    } catch (const std::exception& e) {
        engine::Log::Error(kLog, "RPC处理发生异常 {}", e.what());
    }
}

void WsClient::OnClosedAction(bool mayReconnect) {
    if (WriteLog) engine::Log::Info(kLog, "{}", received_ ? "[WS] 连接已断开" : "[WS] 连接失败");
    lastPing_ = 0;
    lastRecv_ = 0;
    received_ = false;
    open_ = false;
    socket_.reset();
    // A new link number: nothing more of the old one is taken.
    ++link_;
    AnswerSentOffline();
    OnClosed.Invoke();
    if (mayReconnect && AutoReconnect && !socket_)
        reconnectAt_ = Now() + (connTry_ < RECON_TRY ? RECON_INTERVAL : RECON_INTERVAL2);
}

void WsClient::AnswerSentOffline() {
    // By id, not by iterator: an answer's callback may send or close.
    std::vector<int32_t> ids;
    for (const auto& [id, req] : sendingReq_) ids.push_back(id);
    for (int32_t id : ids) {
        auto it = sendingReq_.find(id);
        if (it == sendingReq_.end()) continue;
        RPCResp r;
        r.Req = it->second;
        r.Error = ERR_OFFLINE;
        r.IsNetErr = true;
        Answer(id, std::move(r));
    }
}

void WsClient::AnswerAllOffline() {
    auto queued = std::move(reqQueue_);
    reqQueue_.clear();
    AnswerSentOffline();
    for (const auto& req : queued) {
        if (!req->OnResp) continue;
        RPCResp r;
        r.Req = req;
        r.Error = ERR_OFFLINE;
        r.IsNetErr = true;
        try {
            req->OnResp(r);
        } catch (const std::exception& e) {
            engine::Log::Error(kLog, "RPC回调发生异常 {}", e.what());
        }
    }
}

void WsClient::Answer(int32_t id, RPCResp resp) {
    auto it = sendingReq_.find(id);
    std::shared_ptr<RPCReq> req = it != sendingReq_.end() ? it->second : nullptr;
    if (it != sendingReq_.end()) sendingReq_.erase(it);
    if (!req || !req->OnResp) return;
    if (WriteLog) {
        const std::string line = fmt::format("[WS] >> {} P:{} -> E:{} R:{}", req->Action, Text(req->Param),
                                             resp.Error.value_or(""), Text(resp.Ret));
        if (resp.Error) engine::Log::Error(kLog, "{}", line);
        else engine::Log::Info(kLog, "{}", line);
    }
    try {
        req->OnResp(resp);
    } catch (const std::exception& e) {
        engine::Log::Error(kLog, "RPC回调发生异常 {}", e.what());
    }
    CheckToSend();
}

void WsClient::Send(const std::shared_ptr<RPCReq>& req) {
    if (req->NeedResp()) {
        req->StartTime = Now();
        sendingReq_[req->ID] = req;
    }
    if (open_) {
        if (WriteLog && !req->NeedResp()) engine::Log::Info(kLog, "[WS] >> {} P:{}", req->Action, Text(req->Param));
        WriteFrame(req->ToJson());
        return;
    }
    if (req->NeedResp()) {
        RPCResp r;
        r.Req = req;
        r.Error = ERR_OFFLINE;
        r.IsNetErr = true;
        Answer(req->ID, std::move(r));
    }
    Connect();
}

void WsClient::CheckToSend() {
    if (!sendingReq_.empty() || reqQueue_.empty()) return;
    while (!reqQueue_.empty()) {
        std::shared_ptr<RPCReq> req = reqQueue_.front();
        reqQueue_.pop_front();
        Send(req);
        if (req->NeedResp()) break;
    }
}

void WsClient::WriteFrame(const JObjectPtr& frame) {
    if (!open_ || !socket_) return;
    std::string text = frame->ToString();
    if (!EncryptKey.empty() && !EncryptIV.empty()) {
        std::string error;
        auto cipher = Security::AESUtil::Encrypt(text, EncryptKey, EncryptIV, &error);
        if (!cipher) {
            engine::Log::Error(kLog, "[WS] a frame could not be enciphered: {}", error);
            return;
        }
        text = std::move(*cipher);
    }
    socket_->Send(std::move(text));
}

void WsClient::Req(const std::string& action, JObjectPtr param, OnRPCResp cb) {
    auto req = std::make_shared<RPCReq>(++nowReqID_, action, std::move(param));
    req->OnResp = std::move(cb);
    reqQueue_.push_back(std::move(req));
    CheckToSend();
}

void WsClient::Push(const std::string& action, JObjectPtr param) {
    reqQueue_.push_back(std::make_shared<RPCReq>(++nowReqID_, action, std::move(param)));
    CheckToSend();
}

void WsClient::ReqNow(const std::string& action, JObjectPtr param, OnRPCResp cb) {
    auto req = std::make_shared<RPCReq>(++nowReqID_, action, std::move(param));
    req->OnResp = std::move(cb);
    Send(req);
}

void WsClient::PushNow(const std::string& action, JObjectPtr param) {
    Send(std::make_shared<RPCReq>(++nowReqID_, action, std::move(param)));
}

void WsClient::OnDisable() {
    reconnectAt_ = -1;
    connTry_ = 0;
    CloseNow();
}

void WsClient::OnDestroy() {
    reconnectAt_ = -1;
    CloseNow();
}

}  // namespace QuibPlugin::RPC

void RegisterFoundationRpcTypes() {
    using QuibPlugin::RPC::WsClient;
    engine::TypeRegistry::Get()
        .Class<WsClient>("WsClient")
        .Base<engine::MonoBehaviour>()
        .Field("URL", &WsClient::URL)
        .Field("EncryptKey", &WsClient::EncryptKey)
        .Field("EncryptIV", &WsClient::EncryptIV)
        .Field("AutoReconnect", &WsClient::AutoReconnect)
        .Field("AutoPing", &WsClient::AutoPing)
        .Field("WriteLog", &WsClient::WriteLog);
}
