#pragma once
// CameraLayerCull: when it starts, gives the camera on its object a cull distance per layer: all 32
// start at 0 (no limit), then each entry of `LayerCull` sets distance[Layer] = Bias x Distance (a
// later entry for the same layer wins). The distances go to CameraCullDistances. A scene singleton
// (Singleton<CameraLayerCull>); an entry with a layer outside 0..31, or no camera on the object, is
// logged and skipped.
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "foundation/core/Singleton.h"
#include "foundation/utility/CameraCullDistances.h"

struct LayerCullData {
    int Layer = 0;  // 0..31
    int Distance = 0;
};

class CameraLayerCull : public Singleton<CameraLayerCull> {
public:
    std::vector<LayerCullData> LayerCull;
    static inline float Bias = 1.0f;

    // What Start computed (all 0 before).
    const CameraCullDistances::Distances& distances() const { return distances_; }

protected:
    void Start() override;

private:
    CameraCullDistances::Distances distances_{};
};

// Entries in templates: {"Layer": 8, "Distance": 30}.
template <>
struct engine::FieldCodec<LayerCullData> {
    static bool Read(const engine::json::JsonValue& v, LayerCullData& out, engine::BindContext&) {
        if (!v.IsObject() || !v["Layer"].IsNumber() || !v["Distance"].IsNumber()) return false;
        out.Layer = v["Layer"].AsInt();
        out.Distance = v["Distance"].AsInt();
        return true;
    }
    static engine::json::JsonValue Write(const LayerCullData& d) {
        engine::json::JsonValue o = engine::json::JsonValue::MakeObject();
        o.Set("Layer", d.Layer);
        o.Set("Distance", d.Distance);
        return o;
    }
    static bool Parse(std::string_view, LayerCullData&, engine::BindContext&) { return false; }
};
