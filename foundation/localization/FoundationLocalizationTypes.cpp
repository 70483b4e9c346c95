/*
 * Describes five scene components to the engine's type registry, so that they can be found by a
 * text name. Each chain names a class, gives its base and ties member names to member pointers;
 * the strings are what outside data must match, so renaming a C++ member does not require renaming
 * its string.
 */
#include "foundation/localization/FoundationLocalizationTypes.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/localization/ImageSpriteReassign.h"
#include "foundation/localization/ShowByLang.h"
#include "foundation/localization/TextFontReassign.h"
#include "foundation/localization/TextLocalizedHelper.h"

namespace QuibPlugin::Localization {

// A field added to one of these components is out of the registry's reach until it has its own
// entry here.
void RegisterFoundationLocalizationTypes() {
    engine::TypeRegistry::Get()
        .Class<ShowByLang>("ShowByLang")
        .Base<engine::MonoBehaviour>()
        .Field("langs", &ShowByLang::langs)
        .Field("show", &ShowByLang::show)
        .Field("Targets", &ShowByLang::Targets);
    engine::TypeRegistry::Get()
        .Class<TextLocalizedHelper>("TextLocalizedHelper")
        .Base<engine::MonoBehaviour>()
        .Field("Key", &TextLocalizedHelper::Key)
        .Field("Platform", &TextLocalizedHelper::Platform);
    using QuibPlugin::UI::ImageSpriteReassign;
    using QuibPlugin::UI::TextFontFix;
    using QuibPlugin::UI::TextFontReassign;
    // ReAssign is registered beside the fields so that it can also be reached by name, apart from
    // the call Awake makes.
    engine::TypeRegistry::Get()
        .Class<ImageSpriteReassign>("ImageSpriteReassign")
        .Base<engine::MonoBehaviour>()
        .Field("atlasPath", &ImageSpriteReassign::atlasPath)
        .Field("spriteName", &ImageSpriteReassign::spriteName)
        .Field("autoResize", &ImageSpriteReassign::autoResize)
        .Field("image", &ImageSpriteReassign::image)
        .Method("ReAssign", &ImageSpriteReassign::ReAssign);
    engine::TypeRegistry::Get()
        .Class<TextFontReassign>("TextFontReassign")
        .Base<engine::MonoBehaviour>()
        .Field("fontPath", &TextFontReassign::fontPath)
        .Field("text", &TextFontReassign::text)
        .Method("ReAssign", &TextFontReassign::ReAssign);
    // No fields are listed: this component finds the texts it serves among its children at run
    // time.
    engine::TypeRegistry::Get().Class<TextFontFix>("TextFontFix").Base<engine::MonoBehaviour>();
}

}  // namespace QuibPlugin::Localization
