#include "foundation/localization/FoundationLocalizationTypes.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/localization/ShowByLang.h"

namespace QuibPlugin::Localization {

void RegisterFoundationLocalizationTypes() {
    engine::TypeRegistry::Get()
        .Class<ShowByLang>("ShowByLang")
        .Base<engine::MonoBehaviour>()
        .Field("langs", &ShowByLang::langs)
        .Field("show", &ShowByLang::show)
        .Field("Targets", &ShowByLang::Targets);
}

}  // namespace QuibPlugin::Localization
