// The self-running effect components: path walks, wandering, spawning copies, the item fall, frame
// animation, the sprite strip, the lightning line and the overlay without a camera.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/effects/EffectTypes.h"
#include "battle/effects/MotionEffects.h"
#include "battle/effects/SpriteEffects.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/PathTween.h"
#include "foundation/utility/FoundationUtilityTypes.h"
#include "tests/battle/enemies/EnemyTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Registers the component types the tests need and drives the effects in two ways: by stepping the
// world, so that timing and movement come from the components themselves, or by calling one method
// directly, as Walk does, to check its arithmetic alone.
class EffectTest : public enemy_test::EnemyWorldTest {
protected:
    EffectTest() {
        RegisterFoundationUtilityTypes();  // the explosion's AutoDestroy
        Game::RegisterBattleEffectTypes();
    }

    // Indices a MoveOnPath walk visits, read from NextIndex alone.
    static std::vector<int> Walk(int loopType, int points, int steps) {
        // The component belongs to no object, so NextIndex has to work from loopType, the number
        // of waypoints and currentIndex; the waypoints' positions are irrelevant and left at zero.
        Game::MoveOnPath m;
        m.loopType = loopType;
        m.waypoints.assign(static_cast<size_t>(points), Vector3::zero());
        std::vector<int> seen;
        for (int i = 0; i < steps && m.NextIndex(); ++i) seen.push_back(m.currentIndex);
        return seen;
    }
    // A sprite `units` world units wide (100 pixels per unit).
    engine::SpritePtr SpriteOfWidth(float units) {
        // The pivot is the middle of the left edge, so a piece's x is where it begins; 2 units
        // make a texture of 200 by 10 opaque white pixels.
        const int w = static_cast<int>(units * 100);
        const std::vector<uint8_t> px(static_cast<size_t>(w) * 10 * 4, 255);
        return engine::Sprite::Create(device_->CreateTexture(w, 10, px.data(), engine::FilterMode::Point),
                                      engine::Rect(0, 0, static_cast<float>(w), 10), {0.0f, 0.5f}, 100);
    }
};

TEST_F(EffectTest, MoveOnPathWalksOnceLoopsOrPingPongs) {
    // Ten steps are allowed, but a single pass over two points ends after index 1. Type 1 goes
    // from the last point to 0; type 2 turns round at both ends and visits an end once per turn.
    EXPECT_EQ(Walk(0, 2, 10), (std::vector<int>{1}));
    EXPECT_EQ(Walk(1, 3, 5), (std::vector<int>{1, 2, 0, 1, 2}));
    EXPECT_EQ(Walk(2, 3, 8), (std::vector<int>{1, 2, 1, 0, 1, 2, 1, 0}));
    // In the world: two waypoints, no loop: it goes to waypoint 1 and stays.
    GameObject* go = GameObject::Create("Walker");
    auto* m = go->AddComponent<Game::MoveOnPath>();
    m->speed = 4;
    m->SetWaypoints({{0, 0, 0}, {2, 0, 0}});
    tw.StepSeconds(1.5);
    EXPECT_NEAR(go->transform()->position().x, 2, 1e-3f);
    EXPECT_EQ(m->currentIndex, 1);
}

TEST_F(EffectTest, RandomMoveWandersWithinItsRadiusAndResumesItsLeg) {
    GameObject* still = GameObject::Create("Still");
    still->transform()->SetPosition({1, 2, 0});
    auto* zero = still->AddComponent<GameUI::UIRandomMove>();
    zero->Radius = 0;
    GameObject* go = GameObject::Create("Wanderer");
    auto* m = go->AddComponent<GameUI::UIRandomMove>();
    m->Radius = 1;
    m->Speed = 2;
    for (int i = 0; i < 300; ++i) {
        Step();
        EXPECT_LE(go->transform()->position().magnitude(), 2.0f + 1e-4f);  // two legs' ends at most
    }
    EXPECT_EQ(still->transform()->position(), Vector3(1, 2, 0));
    // Disabling must freeze the position and the Timer together, so that steps taken meanwhile
    // neither move the object nor use up the leg.
    m->SetEnabled(false);
    const Vector3 at = go->transform()->position();
    const float timer = m->Timer;
    Step(10);
    EXPECT_EQ(go->transform()->position(), at);
    EXPECT_EQ(m->Timer, timer);
}

TEST_F(EffectTest, InstantiateObjectMakesNumRepeatPlusOneOrRefusesNoGap) {
    auto tpl = engine::Resources::Load<engine::Template>("Explosion/Explosion_2");
    ASSERT_NE(tpl, nullptr);
    GameObject* go = GameObject::Create("Maker");
    auto* m = go->AddComponent<Game::InstantiateObject>();
    m->gameObj = tpl;
    m->repeat = true;
    m->infinity = false;
    // Two repeats make three copies: one at the first step, then one after each 0.5 s gap. The 3 s
    // wait below has room for more, so the count of 3 shows the limit.
    m->numRepeat = 2;
    m->gapTime = 0.5f;
    Step();
    EXPECT_EQ(m->madeCount(), 1);
    tw.StepSeconds(0.5);
    EXPECT_EQ(m->madeCount(), 2);
    tw.StepSeconds(3);
    EXPECT_EQ(m->madeCount(), 3);
    {
        testing_support::ExpectErrors allow;
        auto* bad = GameObject::Create("NoGap")->AddComponent<Game::InstantiateObject>();
        bad->gameObj = tpl;
        // gapTime is left as it comes; repeating without a gap is refused whole, so not even the
        // first copy is made.
        bad->repeat = true;
        Step(3);
        EXPECT_EQ(bad->madeCount(), 0);
        EXPECT_TRUE(testing_support::LogContains(Game::InstantiateObject::kNoGapError));
    }
}

