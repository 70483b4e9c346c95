// Pointer events on colliders: press, drag, release and click through scripted input frames.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Writes each pointer callback it receives into a log shared by the whole fixture, so a test can
// check both which object was notified and in what order. Nothing checks log for null, so it has
// to be set before the first callback; Plane does this as it adds the component.
class Pressable : public MonoBehaviour {
public:
    std::vector<std::string>* log = nullptr;
    // Keeps the collider off from press to release. OnMouseUp turns it back on, so that only
    // happens if the release still reaches an object whose collider is disabled.
    bool disableColliderOnPress = false;
    bool destroyOnDrag = false;

    void OnMouseDown() override {
        Add("down");
        if (disableColliderOnPress) GetComponent<BoxCollider2D>()->SetEnabled(false);
    }
    void OnMouseDrag() override {
        Add("drag");
        if (destroyOnDrag) Destroy(gameObject());
    }
    void OnMouseUp() override {
        Add("up");
        if (disableColliderOnPress) GetComponent<BoxCollider2D>()->SetEnabled(true);
    }
    void OnMouseUpAsButton() override { Add("click"); }

private:
    void Add(const char* what) { log->push_back(gameObject()->name() + ":" + what); }
};

class PointerTest : public testing_support::WorldTest {
protected:
    // The input system is handed a pointer to a fixture member, which is why TearDown resets it to
    // null before the fixture goes away.
    void SetUp() override {
        InstallPhysics2D(world());
        Input::SetCurrent(&input);
    }
    void TearDown() override { Input::SetCurrent(nullptr); }

    GameObject* Plane(const std::string& name, Vector3 pos, Vector2 size = {1, 1}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        go->AddComponent<Pressable>()->log = &log;
        return go;
    }
    // One frame with the pointer at `p`: pressed, held (moved) or released there.
    enum class Act { Down, Move, Up, None };
    // Clears the log first, so the returned copy holds the callbacks of this one frame. Act::None
    // ignores p and changes no input: a button pressed earlier stays down and the pointer stays
    // where it was.
    std::vector<std::string> Frame(Act act, Vector2 p = {}) {
        log.clear();
        input.BeginFrame();
        if (act == Act::Down) input.SetMouseButton(0, true, p);
        if (act == Act::Move) input.SetMousePosition(p);
        if (act == Act::Up) input.SetMouseButton(0, false, p);
        Step();
        return log;
    }

