// OnBecameVisible / OnBecameInvisible from renderers entering and leaving the cameras' views.
#include "engine/core/World.h"
#include "tests/engine/render/RenderWorldSupport.h"

using namespace engine;
using namespace render_test;

namespace {

class VisibilityLog : public MonoBehaviour {
public:
    void OnBecameVisible() override { events.push_back('+'); }
    void OnBecameInvisible() override { events.push_back('-'); }
    std::string events;
};

class Visibility : public RenderWorldTest {
protected:
    void SetUp() override {
        RenderWorldTest::SetUp();
        MakeCamera();  // sees x and y in [-5, 5]
        sprite = MakeSprite("Plane", SolidSprite(WhitePx));
        log = sprite->gameObject()->AddComponent<VisibilityLog>();
    }
    SpriteRenderer* sprite = nullptr;
    VisibilityLog* log = nullptr;
};

TEST_F(Visibility, MovingOutAndBackSendsOneEventPerChange) {
    Step();
    EXPECT_EQ(log->events, "+");
    EXPECT_TRUE(sprite->isVisible());
    Step(3);
    EXPECT_EQ(log->events, "+");
    sprite->transform()->SetPosition({5.4f, 0, 0});  // still overlapping the edge (half a unit wide)
    Step();
    EXPECT_EQ(log->events, "+");
    sprite->transform()->SetPosition({5.6f, 0, 0});
    Step();
    EXPECT_EQ(log->events, "+-");
    EXPECT_FALSE(sprite->isVisible());
    sprite->transform()->SetPosition({0, -4, 0});
    Step();
    EXPECT_EQ(log->events, "+-+");
}

TEST_F(Visibility, DeactivationCountsAsBecomingInvisible) {
    Step();
    sprite->gameObject()->SetActive(false);
    EXPECT_EQ(log->events, "+-");  // at once, not a frame later
    EXPECT_FALSE(sprite->isVisible());
    Step();
    EXPECT_EQ(log->events, "+-");
    sprite->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(log->events, "+-+");
    sprite->SetEnabled(false);
    EXPECT_EQ(log->events, "+-+-");
}

TEST_F(Visibility, CullingMaskAndNoCameraHideTheRenderer) {
    Step();
    Camera::main()->cullingMask = ~(1 << 8);
    sprite->gameObject()->SetLayer(8);
    Step();
    EXPECT_EQ(log->events, "+-");
    Camera::main()->cullingMask = -1;
    Step();
    EXPECT_EQ(log->events, "+-+");
    Camera::main()->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(log->events, "+-+-");
}

// A camera that sees a share of its view: a renderer beyond the share is neither seen nor told so.
TEST_F(Visibility, OnlyTheSeenShareOfTheViewCounts) {
    Camera::main()->seenShare = {1, 0.6f};  // y in [-3, 3]
    sprite->transform()->SetPosition({0, 4, 0});
    Step();
    EXPECT_EQ(log->events, "");
    EXPECT_FALSE(sprite->isVisible());
    sprite->transform()->SetPosition({4.6f, 2.5f, 0});  // the width is whole
    Step();
    EXPECT_EQ(log->events, "+");
    Camera::main()->seenShare = {0.8f, 0.6f};  // x in [-4, 4]: now beyond
    Step();
    EXPECT_EQ(log->events, "+-");
    const Rect view = Camera::main()->ViewRect();
    EXPECT_NEAR(view.xMax(), 4.0f, 1e-4f);
    EXPECT_NEAR(view.yMin(), -3.0f, 1e-4f);
}

// Receivers that outlive their object report into the test's own variables.
int g_selfDestructSeen = 0;
std::string g_secondEvents;

TEST_F(Visibility, AReceiverDestroyingItsObjectStopsFurtherMessages) {
    struct SelfDestruct : MonoBehaviour {
        void OnBecameVisible() override {
            ++g_selfDestructSeen;
            Destroy(gameObject());
        }
    };
    struct Second : MonoBehaviour {
        void OnBecameVisible() override { g_secondEvents += '+'; }
        void OnBecameInvisible() override { g_secondEvents += '-'; }
    };
    g_selfDestructSeen = 0;
    g_secondEvents.clear();
    auto* other = MakeSprite("Bullet", SolidSprite(WhitePx), {2, 2, 0});
    Ref<GameObject> ref(other->gameObject());
    other->gameObject()->AddComponent<SelfDestruct>();
    other->gameObject()->AddComponent<Second>();
    Step();
    EXPECT_EQ(g_selfDestructSeen, 1);
    EXPECT_EQ(g_secondEvents, "");  // its object died before its turn, and gets no invisible either
    EXPECT_FALSE(ref);
    Step(2);
    EXPECT_EQ(g_selfDestructSeen, 1);
    EXPECT_EQ(log->events, "+");
}

TEST(VisibilityHeadless, WorksWithoutADevice) {
    testing_support::TestWorld tw;
    RenderSystem& rs = InstallRendering(*tw.world, nullptr);
    GameObject* camGo = GameObject::Create("Camera");
    camGo->transform()->SetPosition({0, 0, -10});
    camGo->AddComponent<Camera>()->orthographicSize = 5;
    // A texture needs a device; the null device decodes sizes only.
    NullRenderDevice null(100, 100);
    std::vector<uint8_t> px(16, 255);
    auto sprite = Sprite::Create(null.CreateTexture(2, 2, px.data()), {0, 0, 2, 2}, {0.5f, 0.5f}, 2);
    GameObject* go = GameObject::Create("Enemy");
    go->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    auto* log = go->AddComponent<VisibilityLog>();
    tw.Step();
    EXPECT_EQ(log->events, "+");
    go->transform()->SetPosition({0, 20, 0});
    tw.Step();
    EXPECT_EQ(log->events, "+-");
    EXPECT_EQ(rs.rendererCount(), 1u);
}

}  // namespace
