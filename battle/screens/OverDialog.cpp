/*
 * Settles a finished level and shows its result. Show passes the outcome as a typed argument to
 * OnUIShowArgs, which fills the level strip, advances the record after a win of the newest level,
 * pays the diamonds and paints both labels. Update then compares the live totals in GameManager
 * with what was last paid and shown, and handles just the difference. From here the player either
 * goes back to "Play" or watches a video, which replaces this dialog with the lucky prize.
 */
#include "battle/screens/OverDialog.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/screens/LuckyPrizeDialog.h"
#include "battle/session/BattleLinks.h"
#include "battle/session/GameManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "foundation/core/Timer.h"
#include "foundation/localization/LocalizedUtil.h"
#include "data/economy/Utils.h"
#include "data/tables/GameConfigLoader.h"
#include "data/record/GameData.h"
#include "data/events/CurrencyController.h"
#include "ui/framework/ModMenu.h"
#include "ui/widgets/CommonTip.h"

namespace Game {

namespace {
constexpr std::string_view kLog = "OverDialog";
constexpr int kWatchAd = 1002;
}  // namespace

void OverDialog::Show(bool isWin) {
    UI::ModMenu* menu = UI::ModMenu::Ins();
    if (!menu) {
        engine::Log::Error(kLog, "no main UI module: the end dialog is not shown");
        return;
    }
    menu->Cover(std::vector<std::string>{"UI/AlphaBG", kTemplate}, false, QuibUI::ShowArgs{QuibUI::ShowArg(isWin)});
}

// Everything here happens at show time, so a second call for the same win would pay the diamonds
// again. Without a GameManager the level counts as 1 and no picked-up diamonds are added.
void OverDialog::OnUIShowArgs(bool isWin) {
    _isWin = isWin;
    GameData* data = GameData::Ins();
    GameManager* g = GameManager::Ins();
    const int level = g ? g->challengeLevel : 1;
    if (data) data->GameHelp = true;
    SetTopMapIcons(level);
    BattleLinks::Play(BattleLinks::Current().stopGameBGM);
    if (engine::GameObject* w = winTitle.get()) w->SetActive(isWin);
    if (engine::GameObject* l = loseTitle.get()) l->SetActive(!isWin);
    if (isWin) {
        // Replaying an older level leaves the progress alone, but the diamonds further down are
        // paid for any win.
        if (data && level == data->PlayLevel) {
            // Winning level 20 gives 20 / 10 + 1 = plane 3. From level 400 on the result stays at
            // 41. This has to use the level just won, so it does not depend on the increment
            // below.
            if (level % 10 == 0) data->UsingPlane = std::clamp(level / 10 + 1, 1, kMaxPlane);
            data->PlayLevel += 1;
            // A win reports the level reached after the increment, while a loss reports the level
            // played: winning 20 sends 21, losing 20 sends 20.
            BattleLinks::SendEvent("关卡等级", "胜利", std::to_string(data->PlayLevel));
            data->SaveGame();
        }
        engine::Ref<OverDialog> self(this);
        // The callback holds a Ref and checks it, since the dialog may be gone when the delay
        // ends.
        Timer::Schedule(this, kStripDelay, [self] {
            if (OverDialog* d = self.get()) d->DoMapIconMove();
        });
        const int d = kDiamondCount + (g ? g->diamond : 0);
        if (engine::Text* t = diamondLabel.get()) t->SetText(std::to_string(d));
        CurrencyController::ChangeRuby(d);
        // Remembers what has been paid, so that Update adds later pick-ups without paying this sum
        // twice. With 3 picked up it is 8.
        _paidDiamonds = d;
        BattleLinks::Play(BattleLinks::Current().playWinClip);
        BattleLinks::SendEvent("钻石产出途径", "闯关获得", d);
    } else {
        // A negative value switches off the diamond branch of Update, so pick-ups landing after a
        // loss are not paid here.
        _paidDiamonds = -1;
        BattleLinks::SendEvent("关卡等级", "失败", std::to_string(level));
        if (engine::Text* t = diamondLabel.get()) t->SetText("0");
        BattleLinks::Play(BattleLinks::Current().playLoseClip);
    }
    _shownCoins = GameManager::coinTotalGet();
    if (engine::Text* t = coinLabel.get()) t->SetText(Vorlash::Utils::FormatCoin(_shownCoins, 2));
}

void OverDialog::Update() {
    GameManager* g = GameManager::Ins();
    if (!g) return;
    if (_paidDiamonds >= 0) {
        const int d = kDiamondCount + g->diamond;
        if (d > _paidDiamonds) {
            // Only the surplus is paid: if 8 were paid and a fourth diamond lands, d is 9 and late
            // is 1. Raising _paidDiamonds afterwards keeps the next frame from paying it again.
            const int late = d - _paidDiamonds;
            CurrencyController::ChangeRuby(late);
            BattleLinks::SendEvent("钻石产出途径", "闯关获得", late);
            _paidDiamonds = d;
            if (engine::Text* t = diamondLabel.get()) t->SetText(std::to_string(d));
        }
    }
    // Comparing with the last painted value avoids formatting the amount and setting the text on
    // every frame.
    if (GameManager::coinTotalGet() != _shownCoins) {
        _shownCoins = GameManager::coinTotalGet();
        if (engine::Text* t = coinLabel.get()) t->SetText(Vorlash::Utils::FormatCoin(_shownCoins, 2));
    }
}

// Slot i stands for level + i - 1, so at level 7 slot 0 shows 6 and slot 1 shows 7. Level 1 has no
// predecessor, so slot 0 and the left arrow are hidden and filling starts at slot 1. A slot
// without a table row or sprite keeps the picture and text it had.
void OverDialog::SetTopMapIcons(int level) {
    size_t first = 0;
    if (level < 2) {
        if (!iconTrans.empty())
            if (engine::GameObject* o = iconTrans[0].get()) o->SetActive(false);
        if (engine::GameObject* l = leftDir.get()) l->SetActive(false);
        first = 1;
    }
    const GameConfigLoader* loader = GameConfigLoader::Ins();
    if (!loader) return;
    for (size_t i = first; i < mapIcon.size(); ++i) {
        const int shown = level + static_cast<int>(i) - 1;
        // Only the table lookup is clamped, not the label: level 801 would take the map of row 800
        // but still read "801".
        const int want = std::clamp(shown, 0, 800);
        auto row = std::find_if(loader->LevelMapConfig.begin(), loader->LevelMapConfig.end(),
                                [want](const LevelData& d) { return d.Level == want; });
        if (row == loader->LevelMapConfig.end()) continue;
        const std::string path = fmt::format("MapIcon/{}", row->MapIndex);
        if (!engine::Resources::Exists<engine::Sprite>(path)) continue;
        if (engine::Image* img = mapIcon[i].get()) img->SetSprite(engine::Resources::Load<engine::Sprite>(path));
        if (i < LevelText.size())
            if (engine::Text* t = LevelText[i].get()) t->SetText(std::to_string(shown));
    }
}

void OverDialog::DoMapIconMove() {
    engine::GameObject* strip = moveTopAnim.get();
    // A step of 0, the default, means the strip stays where it is.
    if (!strip || stripStep == 0) return;
    const float x = strip->transform()->localPosition().x - stripStep;
    engine::Tween::LocalMoveX(strip->transform(), x, 0.5f).SetLink(strip);
}

void OverDialog::OnBackClick() {
    if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
    engine::SceneManager::LoadScene("Play");
}

void OverDialog::LuckyPrizeClick() {
    BattleLinks::SendEvent("探索", "操作", "幸运大奖");
    if (!Vorlash::Utils::IsVideoReady("")) {
        CommonTip::Show(LocalizedUtil::t("WatchAd_NoVideo"));
        return;
    }
    engine::Ref<OverDialog> self(this);
    Vorlash::Utils::ShowVideoAd(
        "",
        [] {
            if (const auto& start = Vorlash::Utils::Links().adStart) start();
            BattleLinks::Play(BattleLinks::Current().stopGameBGM);
        },
        [self](Vorlash::Utils::JObjectPtr result) {
            Vorlash::Utils::Hooks& links = Vorlash::Utils::Links();
            if (links.adFinish) links.adFinish();
            BattleLinks::Play(BattleLinks::Current().continueGameBGM);
            // A null result counts as not watched, the same as a missing or false status.
            const bool watched = result && result->Get("Status")->OptBool(false);
            if (!watched) {
                CommonTip::Show(LocalizedUtil::t("Watch_Ad_Not_Complete"));
                return;
            }
            // Task and achievement are credited before the dialog is checked, so a video watched
            // to the end counts even if the dialog has gone meanwhile.
            if (links.addTask) links.addTask(kWatchAd, 1);
            if (links.addAchievement) links.addAchievement(kWatchAd, 0, 1);
            if (!self.get()) return;
            // This dialog is taken off the stack first, so that the prize does not open on top of
            // it.
            if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
            LuckyPrizeDialog::Show();
        });
}

}  // namespace Game
