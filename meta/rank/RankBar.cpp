/*
 * Keeps the home rank widgets in step with RankManager. Its changed event redraws badge, name and
 * bar through OnChanged, and its fullKill event starts the pulse and a routine that waits to open
 * the rank dialog. _shownLevel tells a new rank from mere progress, and _tw tells whether the
 * pulse runs. StopPulse ends the routine, the mark and the tween together.
 */
#include "meta/rank/RankBar.h"

#include <charconv>
#include <string>

#include "battle/effects/MapBGReassign.h"
#include "data/economy/Utils.h"
#include "data/rank/RankManager.h"
#include "data/record/GameData.h"
#include "engine/core/Log.h"
#include "home/board/HomeController.h"
#include "meta/rank/RankCombatDialog.h"
#include "meta/rank/RankIcon.h"
#include "ui/widgets/CommonTip.h"

namespace Meta {

void RankBar::Start() {
    RankManager* rank = RankManager::Ins();
    if (!rank) {
        engine::Log::Warning("rank", "no rank manager: the rank bar stays empty");
        return;
    }
    // Both handlers capture this without a weak reference, so OnDestroy has to unsubscribe them.
    _changedId = rank->changed.Subscribe([this] { OnChanged(); });
    _fullId = rank->fullKill.Subscribe([this] {
        if (!_tw.IsActive()) ProgressScale(false);
    });
    if (engine::GameObject* a = anim.get()) a->SetActive(false);
    OnChanged();
    // The bar may have filled before the subscription above, so a full one starts its pulse here,
    // with a 0.5 s wait before the first test of the screen.
    if (rank->IsComplete()) ProgressScale(true);
}

void RankBar::OnDestroy() {
    if (RankManager* rank = RankManager::Ins()) {
        rank->changed.Unsubscribe(_changedId);
        rank->fullKill.Unsubscribe(_fullId);
    }
}

void RankBar::OnChanged() {
    RankManager* rank = RankManager::Ins();
    if (!rank) return;
    // _shownLevel starts at -1, so the first call draws everything; later calls at the same rank
    // only move the bar.
    if (rank->RankLevel != _shownLevel) {
        // A new rank: the pulse, the waiting dialog and the full mark end; the map follows the rank.
        if (_shownLevel != -1) StopPulse();
        _shownLevel = rank->RankLevel;
        if (Game::MapBGReassign* map = Game::MapBGReassign::Ins())
            map->SetMapSprite(Game::MapBGReassign::HomeMapIndex(rank->RankLevel));
        SetRankInfo();
    } else {
        SetProgress();
    }
    if (!rank->IsComplete() && _tw.IsActive()) StopPulse();
}

void RankBar::StopPulse() {
    StopCoroutine(_routine);
    _routine = {};
    if (engine::GameObject* a = anim.get()) a->SetActive(false);
    // Kill runs the OnKill handler set in ProgressScale, which puts the frame back to scale 1 from
    // wherever the pulse stood.
    _tw.Kill();
}

void RankBar::SetRankInfo() {
    RankManager* rank = RankManager::Ins();
    if (!rank) return;
    if (RankIcon* icon = rankIcon.get()) icon->SetRankInfo(rank->RankLevel);
    if (engine::Text* t = rankName.get()) t->SetText(rank->RankName(rank->RankLevel));
    SetProgress();
}

void RankBar::SetProgress() {
    RankManager* rank = RankManager::Ins();
    if (engine::Image* i = progressImg.get()) i->SetFillAmount(rank ? rank->Ratio() : 0.0f);
}

void RankBar::ProgressScale(bool wait) {
    StopCoroutine(_routine);
    _routine = StartCoroutine(ShowCombatDialog(wait));
    if (engine::GameObject* a = anim.get()) a->SetActive(true);
    engine::Image* bar = progressImg.get();
    engine::Transform* frame = bar ? bar->transform()->parent() : nullptr;
    // A pulse under way is kept; only the dialog routine above is started afresh.
    if (!frame || _tw.IsActive()) return;
    engine::Ref<engine::Transform> ref(frame);
    frame->SetLocalScale({1, 1, 1});
    _tw = engine::Tween::Scale(frame, kPulseScale, kPulseTime)
              .SetLoops(-1, engine::LoopType::Yoyo)
              .SetLink(frame)
              .OnKill([ref] {
                  if (engine::Transform* t = ref.get()) t->SetLocalScale({1, 1, 1});
              });
}

engine::Routine RankBar::ShowCombatDialog(bool wait) {
    const auto alreadyShown = [] {
        GameData* data = GameData::Ins();
        return data && data->AlreadyShowCombatDialog;
    };
    if (RankCombatDialog::Showing || alreadyShown()) co_return;
    if (wait) co_await engine::WaitForSeconds(kRetry);
    while (true) {
        if (HomeController::ScreenIsFree() && Vorlash::Utils::IsGuideDone()) {
            // Set before Show, so a later routine ends at the check above instead of opening the
            // dialog again.
            if (GameData* data = GameData::Ins()) data->AlreadyShowCombatDialog = true;
            RankCombatDialog::Show();
            co_return;
        }
        co_await engine::WaitForSeconds(kRetry);
    }
}

void RankBar::OpenCombatDialog() {
    engine::InputField* field = inputField.get();
    if (!field || !field->isActiveAndEnabled() || field->text().empty()) {
        RankCombatDialog::Show();
        return;
    }
    RankManager* rank = RankManager::Ins();
    if (!rank) return;
    const std::string& text = field->text();
    int level = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
    // The whole text has to be the number: 12 passes, 12a stops before its end and is refused, and
    // a leading space or plus sign fails because from_chars skips neither.
    const bool number = ec == std::errc() && end == text.data() + text.size();
    if (!number || !rank->SetRankLevel(level)) {
        CommonTip::Show("请输入正确的段位等级!");
    }
    // Runs after a refusal too and then redraws the current rank.
    SetRankInfo();
}

engine::Transform* RankBar::badge() const {
    RankIcon* icon = rankIcon.get();
    if (!icon) return nullptr;
    engine::Image* image = icon->rankIcon.get();
    return image ? image->transform() : icon->transform();
}

void RankBar::PopBadge() {
    engine::Transform* b = badge();
    if (!b) return;
    b->SetLocalScale({1.1f, 1.1f, 1.1f});
    engine::Tween::Scale(b, 1.0f, 0.2f).SetLink(b);
}

}  // namespace Meta
