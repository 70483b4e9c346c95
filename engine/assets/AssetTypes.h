#pragma once
// Registration of the asset module's types: the loaders of TextAsset (.txt .json .xml .csv .bytes),
// JsonAsset (.json), DataAsset, Template and SceneAsset (.json), and the class "DataAsset" in the type
// registry. Static registration would be dropped by the linker from a static library, so the app
// calls this at start-up (the resource service also calls it; repeated calls do nothing).
namespace engine {

void RegisterAssetTypes();

}  // namespace engine
