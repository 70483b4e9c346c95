#pragma once
// Pieces shared by the controls' tests: a UI world (UITestSupport.h) with the screen centre as the
// canvas origin, and colour comparison with a tolerance.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIMethodRegistry.h"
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

// The component that event bindings call in these tests ("ClickCounter").
class ClickCounter : public engine::MonoBehaviour {
public:
    void Count() { ++count; }
    void Add(int n) { count += n; }
    void Volume(float v) { volume = v; }
    void Name(std::string s) { name = std::move(s); }
    int count = 0;
    float volume = -1;
    std::string name;

    static void Register() {
        engine::TypeRegistry::Get().Class<ClickCounter>("ClickCounter").Base<engine::MonoBehaviour>().Method(
            "Count", &ClickCounter::Count);
        engine::UIMethodRegistry::Register<ClickCounter, int>("ClickCounter", "Add", &ClickCounter::Add);
        engine::UIMethodRegistry::Register<ClickCounter, float>("ClickCounter", "Volume", &ClickCounter::Volume);
        engine::UIMethodRegistry::Register<ClickCounter, std::string>("ClickCounter", "Name", &ClickCounter::Name);
    }
};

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
