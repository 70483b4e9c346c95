#include "foundation/localization/FoundationLocalizationTypes.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/localization/ShowByLang.h"
#include "foundation/localization/TextLocalizedHelper.h"

namespace QuibPlugin::Localization {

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
}

}  // namespace QuibPlugin::Localization
