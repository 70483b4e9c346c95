#pragma once
// A headless world with the tween facility installed and a frame step that is exact in binary
// (0.25 s by default), so that times and values can be compared exactly.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace tween_test {

struct TweenWorld {
    explicit TweenWorld(double step = 0.25) : tw(step), step(step) { engine::InstallTweens(*tw.world); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            tw.Step();
            ++frame;
        }
    }
    double now() const { return frame * step; }
    engine::Transform* Object(const std::string& name = "obj", engine::Vector3 pos = {}) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(pos);
        return go->transform();
    }
    testing_support::TestWorld tw;
    double step;
    int frame = 0;
};

class TweenFixture : public ::testing::Test {
protected:
    TweenWorld w;
};

}  // namespace tween_test
