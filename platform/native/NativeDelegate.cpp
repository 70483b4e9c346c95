/*
 * Matches answers to waiting callbacks: WrapCallback files one under a fresh id and OnCallback
 * takes it out and runs it, while event listeners stay until removed. Text is parsed only when
 * somebody is there to receive it.
 */
#include "platform/native/NativeDelegate.h"

#include <utility>

namespace GameClient {

using QuibPlugin::Data::Json::JObject;

int32_t NativeDelegate::WrapCallback(NativeCallback cb) {
    if (!cb) return -1;
    // Incremented before use, so the first id is 1 and 0 is never handed out.
    const int32_t id = ++cbID_;
    cbList_.emplace(id, std::move(cb));
    return id;
}

void NativeDelegate::OnCallback(int32_t id, std::string_view content) {
    auto it = cbList_.find(id);
    if (it == cbList_.end()) return;
    // Removed first: the callback may itself be answered again, or wrap new callbacks.
    NativeCallback cb = std::move(it->second);
    cbList_.erase(it);
    cb(JObject::OptParse(content, nullptr));
}

void NativeDelegate::RegisterEvent(const std::string& evt, const EventListener& cb) { evtList_[evt].Add(cb); }

void NativeDelegate::RemoveEvent(const std::string& evt, const EventListener& cb) {
    auto it = evtList_.find(evt);
    if (it != evtList_.end()) it->second.Remove(cb);
}

void NativeDelegate::OnEvent(const std::string& evt, std::string_view content) {
    auto it = evtList_.find(evt);
    if (it == evtList_.end() || it->second.Empty()) return;
    // Invoked on a copy, so a listener may register or remove listeners while the event runs.
    MulticastDelegate<JObjectPtr> listeners = it->second;
    listeners.Invoke(JObject::OptParse(content, nullptr));
}

}  // namespace GameClient
