#pragma once
// Pieces shared by the controls' tests: a UI world (UITestSupport.h) with the screen centre as the
// canvas origin, and colour comparison with a tolerance.
#include <gtest/gtest.h>

#include "engine/ui/UIControls.h"
#include "tests/engine/ui/UITestSupport.h"

namespace controls_test {

// The headless screen is 1080 x 1920 and a root canvas covers it at scale 1: canvas point (x, y)
// from the centre is screen point (540 + x, 960 + y).
inline engine::Vector2 Screen(float x, float y) { return {540 + x, 960 + y}; }

inline ::testing::AssertionResult ColorNear(engine::Color got, engine::Color want, float tol = 0.01f) {
    if (std::fabs(got.r - want.r) <= tol && std::fabs(got.g - want.g) <= tol && std::fabs(got.b - want.b) <= tol &&
        std::fabs(got.a - want.a) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ", " << got.a
                                         << ") want (" << want.r << ", " << want.g << ", " << want.b << ", " << want.a
                                         << ")";
}

class ControlsTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        engine::RegisterUIControlTypes();
        root = MakeCanvas();
    }
    engine::GameObject* root = nullptr;
};

}  // namespace controls_test
