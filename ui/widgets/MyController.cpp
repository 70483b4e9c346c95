/*
 * Builds a list of random colours once, in Start, and hands it to the scroller beside it, which
 * takes ownership and fills its cells from it.
 */
#include "ui/widgets/MyController.h"

#include <any>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "ui/widgets/SimpleScroller.h"

void MyController::Start() {
    auto* scroller = GetComponent<SimpleScroller>();
    if (!scroller) {
        engine::Log::Error("ui", "MyController on \"{}\" without a SimpleScroller", name());
        return;
    }
    std::vector<std::any> colors;
    // A negative count would turn into a huge size_t, so it is raised to 0; the loop then adds
    // nothing and an empty list is bound.
    colors.reserve(static_cast<size_t>(std::max(0, count)));
    for (int32_t i = 0; i < count; ++i) {
        const float r = engine::Random::value(), g = engine::Random::value(), b = engine::Random::value();
        colors.emplace_back(engine::Color{r, g, b, 1});
    }
    scroller->SetDatas(std::move(colors));
}
