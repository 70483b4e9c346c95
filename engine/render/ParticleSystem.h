#pragma once
// ParticleSystem: a small emitter that draws its particles as camera-facing quads (a sprite's
// texture or untextured squares). Emission by rate and timed bursts over `duration` (repeating when
// looping), from a cone (around the object's up axis) or a circle; each particle gets a lifetime,
// speed, size and colour at birth, then falls with gravity and changes size and colour linearly
// over its life. Particles live in a fixed pool of maxParticles allocated when it first plays: no
// allocation while it runs; emission beyond the pool is dropped.
//
// A component owned by its GameObject; the RenderSystem simulates it once per frame in the Render
// phase. playOnAwake plays it each time it is enabled. When a non-looping system has finished and
// its last particle died, stopAction runs (Disable deactivates the object, Destroy destroys it).
#include "engine/core/TypeRegistry.h"
#include "engine/render/EnumCodec.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// A value picked uniformly in [min, max] per particle; reads from JSON as a number or [min, max].
struct ParticleRange {
    float min = 0;
    float max = 0;
    constexpr ParticleRange() = default;
    constexpr ParticleRange(float v) : min(v), max(v) {}  // NOLINT: a constant reads as a range
    constexpr ParticleRange(float lo, float hi) : min(lo), max(hi) {}
    float Evaluate(float u) const { return min + (max - min) * u; }
    constexpr bool operator==(const ParticleRange&) const = default;
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;
};

enum class ParticleShape { Cone = 0, Circle = 1 };
enum class ParticleSimulationSpace { Local = 0, World = 1 };
enum class ParticleStopAction { None = 0, Disable = 1, Destroy = 2 };

// Data files name these enums ("shape": "Circle") or give their numbers.
struct ParticleShapeNames {
    static constexpr std::array<std::string_view, 2> values{"Cone", "Circle"};
};
struct ParticleSpaceNames {
    static constexpr std::array<std::string_view, 2> values{"Local", "World"};
};
struct ParticleStopActionNames {
    static constexpr std::array<std::string_view, 3> values{"None", "Disable", "Destroy"};
};
template <>
struct FieldCodec<ParticleShape> : NamedEnumFieldCodec<ParticleShape, ParticleShapeNames> {};
template <>
struct FieldCodec<ParticleSimulationSpace> : NamedEnumFieldCodec<ParticleSimulationSpace, ParticleSpaceNames> {};
template <>
struct FieldCodec<ParticleStopAction> : NamedEnumFieldCodec<ParticleStopAction, ParticleStopActionNames> {};

class ParticleSystem : public Renderer {
public:
    ParticleSystem();

    // ---- Main ----
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    ParticleRange startLifetime{5.0f};
    ParticleRange startSpeed{5.0f};
    ParticleRange startSize{1.0f};
    Color startColor = Color::white();
    float gravityModifier = 0;  // times 9.81 world units/s^2 downward
    int maxParticles = 1000;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    bool useUnscaledTime = false;
    ParticleStopAction stopAction = ParticleStopAction::None;
    uint32_t randomSeed = 0;  // 0: a seed per instance
    // ---- Emission ----
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    // ---- Shape ----
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25.0f;  // cone half angle, degrees
    float shapeRadius = 1.0f;
    // ---- Over lifetime (multipliers from birth to death) ----
    float sizeOverLifetimeStart = 1.0f;
    float sizeOverLifetimeEnd = 1.0f;
    Color colorOverLifetimeStart = Color::white();
    Color colorOverLifetimeEnd = Color::white();
    // ---- Renderer ----
    SpritePtr sprite;
    // The renderer's materials; the first one's colour tints every particle (none: untinted).
    std::vector<MaterialPtr> sharedMaterials;

    void Play();
    // Stops emitting; live particles run out (or vanish with `clear`).
    void Stop(bool clear = false);
    void Clear() { count_ = 0; }
    void Emit(int count);

    // True from Play until it has stopped and its last particle died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool isStopped() const { return !playing_ && count_ == 0; }
    int particleCount() const { return count_; }
    // Seconds into the current cycle.
    float time() const { return cycleTime_; }

    bool HasGeometry() const override { return count_ > 0; }
    Bounds ComputeBounds() const override;
    const Texture* MainTexture() const override { return sprite ? sprite->texture().get() : nullptr; }
    void AppendGeometry(MeshData& out, const Matrix4x4& worldToDevice) override;
    void Simulate(float deltaTime, float unscaledDeltaTime) override;

protected:
    void RendererEnabled(bool nowLive) override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float lifetime;
        float size;
    };
    float Random01();
    void EnsurePool();
    void Spawn();

    std::vector<Particle> pool_;
    int count_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0;
    double emitCarry_ = 0;
    uint32_t rng_ = 0;
    Bounds bounds_;
};

template <>
struct FieldCodec<ParticleRange> {
    static bool Read(const json::JsonValue& v, ParticleRange& out, BindContext&) {
        if (v.IsNumber()) {
            out = ParticleRange(v.AsFloat());
            return true;
        }
        if (v.IsArray() && v.size() == 2 && v[0].IsNumber() && v[1].IsNumber()) {
            out = ParticleRange(v[0].AsFloat(), v[1].AsFloat());
            return true;
        }
        return false;
    }
    static json::JsonValue Write(const ParticleRange& r) {
        if (r.min == r.max) return json::JsonValue(static_cast<double>(r.min));
        json::JsonValue a = json::JsonValue::MakeArray();
        a.Append(static_cast<double>(r.min));
        a.Append(static_cast<double>(r.max));
        return a;
    }
    static bool Parse(std::string_view t, ParticleRange& out, BindContext& c) {
        float f = 0;
        if (!FieldCodec<float>::Parse(t, f, c)) return false;
        out = ParticleRange(f);
        return true;
    }
};

template <>
struct FieldCodec<ParticleBurst> {
    // {"time": 0, "count": 10}
    static bool Read(const json::JsonValue& v, ParticleBurst& out, BindContext&) {
        if (!v.IsObject() || !v["time"].IsNumber() || !v["count"].IsNumber()) return false;
        out.time = v["time"].AsFloat();
        out.count = v["count"].AsInt();
        return true;
    }
    static json::JsonValue Write(const ParticleBurst& b) {
        json::JsonValue o = json::JsonValue::MakeObject();
        o.Set("time", static_cast<double>(b.time));
        o.Set("count", b.count);
        return o;
    }
    static bool Parse(std::string_view, ParticleBurst&, BindContext&) { return false; }
};

}  // namespace engine
