/*
 * Decides how each plane of the shop is sold, draws the row to match and carries out the click.
 * UpdateCell binds a PlaneInfo and calls SetItem, which stores the result of Visible;
 * BuyPlaneClick acts on that stored value, so the player gets the kind of purchase the row shows.
 * The index offered for a video is shared by all rows through AdPlaneIndex, and a row calls
 * SetItem again after it may have changed.
 */
#include "home/shop/PlaneItem.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "foundation/localization/LocalizedUtil.h"
#include "engine/core/World.h"
#include "home/board/BoardLinks.h"
#include "home/board/HomeController.h"
#include "home/board/ParkingManager.h"
#include "home/board/PlaneSprite.h"
#include "data/economy/Utils.h"
#include "ui/widgets/CommonTip.h"

namespace {
constexpr std::string_view kLog = "PlaneItem";

int UnlockLevel() {
    GameData* data = GameData::Ins();
    return data ? data->UnlockPlaneLevel() : 1;
}

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

void BuySpawn(int index, bool hasBox, bool useRuby, bool adFree) {
    if (HomeController* home = HomeController::Ins()) home->CheckAndSpawnNewPlane(index, hasBox, useRuby, adFree);
    else engine::Log::Error(kLog, "no home screen controller: plane {} not bought", index);
}

struct ShopRunState {
    int adPlaneIndex = -1;
};
}  // namespace

// Needs a current world, which is used without a check. The value is kept as a service of that
// world, so it is not tied to a row.
int& PlaneItem::AdPlaneIndex() { return engine::World::Current()->Service<ShopRunState>().adPlaneIndex; }

// With unlock level 10, a is 6: levels 1 to 6 cost coins, 7 and 8 diamonds, and 9 upwards are
// locked. Level 6 goes for a video while its buy count is exactly 1. The order matters: the video
// offer beats the price, and the coin test before the lock test keeps level 1 on sale at unlock
// level 1, where the lock test would match it too. Below unlock level 4 no level costs diamonds.
BuyPlaneType PlaneItem::Visible(int index, int unlockLevel) {
    const int level = index + 1;
    const int a = std::max(unlockLevel - 4, 1);
    if (index == AdPlaneIndex()) return BuyPlaneType::Ad;
    if (level == a && Vorlash::Utils::GetBuyNum(index) == 1) return BuyPlaneType::Ad;
    if (level <= a) return BuyPlaneType::Coin;
    if (level > unlockLevel - 2) return BuyPlaneType::Lock;
    return BuyPlaneType::Diamond;
}

BuyPlaneType PlaneItem::Visible(const PlaneInfo& info) { return Visible(info.Index, UnlockLevel()); }

void PlaneItem::UpdateCell(SimpleViewHolder& /*holder*/, const std::any& data) {
    // std::any matches the exact type, so a value, a const pointer and a plain pointer each need
    // their own cast. A null pointer ends in the error branch as well. The info may point into
    // data and is used during this call alone.
    const PlaneInfo* info = std::any_cast<PlaneInfo>(&data);
    if (!info)
        if (auto p = std::any_cast<const PlaneInfo*>(&data)) info = *p;
    if (!info)
        if (auto p = std::any_cast<PlaneInfo*>(&data)) info = *p;
    if (!info) {
        engine::Log::Error(kLog, "a shop row bound to something other than a PlaneInfo: row left as it was");
        return;
    }
    _index = info->Index;
    // The values act as fractions of the full bar: a Speed of 0.5 makes it 198.5 wide.
    if (engine::RectTransform* r = speedProgress.get()) r->SetSizeDelta({info->Speed * kBarWidth, kBarHeight});
    if (engine::RectTransform* r = earningProgress.get()) r->SetSizeDelta({info->Earnings * kBarWidth, kBarHeight});
    PlaneSprite* sprites = PlaneSprite::Ins();
    engine::SpritePtr sprite = sprites ? sprites->GetSpriteByIndex(_index) : nullptr;
    for (engine::Image* image : {plane.get(), planeHui.get()}) {
        if (!image) continue;
        image->SetSprite(sprite);
        image->SetNativeSize();
    }
    SetItem();
}

void PlaneItem::SetItem() {
    _visible = Visible(_index, UnlockLevel());
    const bool isLock = _visible == BuyPlaneType::Lock;
    const bool isAd = _visible == BuyPlaneType::Ad;
    const bool isDiamond = _visible == BuyPlaneType::Diamond;
    SetShown(buyBtn.get(), !isAd);
    SetShown(adBtn.get(), isAd);
    SetShown(plane ? plane->gameObject() : nullptr, !isLock);
    // The image's parent is switched, not the image, so whatever else hangs under that parent
    // shows and hides with it.
    if (engine::Image* hui = planeHui.get())
        if (engine::Transform* parent = hui->transform()->parent()) SetShown(parent->gameObject(), isLock);
    if (engine::Text* text = price.get())
        text->SetText(isDiamond ? std::to_string(Vorlash::Utils::GetPriceRuby(_index))
                                : Vorlash::Utils::FormatCoin(Vorlash::Utils::GetPrice(_index), 2));
    if (engine::Image* icon = currency.get()) {
        if (engine::Transform* parent = icon->transform()->parent()) SetShown(parent->gameObject(), !isLock);
        icon->SetSprite(isDiamond ? rubySprite : coinSprite);
        icon->SetNativeSize();
    }
    SetShown(locked.get(), isLock);
    if (engine::GameObject* btn = buyBtn.get())
        if (engine::Image* image = btn->GetComponent<engine::Image>()) image->SetSprite(isLock ? lockBtn : greenBtn);
}

void PlaneItem::BuyPlaneClick() {
    switch (_visible) {
        case BuyPlaneType::Lock:
            return;
        case BuyPlaneType::Ad: {
            ParkingManager* board = ParkingManager::Ins();
            // Checked before the video starts: without a free place the player gets the tip and no
            // video.
            if (!board || !board->GetEmptyPlace()) {
                CommonTip::Show(LocalizedUtil::t("NoParkingPlace" + GameData::Config().OtherVer.value_or("")));
                return;
            }
            engine::Ref<PlaneItem> self(this);
            // The grid may bind this row to another plane, or drop it, while the video plays. The
            // copied index keeps the purchase on the plane that was clicked, and the Ref guards
            // the redraw.
            const int index = _index;
            Vorlash::Utils::ShowVideo([self, index] {
                BuySpawn(index, true, false, true);
                // Cleared only if the offer is still for this plane, so a newer one for another
                // plane survives. It comes before SetItem, which would otherwise draw the video
                // button again.
                if (AdPlaneIndex() == index) AdPlaneIndex() = -1;
                if (PlaneItem* row = self.get()) row->SetItem();
            });
            return;
        }
        case BuyPlaneType::Coin:
        case BuyPlaneType::Diamond: {
            BoardLinks::PlaySound("Buy");
            BuySpawn(_index, true, _visible == BuyPlaneType::Diamond, false);
            // Read after the purchase, so the offer range below follows the unlock level as it
            // stands now. At 12 it covers levels 4 to 8, the upper five of the coin levels; the
            // random draw is made only inside that range.
            const int u = UnlockLevel();
            const int level = _index + 1;
            if (std::max(u - 8, 1) <= level && level <= std::max(u - 4, 1) && Vorlash::Utils::GetRandom(kAdOfferChance))
                AdPlaneIndex() = _index;
            // Redraws last, so an offer just made turns this row into a video row at once.
            SetItem();
            return;
        }
    }
}
