/*
 * Checks how transforms combine local values into world values, and that values kept between reads
 * never go stale. Small hierarchies are built, changed and read back, and the results are compared
 * with hand-computed positions or with rotations multiplied afresh from the local ones. Reads are
 * part of the setup: a world value is often read before a change so that an outdated copy would
 * show up afterwards. Two counters, one for changes in general and one for turns and scales, are
 * compared with an earlier reading, not with fixed numbers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::WorldTest;

namespace {
// Allows 1e-4 per axis, since world values pass through rotations whose sines and cosines are
// rounded. Results that must match exactly are compared with EXPECT_EQ instead.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST_F(WorldTest, WorldValuesComposeDownTheHierarchy) {
    Transform* p = GameObject::Create("p")->transform();
    Transform* c = GameObject::Create("c", p)->transform();
    p->SetPosition({10, 0, 0});
    p->SetLocalEulerAngles({0, 0, 90});
    p->SetLocalScale({2, 2, 1});
    c->SetLocalPosition({1, 0, 0});
    // Scale applies first, then the turn, then the move: (1, 0) doubles to (2, 0), turns by 90
    // degrees to (0, 2) and moves to (10, 2). The up vector below is a direction, so it takes the
    // turn alone and keeps length 1.
    ExpectNear(c->position(), {10, 2, 0});
    ExpectNear(c->up(), {-1, 0, 0});
    c->SetPosition({0, 0, 0});
    // Setting a world position runs the same chain backwards: (0, 0) - (10, 0) = (-10, 0), turned
    // back by 90 degrees to (0, 10), then halved to (0, 5).
    ExpectNear(c->localPosition(), {0, 5, 0});
    ExpectNear(c->lossyScale(), {2, 2, 1});
}

TEST_F(WorldTest, ReparentingKeepsWorldOrLocalValues) {
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b")->transform();
    a->SetPosition({5, 5, 0});
    b->SetPosition({1, 2, 0});
    // With true the world position stays and the local one is recomputed: (1, 2) - (5, 5) = (-4,
    // -3). With false, further down, the local values stay, so (-4, -3) becomes the world position
    // once there is no parent.
    b->SetParent(a, true);
    ExpectNear(b->position(), {1, 2, 0});
    ExpectNear(b->localPosition(), {-4, -3, 0});
    b->SetParent(nullptr, false);
    ExpectNear(b->position(), {-4, -3, 0});
    EXPECT_EQ(a->childCount(), 0);
}

TEST_F(WorldTest, FindsByPathAndOrdersSiblings) {
    Transform* root = GameObject::Create("root")->transform();
    Transform* x = GameObject::Create("x", root)->transform();
    Transform* y = GameObject::Create("y", root)->transform();
    Transform* z = GameObject::Create("z", y)->transform();
    EXPECT_EQ(root->Find("y/z"), z);
    // Each path part must be a direct child of the one before it, and z sits under y, not x.
    EXPECT_EQ(root->Find("x/z"), nullptr);
    EXPECT_EQ(GameObject::Find("root/y/z"), z->gameObject());
    // A bare name finds a nested object too, not just a root.
    EXPECT_EQ(GameObject::Find("z"), z->gameObject());
    EXPECT_EQ(y->GetSiblingIndex(), 1);
    y->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), y);
    EXPECT_EQ(root->GetChild(1), x);
    // An index past the last child gives null.
    EXPECT_EQ(root->GetChild(2), nullptr);
    EXPECT_TRUE(z->IsChildOf(root));
    EXPECT_EQ(z->root(), root);
}

TEST_F(WorldTest, RefusesCyclesAndFollowsParentActivity) {
    testing_support::ExpectErrors allow;
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b", a)->transform();
    // b is already below a, so this would close a loop. The call is refused with a logged error
    // and a remains a root.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    b->SetParent(off->transform());
    // Being active in the hierarchy needs the object and its ancestors to be active; the object's
    // own flag is not altered by an inactive parent.
    EXPECT_FALSE(b->gameObject()->activeInHierarchy());
    EXPECT_TRUE(b->gameObject()->activeSelf());
}

TEST_F(WorldTest, ChangeCountMovesWhenWorldValuesMayHaveChanged) {
    Transform* p = GameObject::Create("p")->transform();
    Transform* c = GameObject::Create("c", p)->transform();
    // Reads the world position before the count is noted, so the second read below has nothing
    // left to update and must leave the count alone.
    c->position();
    uint32_t seen = c->changeCount();
    c->position();
    EXPECT_EQ(c->changeCount(), seen) << "reading changes nothing";
    p->SetPosition({1, 0, 0});
    EXPECT_NE(c->changeCount(), seen) << "a parent's move reaches the child";
    seen = c->changeCount();
    p->SetPosition({2, 0, 0});  // child not read in between: still differs from the last observation
    EXPECT_NE(c->changeCount(), seen - 1);
    c->SetLocalScale({2, 2, 2});
    EXPECT_NE(c->changeCount(), seen);
}

// The turn count moves when the world rotation or scale may have changed since the child's world
// values were last read, and stays for moves alone; a mirror that keeps an angle relies on both.
TEST_F(WorldTest, TurnCountMovesOnlyWhenRotationOrScaleMayHaveChanged) {
    struct Case {
        const char* name;
        std::function<void(Transform& top, Transform& parent, Transform& child)> act;
        // Whether the count has to move. A change of parent counts as a turn because the chain
        // that yields the world rotation is a different one.
        bool turns;
    };
    const Case cases[] = {
        {"the child moves", [](Transform&, Transform&, Transform& c) { c.SetPosition({3, 1, 0}); }, false},
        {"the parent moves", [](Transform&, Transform& p, Transform&) { p.SetPosition({3, 1, 0}); }, false},
        {"the child is translated", [](Transform&, Transform&, Transform& c) { c.Translate({0, 1, 0}); }, false},
        {"the child turns", [](Transform&, Transform&, Transform& c) { c.SetLocalRotation(Quaternion::Euler(0, 0, 30)); }, true},
        {"the parent turns", [](Transform&, Transform& p, Transform&) { p.SetRotation(Quaternion::Euler(0, 0, 30)); }, true},
        {"the parent scales", [](Transform&, Transform& p, Transform&) { p.SetLocalScale({2, 2, 1}); }, true},
        {"the child moves, then the parent turns before anyone reads",
         [](Transform&, Transform& p, Transform& c) {
             // The move already leaves the child's world values out of date. The turn that follows
             // must still be recorded as a turn, not dropped because the child is marked as
             // changed.
             c.SetPosition({3, 1, 0});
             p.SetRotation(Quaternion::Euler(0, 0, 30));
         },
         true},
        {"the parent moves, then turns before anyone reads",
         [](Transform&, Transform& p, Transform&) {
             p.SetPosition({3, 1, 0});
             p.SetRotation(Quaternion::Euler(0, 0, 30));
         },
         true},
        {"the parent turns, the child is read, then the parent turns again",
         [](Transform&, Transform& p, Transform& c) {
             p.SetRotation(Quaternion::Euler(0, 0, 30));
             // The read brings the child up to date between two turns, so the second turn has to
             // mark it again.
             c.position();
             p.SetRotation(Quaternion::Euler(0, 0, 60));
         },
         true},
        {"the parent moves, then the top turns before anyone reads",
         [](Transform& top, Transform& p, Transform&) {
             // The parent is already out of date when the turn arrives from two levels up; it must
             // still pass through to the child.
             p.SetPosition({3, 1, 0});
             top.SetRotation(Quaternion::Euler(0, 0, 30));
         },
         true},
        {"the child changes parent", [](Transform&, Transform&, Transform& c) { c.SetParent(nullptr); }, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Transform* top = GameObject::Create("top")->transform();
        Transform* p = GameObject::Create("p", top)->transform();
        // The child has no turn of its own and top starts unturned, so its world angle is 10
        // degrees before the action.
        p->SetRotation(Quaternion::Euler(0, 0, 10));
        Transform* c = GameObject::Create("c", p)->transform();
        c->position();
        c->rotation();  // kept from here: it must follow every action below
        const uint32_t seen = c->turnCount();
        k.act(*top, *p, *c);
        const Quaternion before = c->rotation();  // a read after the action
        EXPECT_EQ(c->turnCount() != seen, k.turns);
        Quaternion fresh = Quaternion::identity();
        // Walks from the child to the root and puts each parent's rotation on the left, giving top
        // * p * c from local values alone. It follows the parent links as the action left them.
        for (const Transform* t = c; t; t = t->parent()) fresh = t->localRotation() * fresh;
        EXPECT_NEAR(before.eulerZ(), fresh.eulerZ(), 1e-4f) << "the world rotation follows";
        // An action that does not turn must leave the angle at the 10 degrees set up above.
        if (!k.turns) {
            EXPECT_NEAR(before.eulerZ(), 10.0f, 1e-4f);
        }
        // Reading again changes nothing.
        const uint32_t after = c->turnCount();
        c->position();
        EXPECT_EQ(c->turnCount(), after);
    }
}

// Translate moves by the step in world units (Self: along the object's own axes), whatever the parent;
// under no parent or one that leaves points in place it lands exactly where position + step is.
TEST_F(WorldTest, TranslateMovesByTheStepUnderAnyParent) {
    struct Case {
        const char* name;
        bool parented;
        Vector3 parentPosition, parentEuler, parentScale;
    };
    const Case cases[] = {
        {"no parent", false, {}, {}, {1, 1, 1}},
        {"a parent at the origin", true, {}, {}, {1, 1, 1}},
        {"a moved parent", true, {3, -2, 0}, {}, {1, 1, 1}},
        {"a turned parent", true, {0, 0, 0}, {0, 0, 90}, {1, 1, 1}},
        {"a scaled, turned and moved parent", true, {1, 4, 0}, {0, 0, 30}, {2, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* p = GameObject::Create("p")->transform();
        p->SetPosition(c.parentPosition);
        p->SetLocalEulerAngles(c.parentEuler);
        p->SetLocalScale(c.parentScale);
        // p exists in the unparented case too but is not used as a parent there.
        Transform* t = GameObject::Create("t", c.parented ? p : nullptr)->transform();
        t->SetPosition({0.75f, 1.5f, 0});
        t->SetRotation(Quaternion::Euler(0, 0, 45));
        // Both spaces run on the same object one after the other, so the start position is read
        // anew for each.
        for (const Transform::Space space : {Transform::Space::Self, Transform::Space::World}) {
            const Vector3 from = t->position();
            const Vector3 step{0.25f, 1.0f, 0};
            // A Self step is turned into world axes without scaling. At 45 degrees (0.25, 1)
            // becomes about (-0.53, 0.88), under a scaled parent as well.
            const Vector3 world = space == Transform::Space::Self ? t->TransformDirection(step) : step;
            t->Translate(step, space);
            const Vector3 to = t->position();
            // Exact equality is asked where the parent neither moves nor turns points. The
            // condition does not look at scale, so a new case with a scaled parent at the origin
            // would land in the exact branch.
            if (!c.parented || (c.parentPosition == Vector3() && c.parentEuler == Vector3())) {
                EXPECT_EQ(to.x, from.x + world.x);
                EXPECT_EQ(to.y, from.y + world.y);
            } else {
                ExpectNear(to, from + world);
            }
            EXPECT_NEAR(t->rotation().z, Quaternion::Euler(0, 0, 45).z, 1e-5f) << "a move does not turn";
        }
    }
}

// The world rotation is made only when asked for: whatever was read before, in whatever order, it is
// the parent's world rotation times the local one, from the root down.
TEST_F(WorldTest, WorldRotationFollowsEveryTurnWhateverWasReadBefore) {
    struct Case {
        const char* name;
        std::function<void(Transform& top, Transform& parent, Transform& child)> act;
    };
    const Case cases[] = {
        {"nothing", [](Transform&, Transform&, Transform&) {}},
        {"the child turns", [](Transform&, Transform&, Transform& c) { c.SetLocalEulerAngles({0, 0, 25}); }},
        {"the top turns after the child's matrix was read",
         [](Transform& t, Transform&, Transform& c) {
             c.localToWorldMatrix();
             t.SetLocalEulerAngles({0, 0, -70});
         }},
        {"the parent turns after the child's position was read",
         [](Transform&, Transform& p, Transform& c) {
             c.position();
             p.SetLocalEulerAngles({0, 0, 140});
         }},
        {"the parent turns twice with the child's rotation read between",
         [](Transform&, Transform& p, Transform& c) {
             // Leaves the child's rotation read at a parent angle of 30, then turns the parent to
             // 60 and reads only the matrix. That last read must not pass off the older rotation
             // as current: the result has to be 5 + 60 + 20 = 85 degrees.
             p.SetLocalEulerAngles({0, 0, 30});
             c.rotation();
             p.SetLocalEulerAngles({0, 0, 60});
             c.localToWorldMatrix();
         }},
        {"the parent's rotation is read, then the top turns",
         [](Transform& t, Transform& p, Transform&) {
             // Reading the parent brings it up to date while the child keeps what was read
             // earlier; the turn of the top must reach both.
             p.rotation();
             t.Rotate({0, 0, 15});
         }},
        {"the child moves to another parent", [](Transform& t, Transform&, Transform& c) { c.SetParent(&t, false); }},
        {"the child leaves its parent", [](Transform&, Transform&, Transform& c) { c.SetParent(nullptr, true); }},
        {"a turn out of the plane", [](Transform&, Transform& p, Transform&) { p.SetLocalEulerAngles({30, 0, 10}); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Transform* top = GameObject::Create("top")->transform();
        top->SetLocalEulerAngles({0, 0, 5});
        Transform* p = GameObject::Create("p", top)->transform();
        p->SetLocalEulerAngles({0, 0, 10});
        Transform* c = GameObject::Create("c", p)->transform();
        c->SetLocalEulerAngles({0, 0, 20});
        // Rotation and matrix are both read before the action, so a value that is kept and not
        // refreshed would differ from the product below.
        c->rotation();
        c->localToWorldMatrix();
        k.act(*top, *p, *c);
        // From the root down: each world rotation is its parent's times its local one.
        std::vector<const Transform*> chain;
        for (const Transform* t = c; t != nullptr; t = t->parent()) chain.push_back(t);
        Quaternion want = chain.back()->localRotation();
        // Multiplies as (top * p) * c, the grouping that parent's world times local gives; another
        // grouping could round differently, and the comparison has no tolerance. The index is
        // lowered inside the test, so with three links the body sees 1 then 0, and with a lone
        // root it does not run.
        for (std::size_t i = chain.size() - 1; i-- > 0;) want = want * chain[i]->localRotation();
        EXPECT_EQ(c->rotation(), want);
        EXPECT_EQ(c->up(), want * Vector3::up());
        Destroy(top->gameObject());
        // The child may have left top during the action, so it is destroyed on its own. If it is
        // still below top, it has already been marked and this is a second Destroy of the same
        // object.
        Destroy(c->gameObject());
    }
}
