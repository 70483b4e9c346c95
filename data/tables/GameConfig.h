#pragma once
// GameConfig: the general game values set on the scene's ConfigController (a plain record written in
// the scene file as a JSON object under the controller's "config" field).
#include <string>

#include "engine/core/TypeRegistry.h"

class GameConfig {
public:
    int rewardedVideoAmount = 0;
    std::string androidPackageID;
    std::string iosAppID;
    std::string macAppID;
    float offlineEarningRate = 0;  // percent of the offline income paid
};

// Read and written as a record of its registered fields (RegisterHomeDataTypes).
template <>
struct engine::FieldCodec<GameConfig> {
    static bool Read(const json::JsonValue& v, GameConfig& out, BindContext& c) {
        return TypeRegistry::Get().ReadRecord(out, v, c);
    }
    static json::JsonValue Write(const GameConfig& v) { return TypeRegistry::Get().WriteRecord(v); }
    static bool Parse(std::string_view, GameConfig&, BindContext&) { return false; }
};
