/*
 * Makes the engine's and the game's classes known by calling one registration function per module,
 * engine modules before game modules. A new module needs its own call here, placed after the
 * modules whose classes it names as bases.
 */
#include "app/Registration.h"

#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UIModule.h"
#include "foundation/core/FoundationCoreTypes.h"
#include "foundation/localization/FoundationLocalizationTypes.h"
#include "foundation/update/FoundationUpdateTypes.h"
#include "home/data/GameRecordTypes.h"
#include "home/data/HomeDataTypes.h"
#include "platform/client/PlatformTypes.h"

namespace app {

void RegisterGameTypes() {
    // Engine first: game classes name engine classes as their bases.
    engine::RegisterAssetTypes();
    engine::RegisterRenderTypes();
    engine::RegisterPhysics2DTypes();
    engine::RegisterAudioTypes();
    engine::RegisterUITypes();
    // From here on come the game's own modules, which can rely on the engine types above being
    // registered.
    RegisterFoundationCoreTypes();
    RegisterFoundationUpdateTypes();
    QuibPlugin::Localization::RegisterFoundationLocalizationTypes();
    RegisterHomeDataTypes();
    RegisterGameRecordTypes();
    RegisterPlatformTypes();
}

}  // namespace app
