#pragma once
// UITopScore: the battle HUD (scene singleton of "Play"): the score, the battle's coins and
// diamonds, and the kill progress bar; some of its parts (hideByFlyObj) stay hidden until the plane
// has flown in. Coins and diamonds picked up fly to its icons (CoinWorldPoint, DiamondWorldPoint).
// It listens to EventManager::playScoreChanged. Main thread only.
#include <vector>

#include "engine/core/Decimal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/core/Singleton.h"
#include "platform/client/ClientEvent.h"

namespace Game {

class UITopScore : public Singleton<UITopScore> {
public:
    static constexpr float kSliderSeconds = 0.2f;
    static constexpr float kPunchScale = 1.3f;

    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::GameObject> CoinIcon;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::GameObject> diamondIcon;
    engine::Ref<engine::Slider> levelProgress;
    engine::Ref<engine::Image> sliderFg;
    engine::Ref<engine::Text> progressDes;
    std::vector<engine::Ref<engine::GameObject>> hideByFlyObj;

    void SetSliderProgress(float progress);
    void FreshCoin(const engine::Decimal& count);
    void FreshDiamond(int diamond);
    void ShowHideObj();
    // The icons' places in world space (they are drawn on the screen canvas).
    engine::Vector3 CoinWorldPoint() const;
    engine::Vector3 DiamondWorldPoint() const;
    // The progress text for `value`: the percentage truncated, then "%".
    static std::string ProgressText(float value);

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnScore(const GameClient::ClientEvent& e, GameClient::EventArgs args);
    void Punch(engine::GameObject* icon);

    engine::Tween tw;
    engine::Tween _slider;
    GameClient::EventListener _listener;
    bool _subscribed = false;
};

}  // namespace Game
