#pragma once
// ConfigController: a scene component that carries the editor-set GameConfig. The latest one created
// is the instance that Config() reads; it reads as absent once its object is destroyed.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "data/tables/GameConfig.h"

class ConfigController : public engine::MonoBehaviour {
public:
    GameConfig config;

    static ConfigController* instance() { return instance_.get(); }
    // The instance's config; without an instance a config of zeros (with a warning).
    static const GameConfig& Config();
    static std::string_view KeyPref() { return "game_config"; }

protected:
    void Awake() override { instance_ = this; }

private:
    static inline engine::Ref<ConfigController> instance_;
};
