/*
 * Keeps a scene's ordered list of root objects and forwards the static scene calls to the current
 * world, which must exist by then.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* g : roots_)
        if (g->IsAlive()) out.push_back(g);
    return out;
}

void Scene::AddRoot(GameObject* go, int index) {
    // Index -1, the default, or one past the end appends; an index equal to the size inserts at
    // the end, with the same result.
    if (index < 0 || index > static_cast<int>(roots_.size())) roots_.push_back(go);
    else roots_.insert(roots_.begin() + index, go);
}

void Scene::RemoveRoot(GameObject* go) { roots_.erase(std::remove(roots_.begin(), roots_.end(), go), roots_.end()); }

void SceneManager::LoadScene(std::string_view name) { World::Current()->LoadScene(std::string(name)); }
Scene& SceneManager::GetActiveScene() { return World::Current()->activeScene(); }
Event<Scene&>& SceneManager::sceneLoaded() { return World::Current()->sceneLoaded(); }
void SceneManager::SetSceneLoader(SceneLoader loader) { World::Current()->SetSceneLoader(std::move(loader)); }

}  // namespace engine
