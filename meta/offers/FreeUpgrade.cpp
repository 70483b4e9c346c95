/*
 * Offers to raise one plane by some levels, for diamonds, a video or nothing. Show waits in a
 * coroutine until the home screen is free, then opens the overlay, and OnUIShowArgs picks the
 * buttons. The three ways of accepting all end in Complete, which closes the dialog and upgrades
 * the plane. _done marks the offer as settled and blocks further accepting, while _open says the
 * dialog is still shown and guards closing.
 */
#include "meta/offers/FreeUpgrade.h"

#include <string>
#include <vector>

#include "data/economy/Utils.h"
#include "data/events/CurrencyController.h"
#include "data/record/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/localization/LocalizedUtil.h"
#include "home/board/AirPlane.h"
#include "home/board/BoardLinks.h"
#include "home/board/HomeController.h"
#include "home/board/PlaneSprite.h"
#include "ui/framework/ModMenu.h"
#include "ui/framework/ShowArgs.h"
#include "ui/widgets/CommonTip.h"

namespace Meta {

namespace {
constexpr const char* kEvent = "免费升级";
constexpr const char* kWay = "方式";

void Shown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// Lets the price be shown or hidden together with the object that holds it.
engine::GameObject* ParentOf(engine::Text* t) {
    engine::Transform* p = t ? t->transform()->parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}
}  // namespace

bool FreeUpgrade::CanWatchAd() {
    GameData* data = GameData::Ins();
    // The pause counts from the time stored by AdButtonClick and is over on the very second it
    // ends. Without a record the answer is false, which OnUIShowArgs treats like a running pause.
    return data && engine::Time::UnixSeconds() >= data->FreeUpgradeAdTime + kAdPause;
}

void FreeUpgrade::Show(engine::MonoBehaviour* owner, int index, AirPlane* plane, bool merge, int addLevel) {
    if (index < kMinIndex || !owner) return;
    // A raw pointer could dangle during the wait, so the coroutine gets a Ref. The owner runs the
    // coroutine, which is why a null owner ends above.
    owner->StartCoroutine(WaitAndOpen(index, engine::Ref<AirPlane>(plane), merge, addLevel));
}

engine::Routine FreeUpgrade::WaitAndOpen(int index, engine::Ref<AirPlane> plane, bool merge, int addLevel) {
    while (!HomeController::ScreenIsFree()) co_await engine::WaitForSeconds(0.5);
    // The plane went while the offer waited (sold, merged): nothing to offer.
    if (!plane.get()) co_return;
    UI::ModMenu* menu = UI::ModMenu::Ins();
    if (!menu) co_return;
    // The four arguments must keep the order and types of the parameters of OnUIShowArgs.
    menu->Overlay(std::vector<std::string>{"UI/AlphaBG", kTemplate},
                  QuibUI::ShowArgs{QuibUI::ShowArg(index), QuibUI::ShowArg(plane.get()), QuibUI::ShowArg(merge),
                                   QuibUI::ShowArg(addLevel)});
}

void FreeUpgrade::OnUIShowArgs(int index, AirPlane* plane, bool merge, int addLevel) {
    _plane = plane;
    _addLevel = addLevel;
    // Without a plane the offer starts out settled: the accept buttons do nothing, and closing
    // still works.
    _done = plane == nullptr;
    _open = true;
    PlaneSprite* sprites = PlaneSprite::Ins();
    // The old and the new picture: index 5 with addLevel 2 shows sprites 5 and 7.
    const std::pair<engine::Image*, int> shown[] = {{oldPlane.get(), index}, {newPlane.get(), index + addLevel}};
    for (auto [image, i] : shown) {
        if (!image || !sprites) continue;
        image->SetSprite(sprites->GetSpriteByIndex(i));
        image->SetNativeSize();
    }
    // The default title, which the free cases below replace.
    if (engine::Text* t = titleText.get()) t->SetText(LocalizedUtil::t("NoFreeUpgrade"));
    // With merge set the choice is diamonds or a video. Otherwise a video is asked for once the
    // pause is over, unless GetRandom(10) makes the upgrade free, and while the pause runs it is
    // free.
    if (merge) {
        SetRubyAndAd();
    } else if (CanWatchAd()) {
        const bool free = Vorlash::Utils::GetRandom(10);
        SetAdAndReceive(!free);
        if (free)
            if (engine::Text* t = titleText.get()) t->SetText(LocalizedUtil::t("FreeUpgrade"));
    } else {
        SetAdAndReceive(false);
        if (engine::Text* t = titleText.get()) t->SetText(LocalizedUtil::t("FreeUpgrade"));
    }
    Vorlash::Utils::ShowBanner(true);
}

void FreeUpgrade::OnUIClose() {
    UIBehaviour::OnUIClose();
    _open = false;
    _done = true;
    Vorlash::Utils::ShowBanner(false);
}

void FreeUpgrade::SetRubyAndAd() {
    _rubyCost = kMergeRubyCost;
    if (engine::Text* t = rubyText.get()) t->SetText(std::to_string(_rubyCost));
    Shown(ParentOf(rubyText.get()), true);
    Shown(adButton.get(), true);
    Shown(receiveButton.get(), false);
}

// One flag drives the two buttons in opposition, so one is shown and the other hidden; the diamond
// price is hidden in both cases.
void FreeUpgrade::SetAdAndReceive(bool show) {
    Shown(adButton.get(), show);
    Shown(receiveButton.get(), !show);
    Shown(ParentOf(rubyText.get()), false);
}

bool FreeUpgrade::PlaneAlive() const {
    AirPlane* p = _plane.get();
    return p && p->gameObject()->IsAlive();
}

void FreeUpgrade::RubyClick() {
    if (_done) return;
    // A plane lost while the dialog was open ends the offer before any diamonds are taken.
    if (!PlaneAlive()) {
        CloseClick();
        return;
    }
    if (Game::CurrencyController::GetRuby() < _rubyCost) {
        CommonTip::Show(LocalizedUtil::t("NoEnoughDiamonds"));
        return;
    }
    BoardLinks::SendEvent(kEvent, kWay, "钻石购买");
    Game::CurrencyController::ChangeRuby(-_rubyCost);
    // Saved because Complete closes the dialog, after which its members must not be read.
    const int cost = _rubyCost;
    Complete();
    BoardLinks::SendEvent("钻石消耗途径", "免费升级", static_cast<int64_t>(cost));
}

void FreeUpgrade::AdButtonClick() {
    if (_done) return;
    BoardLinks::SendEvent(kEvent, kWay, "观看视频");
    engine::Ref<FreeUpgrade> self(this);
    Vorlash::Utils::ShowVideo([self] {
        // Recorded even if the dialog has closed meanwhile, so the pause starts with the video;
        // the upgrade itself needs the dialog open.
        if (GameData* data = GameData::Ins()) data->FreeUpgradeAdTime = engine::Time::UnixSeconds();
        if (FreeUpgrade* d = self.get(); d && d->_open) d->Complete();
    });
}

void FreeUpgrade::ReceiveClick() {
    if (_done) return;
    Complete();
    BoardLinks::SendEvent(kEvent, kWay, "免费获得");
}

void FreeUpgrade::CloseClick() {
    if (!_open) return;
    _done = true;
    if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
}

void FreeUpgrade::Complete() {
    if (_done) return;
    // Set before Back, so that a click or callback arriving during the close cannot upgrade a
    // second time.
    _done = true;
    // Plane and level are copied to locals since Back destroys the dialog, and the upgrade comes
    // after it.
    engine::Ref<AirPlane> plane = _plane;
    const int add = _addLevel;
    if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
    if (AirPlane* p = plane.get(); p && p->gameObject()->IsAlive()) p->UpgradeLevel(add);
}

}  // namespace Meta
