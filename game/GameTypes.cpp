/*
 * Fills the type registry for the whole program and connects one world's lower layers to the UI
 * and the economy. RegisterGameTypes runs the engine's registrations and then the game's.
 * ConfigureWorld works on a single world: it installs the platform screens, the purchase callbacks
 * and the physics rules. The callbacks capture nothing, so they hold no pointer to the world or to
 * a dialog and find their target when they are called.
 */
#include "game/GameTypes.h"

#include <functional>
#include <string>
#include <string_view>

#include "battle/BattleTypes.h"
#include "battle/player/PlayerWeaponTypes.h"
#include "data/DataTypes.h"
#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/TweenVolume.h"
#include "engine/core/World.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/UITweener.h"
#include "engine/ui/GridSnapper.h"
#include "engine/ui/TweenSize.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIModule.h"
#include "foundation/FoundationTypes.h"
#include "foundation/core/GameSettings.h"
#include "home/HomeTypes.h"
#include "meta/offers/OfferTypes.h"
#include "meta/settings/SettingsTypes.h"
#include "meta/shop/ShopTypes.h"
#include "platform/client/Client.h"
#include "platform/modules/IAPModule.h"
#include "data/events/CurrencyController.h"
#include "foundation/localization/LocalizedUtil.h"
#include "ui/widgets/CommonTip.h"
#include "meta/MetaTypes.h"
#include "platform/client/PlatformTypes.h"
#include "data/economy/Utils.h"
#include "platform/client/PlatformScreens.h"
#include "platform/native/NativeModule.h"
#include "ui/UiTypes.h"
#include "ui/account/KSPassUI.h"
#include "ui/account/KestoAdDialog.h"
#include "ui/account/QRCodeDialog.h"
#include "ui/widgets/WaitTip.h"

namespace game {

void RegisterGameTypes() {
    // Engine first: game classes name engine classes as their bases.
    engine::RegisterAssetTypes();
    engine::RegisterRenderTypes();
    engine::RegisterPhysics2DTypes();
    engine::RegisterAudioTypes();
    engine::RegisterAudioTweenTypes();
    engine::RegisterTweenComponents();
    engine::RegisterUITypes();
    engine::RegisterUIControlTypes();
    engine::RegisterUITweenTypes();
    engine::RegisterGridTypes();
    // Then the game, one call per folder, bottom up (the order their libraries link in).
    RegisterFoundationTypes();
    RegisterPlatformTypes();
    RegisterDataTypes();
    RegisterUiTypes();
    RegisterBattleTypes();
    RegisterHomeTypes();
    RegisterShopTypes();
    RegisterOfferTypes();
    RegisterSettingsTypes();
    RegisterMetaTypes();
}

// The platform layer calls through these std::function slots, so it can show dialogs without
// including UI headers. Running this again just assigns the same callbacks over the old ones.
void InstallPlatformScreens(engine::World& world) {
    GameClient::PlatformScreens& screens = world.Service<GameClient::PlatformScreens>();
    screens.toast = [](const std::string& text) { CommonTip::Show(text); };
    screens.showBusy = [] { UI::WaitTip::Show(); };
    screens.hideBusy = [] { UI::WaitTip::Hide(); };
    // The callback arrives by value, so it is this lambda's own and can be moved on into the
    // dialog. What Show returns goes back to the platform caller.
    screens.showKestoAd = [](std::function<void(bool)> onReward) { return UI::KestoAdDialog::Show(std::move(onReward)); };
    screens.showAccountDialog = [](const std::string& appId, UI::KSPassUI::LoginCallback onLogin) {
        return UI::KSPassUI::Show(appId, std::move(onLogin));
    };
    // ShowQRCode() returns the hook itself, so this line stores a handler and displays nothing.
    // Unlike the slots above, the hook is reached through a static function and not through the
    // world's service.
    GameClient::NativeModule::ShowQRCode() = [](const std::string& url) { UI::QRCodeDialog::Show(url); };
}

void ConfigureWorld(engine::World& world) {
    InstallPlatformScreens(world);
    GameClient::IAPLinks& iap = world.Service<GameClient::IAPLinks>();
    // The amount is passed on unchanged: a credit of 60 diamonds becomes ChangeRuby(60).
    iap.credit = [](int32_t diamonds) { Game::CurrencyController::ChangeRuby(diamonds); };
    // This slot takes a localization key and looks the text up when the tip is shown, whereas
    // screens.toast above takes finished text.
    iap.toast = [](const std::string& key) { CommonTip::Show(LocalizedUtil::t(key)); };
    engine::PhysicsWorld2D& physics = world.Service<engine::Physics2DSystem>().physics();
    GameSettings::InternTags(physics);
    Game::ConfigurePlayerBulletContacts(physics);
}

}  // namespace game
