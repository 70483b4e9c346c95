#pragma once
// DataAsset: the base of data assets with registered fields (like a scriptable object). A data asset
// is a .json resource {"type": "<registered class>", "<field>": value, ...}; its fields are set
// through the field binder (asset fields by resource path). Shared and immutable once loaded.
//
//   class AESKey : public DataAsset { public: std::string key, iv; };
//   DataAsset::Register<AESKey>("AESKey").Field("key", &AESKey::key).Field("iv", &AESKey::iv);
//   auto k = Resources::Load<AESKey>("Config/AESKey");   // or Load<DataAsset>, then cast
//
// Loads as the exact class and as DataAsset are cached apart (two objects with the same values).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/json/Json.h"

namespace engine {

class DataAsset : public Asset {
public:
    // Registers T under `name` (for the "type" member), with a factory and a loader for Load<T>.
    // Chain the field registrations on the result. Call at start-up, on the main thread.
    template <class T>
    static ClassBuilder<T> Register(std::string name);

    // Builds the asset `doc` describes; null (with an error line naming `displayName`) when the type is
    // missing or unknown. Fields that fail log through the binder and keep their defaults.
    static std::shared_ptr<DataAsset> FromJson(const json::JsonValue& doc, std::string_view displayName);
    static std::shared_ptr<DataAsset> LoadFrom(const LoadRequest& request);

protected:
    // After every field is set: derive what the fields imply (lookup tables, ...).
    virtual void OnAfterLoad() {}

private:
    static void AddFactory(std::type_index type, std::function<std::shared_ptr<DataAsset>()> factory);
};

template <class T>
ClassBuilder<T> DataAsset::Register(std::string name) {
    static_assert(std::is_base_of_v<DataAsset, T>, "data assets derive from DataAsset");
    RegisterAssetTypes();
    AddFactory(std::type_index(typeid(T)), [] { return std::static_pointer_cast<DataAsset>(std::make_shared<T>()); });
    ClassBuilder<T> builder = TypeRegistry::Get().Class<T>(name);
    builder.template Base<DataAsset>();
    Resources::RegisterLoader<T>(
        {".json"},
        [name](const LoadRequest& r) -> std::shared_ptr<T> {
            std::shared_ptr<DataAsset> a = LoadFrom(r);
            if (!a) return nullptr;
            auto t = std::dynamic_pointer_cast<T>(a);
            if (!t) Log::Error("resources", "{}: the data asset is not a {}", r.displayName, name);
            return t;
        },
        name);
    return builder;
}

}  // namespace engine
