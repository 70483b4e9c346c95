#pragma once
// SceneAsset: a scene as data, the resource "Scenes/<Name>" (.json) with a "scene" root:
// {"scene": {"name": "Main", "objects": [node, ...]}}, nodes as in templates, references by path from
// the scene's roots ("Canvas/Panel"). Shared and immutable once loaded.
//
// InstallSceneLoader makes SceneManager::LoadScene build scenes from these files: at the end of the
// frame the old scene is destroyed, then every object of the new one is built, its fields set, and
// its creation hooks run root by root.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/TemplateNode.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class World;
class GameObject;
struct LoadRequest;

class SceneAsset : public Asset {
public:
    SceneAsset(std::string name, std::vector<TemplateNode> objects, std::string file)
        : name_(std::move(name)), objects_(std::move(objects)), file_(std::move(file)) {}

    static std::shared_ptr<SceneAsset> FromJson(const json::JsonValue& doc, std::string_view file);
    static std::shared_ptr<SceneAsset> LoadFrom(const LoadRequest& request);

    const std::string& name() const { return name_; }
    const std::vector<TemplateNode>& objects() const { return objects_; }
    const std::string& file() const { return file_; }

    // Builds the objects into the active scene; gives the roots built.
    std::vector<GameObject*> Build() const;

private:
    std::string name_;
    std::vector<TemplateNode> objects_;
    std::string file_;
};

// The resource path of scene `name`: "Scenes/<name>".
std::string ScenePath(std::string_view name);
// Whether scene `name` has a file (without loading it).
bool SceneExists(std::string_view name);
// Installs the loader that builds scenes from their files into `world`.
void InstallSceneLoader(World& world);

}  // namespace engine
