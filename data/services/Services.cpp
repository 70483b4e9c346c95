#include "data/services/Services.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

void Services::LoadServices() {
    engine::GameObject* go = engine::GameObject::Create(OBJECT_NAME);
    go->AddComponent<Services>();
    engine::Log::Info("Services", "services object created in scene \"{}\"",
                      engine::World::Current()->activeScene().name());
}