    InputState input;
    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(PointerTest, PressDragReleaseAndClick) {
    Plane("P", {0, 0, 0});
    EXPECT_EQ(Frame(Act::Down, {0.2f, 0.2f}), (Lines{"P:down"}));
    // (3, 3) lies well outside the 1x1 box, yet P still gets the drag: it follows the pressed
    // object, not whatever is under the pointer.
    EXPECT_EQ(Frame(Act::Move, {3, 3}), (Lines{"P:drag"}));
    EXPECT_EQ(Frame(Act::None), (Lines{"P:drag"})) << "drag every frame while held";
    // Leaving the box during the drag does not cancel the click; what counts is that the release
    // is back over P.
    EXPECT_EQ(Frame(Act::Up, {0.1f, 0}), (Lines{"P:up", "P:click"}));
    EXPECT_EQ(Frame(Act::None), Lines{});

    // Released elsewhere: no click. Pressed on nothing: nothing.
    Frame(Act::Down, {0, 0});
    EXPECT_EQ(Frame(Act::Up, {5, 5}), (Lines{"P:up"}));
    EXPECT_EQ(Frame(Act::Down, {5, 5}), Lines{});
    // The release is over P, but the press hit nothing, so P gets neither up nor click.
    EXPECT_EQ(Frame(Act::Up, {0, 0}), Lines{});
}

TEST_F(PointerTest, TopmostIsLowestZUnlessASortKeyIsSet) {
    Plane("Back", {0, 0, 5});
    GameObject* front = Plane("Front", {0.5f, 0, -1});
    // x = 0.3 falls inside both boxes, and Front wins with z -1 against 5.
    EXPECT_EQ(Frame(Act::Down, {0.3f, 0}), (Lines{"Front:down"}));
    Frame(Act::Up, {0.3f, 0});
    // With a sort key the highest value wins and z no longer decides: Front gets 1.0 and Back the
    // default 4.0, so Back takes the next press.
    std::map<const GameObject*, double> order{{front, 1.0}};
    Physics2D::SetPointerSortKey([&](const Collider2D& c) {
        auto it = order.find(c.gameObject());
        return it == order.end() ? 4.0 : it->second;
    });
    EXPECT_EQ(Frame(Act::Down, {0.3f, 0}), (Lines{"Back:down"}));
    Frame(Act::Up, {0.3f, 0});
    // The key function captures the map by reference, so the new value applies without installing
    // it again: 10.0 now beats 4.0.
    order[front] = 10.0;  // a dragged plane lifted above the others
    EXPECT_EQ(Frame(Act::Down, {0.3f, 0}), (Lines{"Front:down"}));
}

TEST_F(PointerTest, DragContinuesWhenThePressedColliderIsSwitchedOff) {
    GameObject* p = Plane("P", {0, 0, 0});
    p->GetComponent<Pressable>()->disableColliderOnPress = true;
    // Lies behind P at the same spot, so once P switches its collider off, this is the one left
    // under the pointer.
    Plane("Under", {0, 0, 1});
    EXPECT_EQ(Frame(Act::Down, {0, 0}), (Lines{"P:down"}));
    EXPECT_EQ(Frame(Act::Move, {0.1f, 0}), (Lines{"P:drag"}));
    // Released over another collider: the pressed object gets the up, nobody the click.
    EXPECT_EQ(Frame(Act::Up, {0.1f, 0}), (Lines{"P:up"}));
    EXPECT_TRUE(p->GetComponent<BoxCollider2D>()->enabled());
}

TEST_F(PointerTest, ScreenToWorldBlockerAndLayers) {
    Plane("P", {2, 1, 0});
    // Screen (200, 100) maps to world (2, 1), the position of P.
    Physics2D::SetScreenToWorld([](Vector2 s) { return s * 0.01f; });
    EXPECT_EQ(Frame(Act::Down, {200, 100}), (Lines{"P:down"}));
    Frame(Act::Up, {200, 100});

    bool blocked = true;
    // The blocker is given screen coordinates: 200 exceeds 150, while the world x of 2 would not.
    Physics2D::SetPointerBlocker([&](Vector2 s) { return blocked && s.x > 150; });
    EXPECT_EQ(Frame(Act::Down, {200, 100}), Lines{});
    Frame(Act::Up, {200, 100});
    blocked = false;
    // A cover over the whole screen takes the press whatever the blocker says.
    Physics2D::System().SetPointerCovered(true);
    EXPECT_EQ(Frame(Act::Down, {200, 100}), Lines{});
    Frame(Act::Up, {200, 100});
    Physics2D::System().SetPointerCovered(false);
    EXPECT_EQ(Frame(Act::Down, {200, 100}), (Lines{"P:down"}));
    Frame(Act::Up, {200, 100});
    // An empty mask selects no layer, so the press that just worked finds no collider.
    Physics2D::SetPointerLayerMask(0);
    EXPECT_EQ(Frame(Act::Down, {200, 100}), Lines{});
    Frame(Act::Up, {200, 100});
}

TEST_F(PointerTest, PressedObjectDestroyedDuringDragGetsNothingMore) {
    GameObject* p = Plane("P", {0, 0, 0});
    p->GetComponent<Pressable>()->destroyOnDrag = true;
    Frame(Act::Down, {0, 0});
    EXPECT_EQ(Frame(Act::Move, {1, 0}), (Lines{"P:drag"}));
    // The button is still held, but the object was destroyed in the previous frame's drag, so
    // neither this move nor the release is reported.
    EXPECT_EQ(Frame(Act::Move, {2, 0}), Lines{});
    EXPECT_EQ(Frame(Act::Up, {2, 0}), Lines{});
    EXPECT_EQ(Physics2D::System().pressedCollider(), nullptr);
}
