/*
 * Compares the board's power with what the rank asks for, changes the rank and presents the
 * rank-up reward. UpgradeRank closes the dialog, raises the rank and hands the completed row to
 * LevelUpBonus::Show; LowerRank waits for a video and then flies the badge. Demotion and reward
 * both end through RankFlight, which closes the top screen itself. RankBar reads Showing before it
 * opens the dialog on its own.
 */
#include "meta/rank/RankCombatDialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/economy/Utils.h"
#include "data/rank/RankManager.h"
#include "data/record/GameData.h"
#include "data/tables/RankData.h"
#include "engine/core/Log.h"
#include "foundation/localization/LocalizedUtil.h"
#include "home/audio/Sound.h"
#include "home/board/HomeController.h"
#include "home/board/ParkingManager.h"
#include "meta/dialogs/FeatureDialog.h"
#include "meta/rank/RankBar.h"
#include "meta/rank/RankFlight.h"
#include "meta/rank/RankIcon.h"
#include "ui/widgets/CommonTip.h"

namespace Meta {

namespace {
const engine::Color kRed{0.95f, 0.25f, 0.25f, 1};
const engine::Color kWhite{1, 1, 1, 1};
}  // namespace

void RankCombatDialog::Show() { FeatureDialog::Open(kTemplate); }

// Multiplies in float and drops the fraction: 1.25 x 333 gives 416.25, shown as 416.
int RankCombatDialog::CombatPower(float aggressivity, int boardPower) {
    const float p = aggressivity * static_cast<float>(boardPower);
    return static_cast<int>(std::trunc(p));
}

void RankCombatDialog::OnUIShow(const QuibUI::ShowArgs& args) {
    UIBehaviour::OnUIShow(args);
    Showing = true;
    _done = false;
    if (GameData* data = GameData::Ins()) data->RankHelp = true;
    RankManager* rank = RankManager::Ins();
    const RankData* row = rank ? rank->NowRankData : nullptr;
    ParkingManager* board = ParkingManager::Ins();
    const int power = CombatPower(row ? row->Aggressivity : 1.0f, board ? board->GetCombatPower() : 0);
    const int recommended = row ? row->Recommended : 0;
    if (engine::Text* t = curCombat.get()) {
        t->SetText(std::to_string(power));
        t->SetColor(power < recommended ? kRed : kWhite);
    }
    if (engine::Text* t = recCombat.get()) t->SetText(std::to_string(recommended));
    FeatureDialog::Send("打开窗口", "类型", "战斗力窗口");
    const int level = rank ? rank->RankLevel : 1;
    // At least 1, because std::clamp needs an upper bound not below the lower one. At the last
    // rank, say 10 of 10, next is clamped from 11 to 10 and both badges show rank 10.
    const int rows = rank ? std::max(1, rank->RowCount()) : 1;
    const int next = std::clamp(level + 1, 1, rows);
    if (RankIcon* i = curRank.get()) i->SetRankInfo(level);
    if (RankIcon* i = nextRank.get()) i->SetRankInfo(next);
    if (engine::Text* t = curRankName.get()) t->SetText(rank ? rank->RankName(level) : std::string());
    if (engine::Text* t = nextRankName.get()) t->SetText(rank ? rank->RankName(next) : std::string());
    if (engine::GameObject* b = lowerBtn.get()) b->SetActive(level > 1);
    if (engine::GameObject* b = upBtn.get()) b->SetActive(level < rows);
    Vorlash::Utils::ShowBanner(true);
}

void RankCombatDialog::OnUIClose() {
    UIBehaviour::OnUIClose();
    Showing = false;
    Vorlash::Utils::ShowBanner(false);
}

void RankCombatDialog::UpgradeRank() {
    if (_done) return;
    RankManager* rank = RankManager::Ins();
    if (!rank || !rank->IsComplete()) {
        CommonTip::Show(LocalizedUtil::t("DontUpgrade"));
        return;
    }
    // Set after the test for a full bar, so a refused press can be repeated.
    _done = true;
    FeatureDialog::Back();
    // The returned row is the rank just completed, not the new one; a null row opens no reward.
    const RankData* completed = rank->UpgradeLevel();
    if (HomeController* home = HomeController::Ins()) home->HideClickTip();
    if (completed) LevelUpBonus::Show(completed);
}

void RankCombatDialog::LowerRank() {
    if (_done) return;
    engine::Ref<RankCombatDialog> self(this);
    Vorlash::Utils::ShowVideo([self] {
        RankCombatDialog* d = self.get();
        // LowerRank sets _done only inside this callback, so two videos could both report here;
        // the second one stops.
        if (d && d->_done) return;
        RankManager* rank = RankManager::Ins();
        if (!rank) return;
        rank->LowerLevel();
        // A dialog closed while the video ran still gets its demotion, without the flight.
        if (!d || !Showing) {
            if (RankBar* bar = RankBar::Ins()) bar->SetRankInfo();
            return;
        }
        d->_done = true;
        // The flight ends with a Back, so it is left to a dialog that is still showing; otherwise
        // that Back would close another screen.
        d->FlyIcon(rank->RankLevel);
    });
}

void RankCombatDialog::FlyIcon(int level) { RankFlight::Fly(this, level, nullptr); }

void LevelUpBonus::Show(const RankData* completed) {
    if (!completed) return;
    FeatureDialog::Open(kTemplate, QuibUI::ShowArgs{QuibUI::ShowArg::Of(*completed)});
}

// The %g format drops trailing zeros: 1.25 gives +125%, 1.125 gives +112.5%.
std::string LevelUpBonus::AttackText(float aggressivity) {
    const float percent = aggressivity * 100.0f;
    char buf[48];
    std::snprintf(buf, sizeof buf, "+%.7g%%", static_cast<double>(percent));
    return buf;
}

void LevelUpBonus::OnUIShowArgs(const RankData& data) {
    _claimed = false;
    if (Sound* sound = Sound::Ins()) sound->Play(Sound::Others::LevelUp, 1.0f);
    RankManager* rank = RankManager::Ins();
    // UpgradeLevel has already run, so the manager holds the new rank; without a manager it is the
    // completed row's level plus one, 4 giving 5.
    _level = rank ? rank->RankLevel : data.Level + 1;
    const RankData* now = rank ? rank->NowRankData : nullptr;
    if (engine::Text* t = diamondText.get()) t->SetText("+" + std::to_string(data.Diamonds));
    if (engine::Text* t = atkText.get()) t->SetText(AttackText(now ? now->Aggressivity : data.Aggressivity));
    if (engine::Text* t = restStrength.get()) t->SetText("+" + std::to_string(data.RestStrength));
    if (RankIcon* i = rankIcon.get()) i->SetRankInfo(_level);
}

void LevelUpBonus::ClaimClick() {
    if (_claimed) return;
    _claimed = true;
    // Copied because the callback runs after Back has been called for this dialog.
    const int level = _level;
    RankFlight::Fly(this, level, [level] {
        if (level != 2) return;
        if (HomeController* home = HomeController::Ins()) home->CheckExplore();
    });
}

}  // namespace Meta
