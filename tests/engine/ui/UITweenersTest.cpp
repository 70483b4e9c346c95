// The UI's own tweeners: TweenAlpha on a canvas group, a graphic or nothing, and TweenSize on a
// rect; values at sampled factors, frame-by-frame plays forward and back, instant Begin, finish
// callbacks and registration by name.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/json/Json.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenSize.h"
#include "engine/ui/UIModule.h"
#include "tests/support/TestWorld.h"

namespace {
using namespace engine;

// Frames of 0.25 s: a 1 s tween moves by exact quarters.
class UITweenersTest : public ::testing::Test {
protected:
    // Both sets of types are registered before the UI is installed into the world, which the
    // fixture's member has already created by the time SetUp runs.
    void SetUp() override {
        RegisterUITypes();
        RegisterUITweenTypes();
        InstallUI(*tw.world);
    }
    testing_support::TestWorld tw{0.25};
};

TEST_F(UITweenersTest, AlphaReachesTheGroupOrTheGraphicOrOnlyItsValue) {
    enum class Holder { Group, Graphic, GroupAndGraphic, Nothing };
    struct Case {
        Holder holder;
        float factor;
        float alpha;
    };
    const Case cases[] = {
        {Holder::Group, 0, 0.2f},           {Holder::Group, 0.25f, 0.4f},   {Holder::Group, 1, 1},
        {Holder::Graphic, 0.5f, 0.6f},      {Holder::Graphic, 1, 1},        {Holder::GroupAndGraphic, 0.5f, 0.6f},
        {Holder::Nothing, 0.75f, 0.8f},
    };
    for (const Case& c : cases) {
        GameObject* go = CreateUIObject("o");
        CanvasGroup* group = nullptr;
        Image* image = nullptr;
        if (c.holder == Holder::Group || c.holder == Holder::GroupAndGraphic) group = go->AddComponent<CanvasGroup>();
        if (c.holder == Holder::Graphic || c.holder == Holder::GroupAndGraphic) {
            image = go->AddComponent<Image>();
            // The starting alpha of 0.5 equals none of the expected values, so an image the tween
            // left alone can be told from one it wrote to. The other channels must survive the
            // fade.
            image->SetColor({0.1f, 0.2f, 0.3f, 0.5f});
        }
        // Added after the group and the image, so both are in place whenever the tween looks for
        // something to fade.
        auto* t = go->AddComponent<TweenAlpha>();
        t->from = 0.2f;
        t->to = 1;
        // Sampling directly sets the value without any frame passing, so the world's step length
        // plays no part.
        t->Sample(c.factor, false);
        SCOPED_TRACE(testing::Message() << "holder " << static_cast<int>(c.holder) << " factor " << c.factor);
        // Holds in the Nothing case too, where the tween has no target and merely keeps the
        // number.
        EXPECT_FLOAT_EQ(t->value(), c.alpha);
        if (group) {
            EXPECT_FLOAT_EQ(group->alpha(), c.alpha);
        }
        if (image) {
            // With a group the group fades and the graphic keeps its own alpha.
            EXPECT_FLOAT_EQ(image->color().a, group ? 0.5f : c.alpha);
            EXPECT_FLOAT_EQ(image->color().g, 0.2f);
        }
        tw.world->Destroy(go);
        tw.Step();
    }
}

TEST_F(UITweenersTest, AlphaBeginPlaysFromTheCurrentValueAndCallsBackOnce) {
    GameObject* go = CreateUIObject("panel");
    auto* group = go->AddComponent<CanvasGroup>();
    group->SetAlpha(0);
    int finished = 0;
    // Duration 1 and end alpha 1. The start is taken from the group's present alpha, which is why
    // it is set to 0 beforehand.
    TweenAlpha* t = TweenAlpha::Begin(go, 1, 1);
    t->AddOnFinished([&] { ++finished; });
    EXPECT_FLOAT_EQ(t->from, 0);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        tw.Step();
        seen.push_back(group->alpha());
    }
    // Exact comparison of floats works here because quarters are represented exactly in binary.
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(finished, 1);
    // A finished tween switches itself off; PlayReverse below has to start it again.
    EXPECT_FALSE(t->enabled());

    // Back again: the same callbacks run at the other end.
    t->PlayReverse();
    // Two frames of 0.25 s bring the alpha from 1 back to 0.5.
    tw.Step(2);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    tw.Step(2);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_EQ(finished, 2);
    // Frames after the end must not run the callback a third time.
    tw.Step(3);
    EXPECT_EQ(finished, 2);
}

TEST_F(UITweenersTest, InstantBeginsSetTheEndAndStayDisabled) {
    GameObject* go = CreateUIObject("o");
    auto* image = go->AddComponent<Image>();
    int finished = 0;
    // A duration of 0, like the negative one further down, writes the end value inside Begin and
    // leaves the tween disabled.
    TweenAlpha* a = TweenAlpha::Begin(go, 0, 0.3f);
    a->AddOnFinished([&] { ++finished; });
    EXPECT_FLOAT_EQ(image->color().a, 0.3f);
    EXPECT_FALSE(a->enabled());
    TweenSize* s = TweenSize::Begin(go, -1, {40, 20});
    EXPECT_EQ(static_cast<RectTransform*>(go->transform())->sizeDelta(), Vector2(40, 20));
    EXPECT_FALSE(s->enabled());
    // The callback was added after the end value had been set. Since the tween stays disabled,
    // these frames neither change the alpha nor call it.
    tw.Step(4);
    EXPECT_FLOAT_EQ(image->color().a, 0.3f);
    EXPECT_EQ(finished, 0);
}