TEST_F(EffectTest, ItemFallAimsAtTheBottomWithinTheScreen) {
    GameObject* go = GameObject::Create("Item");
    auto* m = go->AddComponent<GameUI::ItemRandomMove>();
    m->MoveTime = 0.05f;  // a new aim every few frames
    for (int i = 0; i < 600; ++i) {
        Step();
        // Each new aim changes x within 4 units of the middle, while y stays at -8; the item
        // therefore keeps falling although its aim jumps sideways.
        EXPECT_EQ(m->destination.y, -8);
        EXPECT_LE(std::abs(m->destination.x), 4.0f);
    }
    EXPECT_LT(go->transform()->position().y, -7.9f);
}

TEST_F(EffectTest, FrameAnimationNeedsTwoFramesAndHoldsDuringItsColdTime) {
    GameObject* one = GameObject::Create("One");
    one->AddComponent<engine::SpriteRenderer>();
    auto* single = one->AddComponent<Game::SpriteFrameAnim>();
    single->sprite_frames = {SpriteOfWidth(1)};
    single->play_onload = true;
    GameObject* go = GameObject::Create("Loop");
    go->AddComponent<engine::SpriteRenderer>();
    auto* a = go->AddComponent<Game::SpriteFrameAnim>();
    a->sprite_frames = {SpriteOfWidth(1), SpriteOfWidth(2), SpriteOfWidth(3)};
    a->duration = 0.1f;
    a->is_loop = true;
    a->play_onload = true;
    a->ColdTime = 1;
    Step();
    EXPECT_FALSE(single->is_playing);
    EXPECT_TRUE(a->is_playing);
    tw.StepSeconds(0.25);
    EXPECT_EQ(a->shownFrame(), 2);
    tw.StepSeconds(0.1);  // wrapped to frame 0, then held for a second
    EXPECT_EQ(a->shownFrame(), 0);
    tw.StepSeconds(0.9);
    EXPECT_EQ(a->shownFrame(), 0);
    // About 1.45 s have passed by the end of this: three frames of 0.1 s, a 1 s hold on frame 0,
    // then its own 0.1 s. A loop without the hold would be at 14 mod 3 = 2.
    tw.StepSeconds(0.2);
    EXPECT_EQ(a->shownFrame(), 1);
}

TEST_F(EffectTest, SpriteCycleLaysOutAndWrapsTheStrip) {
    GameObject* go = GameObject::Create("Strip");
    auto* c = go->AddComponent<Game::SpriteCycle>();
    std::vector<engine::SpriteRenderer*> parts;
    for (float w : {2.0f, 3.0f}) {
        GameObject* p = GameObject::Create("Piece");
        p->transform()->SetParent(go->transform(), false);
        auto* r = p->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(SpriteOfWidth(w));
        c->spriteRenderers.emplace_back(r);
        parts.push_back(r);
    }
    // The pieces follow each other in list order: the first at 1, the next at 1 + 2 = 3, in a
    // strip 2 + 3 = 5 wide.
    c->SetPosition(1);
    EXPECT_FLOAT_EQ(c->totalWidth, 5);
    EXPECT_FLOAT_EQ(parts[0]->transform()->localPosition().x, 1);
    EXPECT_FLOAT_EQ(parts[1]->transform()->localPosition().x, 3);
    c->offset = 1;
    // Worked through: the pieces would lie at 4 and 6, the second wraps to 6 - 5 = 1, and the
    // shift gives -1 and -4. The 3-unit piece then ends at -1, just where the other begins.
    c->SetPosition(4);  // the second piece wraps to the front, then everything shifts one strip left
    EXPECT_FLOAT_EQ(parts[0]->transform()->localPosition().x, 4 - 5);
    EXPECT_FLOAT_EQ(parts[1]->transform()->localPosition().x, 1 - 5);
}

TEST_F(EffectTest, LightningSplitsIntoSixteenSegments) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    b->transform()->SetPosition({0, 5, 0});
    GameObject* go = GameObject::Create("Bolt");
    auto* line = go->AddComponent<engine::LineRenderer>();
    auto* l = go->AddComponent<Game::UVChainLightning>();
    l->start = a->transform();
    l->target = b->transform();
    Step();
    EXPECT_EQ(line->positionCount(), 17);
    EXPECT_EQ(line->GetPosition(16), Vector3(0, 5, 0));
    EXPECT_EQ(line->GetPosition(0), Vector3(0, 0, 0));
    l->detail = 0;  // would never end: the depth limit holds it
    Step();
    // Each level doubles the segments, so the depth limit caps them at a power of two, plus one
    // point to close the line.
    EXPECT_EQ(line->positionCount(), (1 << Game::UVChainLightning::kMaxDepth) + 1);
}

TEST_F(EffectTest, DarkHoleWithoutCameraLogsAndKeepsItsMesh) {
    testing_support::ExpectErrors allow;
    GameObject* go = GameObject::Create("Overlay");
    auto* d = go->AddComponent<Game::DarkHole>();
    Step();
    EXPECT_EQ(testing_support::CountLogs(Game::DarkHole::kNoCamera), 1);
    EXPECT_EQ(Game::DarkHole::ins(), d);
    // Set needs the camera as well: it logs a second time and returns with the rect still 0 wide.
    d->Set(engine::Rect(10, 10, 50, 50));
    EXPECT_EQ(testing_support::CountLogs(Game::DarkHole::kNoCamera), 2);
    EXPECT_FLOAT_EQ(d->rect.width, 0);
}

}  // namespace
