#pragma once
// OverDialog: the end dialog of a level ("UI/OverDialog" over "UI/AlphaBG", covering the screens
// beneath), for a win or a loss. A win of the newest level advances the battle level (and, at a
// multiple of 10, puts the newly unlocked plane in use); a win pays 5 diamonds plus those picked up.
// Both show the battle's coins, which stay in GameManager::coinTotalGet until they are paid in at
// home, and offer the lucky prize (a rewarded video that multiplies them). Its back button reloads
// "Play", which opens the level dialog again. The level strip shows the level before and the level
// played. Pick-ups still flying when it opens may arrive while it shows: their coins join the total
// and the label, and after a win their diamonds are paid at once and counted in the label (before,
// the counter at the top showed them and they were never paid). Owned by the screen stack. Main
// thread only.
#include <vector>

#include "engine/core/Decimal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBehaviour.h"

namespace Game {

class OverDialog : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/OverDialog";
    static constexpr int kDiamondCount = 5;
    static constexpr int kMaxPlane = 41;
    static constexpr float kStripDelay = 0.5f;

    engine::Ref<engine::Text> diamondLabel;
    engine::Ref<engine::Text> coinLabel;
    std::vector<engine::Ref<engine::GameObject>> iconTrans;
    std::vector<engine::Ref<engine::Image>> mapIcon;
    std::vector<engine::Ref<engine::Text>> LevelText;
    engine::Ref<engine::GameObject> leftDir;
    // The level strip; after a win it slides left by `stripStep` (one slot) 0.5 s after the show.
    engine::Ref<engine::GameObject> moveTopAnim;
    float stripStep = 0;
    engine::Ref<engine::GameObject> winTitle;
    engine::Ref<engine::GameObject> loseTitle;

    static void Show(bool isWin);

    void OnUIShowArgs(bool isWin);
    void OnBackClick();
    void LuckyPrizeClick();
    bool isWin() const { return _isWin; }

protected:
    void Update() override;

private:
    void SetTopMapIcons(int level);
    void DoMapIconMove();

    bool _isWin = false;
    int _paidDiamonds = -1;  // the diamonds this win paid so far; -1 after a loss
    engine::Decimal _shownCoins;
};

}  // namespace Game
