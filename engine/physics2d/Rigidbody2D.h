#pragma once
// Rigidbody2D: a 2D body component. Owned by its GameObject; while it is live (enabled, object
// active) and simulated it has a body in the world's Physics2DSystem, and the colliders on its
// object and below (down to another body) move with it and report contacts to its object too.
//
// Each physics step the body starts from its transform when the transform was moved by anything
// else, integrates (Dynamic: velocity plus gravity; Kinematic: velocity or MovePosition; Static:
// never moves) and writes its pose back to the transform before the step's contact callbacks.
// Bodies do not push each other: contacts are reported, not resolved.
// Values set while it has no body are kept and used when the body is created.
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Math.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace engine {

class Physics2DSystem;

enum class RigidbodyType2D : uint8_t { Dynamic = 0, Kinematic = 1, Static = 2 };

// Field codec: a number (0, 1, 2) or a name ("Dynamic", "Kinematic", "Static").
bool ParseRigidbodyType2D(std::string_view text, RigidbodyType2D& out);
template <>
struct FieldCodec<RigidbodyType2D> {
    static bool Read(const json::JsonValue& v, RigidbodyType2D& out, BindContext& c) {
        if (v.IsString()) return Parse(v.AsString(), out, c);
        if (!v.IsNumber()) return false;
        const int64_t i = v.AsInt64();
        if (i < 0 || i > 2) return false;
        out = static_cast<RigidbodyType2D>(i);
        return true;
    }
    static json::JsonValue Write(const RigidbodyType2D& v) { return json::JsonValue(static_cast<int64_t>(v)); }
    static bool Parse(std::string_view t, RigidbodyType2D& out, BindContext&) { return ParseRigidbodyType2D(t, out); }
};

class Rigidbody2D : public Behaviour {
public:
    Rigidbody2D() { AddMark(kRigidbody2DMark); }
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool value) { SetBodyType(value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

    // World units per second; always zero for a Static body.
    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    // Degrees per second.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // A body that is not simulated has no body in the world, and its colliders report nothing.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool value);

    // The body's pose (the transform's while it has no body). Setting it teleports the body and
    // its transform at once.
    Vector2 position() const;
    void SetPosition(Vector2 p);
    float rotation() const;  // degrees about z
    void SetRotation(float degrees);
    // The body reaches the pose during the next physics step (instead of moving by its velocity),
    // so contacts on the way are seen. Ignored by a Static body.
    void MovePosition(Vector2 p);
    void MoveRotation(float degrees);

    BodyHandle2D handle() const { return body_; }

private:
    friend class Physics2DSystem;
    static constexpr uint32_t kNoSlot = 0xFFFFFFFFu;

    void EnabledChanged(bool nowLive) override;
    void BehaviourDestroy() override;
    BodyType2D WorldType() const {
        return bodyType_ == RigidbodyType2D::Dynamic ? BodyType2D::Dynamic : BodyType2D::Kinematic;
    }

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    Vector2 velocity_;
    float angularVelocity_ = 0.0f;
    float gravityScale_ = 1.0f;
    bool simulated_ = true;

    // Mirror state, kept by Physics2DSystem.
    Physics2DSystem* system_ = nullptr;
    BodyHandle2D body_;
    uint32_t slot_ = kNoSlot;
    uint32_t lastChange_ = 0;
    Vector2 lastPosition_;  // the pose last read from or written to the transform
    float lastRotation_ = 0.0f;
    // The transform's turn count when lastRotation_ was last read from or written to it.
    uint32_t syncTurn_ = 0;
    bool live_ = false;
};

}  // namespace engine
