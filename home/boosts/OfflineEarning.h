#pragma once
// OfflineEarning: pays the coins earned while the player was away and offers more. On opening it
// credits the base reward at once: the rank's offline rate x min(seconds away, 6 h) x the configured
// share (offlineEarningRate, a percentage) x the offline buff. A rewarded video pays the base once
// more (then the dialog closes 0.5 s later), 50 diamonds pay twice the base more; only one of the two
// pays in an opening, and the delayed close runs on the dialog itself, so it dies with it. Closing
// lets the player record offer the dialog again at the next return.
//
// Opened by Show (the backdrop "UI/AlphaBG" and "UI/OfflineEarning" with the seconds and the rate),
// owned by the screen stack, pooled when closed. Main thread only.
#include <cstdint>

#include "engine/core/Decimal.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBehaviour.h"

class OfflineEarning : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/OfflineEarning";
    static constexpr int RubyCost = 50;
    static constexpr int64_t kMaxSeconds = 21600;

    engine::Ref<engine::Text> valueTxt;
    engine::Ref<engine::Text> rubyText;

    static void Show(int64_t time, const engine::Decimal& offlineReward);
    // The base reward of `time` seconds away at `offlineReward` coins per second.
    static engine::Decimal BaseReward(int64_t time, const engine::Decimal& offlineReward);

    void OnUIShowArgs(int64_t time, engine::Decimal offlineReward);
    void OnUIClose() override;
    void AdClick();
    void RubyClick();
    void ClaimClick();
    const engine::Decimal& value() const { return _value; }

private:
    engine::Decimal _value;
    bool _open = false;
    bool _extraPaid = false;
};
