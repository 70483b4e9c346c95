#pragma once
// LuckyPrizeDialog: the lucky prize after a watched video ("UI/LuckyPrizeDialog" over "UI/AlphaBG"):
// a reel of multipliers turns for 3 s and stops at m (9 the first time a player plays it, else 2 to
// 10), and the battle's coins GameManager::coinTotalGet are multiplied by m. Its close button is
// refused while the reel turns and then reloads "Play". Owned by the screen stack. Main thread only.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBehaviour.h"

namespace Game {

class LuckyPrizeDialog : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/LuckyPrizeDialog";
    static constexpr int kFirstMultiplier = 9;
    static constexpr float kRowHeight = 160;
    static constexpr float kReelOffset = 2560;
    static constexpr float kReelSeconds = 3;

    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> coinObj;
    engine::Ref<engine::Text> amountText;
    bool _isTween = false;

    static void Show();
    // The multiplier of this prize: the first one 9 (and the record's flag cleared), else 2..10.
    static int DrawMultiplier();

    void OnUIShow(const QuibUI::ShowArgs& args) override;
    void OnCloseClick();
    int multiplier() const { return _multiplier; }

private:
    void Spin();
    void Finish();

    int _multiplier = 0;
    engine::Tween _reel;
};

}  // namespace Game
