#pragma once
// PluginExtension: small stateless helpers on transforms, objects, images, numbers and lists, called
// by game code and templates. Transform arguments must be live (asserted); nothing is kept.
#include <cassert>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

class PluginExtension {
public:
    // One component of the world position; the others kept.
    static void SetX(engine::Transform* t, float x);
    static void SetY(engine::Transform* t, float y);
    static void SetZ(engine::Transform* t, float z);
    // One component of the local position.
    static void SetLocalX(engine::Transform* t, float x);
    static void SetLocalY(engine::Transform* t, float y);
    static void SetLocalZ(engine::Transform* t, float z);
    // Adds to the local position.
    static void MoveLocalX(engine::Transform* t, float dx);
    static void MoveLocalY(engine::Transform* t, float dy);
    static void MoveLocalZ(engine::Transform* t, float dz);
    static void MoveLocalXYZ(engine::Transform* t, float dx, float dy, float dz);
    // One component of the local scale.
    static void SetLocalScaleX(engine::Transform* t, float x);
    static void SetLocalScaleY(engine::Transform* t, float y);
    static void SetLocalScaleZ(engine::Transform* t, float z);

    // World position = (target x, target y, own z).
    static void SetPosition2D(engine::Transform* t, engine::Vector3 target);
    static void SetPosition2D(engine::Transform* t, const engine::Transform* target);
    // World rotation = about z by the angle of (target - own position) in degrees, plus `angle`,
    // minus 90: the object's up axis faces the target (angle 0). A target at the own position faces
    // right-minus-90 (atan2(0, 0) = 0).
    static void LookAt2D(engine::Transform* t, engine::Vector3 target, float angle = 0);
    static void LookAt2D(engine::Transform* t, const engine::Transform* target, float angle = 0);

    // Image colour keeps red, green and blue and takes alpha `a` (any graphic with color()/SetColor()).
    template <class Graphic>
    static void SetColorAlpha(Graphic* image, float a) {
        assert(image);
        engine::Color c = image->color();
        c.a = a;
        image->SetColor(c);
    }

    template <class T>
    static T* GetOrAddComponent(engine::GameObject* g) {
        assert(g);
        return g->GetOrAddComponent<T>();
    }

    // Runs `action` count times (none for 0 or less).
    template <class F>
    static void Times(int count, F&& action) {
        for (int i = 0; i < count; ++i) action();
    }

    // number + uniform random in [-|delta|, |delta|], from the world's random source.
    static float Delta(float number, float delta);
    // number + uniform random in [-|number * percent|, |number * percent|].
    static float DeltaPercent(float number, float percent);

    // Fisher-Yates in place: for n from the count down to 2, k uniform in 0..n-1, swap k and n-1.
    // From the world's random source by default (so two calls in one frame differ), or from `rng`.
    template <class List>
    static void Shuffle(List& list) {
        Shuffle(list, engine::Random::Source());
    }
    template <class List>
    static void Shuffle(List& list, engine::RandomSource& rng) {
        using std::swap;
        for (int n = static_cast<int>(list.size()); n > 1; --n) {
            int k = rng.Range(0, n);
            swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n - 1)]);
        }
    }
};
