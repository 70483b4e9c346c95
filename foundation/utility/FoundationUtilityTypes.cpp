/*
 * Binds the class names and field keys used in templates to C++ types and members. Each class is
 * listed with MonoBehaviour as its base, whatever its direct C++ parent, and only the fields named
 * here are bound. The Atlas asset comes last, through its own guarded function.
 */
#include "foundation/utility/FoundationUtilityTypes.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/utility/AnimatorCheckEnd.h"
#include "foundation/utility/Atlas.h"
#include "foundation/utility/AutoDestroy.h"
#include "foundation/utility/CBehaviour.h"
#include "foundation/utility/CameraLayerCull.h"
#include "foundation/utility/CollisionTrigger.h"
#include "foundation/utility/CommonPlayerSetting.h"
#include "foundation/utility/DestroyOnAwake.h"
#include "foundation/utility/DontDestroyThis.h"
#include "foundation/utility/EditorMarkers.h"
#include "foundation/utility/QRGenerator.h"
#include "foundation/utility/ShowFPS.h"
#include "foundation/utility/StaticBatchThis.h"
#include "foundation/utility/TemplateLoader.h"

void RegisterFoundationUtilityTypes() {
    using engine::MonoBehaviour;
    auto& reg = engine::TypeRegistry::Get();
    reg.Class<AutoDestroy>("AutoDestroy")
        .Base<MonoBehaviour>()
        .Field("delay", &AutoDestroy::delay)
        .Field("ignoreTimeScale", &AutoDestroy::ignoreTimeScale);
    reg.Class<ShowFPS>("ShowFPS")
        .Base<MonoBehaviour>()
        .Field("fontSize", &ShowFPS::fontSize)
        .Field("updateInterval", &ShowFPS::updateInterval);
    // Bias is static and not bound here, so this registration exposes only the entries, whose
    // template form is defined by FieldCodec<LayerCullData>.
    reg.Class<CameraLayerCull>("CameraLayerCull").Base<MonoBehaviour>().Field("LayerCull", &CameraLayerCull::LayerCull);
    reg.Class<AnimatorCheckEnd>("AnimatorCheckEnd")
        .Base<MonoBehaviour>()
        .Field("animator", &AnimatorCheckEnd::animator);
    // The four callbacks are std::function members set from code, so no field is bound.
    reg.Class<CollisionTrigger>("CollisionTrigger").Base<MonoBehaviour>();
    // The key "_asParent" has an underscore that the member lacks; changing the key would cut off
    // templates that use it.
    reg.Class<TemplateLoader>("TemplateLoader")
        .Base<MonoBehaviour>()
        .Field("_asParent", &TemplateLoader::asParent)
        .Field("Templates", &TemplateLoader::Templates)
        .Field("TemplatesInRes", &TemplateLoader::TemplatesInRes);
    reg.Class<CommonPlayerSetting>("CommonPlayerSetting")
        .Base<MonoBehaviour>()
        .Field("targetFrameRate", &CommonPlayerSetting::targetFrameRate)
        .Field("neverSleep", &CommonPlayerSetting::neverSleep);
    reg.Class<DestroyOnAwake>("DestroyOnAwake").Base<MonoBehaviour>();
    reg.Class<StaticBatchThis>("StaticBatchThis").Base<MonoBehaviour>();
    reg.Class<DontDestroyThis>("DontDestroyThis").Base<MonoBehaviour>();
    reg.Class<CBehaviour>("CBehaviour").Base<MonoBehaviour>();
    // The class sits in a nested namespace, but templates name it without one.
    reg.Class<QuibPlugin::QR::QRGenerator>("QRGenerator").Base<MonoBehaviour>();
    reg.Class<SphereGizmos>("SphereGizmos").Base<MonoBehaviour>();
    reg.Class<CubeGizmos>("CubeGizmos").Base<MonoBehaviour>();
    reg.Class<ShowGizmosIcon>("ShowGizmosIcon").Base<MonoBehaviour>();
    reg.Class<SampleAnimation>("SampleAnimation").Base<MonoBehaviour>();
    // Unlike the classes above, this registers with DataAsset and Resources, and a static flag
    // makes repeat calls return early.
    Atlas::Register();
}
