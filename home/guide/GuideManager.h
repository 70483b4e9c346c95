#pragma once
// GuideManager: the new player's pointing hands: buy two planes, merge them, put the new plane on a
// combat place, buy two more, put two planes on combat places. The step comes from the player
// record's tutorial flags and the bought-plane counter (NextTutorialStep); the board moves the flags
// and asks for a new look (UpdateAfter), of which only the last of several close requests acts, and
// none while a dialog is open. The hands are placed over the HUD from the board's world positions.
//
// Scene singleton on the template "UI/GuideManager", placed beside the home HUD while the tutorial is
// not done; while it lives it is the board's guide link. Main thread only.
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "foundation/core/Singleton.h"

class GuideManager : public Singleton<GuideManager> {
public:
    static constexpr const char* kTemplate = "UI/GuideManager";

    engine::Ref<engine::GameObject> buy;
    engine::Ref<engine::GameObject> merge;
    engine::Ref<engine::GameObject> buyHand;
    engine::Ref<engine::GameObject> mergeHand;
    engine::Ref<engine::GameObject> start;
    engine::Ref<engine::GameObject> end;
    engine::Ref<engine::GameObject> raycast;
    engine::Ref<engine::GameObject> combat;
    engine::Ref<engine::GameObject> combatStart;
    engine::Ref<engine::GameObject> combatEnd;
    engine::Ref<engine::GameObject> combatHand;

    // 0 none, 1 buy, 2 merge, 3 combat.
    int ShowGuide = 0;

    // A new look after `time` seconds of game time.
    void UpdateAfter(float time);
    void HideGuides();
    void BuyGuide();
    void MergeGuide();
    void CombatGuide(bool toEmptyPlace);

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    engine::Routine IEUpdateGuide(float time);
    void Loop(engine::Transform* hand, engine::Vector3 from, engine::Vector3 to);

    engine::Sequence _sequence;
    int _updateNum = 0;
    engine::Tween _tw;
};
