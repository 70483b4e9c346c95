/*
 * Begin lays an x and a y curve from the current position to the target and starts the clock;
 * FixedUpdate then reads both curves at each physics step until the parameter reaches kEnd, where
 * it destroys the object and calls onArrive.
 */
#include "battle/drops/FlightItem.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

float ThreeKeyCurve::Evaluate(float time) const {
    if (time <= t[0]) return v[0];
    if (time >= t[2]) return v[2];
    const float span = t[2] - t[0];
    const float midSlope = span > 0 ? (v[2] - v[0]) / span : 0;
    const int i = time < t[1] ? 0 : 1;
    const float t0 = t[i], t1 = t[i + 1];
    const float h = t1 - t0;
    if (h <= 0) return v[i + 1];
    // Slopes are scaled by h because s runs from 0 to 1 within a piece. Keys 0, 1, 4 at 0, 0.2,
    // 0.4 have middle slope 10, so time 0.1 gives 0.5 - 0.25 = 0.25.
    const float m0 = (i == 0 ? 0 : midSlope) * h;
    const float m1 = (i == 0 ? midSlope : 0) * h;
    const float s = (time - t0) / h;
    const float s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * v[i] + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * v[i + 1] + (s3 - s2) * m1;
}

void FlightItem::Begin(engine::Vector3 target, float speed, float dx, float dy) {
    const engine::Vector3 from = transform()->position();
    _x = {{0, kMiddle, kEnd}, {from.x, from.x + dx, target.x}};
    _y = {{0, kMiddle, kEnd}, {from.y, from.y + dy, target.y}};
    _speed = speed > 0 ? speed : 1;
    _start = engine::Time::timeAsDouble();
    _running = true;
}

void FlightItem::FixedUpdate() {
    if (!_running) return;
    // The speed divides, so a larger one flies longer: 2.5 arrives after 0.4 x 2.5 = 1 s.
    const float t = static_cast<float>((engine::Time::timeAsDouble() - _start) / _speed);
    if (t >= kEnd) {
        _running = false;
        // Taken out first: the callback may destroy this object itself.
        std::function<void()> arrive = std::move(onArrive);
        onArrive = nullptr;
        engine::Destroy(gameObject());
        if (arrive) arrive();
        return;
    }
    transform()->SetPosition({_x.Evaluate(t), _y.Evaluate(t), 0});
}