TEST_F(UITweenersTest, SizeFollowsTheEasedFactorAndRestoresOnReverse) {
    GameObject* go = CreateUIObject("bar");
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetSizeDelta({100, 10});
    // Begin records the current 100 x 10 as the start, so the size has to be set before this call.
    TweenSize* t = TweenSize::Begin(go, 1, {300, 50});
    struct Case {
        Ease ease;
        float factor;
        Vector2 size;
    };
    // The size is start + (end - start) * eased factor. InQuad turns 0.5 into 0.25: 100 + 200 *
    // 0.25 = 150 and 10 + 40 * 0.25 = 20. OutQuad turns it into 0.75, giving 250 and 40.
    const Case cases[] = {
        {Ease::Linear, 0.5f, {200, 30}},
        {Ease::Linear, 1, {300, 50}},
        {Ease::InQuad, 0.5f, {150, 20}},  // 0.25 of the way
        {Ease::OutQuad, 0.5f, {250, 40}},  // 0.75 of the way
    };
    for (const Case& c : cases) {
        t->method = c.ease;
        t->Sample(c.factor, false);
        EXPECT_EQ(rt->sizeDelta(), c.size) << "factor " << c.factor;
    }
    // The last case leaves OutQuad set, while the frame-by-frame checks below count on equal
    // steps.
    t->method = Ease::Linear;
    t->ResetToBeginning();
    EXPECT_EQ(rt->sizeDelta(), Vector2(100, 10));
    tw.Step(4);
    EXPECT_EQ(rt->sizeDelta(), Vector2(300, 50));
    t->PlayReverse();
    // One frame back from the end puts the factor at 0.75: 100 + 200 * 0.75 = 250 and 10 + 40 *
    // 0.75 = 40.
    tw.Step(1);
    EXPECT_EQ(rt->sizeDelta(), Vector2(250, 40));
    tw.Step(3);
    EXPECT_EQ(rt->sizeDelta(), Vector2(100, 10));
    // The rect itself follows the size.
    EXPECT_FLOAT_EQ(rt->rect().width, 100);
}

TEST_F(UITweenersTest, SetCurrentValueAsStartOrEnd) {
    GameObject* go = CreateUIObject("o");
    auto* group = go->AddComponent<CanvasGroup>();
    auto* a = go->AddComponent<TweenAlpha>();
    group->SetAlpha(0.4f);
    a->SetStartToCurrentValue();
    // The alpha changes between the two calls, so start and end must each be read at the moment of
    // their own call.
    group->SetAlpha(0.9f);
    a->SetEndToCurrentValue();
    EXPECT_FLOAT_EQ(a->from, 0.4f);
    EXPECT_FLOAT_EQ(a->to, 0.9f);
    auto* s = go->AddComponent<TweenSize>();
    static_cast<RectTransform*>(go->transform())->SetSizeDelta({7, 8});
    s->SetEndToCurrentValue();
    EXPECT_EQ(s->to, Vector2(7, 8));
}

TEST_F(UITweenersTest, RegisteredByNameWithFields) {
    for (const char* name : {"TweenAlpha", "TweenSize"}) {
        const TypeInfo* type = TypeRegistry::Get().Find(name);
        ASSERT_NE(type, nullptr) << name;
        // The base has to be registered by name as well, or this lookup has nothing to compare
        // with.
        EXPECT_TRUE(type->IsA(TypeRegistry::Get().Find("UITweener"))) << name;
        EXPECT_NE(type->FindField("duration"), nullptr) << name;
    }
    GameObject* go = CreateUIObject("o");
    // Adding by TypeInfo yields a pointer to a general component type; the cast gives null if the
    // registry created another class.
    auto* size = dynamic_cast<TweenSize*>(go->AddComponent(*TypeRegistry::Get().Find("TweenSize")));
    ASSERT_NE(size, nullptr);
    BindContext ctx;
    ctx.where = "test";
    auto v = json::Parse("[12, 34]");
    ASSERT_TRUE(v.has_value());
    // SetField converts the JSON array into a Vector2 in element order, so 12 becomes x and 34
    // becomes y.
    EXPECT_TRUE(TypeRegistry::Get().SetField(*size->typeInfo(), size, "to", *v, ctx));
    EXPECT_EQ(size->to, Vector2(12, 34));
    auto* alpha = dynamic_cast<TweenAlpha*>(go->AddComponent(*TypeRegistry::Get().Find("TweenAlpha")));
    ASSERT_NE(alpha, nullptr);
    auto f = json::Parse("0.25");
    ASSERT_TRUE(f.has_value());
    EXPECT_TRUE(TypeRegistry::Get().SetField(*alpha->typeInfo(), alpha, "from", *f, ctx));
    EXPECT_FLOAT_EQ(alpha->from, 0.25f);
}

}  // namespace
