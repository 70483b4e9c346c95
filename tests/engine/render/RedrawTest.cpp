// What a sprite or a line draws after a change, when it kept its mesh, world positions and device
// vertices from earlier frames, against one made from scratch in the same state; and the order the
// renderers of a camera draw in, from the keys taken at culling. On the null device, geometry kept.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;

// Holds its own copies of the device's two buffers, so a frame read earlier can still be compared
// after later frames have been drawn.
struct Drawn {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

// The ASSERTs return from this helper only; the calling test carries on with its next check. The
// size check has to come first, because the loop indexes both vertex lists by the length of `got`.
void ExpectSame(const Drawn& got, const Drawn& want) {
    ASSERT_EQ(got.vertices.size(), want.vertices.size());
    ASSERT_EQ(got.indices, want.indices);
    for (std::size_t i = 0; i < got.vertices.size(); ++i) {
        EXPECT_EQ(got.vertices[i].position, want.vertices[i].position) << "vertex " << i;
        EXPECT_EQ(got.vertices[i].color, want.vertices[i].color) << "vertex " << i;
        EXPECT_EQ(got.vertices[i].uv, want.vertices[i].uv) << "vertex " << i;
    }
}

// One world, one null device and one camera serve a whole test, so a test that loops over cases
// must put the camera back and destroy its objects itself between cases.
class Redraw : public ::testing::Test {
protected:
    void SetUp() override {
        device.SetKeepGeometry(true);
        tw = std::make_unique<testing_support::TestWorld>();
        // The world comes before the objects: GameObject::Create is given no world, so one has to
        // be up by then, with rendering installed on it.
        InstallRendering(*tw->world, &device);
        const std::vector<uint8_t> px(static_cast<std::size_t>(16 * 16 * 4), 255);
        texture = device.CreateTexture(16, 16, px.data());
        // `a` has borders, which the sliced cases work with. `b` takes another part of the same
        // texture with an off-centre pivot, so swapping one for the other must change uvs as well
        // as positions.
        a = Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 8, Borders{2, 2, 2, 2});
        b = Sprite::Create(texture, {8, 8, 8, 8}, {0.25f, 0.75f}, 4);
        GameObject* camGo = GameObject::Create("Camera");
        camGo->transform()->SetPosition({0, 0, -10});
        camera = camGo->AddComponent<Camera>();
        camera->orthographicSize = 5;
    }
    void TearDown() override {
        // Members are destroyed in reverse order of declaration, which would take the device away
        // before the world that renders to it. Resetting the world here ends it while the device
        // still exists.
        tw.reset();
        // The layer list is static state that outlives the fixture, so a list set by one test
        // would otherwise reach the next.
        SortingLayer::ResetToDefaults();
    }

    // Advances the world one step, then copies what the device holds. Each call is therefore a new
    // frame, and two calls in a row are how the tests get from freshly built geometry to kept
    // geometry.
    Drawn Frame() {
        tw->Step();
        return {device.Vertices(), device.Indices()};
    }

    std::unique_ptr<testing_support::TestWorld> tw;
    NullRenderDevice device{200, 100};
    // Declared after the device, so that the texture and the sprites using it are released before
    // the device is.
    TexturePtr texture;
    SpritePtr a, b;
    Camera* camera = nullptr;
};

// The scene a change is made in: a sprite on a child of a moved, turned and scaled parent.
struct Scene {
    // The pointers are borrowed and go stale once the case destroys the parent. `other` is the
    // sprite that the swapping cases change to.
    Transform* parent;
    SpriteRenderer* sprite;
    Camera* camera;
    SpritePtr other;
};

// The same sprite made again from what `s` holds now, under the same parent, with nothing kept.
SpriteRenderer* MadeAfresh(const SpriteRenderer& s) {
    // Copies the local values under the same parent rather than a world pose, so the new sprite
    // reaches its world matrix through the same turned and scaled parent. The parent is set first
    // because the local values are relative to it.
    GameObject* go = GameObject::Create("Fresh");
    go->transform()->SetParent(s.transform()->parent(), false);
    go->transform()->SetLocalPosition(s.transform()->localPosition());
    go->transform()->SetLocalRotation(s.transform()->localRotation());
    go->transform()->SetLocalScale(s.transform()->localScale());
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(s.sprite());
    r->SetColor(s.color());
    r->SetFlipX(s.flipX());
    r->SetFlipY(s.flipY());
    r->SetDrawMode(s.drawMode());
    // The size goes last, so that it stands whatever the sprite and draw mode setters do to it.
    r->SetSize(s.size());
    return r;
}

