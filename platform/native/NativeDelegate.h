#pragma once
// NativeDelegate: the native bridge's book of waiting callbacks and event listeners. A request that
// expects an answer wraps its callback into an id (1, 2, 3, ... never reused while the delegate lives;
// -1 for no callback); the plug-in answers each id at most once with a JSON object text. Owned by the
// native module, made anew by its Init. A callback or listener may make further requests and wrap
// further callbacks while it runs. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/json/JObject.h"
#include "platform/client/Delegate.h"

namespace GameClient {

class NativeDelegate {
public:
    using JObjectPtr = QuibPlugin::Data::Json::JObjectPtr;
    // Receives the answer parsed as a JSON object, or null when the text is not one.
    using NativeCallback = std::function<void(JObjectPtr)>;
    using EventListener = Callback<JObjectPtr>;

    // -1 for an empty callback (nothing stored); otherwise the next id, under which `cb` waits.
    int32_t WrapCallback(NativeCallback cb);
    // Runs and forgets the callback waiting under `id`; unknown or answered ids are ignored.
    void OnCallback(int32_t id, std::string_view content);

    void RegisterEvent(const std::string& evt, const EventListener& cb);
    void RemoveEvent(const std::string& evt, const EventListener& cb);
    // Runs the listeners of `evt` with `content` parsed as for OnCallback; they stay registered.
    void OnEvent(const std::string& evt, std::string_view content);

    int32_t cbID() const { return cbID_; }
    bool IsWaiting(int32_t id) const { return cbList_.count(id) != 0; }

private:
    std::map<std::string, MulticastDelegate<JObjectPtr>, std::less<>> evtList_;
    std::unordered_map<int32_t, NativeCallback> cbList_;
    int32_t cbID_ = 0;
};

}  // namespace GameClient
