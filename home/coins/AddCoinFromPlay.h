#pragma once
// AddCoinFromPlay: the home screen's reward flights. At the home start it pays the coins won in the
// last battle (Game::GameManager::coinTotalGet) with a show: the mask covers the screen, 8 or 9 bursts
// of 2-4 coins fly from `orignal` to the coin counter, and 0.4 s after the last burst the amount is
// added and the battle total cleared. Other rewards fly the same way (AddCoinByTween). Diamond gains
// fly to the diamond counter; the balance itself is stored at once by the currency controller, so a
// diamond flight is only a picture.
//
// Scene singleton (AddCoinFromPlay::Ins()) of the home scene, on a scene object. Main thread only.
// Flights are routines of this component and die with it; the battle total stays until a flight ends.
#include <cstdint>

#include "engine/core/Decimal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "foundation/core/Singleton.h"

class AddCoinFromPlay : public Singleton<AddCoinFromPlay> {
public:
    static constexpr const char* kCoinTemplate = "CoinPrefab";
    static constexpr const char* kDiamondTemplate = "DiamondPrefab";
    static constexpr float kBurstGap = 0.05f;
    static constexpr float kCoinSettle = 0.4f;
    static constexpr float kDiamondSettle = 0.5f;

    engine::Ref<engine::GameObject> Mask;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> diamondTarget;
    engine::Ref<engine::Transform> orignal;

    // Flies `amount` coins from `startPos` when it is above 0.
    void AddCoinByTween(const engine::Decimal& amount, engine::Vector3 startPos);
    // A diamond gain to `num` (the new balance): a flight towards `diamondTarget` when there is one.
    // The currency controller has stored the balance already; without a target it is set to `num`
    // here only when it differs (a direct call).
    void ShowAddDiamondTween(int32_t num);

    // Items created by flights so far (for the picture; tests read it).
    int itemsSent() const { return _itemsSent; }

    void Start() override;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    engine::Routine OverAddCoin(engine::Decimal num, engine::Vector3 startPos);
    engine::Routine OverAddDiamond(int32_t num);
    void MoveToCoin(engine::GameObject* item);
    void MoveToDiamond(engine::GameObject* item);
    void Burst(const char* templatePath, engine::Vector3 at, bool diamond);

    int _itemsSent = 0;
};
