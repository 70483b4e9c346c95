#pragma once
// The remote-call messages of the WebSocket RPC client: a request or push (RPCReq), its answer
// (RPCResp) and the table of handlers for the server's own requests (RPCRouter). Main thread only.
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <optional>
#include <span>
#include <string_view>

#include "foundation/json/JObject.h"

namespace QuibPlugin::RPC {

using Data::Json::JObjectPtr;
using Data::Json::JTokenPtr;

struct RPCResp;
struct RPCReq;
using OnRPCResp = std::function<void(const RPCResp&)>;
using OnRPCReq = std::function<void(const std::shared_ptr<RPCReq>&)>;

struct RPCReq {
    int32_t ID = 0;
    std::string Action;  // "Module.Method"
    JObjectPtr Param;    // may be null
    OnRPCResp OnResp;    // set: a request expecting an answer; empty: a push
    double StartTime = 0;

    RPCReq() = default;
    RPCReq(int32_t id, std::string action, JObjectPtr param) : ID(id), Action(std::move(action)), Param(std::move(param)) {}
    // From an incoming "Req" or "Push" frame: "ID" strictly an int, "A" strictly a text (both raise
    // the JSON model's type error otherwise), "P" an object (an empty one when missing).
    static std::shared_ptr<RPCReq> FromFrame(const JObjectPtr& frame);

    bool NeedResp() const { return static_cast<bool>(OnResp); }
    // {"T": "Req" or "Push", "ID", "A", "P" (left out when null)}.
    JObjectPtr ToJson() const;
    // With OnResp set, calls it with an answer to this request (no extra); otherwise nothing.
    void Ret(const std::optional<std::string>& error, JTokenPtr ret) const;
    void RetSuccess(JTokenPtr ret) const { Ret(std::nullopt, std::move(ret)); }
    void RetError(const std::string& error, JTokenPtr ret = nullptr) const { Ret(error, std::move(ret)); }
};

struct RPCResp {
    std::shared_ptr<const RPCReq> Req;
    std::optional<std::string> Error;
    JTokenPtr Ret;    // may be null
    JObjectPtr Extra;  // may be null
    bool IsNetErr = false;

    bool Success() const { return !Error.has_value(); }
    // From an incoming "Resp" frame: "E" as text or none, "P", "EX" as an object or null.
    static RPCResp FromFrame(const JObjectPtr& frame);
    // {"T": "Resp", "ID" (of the request), "E" (only on error), "P" (only when set), "EX" (only when set)}.
    JObjectPtr ToJson() const;
};

// The mark of a handler method for RPCRouter::Register(module, obj). C++ has no reflection, so a
// class lists its marked methods itself, in a static function of this name:
//     static std::span<const RPCInvokeAttribute<Calc>> RPCInvokeMethods() {
//         static constexpr RPCInvokeAttribute<Calc> marked[] = {{"Add", &Calc::Add}};
//         return marked;
//     }
// A marked method may be private (the table is the class's own) or inherited (&Calc::BaseMethod).
template <class T>
struct RPCInvokeAttribute {
    std::string_view Method;
    void (T::*Handler)(const std::shared_ptr<RPCReq>&);
};

template <class T>
concept RPCInvokable = requires {
    { T::RPCInvokeMethods() } -> std::convertible_to<std::span<const RPCInvokeAttribute<T>>>;
};

class RPCRouter {
public:
    // Every method that T marks becomes the handler of (module, its name), bound to obj; each
    // replaces an existing one. The shared form keeps obj alive while a handler of it is registered;
    // with a reference the caller removes the module before obj goes.
    template <RPCInvokable T>
    void Register(const std::string& module, T& obj) {
        for (const RPCInvokeAttribute<T>& m : std::span<const RPCInvokeAttribute<T>>(T::RPCInvokeMethods()))
            Register(module, std::string(m.Method),
                     [o = &obj, h = m.Handler](const std::shared_ptr<RPCReq>& req) { (o->*h)(req); });
    }
    template <RPCInvokable T>
    void Register(const std::string& module, const std::shared_ptr<T>& obj) {
        if (!obj) return;
        for (const RPCInvokeAttribute<T>& m : std::span<const RPCInvokeAttribute<T>>(T::RPCInvokeMethods()))
            Register(module, std::string(m.Method),
                     [o = obj, h = m.Handler](const std::shared_ptr<RPCReq>& req) { (o.get()->*h)(req); });
    }
    // "Module.Method"; an action that does not split at "." into exactly two parts throws
    // std::invalid_argument("RPC action should be Module.Method").
    void Register(std::string_view action, OnRPCReq handler);
    // Replaces an existing handler.
    void Register(const std::string& module, const std::string& method, OnRPCReq handler);
    // The handler of "Module.Method", or empty (also for an action of another form).
    OnRPCReq Get(std::string_view action) const;
    void Remove(const std::string& module);
    void Remove(const std::string& module, const std::string& method);
    void RemoveAll() { rpcMap_.clear(); }

private:
    std::map<std::string, std::map<std::string, OnRPCReq, std::less<>>, std::less<>> rpcMap_;
};

}  // namespace QuibPlugin::RPC
