/*
 * Shows the prize screen, spins its reel and multiplies the battle's coins. Show covers the
 * current screens; OnUIShow waits 0.2 s and calls Spin, which draws the multiplier before moving
 * the reel to the matching row. Finish then multiplies the shared total GameManager::coinTotalGet
 * and reveals the amount. The fields _isTween and _multiplier hold the close button back until
 * Finish has run.
 */
#include "battle/screens/LuckyPrizeDialog.h"

#include <string>
#include <vector>

#include "battle/session/GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "foundation/core/Timer.h"
#include "data/economy/Utils.h"
#include "data/record/GameData.h"
#include "ui/framework/ModMenu.h"

namespace Game {

void LuckyPrizeDialog::Show() {
    UI::ModMenu* menu = UI::ModMenu::Ins();
    if (!menu) {
        engine::Log::Error("LuckyPrize", "no main UI module: the lucky prize is not shown");
        return;
    }
    menu->Cover(std::vector<std::string>{"UI/AlphaBG", kTemplate});
}

// The flag is cleared and saved at the draw, before the reel moves, so the fixed first prize is
// not offered again if the game ends mid-spin. Without a record the draw is random.
int LuckyPrizeDialog::DrawMultiplier() {
    GameData* data = GameData::Ins();
    if (data && data->FirstLuckyPrize) {
        data->FirstLuckyPrize = false;
        data->SaveGame();
        return kFirstMultiplier;
    }
    return engine::Random::Range(2, 11);
}

void LuckyPrizeDialog::OnUIShow(const QuibUI::ShowArgs& args) {
    UIBehaviour::OnUIShow(args);
    if (engine::GameObject* c = coinObj.get()) c->SetActive(false);
    // Turning from the moment it shows: the close button is refused from the start.
    _isTween = true;
    engine::Ref<LuckyPrizeDialog> self(this);
    Timer::Schedule(this, 0.2f, [self] {
        if (LuckyPrizeDialog* d = self.get()) d->Spin();
    });
}

void LuckyPrizeDialog::Spin() {
    _isTween = true;
    _multiplier = DrawMultiplier();
    engine::GameObject* reel = content.get();
    engine::Ref<LuckyPrizeDialog> self(this);
    if (!reel) {
        // Without a reel the prize is still paid, at once.
        Finish();
        return;
    }
    // The rest height selects the row: a multiplier of 9 gives 9 * 160 + 2560 = 4000.
    _reel = engine::Tween::LocalMoveY(reel->transform(), static_cast<float>(_multiplier) * kRowHeight + kReelOffset,
                                      kReelSeconds)
                .SetEase(engine::Ease::OutCubic)
                .SetUpdate(true)
                .SetLink(reel)
                .OnComplete([self] {
                    if (LuckyPrizeDialog* d = self.get()) d->Finish();
                });
}

// Must run once per draw, because each call multiplies the total again: 100 coins at 3 become 300,
// and a second call would make 900.
void LuckyPrizeDialog::Finish() {
    GameManager::coinTotalGet() = GameManager::coinTotalGet() * engine::Decimal(_multiplier);
    _isTween = false;
    if (engine::Text* t = amountText.get()) t->SetText(Vorlash::Utils::FormatCoin(GameManager::coinTotalGet(), 2));
    if (engine::GameObject* c = coinObj.get()) {
        c->SetActive(true);
        c->transform()->SetLocalScale(engine::Vector3(0.2f, 0.2f, 1));
        engine::Tween::Scale(c->transform(), engine::Vector3(1, 1, 1), 0.2f).SetUpdate(true).SetLink(c);
    }
}

void LuckyPrizeDialog::OnCloseClick() {
    if (_isTween || _multiplier == 0) return;
    if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
    engine::SceneManager::LoadScene("Play");
}

}  // namespace Game
