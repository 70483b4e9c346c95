#include "home/board/GiftBoxDialog.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "foundation/localization/LocalizedUtil.h"
#include "home/board/BoardLinks.h"
#include "home/board/GiftBox.h"
#include "home/board/GiftBoxController.h"
#include "home/board/ParkingManager.h"
#include "home/board/ParkingPlace.h"
#include "data/economy/Utils.h"
#include "data/record/GameData.h"
#include "data/events/CurrencyController.h"
#include "ui/framework/ModMenu.h"
#include "ui/widgets/CommonTip.h"

namespace {
constexpr std::string_view kLog = "GiftBoxDialog";
}  // namespace

void GiftBoxDialog::Show(GiftBox* giftBox) {
    UI::ModMenu* menu = UI::ModMenu::Ins();
    if (!menu) {
        engine::Log::Error(kLog, "no main UI module: the higher-box dialog is not shown");
        return;
    }
    menu->Overlay(std::vector<std::string>{kBackdrop, kTemplate}, QuibUI::ShowArgs{QuibUI::ShowArg(giftBox)});
}

void GiftBoxDialog::OnUIShowArgs(GiftBox* giftBox) {
    _giftBox = giftBox;
    _open = true;
    _done = giftBox == nullptr;
    if (giftBox) giftBox->SetInDialog(true);
    GiftBoxController::pause() = true;
    if (engine::Text* t = title.get()) t->SetText(LocalizedUtil::t("SeniorBox" + GameData::Config().OtherVer.value_or("")));
    if (engine::Text* t = rubyText.get()) t->SetText(std::to_string(RubyCost));
    Vorlash::Utils::ShowBanner(true);
}

void GiftBoxDialog::OnUIClose() {
    UIBehaviour::OnUIClose();
    // A close by the back key skips the buttons: the free boxes must not stay off, nor the box held.
    GiftBoxController::pause() = false;
    if (GiftBox* b = _giftBox.get()) b->SetInDialog(false);
    _giftBox = nullptr;
    _done = true;
    _open = false;
    Vorlash::Utils::ShowBanner(false);
}

void GiftBoxDialog::AdClick() {
    if (_done) return;
    BoardLinks::SendEvent(kEvent, kEventKey, "观看视频");
    engine::Ref<GiftBoxDialog> self(this);
    Vorlash::Utils::ShowVideo([self] {
        if (GameData* data = GameData::Ins()) data->FreeUpgradeAdTime = engine::Time::UnixSeconds();
        if (GiftBoxDialog* d = self.get()) d->Complete();
    });
}

void GiftBoxDialog::RubyClick() {
    if (_done) return;
    GiftBox* b = _giftBox.get();
    if (!b || !b->gameObject()->IsAlive()) {
        // The box is gone: nothing to buy, so nothing is charged.
        Finish(false);
        return;
    }
    if (Game::CurrencyController::GetRuby() < RubyCost) {
        CommonTip::Show(LocalizedUtil::t("NoEnoughDiamonds"));
        return;
    }
    Game::CurrencyController::ChangeRuby(-RubyCost);
    Complete();
    BoardLinks::SendEvent(kEvent, kEventKey, "钻石购买");
    BoardLinks::SendEvent("钻石消耗途径", "购买高级箱子", static_cast<int64_t>(RubyCost));
}

void GiftBoxDialog::ReceiveClick() { Complete(); }

void GiftBoxDialog::CloseDialog() {
    if (_done) {
        Finish(false);
        return;
    }
    Finish(true);
    BoardLinks::SendEvent(kEvent, kEventKey, "未获得");
}

void GiftBoxDialog::Complete() {
    GiftBox* b = _giftBox.get();
    ParkingManager* board = ParkingManager::Ins();
    // Paid once, and only while the box still stands: its place is part of the reward. (A late video
    // finish after the dialog closed finds it closed and does nothing.)
    if (_done || !b || !b->gameObject()->IsAlive()) {
        Finish(false);
        return;
    }
    _done = true;
    ParkingPlace* own = b->parkPlace.get();
    const int index = GiftBoxController::GetBuyIndex(6, 10);
    // The three other places are counted while the box still holds its own, so that the reward is
    // three planes there and a fourth where the box stood.
    const std::vector<ParkingPlace*> others = board ? board->GetEmptyPlace(3) : std::vector<ParkingPlace*>{};
    engine::Destroy(b->gameObject());
    if (board) {
        for (ParkingPlace* place : others) board->SpawnAPlane(index, place, false);
        if (own && own->IsEmpty()) board->SpawnAPlane(index, own, false);
        board->SaveNow();
    }
    Finish(false);
}

void GiftBoxDialog::Finish(bool destroyBox) {
    _done = true;
    GiftBoxController::pause() = false;
    if (GiftBox* b = _giftBox.get()) {
        b->SetInDialog(false);
        if (destroyBox && b->gameObject()->IsAlive()) engine::Destroy(b->gameObject());
    }
    _giftBox = nullptr;
    if (!_open) return;
    if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
}
