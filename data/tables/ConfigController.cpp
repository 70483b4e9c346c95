/*
 * Returns the live controller's config, or one shared default record that stays valid after the
 * call.
 */
#include "data/tables/ConfigController.h"

#include "engine/core/Log.h"

const GameConfig& ConfigController::Config() {
    if (ConfigController* c = instance_.get()) return c->config;
    static const GameConfig empty;
    engine::Log::Warning("config", "ConfigController.Config read while no ConfigController exists");
    return empty;
}
