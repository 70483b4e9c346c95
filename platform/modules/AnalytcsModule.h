#pragma once
// AnalytcsModule: starts and ends the analytics SDK's sessions, names the account and forwards the
// game's named events to the SDK. Owned by the client. Main thread only.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/client/BaseModule.h"

namespace GameClient {

// One parameter value as senders give it: texts pass as they are, numbers as numbers, a boolean as
// the text "True" or "False".
using StatParamValue = std::variant<std::string, bool, int32_t, int64_t, float, double>;
using StatParams = std::vector<std::pair<std::string, StatParamValue>>;

class AnalytcsModule : public BaseModule {
public:
    // Names the game-centre identity, starts an SDK session with the plug-in's application id and
    // channel, sets the account (device id, "none"), then calls `cb`.
    void Init(InitCallback cb) override;
    void Ready() override {}
    void Destroy() override {}

    // A new SDK session, application id and channel asked anew (on resume).
    void OnStart();
    // Ends the SDK session (on pause).
    void OnEnd();
    void SetAccount(const std::string& id, const std::string& name);
    // Sends event `id` with `param` (null: no map); `label` is not sent.
    void Event(const std::string& id, const std::string& label, const StatParams* param);
};

}  // namespace GameClient
