/*
 * Runs a pool of particles whose first count_ entries are the living ones, and turns them into
 * camera-facing quads. Play starts a cycle, Simulate ages and moves the living, emits new ones
 * from bursts and a steady rate, and refreshes the culling bounds; AppendGeometry then draws what
 * is left in the pool. Positions are held in local or world space according to simulationSpace,
 * and both spawning and drawing must agree on which.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <cmath>

namespace engine {
namespace {
constexpr float Gravity = 9.81f;
}

ParticleSystem::ParticleSystem() { SetWantsSimulation(true); }

float ParticleSystem::Random01() {
    // xorshift32: deterministic per seed, cheap, no allocation.
    rng_ ^= rng_ << 13;
    // The state must not be zero, since shifts and xors would keep it there for good; EnsurePool
    // sees to that.
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits divided by 2^24 fit a float exactly, so the result lies in [0, 1) and never
    // rounds up to 1.
    return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

// Called before spawning so that a changed maxParticles takes effect. Shrinking the pool cuts off
// the living particles beyond the new size.
void ParticleSystem::EnsurePool() {
    const auto want = static_cast<std::size_t>(std::max(0, maxParticles));
    if (pool_.size() != want) {
        pool_.resize(want);
        count_ = std::min(count_, static_cast<int>(want));
    }
    // Zero means not seeded yet, so a randomSeed changed after the first call here has no effect
    // on a running sequence.
    if (rng_ == 0) {
        rng_ = randomSeed != 0 ? randomSeed : 0x9E3779B9u ^ static_cast<uint32_t>(GetInstanceID() * 2654435761u);
        if (rng_ == 0) rng_ = 1;
    }
}

void ParticleSystem::RendererEnabled(bool nowLive) {
    if (nowLive && playOnAwake) {
        Clear();
        Play();
    }
}

void ParticleSystem::Play() {
    EnsurePool();
    // A call while already playing and emitting leaves the cycle alone. After Stop without clear,
    // it starts a new cycle and the surviving particles live on.
    if (!playing_ || !emitting_) {
        cycleTime_ = 0;
        emitCarry_ = 0;
        // Bursts at time 0 fire at once.
        for (const auto& b : bursts)
            if (b.time <= 0) Emit(b.count);
    }
    playing_ = true;
    emitting_ = true;
}

// Without clear, playing_ stays set so that Simulate can let the living die out and then run the
// stop action. With clear, playing_ goes false at once and that action is not run.
void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) {
        count_ = 0;
        playing_ = false;
    }
}

void ParticleSystem::Emit(int count) {
    EnsurePool();
    // A full pool silently drops the rest of the request; living particles are not replaced.
    for (int i = 0; i < count && count_ < static_cast<int>(pool_.size()); ++i) Spawn();
}

void ParticleSystem::Spawn() {
    // The caller must have checked that there is a free entry after the live prefix.
    Particle& p = pool_[static_cast<std::size_t>(count_++)];
    Vector3 dir;
    Vector3 pos;
    if (shape == ParticleShape::Cone) {
        // Spreads evenly to both sides of straight up: with shapeAngle 30, a random 0.75 gives 15
        // degrees, leaning towards negative x.
        const float a = (Random01() * 2.0f - 1.0f) * shapeAngle * Mathf::Deg2Rad;
        dir = {-std::sin(a), std::cos(a), 0};
        pos = {(Random01() * 2.0f - 1.0f) * shapeRadius, 0, 0};
    } else {
        const float a = Random01() * 2.0f * Mathf::PI;
        dir = {std::cos(a), std::sin(a), 0};
        // The square root spreads particles evenly over the disc's area; without it they would
        // crowd the centre. A random 0.25 lands at half the radius.
        pos = dir * (shapeRadius * std::sqrt(Random01()));
    }
    const float speed = startSpeed.Evaluate(Random01());
    // The lower limit keeps the division by lifetime in AppendGeometry defined.
    p.lifetime = std::max(1e-4f, startLifetime.Evaluate(Random01()));
    p.size = startSize.Evaluate(Random01());
    p.age = 0;
    p.position = pos;
    p.velocity = dir * speed;
    // Converted once at birth, so world-space particles stay behind when the emitter moves, while
    // local ones follow its transform when drawn.
    if (simulationSpace == ParticleSimulationSpace::World) {
        const Transform* t = transform();
        p.position = t->TransformPoint(pos);
        p.velocity = t->TransformDirection(p.velocity);
    }
}

void ParticleSystem::Simulate(float deltaTime, float unscaledDeltaTime) {
    const float dt = useUnscaledTime ? unscaledDeltaTime : deltaTime;
    // Age and move the living; the dead are swapped out of the pool's live prefix.
    const Vector3 fall{0, -Gravity * gravityModifier * dt, 0};
    for (int i = 0; i < count_;) {
        Particle& p = pool_[static_cast<std::size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last living particle fills the gap, and i stays put because that one has not
            // been aged in this step. With 5 alive and number 2 dying, number 4 moves into its
            // place and 4 remain. Draw order is therefore not stable.
            p = pool_[static_cast<std::size_t>(--count_)];
            continue;
        }
        p.velocity += fall;
        p.position += p.velocity * dt;
        ++i;
    }
    // Emission comes after the movement loop, so new particles start at age 0 and first move in
    // the next step. Particles from a direct Emit age even when the system is not playing.
    if (playing_ && emitting_) {
        const float before = cycleTime_;
        float after = before + dt;
        const float cycle = std::max(duration, 1e-3f);
        for (const auto& b : bursts)
            if (b.time > before && b.time <= std::min(after, cycle)) Emit(b.count);
        // The whole delta unless the cycle ends inside it: differences of cycle times lose digits.
        const double inCycle = after < cycle ? static_cast<double>(dt) : static_cast<double>(cycle) - before;
        emitCarry_ += static_cast<double>(rateOverTime) * inCycle;
        // The step crosses the cycle's end. With a cycle of 5, a start at 4.9 and a delta of 0.2,
        // the rate counts 0.1 before the end and, when looping, 0.1 after it, where bursts timed
        // up to 0.1 fire again.
        if (after >= cycle) {
            if (looping) {
                after -= cycle;
                for (const auto& b : bursts)
                    if (b.time <= after) Emit(b.count);
                emitCarry_ += static_cast<double>(rateOverTime) * static_cast<double>(after);
            } else {
                emitting_ = false;
                after = cycle;
            }
        }
        cycleTime_ = after;
        // A little slack so that 60 frames of 1/60 s at 10 per second give exactly 10.
        const int n = static_cast<int>(std::floor(emitCarry_ + 1e-6));
        if (n > 0) {
            // The fraction is carried to the next step. What a full pool refuses is still
            // subtracted, so no backlog builds up.
            emitCarry_ -= n;
            Emit(n);
        }
    }
    if (playing_ && !emitting_ && count_ == 0) {
        // Cleared before the stop action so that it runs once per play.
        playing_ = false;
        if (stopAction == ParticleStopAction::Disable) gameObject()->SetActive(false);
        else if (stopAction == ParticleStopAction::Destroy) World::Current()->Destroy(gameObject());
        return;
    }
    // Bounds for culling, in world space.
    if (count_ == 0) return;
    const bool local = simulationSpace == ParticleSimulationSpace::Local;
    const Matrix4x4& m = transform()->localToWorldMatrix();
    float maxSize = 0;
    for (int i = 0; i < count_; ++i) {
        const Particle& p = pool_[static_cast<std::size_t>(i)];
        const Vector3 w = local ? m.MultiplyPoint(p.position) : p.position;
        if (i == 0) bounds_ = Bounds(w, Vector3::zero());
        else bounds_.Encapsulate(w);
        maxSize = std::max(maxSize, p.size * std::max(sizeOverLifetimeStart, sizeOverLifetimeEnd));
    }
    // Particle centres alone would cull quads too early, so half the largest side is added. The
    // larger of the two size factors covers any age.
    bounds_.extents += Vector3(maxSize * 0.5f, maxSize * 0.5f, 0);
}

Bounds ParticleSystem::ComputeBounds() const {
    return count_ > 0 ? bounds_ : Bounds(transform()->position(), Vector3::zero());
}

void ParticleSystem::AppendGeometry(MeshData& out, const Matrix4x4& worldToDevice) {
    if (count_ == 0) return;
    Vector2 uvMin{0, 1};
    Vector2 uvMax{1, 0};
    if (sprite) {
        uvMin = sprite->frame().uvMin;
        uvMax = sprite->frame().uvMax;
    }
    const bool local = simulationSpace == ParticleSimulationSpace::Local;
    const Matrix4x4 toDevice = local ? worldToDevice * transform()->localToWorldMatrix() : worldToDevice;
    // Quads face the camera: their corners are offsets in world units mapped by the camera alone.
    const Vector3 ux = worldToDevice.MultiplyVector({0.5f, 0, 0});
    const Vector3 uy = worldToDevice.MultiplyVector({0, 0.5f, 0});
    const Color tint = !sharedMaterials.empty() && sharedMaterials[0] ? sharedMaterials[0]->color() : Color::white();
    for (int i = 0; i < count_; ++i) {
        const Particle& p = pool_[static_cast<std::size_t>(i)];
        // Below 1 for living particles, because Simulate removes those that have reached their
        // lifetime.
        const float t = p.age / p.lifetime;
        const float size = p.size * Mathf::LerpUnclamped(sizeOverLifetimeStart, sizeOverLifetimeEnd, t);
        const Color color = tint * startColor * Color::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, t);
        const Vector3 c = toDevice.MultiplyPoint(p.position);
        // The mapped axes are half a unit long, so size 2 gives an offset of one unit each way and
        // a quad two units wide.
        const Vector2 dx{ux.x * size, ux.y * size};
        const Vector2 dy{uy.x * size, uy.y * size};
        const Vector2 center{c.x, c.y};
        // Taken before the four corners are added, as the mesh may already hold other geometry.
        const int base = static_cast<int>(out.vertices.size());
        out.vertices.push_back({center - dx - dy, color, {uvMin.x, uvMin.y}});
        out.vertices.push_back({center + dx - dy, color, {uvMax.x, uvMin.y}});
        out.vertices.push_back({center + dx + dy, color, {uvMax.x, uvMax.y}});
        out.vertices.push_back({center - dx + dy, color, {uvMin.x, uvMax.y}});
        out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

}  // namespace engine
