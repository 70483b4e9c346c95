#include "foundation/rpc/RPC.h"

#include <stdexcept>

namespace QuibPlugin::RPC {

using Data::Json::JObject;

namespace {
bool Split(std::string_view action, std::string_view& module, std::string_view& method) {
    const size_t dot = action.find('.');
    if (dot == std::string_view::npos || action.find('.', dot + 1) != std::string_view::npos) return false;
    module = action.substr(0, dot);
    method = action.substr(dot + 1);
    return true;
}
}  // namespace

std::shared_ptr<RPCReq> RPCReq::FromFrame(const JObjectPtr& frame) {
    auto req = std::make_shared<RPCReq>();
    req->ID = frame->Item("ID")->AsInt();
    req->Action = frame->Item("A")->AsString();
    JObjectPtr p = frame->Item("P")->GetObject();
    req->Param = p ? p : std::make_shared<JObject>();
    return req;
}

JObjectPtr RPCReq::ToJson() const {
    auto o = std::make_shared<JObject>();
    o->Set("T", NeedResp() ? "Req" : "Push");
    o->Set("ID", ID);
    o->Set("A", Action);
    if (Param) o->Set("P", Param);
    return o;
}

void RPCReq::Ret(const std::optional<std::string>& error, JTokenPtr ret) const {
    if (!OnResp) return;
    RPCResp resp;
    resp.Req = std::make_shared<const RPCReq>(*this);
    resp.Error = error;
    resp.Ret = std::move(ret);
    OnResp(resp);
}

RPCResp RPCResp::FromFrame(const JObjectPtr& frame) {
    RPCResp r;
    if (auto e = frame->Item("E")->GetString()) r.Error = *e;
    JTokenPtr p = frame->Item("P");
    if (p && p->IsValid()) r.Ret = p;
    r.Extra = frame->Item("EX")->GetObject();
    return r;
}

JObjectPtr RPCResp::ToJson() const {
    auto o = std::make_shared<JObject>();
    o->Set("T", "Resp");
    o->Set("ID", Req ? Req->ID : 0);
    if (Error) o->Set("E", *Error);
    if (Ret) o->Set("P", Ret);
    if (Extra) o->Set("EX", Extra);
    return o;
}

void RPCRouter::Register(std::string_view action, OnRPCReq handler) {
    std::string_view module, method;
    if (!Split(action, module, method)) throw std::invalid_argument("RPC action should be Module.Method");
    Register(std::string(module), std::string(method), std::move(handler));
}

void RPCRouter::Register(const std::string& module, const std::string& method, OnRPCReq handler) {
    rpcMap_[module][method] = std::move(handler);
}

OnRPCReq RPCRouter::Get(std::string_view action) const {
    std::string_view module, method;
    if (!Split(action, module, method)) return {};
    auto m = rpcMap_.find(module);
    if (m == rpcMap_.end()) return {};
    auto h = m->second.find(method);
    return h == m->second.end() ? OnRPCReq{} : h->second;
}

void RPCRouter::Remove(const std::string& module) { rpcMap_.erase(module); }

void RPCRouter::Remove(const std::string& module, const std::string& method) {
    auto m = rpcMap_.find(module);
    if (m != rpcMap_.end()) m->second.erase(method);
}

}  // namespace QuibPlugin::RPC
