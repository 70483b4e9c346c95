#pragma once
// FlightItem: one coin or diamond of a reward flight. It follows two three-key curves over a parameter
// t = (game time since the start) / speed, from its start point to the target, bending by the random
// middle keys at t = 0.2, and is destroyed at the first physics step that begins with t >= 0.4.
//
// Added at run time (the home screen's coin flights, the battle's coin and diamond pick-ups) to an
// object made from "CoinPrefab" or "DiamondPrefab"; owned by that object. `onArrive` runs once when
// the item arrives, just before its object is destroyed. Main thread only; it destroys its own object
// inside its fixed step.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

// A curve through three keys (t0, v0), (t1, v1), (t2, v2), a cubic Hermite piece between neighbours:
// flat at the ends, the middle slope that of the outer keys. Clamped outside [t0, t2].
struct ThreeKeyCurve {
    float t[3]{};
    float v[3]{};
    float Evaluate(float time) const;
};

class FlightItem : public engine::MonoBehaviour {
public:
    static constexpr float kEnd = 0.4f;
    static constexpr float kMiddle = 0.2f;
    static constexpr float kCoinSpeed = 2.5f;
    static constexpr float kDiamondSpeed = 3.0f;

    // Sets the curves from the current position to `target`, with the middle keys offset by
    // (dx, dy), and starts the clock now.
    void Begin(engine::Vector3 target, float speed, float dx, float dy);

    void FixedUpdate() override;

    std::function<void()> onArrive;

    const ThreeKeyCurve& x() const { return _x; }
    const ThreeKeyCurve& y() const { return _y; }

private:
    ThreeKeyCurve _x;
    ThreeKeyCurve _y;
    double _start = 0;
    float _speed = 1;
    bool _running = false;
};