// Each case draws a sprite until it is kept, changes one thing and draws again. It then hides that
// sprite, builds a new one from its current state and expects the same geometry. A change that
// fails to refresh something kept shows up as a difference between the two frames.
TEST_F(Redraw, AChangedSpriteDrawsWhatOneMadeAfreshDraws) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        std::function<void(Scene&)> before = [](Scene&) {};  // made before the frames that keep it
    };
    const Case cases[] = {
        {"nothing", [](Scene&) {}},
        {"moved", [](Scene& s) { s.sprite->transform()->SetLocalPosition({1.25f, -0.5f, 0}); }},
        {"parent moved", [](Scene& s) { s.parent->SetPosition({-2, 1, 0}); }},
        {"turned", [](Scene& s) { s.sprite->transform()->SetLocalEulerAngles({0, 0, 33}); }},
        {"parent scaled", [](Scene& s) { s.parent->SetLocalScale({0.5f, 2, 1}); }},
        {"parent moved back to where it was",
         [](Scene& s) {
             // The net change is nil, but the parent was moved twice since the last frame. The
             // drawing must come from the final position, not from the stop at (9, 9).
             const Vector3 p = s.parent->position();
             s.parent->SetPosition({9, 9, 0});
             s.parent->SetPosition(p);
         }},
        {"colour", [](Scene& s) { s.sprite->SetColor({0.25f, 0.5f, 1, 0.75f}); }},
        {"sprite", [](Scene& s) { s.sprite->SetSprite(s.other); }},
        {"flip x", [](Scene& s) { s.sprite->SetFlipX(true); }},
        {"flip y", [](Scene& s) { s.sprite->SetFlipY(true); }},
        {"sliced", [](Scene& s) {
             s.sprite->SetDrawMode(SpriteDrawMode::Sliced);
             s.sprite->SetSize({3, 2});
         }},
        {"tiled", [](Scene& s) {
             s.sprite->SetDrawMode(SpriteDrawMode::Tiled);
             s.sprite->SetSize({2.5f, 1.5f});
         }},
        {"resized while sliced", [](Scene& s) { s.sprite->SetSize({3, 1}); },
         [](Scene& s) {
             // Slicing happens in `before`, so the kept mesh is already a sliced one of 2 by 2 and
             // the size is the only thing that changes afterwards.
             s.sprite->SetDrawMode(SpriteDrawMode::Sliced);
             s.sprite->SetSize({2, 2});
         }},
        {"back to simple", [](Scene& s) { s.sprite->SetDrawMode(SpriteDrawMode::Simple); },
         [](Scene& s) {
             // Starts from a kept sliced mesh, so going back to Simple has to replace it and also
             // drop the effect of the 2 by 2 size.
             s.sprite->SetDrawMode(SpriteDrawMode::Sliced);
             s.sprite->SetSize({2, 2});
         }},
        {"unflipped", [](Scene& s) { s.sprite->SetFlipX(false); }, [](Scene& s) { s.sprite->SetFlipX(true); }},
        {"animated colour", [](Scene& s) {
             // The change arrives through the AnimatedGraphic base instead of SetColor, so this
             // second route has to refresh the kept colours too. MadeAfresh then copies whatever
             // color() reports.
             static_cast<AnimatedGraphic*>(s.sprite)->SetAnimatedColor(Color::red());
         }},
        {"animated sprite", [](Scene& s) {
             static_cast<AnimatedGraphic*>(s.sprite)->SetAnimatedSprite(s.other);
         }},
        {"camera moved", [](Scene& s) { s.camera->transform()->SetPosition({0.5f, -1, -10}); }},
        {"camera turned", [](Scene& s) { s.camera->transform()->SetEulerAngles({0, 0, 90}); }},
        {"camera zoomed", [](Scene& s) { s.camera->orthographicSize = 2.5f; }},
        {"camera viewport", [](Scene& s) { s.camera->rect = {0.25f, 0, 0.5f, 1}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The camera is shared by the cases and some of them change it. Without this reset the 90
        // degree turn, for example, would carry over into the zoom case.
        camera->transform()->SetPosition({0, 0, -10});
        camera->transform()->SetEulerAngles({0, 0, 0});
        camera->orthographicSize = 5;
        camera->rect = {0, 0, 1, 1};
        GameObject* parent = GameObject::Create("Parent");
        parent->transform()->SetPosition({1, 0.5f, 0});
        // With the parent turned by 20 degrees and scaled by 1.5, a world position that leaves out
        // part of the parent chain comes out visibly different.
        parent->transform()->SetEulerAngles({0, 0, 20});
        parent->transform()->SetLocalScale({1.5f, 1.5f, 1});
        GameObject* child = GameObject::Create("Child");
        child->transform()->SetParent(parent->transform(), false);
        child->transform()->SetLocalPosition({0.5f, 0.25f, 0});
        auto* sprite = child->AddComponent<SpriteRenderer>();
        sprite->SetSprite(a);
        Scene scene{parent->transform(), sprite, camera, b};
        c.before(scene);
        // The first frame builds the geometry and the second can draw it from what was kept. The
        // check for vertices stops a sprite that is out of view from passing as empty against
        // empty.
        Frame();
        const Drawn before = Frame();  // everything kept from here on
        ASSERT_FALSE(before.vertices.empty());

        c.change(scene);
        const Drawn kept = Frame();
        // Taken before the sprite is disabled, so these are the bounds that go with the kept
        // frame.
        const Bounds keptBounds = sprite->bounds();
        // The old sprite is hidden before the new one is drawn; otherwise the second frame would
        // hold both and the vertex counts would differ.
        sprite->SetEnabled(false);
        SpriteRenderer* fresh = MadeAfresh(*sprite);
        const Drawn full = Frame();
        ExpectSame(kept, full);
        EXPECT_EQ(keptBounds.center, fresh->bounds().center);
        EXPECT_EQ(keptBounds.extents, fresh->bounds().extents);
        if (sprite->drawMode() == SpriteDrawMode::Simple) {
            // A quad's bounds are its corners' extremes.
            const Rect r = sprite->LocalRect();
            // A flip mirrors about the pivot, which is the local origin: with flipX a corner at x
            // = -0.5 is taken at 0.5.
            const float fx = sprite->flipX() ? -1.0f : 1.0f, fy = sprite->flipY() ? -1.0f : 1.0f;
            const Matrix4x4& m = sprite->transform()->localToWorldMatrix();
            // The starting values are inside out, so the first corner replaces both the minimum
            // and the maximum.
            Vector3 mn{1e30f, 1e30f, 1e30f}, mx{-1e30f, -1e30f, -1e30f};
            for (float x : {r.x, r.xMax()})
                for (float y : {r.y, r.yMax()}) {
                    // All four corners go through the matrix because under a rotation the lowest x
                    // and the lowest y can come from different corners.
                    const Vector3 p = m.MultiplyPoint({x * fx, y * fy, 0});
                    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y), std::min(mn.z, p.z)};
                    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y), std::max(mx.z, p.z)};
                }
            // The expected corners pass through Bounds as well, so any rounding in how it stores a
            // box is the same on both sides and exact equality can hold.
            EXPECT_EQ(keptBounds.min(), Bounds::MinMax(mn, mx).min());
            EXPECT_EQ(keptBounds.max(), Bounds::MinMax(mn, mx).max());
        }
        EXPECT_EQ(fresh->transform()->parent(), scene.parent);
        Destroy(parent);  // and both sprites with it
        // One more frame lets the destruction take effect before the next case builds its scene.
        Frame();
    }
}

