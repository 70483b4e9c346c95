// The easing table: fixed points of every function and characteristic values of each family.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/tween/Ease.h"

using engine::Ease;
namespace Easing = engine::Easing;

TEST(EaseTest, EveryFunctionStartsAtZeroAndEndsExactlyAtOne) {
    // Count stands one past the last ease, so a newly added one is covered here without changing
    // the test.
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        auto e = static_cast<Ease>(i);
        EXPECT_EQ(Easing::Evaluate(e, 0.0f), 0.0f) << Easing::Name(e);
        // The comparison is exact because the plain exponential formula misses the end: 1 - 2^-10
        // is about 0.999 at t = 1. The ends therefore need handling of their own.
        EXPECT_EQ(Easing::Evaluate(e, 1.0f), 1.0f) << Easing::Name(e);
        // Symmetric InOut curves pass through the middle.
        std::string name(Easing::Name(e));
        if (name.rfind("InOut", 0) == 0 || e == Ease::Linear) {
            EXPECT_NEAR(Easing::Evaluate(e, 0.5f), 0.5f, 1e-5f) << name;
        }
    }
}

TEST(EaseTest, CharacteristicValues) {
    struct Case {
        Ease ease;
        float t, expected, tolerance;
    };
    const float s = 1.70158f;
    // The expected values follow from the formulas. An InOut curve is its In curve at half size up
    // to the middle: InOutQuad at 0.25 is InQuad at 0.5, halved, so 0.25 / 2 = 0.125. In and Out
    // mirror each other, so the two bounce values at 0.5 add up to 1. InBack at 0.5 is 0.25 *
    // (1.35079 - 1.70158), about -0.088.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f, 1e-6f},
        {Ease::InSine, 0.5f, 1.0f - 0.70710678f, 1e-5f},
        {Ease::OutSine, 0.5f, 0.70710678f, 1e-5f},
        {Ease::InQuad, 0.5f, 0.25f, 1e-6f},
        {Ease::OutQuad, 0.5f, 0.75f, 1e-6f},
        {Ease::InOutQuad, 0.25f, 0.125f, 1e-6f},
        {Ease::InCubic, 0.5f, 0.125f, 1e-6f},
        {Ease::OutCubic, 0.5f, 0.875f, 1e-6f},
        {Ease::InOutCubic, 0.25f, 0.0625f, 1e-6f},
        {Ease::InQuart, 0.5f, 0.0625f, 1e-6f},
        {Ease::OutQuart, 0.5f, 0.9375f, 1e-6f},
        {Ease::InQuint, 0.5f, 0.03125f, 1e-6f},
        {Ease::OutQuint, 0.5f, 0.96875f, 1e-6f},
        {Ease::InOutQuint, 0.75f, 1.0f - 0.5f * 0.03125f, 1e-6f},
        {Ease::InExpo, 0.5f, 0.03125f, 1e-6f},
        {Ease::OutExpo, 0.5f, 0.96875f, 1e-6f},
        {Ease::InOutExpo, 0.25f, 0.015625f, 1e-6f},
        {Ease::InCirc, 0.5f, 1.0f - 0.8660254f, 1e-5f},
        {Ease::OutCirc, 0.5f, 0.8660254f, 1e-5f},
        {Ease::InBack, 0.5f, 0.25f * ((s + 1) * 0.5f - s), 1e-5f},  // below zero: the back swing
        {Ease::OutBack, 0.5f, 1.0f + 0.25f * ((s + 1) * -0.5f + s), 1e-5f},
        {Ease::InElastic, 0.5f, -0.03125f * std::sin((5.0f - 10.75f) * 2.0943951f), 1e-5f},
        {Ease::OutElastic, 0.1f, 0.5f * std::sin((1.0f - 0.75f) * 2.0943951f) + 1.0f, 1e-5f},
        {Ease::OutBounce, 0.5f, 0.765625f, 1e-5f},
        {Ease::InBounce, 0.5f, 0.234375f, 1e-5f},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f, 1e-5f},  // the first landing
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, c.tolerance) << Easing::Name(c.ease) << " at " << c.t;
}

TEST(EaseTest, BackAndElasticOvershootWhileOthersStayInRange) {
    float minBack = 1, maxOutBack = 0, maxOutElastic = 0;
    // Samples run from 0.01 to 0.99, leaving out the ends, which have their own test. The limits
    // below are looser than the real peaks: OutElastic reaches about 1.35 near t = 0.15, well
    // above 1.2.
    for (int i = 1; i < 100; ++i) {
        float t = i / 100.0f;
        minBack = std::min(minBack, Easing::Evaluate(Ease::InBack, t));
        maxOutBack = std::max(maxOutBack, Easing::Evaluate(Ease::OutBack, t));
        maxOutElastic = std::max(maxOutElastic, Easing::Evaluate(Ease::OutElastic, t));
        for (Ease e : {Ease::InQuad, Ease::OutCubic, Ease::InOutSine, Ease::OutBounce, Ease::InOutCirc}) {
            float v = Easing::Evaluate(e, t);
            EXPECT_GE(v, 0.0f) << Easing::Name(e);
            EXPECT_LE(v, 1.0f) << Easing::Name(e);
        }
    }
    EXPECT_LT(minBack, -0.05f);
    EXPECT_GT(maxOutBack, 1.05f);
    EXPECT_GT(maxOutElastic, 1.2f);
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRejected) {
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        auto e = static_cast<Ease>(i);
        // Starting from Linear means that, for every other ease, a match shows that Parse really
        // wrote its result.
        Ease back = Ease::Linear;
        ASSERT_TRUE(Easing::Parse(Easing::Name(e), back));
        EXPECT_EQ(back, e);
    }
    Ease out = Ease::OutQuad;
    EXPECT_FALSE(Easing::Parse("easeOutQuad", out));
    // A refused name leaves the output as it was, so a caller can set a default before parsing.
    EXPECT_EQ(out, Ease::OutQuad);
    // A value outside the table gets the name of Linear and must not read past the table's end.
    EXPECT_EQ(Easing::Name(static_cast<Ease>(999)), "Linear");
}
