#pragma once
// RankCombatDialog: the rank dialog "UI/RankCombatDialog" (over the backdrop): the player's combat
// power (the board's combat power times the rank's Aggressivity, in red below the recommendation)
// against the rank's recommended power, the current and the next rank's badges and names, a
// rank-up button (with a full bar: closes and opens the rank-up reward, LevelUpBonus) and a
// demotion for a video (one rank down, then the badge flies home). Rank 1 hides the demotion, the
// last rank of the table the rank-up. Each button acts once per opening. Owned by the screen stack;
// main thread only.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBehaviour.h"

namespace Meta {

class RankIcon;
}  // namespace Meta

class RankData;

namespace Meta {

class RankCombatDialog : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/RankCombatDialog";
    // True while the dialog is open.
    static inline bool Showing = false;

    engine::Ref<engine::GameObject> lowerBtn;
    engine::Ref<engine::GameObject> upBtn;
    engine::Ref<engine::Text> curCombat;
    engine::Ref<engine::Text> recCombat;
    engine::Ref<engine::Text> curRankName;
    engine::Ref<engine::Text> nextRankName;
    engine::Ref<RankIcon> curRank;
    engine::Ref<RankIcon> nextRank;

    static void Show();
    // Truncation of aggressivity x power (single precision, as shown).
    static int CombatPower(float aggressivity, int boardPower);

    void OnUIShow(const QuibUI::ShowArgs& args) override;
    void OnUIClose() override;
    void UpgradeRank();
    void LowerRank();
    void FlyIcon(int level);

private:
    bool _done = false;
};

// LevelUpBonus: the rank-up reward "UI/LevelUpBonus" (over the backdrop), opened with the completed
// rank's row: the diamonds and battle energy that row paid, the attack bonus of the new rank and its
// badge. Its claim button and the back key fly the badge home; the first flight to rank 2 then
// unlocks the battle (HomeController::CheckExplore). Owned by the screen stack; main thread only.
class LevelUpBonus : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/LevelUpBonus";

    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::Text> atkText;
    engine::Ref<engine::Text> restStrength;
    engine::Ref<RankIcon> rankIcon;

    static void Show(const RankData* completed);
    // "+" and the aggressivity x 100 as a single-precision number (at most 7 significant digits), "%".
    static std::string AttackText(float aggressivity);

    void OnUIShowArgs(const RankData& data);
    void ClaimClick();
    int level() const { return _level; }

private:
    int _level = 1;
    bool _claimed = false;
};

}  // namespace Meta
