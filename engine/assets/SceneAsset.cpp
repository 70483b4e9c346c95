/*
 * Turns a JSON document with a "scene" object into a shared asset of parsed nodes, and those nodes
 * into live objects of the current world. LoadFrom passes its parsed document to FromJson; Build
 * then runs a TemplateBuilder over the stored nodes inside a build scope and wakes the roots once
 * that scope has closed. The loader installed into a World joins the two halves, from scene name
 * to path to asset to built objects.
 */
#include "engine/assets/SceneAsset.h"

#include "engine/assets/JsonAsset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

std::shared_ptr<SceneAsset> SceneAsset::FromJson(const json::JsonValue& doc, std::string_view file) {
    const json::JsonValue* scene = doc.IsObject() ? doc.Find("scene") : nullptr;
    if (!scene || !scene->IsObject()) {
        Log::Error("scene", "{}: not a scene (no \"scene\" object at the top)", file);
        return nullptr;
    }
    std::string name;
    if (const json::JsonValue* n = scene->Find("name"); n && n->IsString()) name = n->AsString();
    std::vector<TemplateNode> objects;
    for (auto& [key, value] : scene->Members()) {
        if (key == "name") continue;
        if (key != "objects") {
            Log::Error("template", "{}: unknown key \"{}\" in the scene", file, key);
            continue;
        }
        if (!value.IsArray()) {
            Log::Error("template", "{}: \"objects\" must be an array", file);
            continue;
        }
        for (const json::JsonValue& node : value.Items()) objects.push_back(TemplateNode::Parse(node, file, ""));
    }
    return std::make_shared<SceneAsset>(std::move(name), std::move(objects), std::string(file));
}

std::shared_ptr<SceneAsset> SceneAsset::LoadFrom(const LoadRequest& request) {
    auto doc = JsonAsset::LoadFrom(request);
    return doc ? FromJson(doc->root(), request.displayName) : nullptr;
}

std::vector<GameObject*> SceneAsset::Build() const {
    World* w = World::Current();
    std::vector<GameObject*> roots;
    {
        World::BuildScope scope(*w);
        TemplateBuilder b;
        b.BuildScene(objects_, roots);
        b.Finish();
    }
    // Hooks of an earlier root may destroy a later one, so each root is checked just before it is
    // woken; the returned list is not filtered afterwards.
    for (GameObject* r : roots)
        if (r->IsAlive()) w->AwakeSubtree(r);
    return roots;
}

std::string ScenePath(std::string_view name) { return "Scenes/" + std::string(name); }

bool SceneExists(std::string_view name) { return Resources::Exists<SceneAsset>(ScenePath(name)); }

void InstallSceneLoader(World& world) {
    world.SetSceneLoader([](const std::string& name) {
        std::shared_ptr<SceneAsset> scene = Resources::Load<SceneAsset>(ScenePath(name));
        // Only a failed load reports false; a scene whose nodes build nothing still counts as
        // loaded.
        if (!scene) return false;
        scene->Build();
        return true;
    });
}

}  // namespace engine
