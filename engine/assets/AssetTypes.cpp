/*
 * Fills the process-wide loader table and type registry with the asset module's own types. It
 * touches no ResourceSystem instance, so it can run before a world exists.
 */
#include "engine/assets/AssetTypes.h"

#include "engine/assets/DataAsset.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"

namespace engine {

void RegisterAssetTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    // FromJson compares classes against this entry; no factory is added for the base itself here.
    TypeRegistry::Get().Class<DataAsset>("DataAsset");
    Resources::RegisterLoader<TextAsset>(
        {".txt", ".json", ".xml", ".csv", ".bytes"},
        [](const LoadRequest& r) -> std::shared_ptr<TextAsset> {
            std::string bytes;
            if (!r.ReadAll(bytes)) return nullptr;
            return std::make_shared<TextAsset>(std::move(bytes));
        },
        "TextAsset");
    // Loaders are kept per type, so one .json file can load as several types.
    Resources::RegisterLoader<JsonAsset>({".json"}, &JsonAsset::LoadFrom, "JsonAsset");
    Resources::RegisterLoader<DataAsset>({".json"}, &DataAsset::LoadFrom, "DataAsset");
    Resources::RegisterLoader<Template>({".json"}, &Template::LoadFrom, "Template");
    Resources::RegisterLoader<SceneAsset>({".json"}, &SceneAsset::LoadFrom, "SceneAsset");
}

}  // namespace engine
