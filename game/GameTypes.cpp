#include "game/GameTypes.h"

#include "battle/effects/BackgroundTypes.h"
#include "battle/effects/QuadEffectTypes.h"
#include "battle/enemies/EnemyTypes.h"
#include "battle/home_combat/HomeCombatTypes.h"
#include "battle/player/PlayerWeaponTypes.h"
#include "battle/session/BattleSessionTypes.h"
#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/TweenVolume.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/UITweener.h"
#include "engine/ui/GridSnapper.h"
#include "engine/ui/TweenSize.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIModule.h"
#include "foundation/core/FoundationCoreTypes.h"
#include "foundation/localization/FoundationLocalizationTypes.h"
#include "foundation/update/FoundationUpdateTypes.h"
#include "foundation/utility/FoundationUtilityTypes.h"
#include "home/audio/HomeAudioTypes.h"
#include "home/board/BoardTypes.h"
#include "home/board/HomeControllerTypes.h"
#include "home/board/GiftBoxTypes.h"
#include "data/record/GameRecordTypes.h"
#include "data/tables/HomeDataTypes.h"
#include "platform/client/PlatformTypes.h"
#include "ui/framework/UIFrameworkTypes.h"
#include "ui/tweens/UITweenComponents.h"
#include "ui/widgets/ButtonWidgets.h"
#include "ui/widgets/DisplayWidgets.h"
#include "ui/widgets/GridListWidgets.h"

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
    // Then the game, bottom up.
    RegisterFoundationCoreTypes();
    RegisterFoundationUpdateTypes();
    QuibPlugin::Localization::RegisterFoundationLocalizationTypes();
    RegisterFoundationUtilityTypes();
    RegisterUIFrameworkTypes();
    RegisterUITweenComponents();
    RegisterDisplayWidgets();
    RegisterGridListWidgets();
    RegisterButtonWidgets();
    RegisterHomeDataTypes();
    RegisterGameRecordTypes();
    RegisterBoardTypes();
    RegisterHomeControllerTypes();
    RegisterGiftBoxTypes();
    RegisterHomeAudioTypes();
    Game::RegisterPlayerWeaponTypes();
    Game::RegisterEnemyTypes();
    Game::RegisterHomeCombatTypes();
    Game::RegisterBackgroundTypes();
    Game::RegisterQuadEffectTypes();
    Game::RegisterBattleSessionTypes();
    RegisterPlatformTypes();
}

}  // namespace game
