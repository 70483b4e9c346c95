/*
 * Turns a JSON object into a data asset: its "type" member picks a registered class, that class's
 * factory makes the object, and the other members are bound to its fields. LoadFrom calls the JSON
 * loader directly, so the parsed document does not enter the resource cache.
 */
#include "engine/assets/DataAsset.h"

#include <unordered_map>

#include "engine/assets/JsonAsset.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::unordered_map<std::type_index, std::function<std::shared_ptr<DataAsset>()>>& Factories() {
    static std::unordered_map<std::type_index, std::function<std::shared_ptr<DataAsset>()>> f;
    return f;
}
}  // namespace

void DataAsset::AddFactory(std::type_index type, std::function<std::shared_ptr<DataAsset>()> factory) {
    Factories()[type] = std::move(factory);
}

std::shared_ptr<DataAsset> DataAsset::FromJson(const json::JsonValue& doc, std::string_view displayName) {
    if (!doc.IsObject()) {
        Log::Error("resources", "{}: a data asset must be a JSON object", displayName);
        return nullptr;
    }
    const json::JsonValue* typeName = doc.Find("type");
    if (!typeName || !typeName->IsString()) {
        Log::Error("resources", "{}: a data asset needs a \"type\" naming its class", displayName);
        return nullptr;
    }
    const TypeInfo* info = TypeRegistry::Get().Find(typeName->AsString());
    const TypeInfo* base = TypeRegistry::Get().Of<DataAsset>();
    auto factory = info ? Factories().find(info->type) : Factories().end();
    // A name must pass three tests: it is registered, its class derives from DataAsset, and
    // Register gave it a factory.
    if (!info || !info->IsA(base) || factory == Factories().end()) {
        Log::Error("resources", "{}: unknown data asset type \"{}\"", displayName, typeName->AsString());
        return nullptr;
    }
    std::shared_ptr<DataAsset> asset = factory->second();
    BindContext ctx;
    ctx.where = std::string(displayName);
    // Fields that name other assets load them through the shared cache, nested inside this load.
    ctx.resolveAsset = [](std::string_view path, std::type_index type) {
        return Resources::System().LoadAsset(path, type);
    };
    // Gives the address of the complete object, the class info describes, even if its DataAsset
    // base lies at an offset.
    void* object = dynamic_cast<void*>(asset.get());
    for (auto& [key, value] : doc.Members()) {
        if (key == "type") continue;
        TypeRegistry::Get().SetField(*info, object, key, value, ctx);
    }
    asset->OnAfterLoad();
    return asset;
}

std::shared_ptr<DataAsset> DataAsset::LoadFrom(const LoadRequest& request) {
    auto doc = JsonAsset::LoadFrom(request);
    return doc ? FromJson(doc->root(), request.displayName) : nullptr;
}

}  // namespace engine