// Same method as for sprites. Several cases write public fields such as endWidth or loop directly,
// with no setter call to announce the change, so the renderer has to notice the new values by
// itself.
TEST_F(Redraw, AChangedLineDrawsWhatOneMadeAfreshDraws) {
    struct Case {
        const char* name;
        std::function<void(LineRenderer&, Camera&)> change;
        // Set before the kept frames, so the local space cases start from a line already drawn in
        // local space. "to local space" instead switches over as its change.
        bool worldSpace = true;
    };
    const Case cases[] = {
        {"nothing", [](LineRenderer&, Camera&) {}},
        {"a point moved", [](LineRenderer& l, Camera&) { l.SetPosition(1, {2, 2.5f, 0}); }},
        {"a point set where it was", [](LineRenderer& l, Camera&) { l.SetPosition(1, l.GetPosition(1)); }},
        {"a point more", [](LineRenderer& l, Camera&) { l.SetPositions({{-2, 0, 0}, {0, 1, 0}, {2, 0, 0}, {3, 2, 0}}); }},
        {"widths", [](LineRenderer& l, Camera&) { l.SetWidth(0.5f, 0.05f); }},
        {"end width", [](LineRenderer& l, Camera&) { l.endWidth = 0.3f; }},
        {"colours", [](LineRenderer& l, Camera&) { l.SetColors(Color::red(), Color::blue()); }},
        {"end colour", [](LineRenderer& l, Camera&) { l.endColor = Color::clear(); }},
        {"closed", [](LineRenderer& l, Camera&) { l.loop = true; }},
        {"to local space", [](LineRenderer& l, Camera&) { l.useWorldSpace = false; }},
        {"object moved, local space", [](LineRenderer& l, Camera&) { l.transform()->SetPosition({1, -1, 0}); }, false},
        {"object turned, local space", [](LineRenderer& l, Camera&) { l.transform()->SetEulerAngles({0, 0, 40}); },
         false},
        {"object moved, world space", [](LineRenderer& l, Camera&) { l.transform()->SetPosition({1, -1, 0}); }},
        {"camera moved", [](LineRenderer&, Camera& c) { c.transform()->SetPosition({-1, 0.5f, -10}); }},
        {"camera zoomed", [](LineRenderer&, Camera& c) { c.orthographicSize = 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->transform()->SetPosition({0, 0, -10});
        camera->orthographicSize = 5;
        GameObject* go = GameObject::Create("Line");
        go->transform()->SetPosition({0.5f, 0, 0});
        auto* line = go->AddComponent<LineRenderer>();
        line->SetPositions({{-2, 0, 0}, {0, 1, 0}, {2, 0, 0}});
        line->SetWidth(0.2f, 0.4f);
        line->SetColors(Color::white(), Color::green());
        line->useWorldSpace = c.worldSpace;
        Frame();
        ASSERT_FALSE(Frame().vertices.empty());
        c.change(*line, *camera);
        const Drawn kept = Frame();
        line->SetEnabled(false);
        GameObject* freshGo = GameObject::Create("Fresh");
        // Position and rotation are enough to copy: the line has no parent and no case scales it.
        // In local space they decide where the points land.
        freshGo->transform()->SetPosition(go->transform()->position());
        freshGo->transform()->SetRotation(go->transform()->rotation());
        auto* fresh = freshGo->AddComponent<LineRenderer>();
        fresh->SetPositions(line->positions());
        fresh->SetWidth(line->startWidth, line->endWidth);
        fresh->SetColors(line->startColor, line->endColor);
        fresh->loop = line->loop;
        fresh->useWorldSpace = line->useWorldSpace;
        // Frame() runs here with the old line already disabled, so it returns the new line alone;
        // `kept` is a copy and is not touched by it.
        ExpectSame(kept, Frame());
        Destroy(go);
        Destroy(freshGo);
        Frame();
    }
}

TEST_F(Redraw, KeptVerticesFollowTheBatchTheyAreAppendedTo) {
    // Two sprites of one texture in one call: the second's indices start after the first's vertices,
    // however many frames they were kept.
    GameObject* go1 = GameObject::Create("One");
    auto* one = go1->AddComponent<SpriteRenderer>();
    one->SetSprite(a);
    one->SetSortingOrder(0);
    GameObject* go2 = GameObject::Create("Two");
    go2->transform()->SetPosition({2, 0, 0});
    auto* two = go2->AddComponent<SpriteRenderer>();
    two->SetSprite(a);
    two->SetSortingOrder(1);
    for (int frame = 0; frame < 3; ++frame) {
        const Drawn d = Frame();
        // One call shows that the two sprites were batched, and eight vertices are two quads of
        // four. The second quad's indices are the first's plus 4: 0,1,2,2,3,0 becomes 4,5,6,6,7,4.
        ASSERT_EQ(device.Calls().size(), 1u);
        ASSERT_EQ(d.vertices.size(), 8u);
        EXPECT_EQ(d.indices, (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4})) << "frame " << frame;
        // Vertices 0 and 4 are the same corner of each quad. `one` is at x = 0 and `two` at x = 2,
        // so the smaller x shows that `one` came first.
        EXPECT_LT(d.vertices[0].position.x, d.vertices[4].position.x);
    }
    // The order swaps: the kept vertices of each move to the other place in the batch.
    one->SetSortingOrder(2);
    // `two` (order 1) now comes before `one` (order 2). The index list stays the same because it
    // depends on the place in the batch, while the x comparison turns round.
    const Drawn d = Frame();
    EXPECT_EQ(d.indices, (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
    EXPECT_GT(d.vertices[0].position.x, d.vertices[4].position.x);
}

// Each sprite is told apart by its red channel; the frame's draw order is read from the vertices.
std::vector<int> DrawOrder(const Drawn& d) {
    // Works for simple sprites only, at four vertices each. Red is index / 100; adding 0.5 before
    // the cast rounds, since 0.03 * 100 may land just under 3 and would be cut to 2.
    std::vector<int> order;
    for (std::size_t i = 0; i < d.vertices.size(); i += 4)
        order.push_back(static_cast<int>(d.vertices[i].color.r * 100.0f + 0.5f));
    return order;
}

TEST_F(Redraw, RenderersDrawBySortingLayerThenOrderThenFartherFirstThenOlderFirst) {
    // The list runs from the bottom layer to the top one. In the first case this gives Back,
    // Default, Front, so sprites 1, 2, 0, although Back has the highest order and Front the
    // lowest.
    SortingLayer::SetLayers({"Back", "Default", "Front"});
    struct Spec {
        const char* layer;
        int order;
        float z;
    };
    struct Case {
        const char* name;
        std::vector<Spec> sprites;  // made in this order (the first is the oldest)
        std::vector<int> drawn;     // indices into `sprites`, first drawn first
    };
    // The two extreme int values catch a sort key that overflows or loses the sign. The smallest
    // is written as -2147483647 - 1 because 2147483648 does not fit an int before the minus is
    // applied.
    const Case cases[] = {
        {"layer before order", {{"Front", -5, 0}, {"Back", 7, 0}, {"Default", 0, 0}}, {1, 2, 0}},
        {"negative orders below positive ones",
         {{"Default", 3, 0}, {"Default", -2, 0}, {"Default", 0, 0}, {"Default", -2147483647 - 1, 0},
          {"Default", 2147483647, 0}},
         {3, 1, 2, 0, 4}},
        // Depths 7, 14, -0.5, 0.25, -9.5.
        {"farther first, on either side of zero",
         {{"Default", 0, -3}, {"Default", 0, 4}, {"Default", 0, -10.5f}, {"Default", 0, -9.75f}, {"Default", 0, -19.5f}},
         {1, 0, 3, 2, 4}},
        {"equal depth: older first", {{"Default", 1, 2}, {"Default", 1, 2}, {"Default", 1, 2}}, {0, 1, 2}},
        {"order before depth", {{"Default", 1, 5}, {"Default", 0, -5}}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GameObject*> made;
        for (std::size_t i = 0; i < c.sprites.size(); ++i) {
            GameObject* go = GameObject::Create("S");
            // The camera is at z = -10: depth is z + 10, always in front.
            go->transform()->SetPosition({0, 0, c.sprites[i].z});
            auto* sr = go->AddComponent<SpriteRenderer>();
            sr->SetSprite(a);
            sr->SetSortingLayerName(c.sprites[i].layer);
            sr->SetSortingOrder(c.sprites[i].order);
            // The sprite's index goes into the red channel, where DrawOrder reads it back.
            sr->SetColor({static_cast<float>(i) / 100.0f, 0, 0, 1});
            made.push_back(go);
        }
        Frame();
        // The second frame is the one checked, so the order must also hold for renderers that have
        // been drawn before. Comparing whole lists catches a missing sprite too.
        EXPECT_EQ(DrawOrder(Frame()), c.drawn);
        for (GameObject* go : made) Destroy(go);
        Frame();
    }
}

// Both sprites share position and sorting order, so on a tie the older one, `front`, would draw
// first. The result {1, 0} can therefore only come from the layers.
TEST_F(Redraw, ANewLayerOrderTakesEffectOnRenderersAlreadyDrawn) {
    SortingLayer::SetLayers({"Back", "Front"});
    GameObject* g0 = GameObject::Create("Front");
    auto* front = g0->AddComponent<SpriteRenderer>();
    front->SetSprite(a);
    front->SetSortingLayerName("Front");
    front->SetColor({0, 0, 0, 1});
    GameObject* g1 = GameObject::Create("Back");
    auto* back = g1->AddComponent<SpriteRenderer>();
    back->SetSprite(a);
    back->SetSortingLayerName("Back");
    back->SetColor({0.01f, 0, 0, 1});
    Frame();
    EXPECT_EQ(DrawOrder(Frame()), (std::vector<int>{1, 0}));
    SortingLayer::SetLayers({"Front", "Back"});
    // Neither renderer was touched since the last frame; only the layer list was reversed, so a
    // layer value remembered from earlier would give the old order.
    EXPECT_EQ(DrawOrder(Frame()), (std::vector<int>{0, 1}));
    // A renderer moved to another layer sorts by that layer's value from the next frame.
    front->SetSortingLayerName("Back");
    // The names are now crossed: `back` is in the Front layer, which the current list puts at the
    // bottom, so index 1 draws first.
    back->SetSortingLayerName("Front");
    EXPECT_EQ(DrawOrder(Frame()), (std::vector<int>{1, 0}));
}

}  // namespace
