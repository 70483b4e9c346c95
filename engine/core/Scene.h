#pragma once
// Scenes: named sets of root objects. The world has the active scene and a persistent one that holds
// the objects kept across scene loads. Load a scene with SceneManager::LoadScene: at the end of the
// frame every object of the old scene is destroyed (OnDisable, OnDestroy), then the new scene is built
// by the scene loader the assets module installs, then sceneLoaded is raised.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class GameObject;

class Scene {
public:
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    int handle() const { return handle_; }
    // Live root objects in order.
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<GameObject*>& roots() const { return roots_; }

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    void AddRoot(GameObject* go, int index = -1);
    void RemoveRoot(GameObject* go);
    std::string name_;
    int handle_ = 0;
    bool loaded_ = false;
    std::vector<GameObject*> roots_;
};

// Builds scene `name` into the (now active, empty) scene; false if there is no such scene.
using SceneLoader = std::function<bool(const std::string& name)>;

class SceneManager {
public:
    // Deferred to the end of the current frame (or the next frame's end when called outside one).
    static void LoadScene(std::string_view name);
    static Scene& GetActiveScene();
    static Event<Scene&>& sceneLoaded();
    static void SetSceneLoader(SceneLoader loader);
};

}  // namespace engine
