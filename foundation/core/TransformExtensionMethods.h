#pragma once
// TransformExtensionMethods: setters, resets and searches on transforms. Stateless; transform
// arguments must be live (asserted). Searches include inactive objects and skip destroyed ones.
#include <cassert>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

class TransformExtensionMethods {
public:
    static void SetPositionX(engine::Transform* t, float x);
    static void SetPositionY(engine::Transform* t, float y);
    static void SetPositionZ(engine::Transform* t, float z);
    static void SetLocalPositionX(engine::Transform* t, float x);
    static void SetLocalPositionY(engine::Transform* t, float y);
    static void SetLocalPositionZ(engine::Transform* t, float z);
    static void SetLocalScaleX(engine::Transform* t, float x);
    static void SetLocalScaleY(engine::Transform* t, float y);
    static void SetLocalScaleZ(engine::Transform* t, float z);
    static void SetUniformLocalScale(engine::Transform* t, float uniformScale);
    // One world / local Euler angle in degrees; the others as read back from the rotation.
    static void SetEulerAngleX(engine::Transform* t, float x);
    static void SetEulerAngleY(engine::Transform* t, float y);
    static void SetEulerAngleZ(engine::Transform* t, float z);
    static void SetLocalEulerAngleX(engine::Transform* t, float x);
    static void SetLocalEulerAngleY(engine::Transform* t, float y);
    static void SetLocalEulerAngleZ(engine::Transform* t, float z);
    // Local position zero, rotation identity, scale one.
    static void ResetLocal(engine::Transform* t);

    // The direct child named `name`, or a new empty object of that name under `t`, reset locally.
    static engine::Transform* FindOrCreate(engine::Transform* t, std::string_view name);
    // Depth-first, `t` first: the first transform whose object's name equals `name`; null when none.
    static engine::Transform* FindInAllChild(engine::Transform* t, std::string_view name);
    // The same with a "contains" test on the name.
    static engine::Transform* FindInAllChildFuzzy(engine::Transform* t, std::string_view name);
    // Destroys the object of every direct child.
    static void DestroyAllChildren(engine::Transform* t);

    // The position projected by `camera` (anything with WorldToScreenPoint(Vector3) -> Vector2/3)
    // into screen pixels; the caller passes the main camera.
    template <class Camera>
    static engine::Vector2 ScreenPos(const engine::Transform* t, const Camera& camera) {
        assert(t);
        auto p = camera.WorldToScreenPoint(t->position());
        return {p.x, p.y};
    }
    // ScreenPos divided by the screen size; zero for an empty screen.
    template <class Camera>
    static engine::Vector2 ScreenPosRate(const engine::Transform* t, const Camera& camera, engine::Vector2 screenSize) {
        if (screenSize.x == 0 || screenSize.y == 0) return {0, 0};
        engine::Vector2 p = ScreenPos(t, camera);
        return {p.x / screenSize.x, p.y / screenSize.y};
    }

    // Local scale = one divided, per component, by the product of the ancestors' local scales, so
    // the object shows at scale one; returns the new local scale. A component whose ancestors'
    // product is 0 cannot be counteracted and is set to 1.
    static engine::Vector3 CounteractLocalScale(engine::Transform* t);
};
