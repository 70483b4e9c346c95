// Collider2D / Rigidbody2D / Physics2D in a running world: the contact rules the game relies on,
// as one table of scenarios, and the routing of hooks to objects.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Writes "<object>:<event>:<other object>" for every hook it receives.
class Recorder : public MonoBehaviour {
public:
    // Set by Stage::Object right after the component is added; it must be there before the first
    // hook, since Add writes through it unchecked.
    std::vector<std::string>* log = nullptr;
    // Runs after the enter has been logged, so a callback that destroys or disables something
    // still leaves its own enter in the log. Trigger and collision enters share it.
    std::function<void(Collider2D*)> onEnter;
    std::function<void()> onUpdate;

    void Update() override {
        if (onUpdate) onUpdate();
    }
    void OnTriggerEnter2D(Collider2D* o) override {
        Add("enter", o);
        if (onEnter) onEnter(o);
    }
    void OnTriggerStay2D(Collider2D* o) override { Add("stay", o); }
    void OnTriggerExit2D(Collider2D* o) override { Add("exit", o); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        Add("center", c.collider);
        // Kept as a copy because the reference belongs to the call; the collision test reads it
        // after the frame is over.
        lastCollision = c;
        if (onEnter) onEnter(c.collider);
    }
    void OnCollisionExit2D(const Collision2D& c) override { Add("cexit", c.collider); }

    Collision2D lastCollision;

private:
    void Add(const char* what, Collider2D* o) {
        log->push_back(gameObject()->name() + ":" + what + ":" + (o ? o->gameObject()->name() : "null"));
    }
};

// A fresh world with one log shared by its recorders. Gravity is off, so objects stay where a
// scenario puts them unless it gives them a velocity.
struct Stage {
    testing_support::TestWorld tw;
    std::vector<std::string> log;

    Stage() {
        tw.world->time().fixedDeltaTime = 1.0 / 60.0;  // one fixed step per frame
        InstallPhysics2D(*tw.world);
        Physics2D::SetGravity({0, 0});
    }
    // Makes an object that listens but has no collider. The position is set after parenting and in
    // world space, so pos means the same with or without a parent.
    GameObject* Object(const std::string& name, Vector2 pos, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetPosition({pos.x, pos.y, 0});
        go->AddComponent<Recorder>()->log = &log;
        return go;
    }
    // The collider keeps its default size of one unit, so two such boxes overlap when their
    // centres are less than 1 apart on both axes. Without a Rigidbody2D on it or above it the box
    // has no body.
    GameObject* Box(const std::string& name, Vector2 pos, bool trigger = true, Transform* parent = nullptr) {
        GameObject* go = Object(name, pos, parent);
        go->AddComponent<BoxCollider2D>()->SetIsTrigger(trigger);
        return go;
    }
    // Runs a frame and returns what it logged.
    std::vector<std::string> Frame() {
        // Clearing first means that lines logged between two frames are lost unless the caller
        // reads the log before the next call. The result is a copy, so later frames leave it
        // alone.
        log.clear();
        tw.Step();
        return log;
    }
};

using Lines = std::vector<std::string>;

// Also puts z back to 0, which matters to point queries because they prefer the lower z.
void MoveTo(GameObject* go, Vector2 p) { go->transform()->SetPosition({p.x, p.y, 0}); }

struct Scenario {
    const char* name;
    // Builds the objects and runs frames; returns the log of the frames it checks.
    std::function<Lines(Stage&)> run;
    // The order counts: lines are compared one by one, so a row pins down who hears first as well
    // as what is heard.
    Lines expected;
};

// Callers write the frames inside the braces, as in Concat({l, s.Frame(), s.Frame()}). A braced
// list is evaluated from left to right, so the frames run in the order written.
Lines Concat(std::initializer_list<Lines> parts) {
    Lines out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace

TEST(Physics2DComponents, ContactRules) {
    const std::vector<Scenario> scenarios = {
        {"enter, stay, exit",
         [](Stage& s) {
             // A starts 5 units away so that the first frame runs without contact. The last of the
             // four frames checked has to be silent: an exit is reported once.
             GameObject* a = s.Box("A", {-5, 0});
             s.Box("B", {0, 0});
             s.Frame();
             MoveTo(a, {0.5f, 0});
             Lines l = s.Frame();
             Lines l2 = s.Frame();
             MoveTo(a, {5, 0});
             return Concat({l, l2, s.Frame(), s.Frame()});
         },
         {"A:enter:B", "B:enter:A", "A:stay:B", "B:stay:A", "A:exit:B", "B:exit:A"}},
        {"a pair of non-triggers without a dynamic body reports nothing",
         [](Stage& s) {
             // Neither box has a body, so nothing here is dynamic, and without a trigger on either
             // side the overlap goes unreported.
             s.Box("A", {0, 0}, false);
             s.Box("B", {0.5f, 0}, false);
             return s.Frame();
         },
         {}},
        {"disable mid-overlap, then enable while overlapping",
         [](Stage& s) {
             s.Box("A", {0, 0});
             GameObject* b = s.Box("B", {0.5f, 0});
             s.Frame();
             // Only the component is switched off. The object itself stays active, so B still
             // hears its own exit, unlike in the next scenario.
             b->GetComponent<BoxCollider2D>()->SetEnabled(false);
             Lines l = s.Frame();
             Lines l2 = s.Frame();
             b->GetComponent<BoxCollider2D>()->SetEnabled(true);
             return Concat({l, l2, s.Frame()});
         },
         {"A:exit:B", "B:exit:A", "A:enter:B", "B:enter:A"}},
        {"deactivating an object: only the other side hears the exit",
         [](Stage& s) {
             s.Box("A", {0, 0});
             GameObject* b = s.Box("B", {0.5f, 0});
             s.Frame();
             // Here B's whole object goes inactive, so its recorder hears nothing and the exit
             // reaches A alone.
             b->SetActive(false);
             return Concat({s.Frame(), s.Frame()});
         },
         {"A:exit:B"}},
        {"an enter when a trigger is switched on over a non-trigger",
         [](Stage& s) {
             s.Box("A", {0, 0}, false);
             GameObject* b = s.Box("B", {0.5f, 0}, false);
             Lines l = s.Frame();
             // The boxes have overlapped since the first frame without a contact. Changing the
             // flag alone must make the pair count, with no movement to trigger a new check.
             b->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
             return Concat({l, s.Frame()});
         },
         {"A:enter:B", "B:enter:A"}},
        {"a bullet destroying itself on its first enter hits one enemy only",
         [](Stage& s) {
             GameObject* bullet = s.Box("Bullet", {-5, 0});
             s.Box("E1", {0, 0});
             s.Box("E2", {0.2f, 0});
             // The bullet was created first, so its pairs come first, E1 before E2. Destroying it
             // in the first enter cuts off both E1's side of that contact and the whole pair with
             // E2.
             bullet->GetComponent<Recorder>()->onEnter = [bullet](Collider2D*) { Destroy(bullet); };
             s.Frame();  // E1 and E2 overlap each other: enter now, stay later
             // At x = 0.1 the bullet is 0.1 from both enemies, so it really overlaps the two of
             // them and only the destruction keeps E2 out.
             MoveTo(bullet, {0.1f, 0});
             return Concat({s.Frame(), s.Frame()});
         },
         {"Bullet:enter:E1", "E1:stay:E2", "E2:stay:E1", "E1:stay:E2", "E2:stay:E1"}},
        {"destroying a third object in a callback: it gets nothing more, nor does anyone about it",
         [](Stage& s) {
             GameObject* a = s.Box("A", {-5, 0});
             s.Box("B", {0, 0});
             GameObject* c = s.Box("C", {-9, 0});
             // With all three at the origin the pairs are A-B, A-C and B-C. A's enter from B comes
             // first and destroys C before either of C's pairs is delivered.
             a->GetComponent<Recorder>()->onEnter = [c](Collider2D*) { Destroy(c); };
             s.Frame();
             MoveTo(a, {0, 0});
             MoveTo(c, {0, 0});
             return Concat({s.Frame(), s.Frame()});
         },
         {"A:enter:B", "B:enter:A", "A:stay:B", "B:stay:A"}},
        {"destroying the other side in a callback: an exit follows in the same step",
         [](Stage& s) {
             GameObject* a = s.Box("A", {-5, 0});
             GameObject* b = s.Box("B", {0, 0});
             // B is destroyed between the two halves of one contact: A has had its enter, B has
             // not. So A gets a matching exit in that frame and B gets neither event.
             a->GetComponent<Recorder>()->onEnter = [b](Collider2D* o) {
                 if (o->gameObject() == b) Destroy(b);
             };
             s.Frame();
             MoveTo(a, {0, 0});
             return Concat({s.Frame(), s.Frame()});
         },
         {"A:enter:B", "A:exit:B"}},
        {"destroyed during Update: the exit comes at the end of that frame",
         [](Stage& s) {
             s.Box("A", {0, 0});
             GameObject* b = s.Box("B", {0.5f, 0});
             GameObject* killer = s.Object("Killer", {50, 50});
             s.Frame();
             // The callback holds this local by reference, which works because both frames run
             // before the scenario returns. The flag keeps the second frame from destroying B and
             // logging again.
             bool armed = true;
             killer->GetComponent<Recorder>()->onUpdate = [b, &armed, &s] {
                 if (!armed) return;
                 armed = false;
                 Destroy(b);
                 s.log.push_back("destroyed B");
             };
             // The stays stand before the marker because the physics step of a frame runs before
             // Update; the exit after it shows that the destruction is dealt with before the frame
             // ends.
             return Concat({s.Frame(), s.Frame()});
         },
         {"A:stay:B", "B:stay:A", "destroyed B", "A:exit:B"}},
        {"destroyed and freed outside a frame: the exit comes while it is freed",
         [](Stage& s) {
             s.Box("A", {0, 0});
             GameObject* b = s.Box("B", {0.5f, 0});
             s.Frame();
             // The log still holds the enters of the frame above. It is read below without going
             // through Frame, so it has to be emptied by hand.
             s.log.clear();
             Destroy(b);
             s.tw.world->FlushDestroyed();
             // The log is copied before Frame clears it, so the exit must already be there after
             // the flush; the frame that follows adds nothing.
             return Concat({s.log, s.Frame()});
         },
         {"A:exit:B"}},
        {"a collider disabled by a callback gets no further contacts in that step",
         [](Stage& s) {
             GameObject* a = s.Box("A", {-5, 0});
             s.Box("B", {0, 0});
             s.Box("C", {0.1f, 0});
             // A lands on B and C at once. Its enter from B switches it off, so B's half of that
             // contact and the whole pair with C are dropped, while the unrelated stays of B and C
             // go on.
             a->GetComponent<Recorder>()->onEnter = [a](Collider2D*) { a->GetComponent<BoxCollider2D>()->SetEnabled(false); };
             s.Frame();
             s.log.clear();
             MoveTo(a, {0, 0});
             return Concat({s.Frame(), s.Frame()});
         },
         // Exits queued by a callback come after the step's other events.
         {"A:enter:B", "B:stay:C", "C:stay:B", "A:exit:B", "B:stay:C", "C:stay:B"}},
        {"ignored layers report nothing until allowed again",
         [](Stage& s) {
             GameObject* a = s.Box("A", {0, 0});
             GameObject* b = s.Box("B", {0.5f, 0});
             a->SetLayer(8);
             b->SetLayer(9);
             // Set as (9, 8) and read back as (8, 9): the rule has no direction.
             Physics2D::IgnoreLayerCollision(9, 8);
             EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 9));
             Lines l = Concat({s.Frame(), s.Frame()});
             // The boxes have not moved, so lifting the rule is by itself enough to bring the
             // enters in the next frame.
             Physics2D::IgnoreLayerCollision(8, 9, false);
             return Concat({l, s.Frame()});
         },
         {"A:enter:B", "B:enter:A"}},
        {"a layer changed on the object is picked up",
         [](Stage& s) {
             // Both objects start on layer 0 and meet there. Moving B to layer 8 in mid-overlap
             // puts the pair under this rule, which ends the contact with an exit on both sides.
             Physics2D::IgnoreLayerCollision(8, 0);
             s.Box("A", {0, 0});
             GameObject* b = s.Box("B", {0.5f, 0});
             Lines l = s.Frame();
             b->SetLayer(8);
             return Concat({l, s.Frame()});
         },
         {"A:enter:B", "B:enter:A", "A:exit:B", "B:exit:A"}},
    };
    // Each row gets its own Stage, so layer rules, objects and callbacks left by one scenario do
    // not reach the next.
    for (const Scenario& sc : scenarios) {
        SCOPED_TRACE(sc.name);
        Stage s;
        EXPECT_EQ(sc.run(s), sc.expected);
    }
}

// Enemies carry the body on their root and colliders on children: bullets test the body, and the
// body's object hears its colliders' contacts.
TEST(Physics2DComponents, HooksGoToTheColliderAndItsBodyObject) {
    Stage s;
    GameObject* enemy = s.Object("Enemy", {0, 0});
    enemy->SetTag("Enemy");
    auto* rb = enemy->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    // The hitbox has no body of its own; it belongs to the one on its parent. The enemy in turn
    // has no collider, so whatever its recorder hears comes through the body.
    GameObject* hitbox = s.Box("Hitbox", {0, 0}, true, enemy->transform());
    GameObject* bullet = s.Box("Bullet", {-5, 0});
    std::string bodyTag;
    bullet->GetComponent<Recorder>()->onEnter = [&](Collider2D* o) {
        if (Rigidbody2D* body = o->attachedRigidbody()) bodyTag = body->tag();
    };
    s.Frame();
    EXPECT_EQ(hitbox->GetComponent<BoxCollider2D>()->attachedRigidbody(), rb);
    EXPECT_EQ(bullet->GetComponent<BoxCollider2D>()->attachedRigidbody(), nullptr);
    MoveTo(bullet, {0.5f, 0});
    // On one side the collider's own object hears first, then its body's object. The bullet hears
    // a single enter, and the other side named there is the hitbox, not the enemy.
    EXPECT_EQ(s.Frame(), (Lines{"Hitbox:enter:Bullet", "Enemy:enter:Bullet", "Bullet:enter:Hitbox"}));
    EXPECT_EQ(bodyTag, "Enemy");

    // The body carries its child collider away; the transforms follow the body.
    rb->SetVelocity({0, 120});  // two units per step
    // At 60 steps per second a speed of 120 lifts the hitbox to y = 2. Boxes one unit high then
    // span 1.5 to 2.5 and -0.5 to 0.5, so the contact ends.
    EXPECT_EQ(s.Frame(), (Lines{"Hitbox:exit:Bullet", "Enemy:exit:Bullet", "Bullet:exit:Hitbox"}));
    EXPECT_NEAR(enemy->transform()->position().y, 2.0f, 1e-4f);
    // The child was not moved by hand: its collider has followed the body on its parent.
    EXPECT_NEAR(hitbox->GetComponent<BoxCollider2D>()->bounds().center.y, 2.0f, 1e-4f);
}

TEST(Physics2DComponents, BodiesMoveTransformsAndFollowTeleports) {
    Stage s;
    GameObject* go = s.Object("Body", {0, 0});
    go->transform()->SetPosition({0, 0, 3});
    auto* rb = go->AddComponent<Rigidbody2D>();
    go->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    // One step adds -60 / 60 = -1 to the velocity, and the position then moves by -1 / 60. That it
    // moves in the first step shows the velocity is updated before the position.
    Physics2D::SetGravity({0, -60});
    s.Frame();  // dynamic: v = -1 per step after the first step
    EXPECT_NEAR(rb->velocity().y, -1.0f, 1e-4f);
    EXPECT_NEAR(go->transform()->position().y, -1.0f / 60.0f, 1e-4f);
    EXPECT_EQ(go->transform()->position().z, 3.0f) << "z is the transform's";

    // Moved from outside: the body starts from there.
    rb->SetGravityScale(0);
    // Fall speed from the step before would carry the body off its new place, so both gravity and
    // velocity are zeroed before the exact comparison with (10, 10).
    rb->SetVelocity({0, 0});
    MoveTo(go, {10, 10});
    s.Frame();
    EXPECT_EQ(rb->position(), (Vector2{10, 10}));
    EXPECT_EQ(Physics2D::OverlapPoint({10, 10}), go->GetComponent<CircleCollider2D>());

    // Kinematic MovePosition from FixedUpdate reaches the target in one step.
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    // Two units in one step: the target is reached whatever velocity the body has.
    rb->MovePosition({12, 10});
    s.Frame();
    EXPECT_NEAR(go->transform()->position().x, 12.0f, 1e-4f);

    // A static body never moves, and not simulated means no contacts.
    rb->SetBodyType(RigidbodyType2D::Static);
    // The velocity would shift the body by 5 / 60, about 0.083 units, in a step if it counted, far
    // more than the tolerance below.
    rb->SetVelocity({5, 0});
    s.Frame();
    EXPECT_NEAR(go->transform()->position().x, 12.0f, 1e-4f);
    // The circle on Body is no trigger and its body is static, so it is the trigger flag of Probe
    // that makes this pair report.
    s.Box("Probe", {12, 10});
    EXPECT_EQ(s.Frame(), (Lines{"Body:enter:Probe", "Probe:enter:Body"}));
    rb->SetSimulated(false);
    EXPECT_EQ(s.Frame(), (Lines{"Body:exit:Probe", "Probe:exit:Body"}));
    // The static call and the world's own system must give the same answer while Body is out of
    // the simulation.
    EXPECT_EQ(Physics2D::OverlapPoint({12, 10}), s.tw.world->FindService<Physics2DSystem>()->OverlapPoint({12, 10}));
    // Coming back counts as a new contact: both sides hear an enter although nothing has moved.
    rb->SetSimulated(true);
    EXPECT_EQ(s.Frame(), (Lines{"Body:enter:Probe", "Probe:enter:Body"}));
}

TEST(Physics2DComponents, CollisionsCarryTheOtherSideAndTheNormal) {
    Stage s;
    GameObject* ball = s.Box("Ball", {0, 3}, false);
    auto* rb = ball->AddComponent<Rigidbody2D>();
    rb->SetVelocity({0, -60});
    GameObject* floor = s.Box("Floor", {0, 0}, false);
    floor->GetComponent<BoxCollider2D>()->SetSize({10, 1});
    // The ball falls one unit per step from y = 3. After this frame it is at 2, its lower edge 1
    // above the floor's top at 0.5; after the next it is at 1 and the edges touch, which counts.
    s.Frame();
    Lines l = s.Frame();
    EXPECT_EQ(l, (Lines{"Ball:center:Floor", "Floor:center:Ball"}));
    // Seen from the ball, collider and gameObject are the floor, while otherCollider and
    // otherRigidbody are the ball's own.
    const Collision2D& c = ball->GetComponent<Recorder>()->lastCollision;
    EXPECT_EQ(c.collider, floor->GetComponent<BoxCollider2D>());
    EXPECT_EQ(c.otherCollider, ball->GetComponent<BoxCollider2D>());
    EXPECT_EQ(c.gameObject, floor);
    EXPECT_EQ(c.otherRigidbody, rb);
    EXPECT_EQ(c.contactCount, 1);
    EXPECT_GT(c.normal().y, 0.9f) << "from the floor towards the ball";
    // The floor's velocity minus the ball's: 0 - (-60) = 60.
    EXPECT_NEAR(c.relativeVelocity.y, 60.0f, 1e-3f);
    // The floor's copy of the same contact has the roles swapped and the normal turned round.
    const Collision2D& f = floor->GetComponent<Recorder>()->lastCollision;
    EXPECT_LT(f.normal().y, -0.9f);
    EXPECT_EQ(f.rigidbody, rb);
}

TEST(Physics2DComponents, QueriesAndShapes) {
    Stage s;
    GameObject* a = s.Box("A", {0, 0});
    a->transform()->SetLocalScale({2, 2, 1});
    a->transform()->SetPosition({0, 0, 1});
    auto* box = a->GetComponent<BoxCollider2D>();
    // The offset is in local units: 1 times the scale of 2 puts the centre at x = 2, and the unit
    // size doubles to 2.
    box->SetOffset({1, 0});
    GameObject* b = s.Object("B", {0, 0});
    b->transform()->SetPosition({0, 0, -1});
    b->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    // Scaled: the box spans x 1..3 (offset scaled too), y -1..1.
    EXPECT_TRUE(box->OverlapPoint({2.9f, 0.9f}));
    EXPECT_FALSE(box->OverlapPoint({0.5f, 0}));
    const Bounds bb = box->bounds();
    EXPECT_NEAR(bb.center.x, 2.0f, 1e-5f);
    EXPECT_NEAR(bb.size().x, 2.0f, 1e-5f);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), box);
    box->SetOffset({0, 0});  // now both contain the origin; B is nearer (lower z)
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), b->GetComponent<CircleCollider2D>());
    std::vector<Collider2D*> all;
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.1f, all), 2);
    // Turned by 45 degrees, the query reaches 0.25 * 1.414 = 0.354 to the left, to x = 0.546. That
    // misses B's circle of radius 0.5, which would otherwise win by its lower z.
    EXPECT_EQ(Physics2D::OverlapBox({0.9f, 0}, {0.5f, 0.5f}, 45, Physics2D::kAllLayers), box);
    a->SetLayer(2);  // Ignore Raycast: not hit by default
    EXPECT_EQ(Physics2D::OverlapBox({0.9f, 0}, {0.5f, 0.5f}, 45), nullptr);
    box->SetEnabled(false);
    // Switching off A's box leaves B alone in the result, although the mask lets both layers
    // through.
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, all, Physics2D::kAllLayers), 1);
    EXPECT_FALSE(box->OverlapPoint({0, 0}));
    Destroy(b);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, Physics2D::kAllLayers), nullptr) << "destroyed this frame";
}

TEST(Physics2DComponents, RegisteredFieldsReachTheColliders) {
    // Has to come first: the lookups by name below depend on the types being registered.
    RegisterPhysics2DTypes();
    Stage s;
    GameObject* go = GameObject::Create("Made");
    const TypeInfo* boxType = TypeRegistry::Get().Find("BoxCollider2D");
    const TypeInfo* rbType = TypeRegistry::Get().Find("Rigidbody2D");
    ASSERT_NE(boxType, nullptr);
    ASSERT_NE(rbType, nullptr);
    auto* box = static_cast<BoxCollider2D*>(go->AddComponent(*boxType));
    auto* rb = static_cast<Rigidbody2D*>(go->AddComponent(*rbType));
    BindContext ctx;
    // Fields are written by name, once from parsed JSON and once from plain text. Both ways have
    // to end in the running collider, not just in the component.
    EXPECT_TRUE(TypeRegistry::Get().SetField(*boxType, box, "size", *json::Parse("[4, 2]"), ctx));
    EXPECT_TRUE(TypeRegistry::Get().SetFieldFromText(*boxType, box, "isTrigger", "true", ctx));
    EXPECT_TRUE(TypeRegistry::Get().SetField(*rbType, rb, "bodyType", json::JsonValue("Kinematic"), ctx));
    EXPECT_TRUE(TypeRegistry::Get().SetFieldFromText(*rbType, rb, "gravityScale", "0.5", ctx));
    EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_EQ(rb->gravityScale(), 0.5f);
    EXPECT_TRUE(box->isTrigger());
    // The point lies inside a box of 4 by 2, which reaches to (2, 1), but outside the default one,
    // which ends at 0.5. A hit proves that the new size is in use.
    EXPECT_EQ(Physics2D::OverlapPoint({1.9f, 0.9f}), box);
    {
        testing_support::ExpectErrors guard;
        // An unknown enum name is refused as a whole: the call returns false and the earlier value
        // stays, as checked after this block.
        EXPECT_FALSE(TypeRegistry::Get().SetField(*rbType, rb, "bodyType", json::JsonValue("Floating"), ctx));
    }
    EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Kinematic);
}

namespace {
// Receivers of one hook each, writing "<object>:<what>".
class EnterOnly : public MonoBehaviour {
public:
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter2D(Collider2D*) override { log->push_back(gameObject()->name() + ":enter-only"); }
};
class StayOnly : public MonoBehaviour {
public:
    std::vector<std::string>* log = nullptr;
    void OnTriggerStay2D(Collider2D*) override { log->push_back(gameObject()->name() + ":stay-only"); }
};
}  // namespace

TEST(Physics2DComponents, EachHookReachesTheReceiversOfItWhenAddedOrEnabledLater) {
    Stage s;
    // No Recorder on these: only the single-hook receivers hear anything.
    GameObject* body = GameObject::Create("Body");
    body->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    body->AddComponent<EnterOnly>()->log = &s.log;
    GameObject* hit = GameObject::Create("Hit", body->transform());
    hit->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    GameObject* bullet = GameObject::Create("Bullet");
    bullet->transform()->SetPosition({5, 0, 0});
    bullet->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
    s.Frame();
    MoveTo(bullet, {0, 0});
    // Hit and Bullet have no receiver, so the one line comes from the body's object, reached
    // through its child's collider.
    EXPECT_EQ(s.Frame(), (Lines{"Body:enter-only"}));
    EXPECT_EQ(s.Frame(), Lines{});
    // A receiver added in mid-contact hears the next stays; disabled, it hears nothing; enabled, again.
    auto* stay = hit->AddComponent<StayOnly>();
    // The contact began two frames ago, when nobody listened for stays. The new receiver must be
    // noticed without a fresh enter.
    stay->log = &s.log;
    EXPECT_EQ(s.Frame(), (Lines{"Hit:stay-only"}));
    stay->SetEnabled(false);
    EXPECT_EQ(s.Frame(), Lines{});
    stay->SetEnabled(true);
    EXPECT_EQ(s.Frame(), (Lines{"Hit:stay-only"}));
    auto* bulletStay = bullet->AddComponent<StayOnly>();
    bulletStay->log = &s.log;
    // With a receiver on each side both are called, the side created first before the other.
    EXPECT_EQ(s.Frame(), (Lines{"Hit:stay-only", "Bullet:stay-only"}));
}

// A collider's pose follows turns and scaling of its own transform and of its parents, also when a
// move and a turn come in the same frame, and keeps its angle through moves alone. The arm is a long
// thin box on a child of a pivot; point queries find where its tip is.
TEST(Physics2DComponents, CollidersFollowTurnsAndScalesThroughTheHierarchy) {
    struct Case {
        const char* name;
        std::function<void(Transform& pivot, Transform& arm)> act;
        // A probe sits 0.2 inside the arm's end: half of the length 4 is 2, so the tip is tested
        // at 1.8.
        Vector2 tipNow, tipBefore;  // the tip's expected place, and the old one that must be empty
    };
    // For the third row, shifting the arm by 0.5 and turning the pivot by 90 degrees takes the tip
    // from 0.5 + 1.8 = 2.3 on x to (0, 2.3). The old-place probe of a combined row is where the
    // tip would be if the turn were lost.
    const Case cases[] = {
        {"the arm turns", [](Transform&, Transform& a) { a.SetLocalRotation(Quaternion::Euler(0, 0, 90)); }, {0, 1.8f}, {1.8f, 0}},
        {"the pivot turns", [](Transform& p, Transform&) { p.SetRotation(Quaternion::Euler(0, 0, 90)); }, {0, 1.8f}, {1.8f, 0}},
        {"the arm moves, then the pivot turns in the same frame",
         [](Transform& p, Transform& a) {
             a.SetLocalPosition({0.5f, 0, 0});
             p.SetRotation(Quaternion::Euler(0, 0, 90));
         },
         {0, 2.3f}, {2.3f, 0}},
        {"the pivot moves, then turns in the same frame",
         [](Transform& p, Transform&) {
             p.SetPosition({0, 1, 0});
             p.SetRotation(Quaternion::Euler(0, 0, 90));
         },
         {0, 2.8f}, {1.8f, 1}},
        {"the pivot scales", [](Transform& p, Transform&) { p.SetLocalScale({2, 1, 1}); }, {3.8f, 0}, {4.5f, 0}},
        {"turned earlier, then only moves",
         [](Transform& p, Transform& a) {
             p.SetRotation(Quaternion::Euler(0, 0, 90));
             // Hands the turn over on its own, so that the move after it arrives as a pure move
             // and the angle has to survive it.
             Physics2D::SyncTransforms();
             // The pivot's y axis points to world -x, so -1 along it lands the arm at x = 1,
             // standing upright, with its tip at (1, 1.8).
             a.SetLocalPosition({0, -1, 0});  // along the pivot's y: world -x
         },
         {1, 1.8f}, {1.8f, -1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Stage s;
        GameObject* pivot = s.Object("Pivot", {0, 0});
        GameObject* arm = s.Object("Arm", {0, 0}, pivot->transform());
        arm->AddComponent<BoxCollider2D>()->SetSize({4, 0.2f});
        s.Frame();
        // Checks the starting place, so that a later hit elsewhere means the collider has moved
        // there.
        ASSERT_EQ(Physics2D::OverlapPoint({1.8f, 0}), arm->GetComponent<BoxCollider2D>());
        k.act(*pivot->transform(), *arm->transform());
        s.Frame();
        EXPECT_EQ(Physics2D::OverlapPoint(k.tipNow), arm->GetComponent<BoxCollider2D>());
        EXPECT_EQ(Physics2D::OverlapPoint(k.tipBefore), nullptr);
    }
}

// Stays are asked of the physics world only while a receiver may hear them: on the collider's own
// object or its body's object. Receivers that come later, by a new component, by moving the collider
// under another body or by a body appearing above it, hear the stays from the next frame on.
TEST(Physics2DComponents, StayReceiversOnTheBodysObjectHearFromTheNextFrame) {
    struct Case {
        const char* name;
        // Builds on Holder (parent of Hit, the trigger box) and Other (a second body object); runs
        // after the contact has begun.
        std::function<void(GameObject* holder, GameObject* hit, GameObject* other, std::vector<std::string>* log)> change;
        // False leaves Holder a plain parent, so that a case can add the body later or do without
        // one.
        bool holderIsBody;
        Lines expected;  // the two frames after the change
    };
    auto stay = [](GameObject* go, std::vector<std::string>* log) { go->AddComponent<StayOnly>()->log = log; };
    const Case cases[] = {
        {"a receiver added to the body's object",
         [&](GameObject* holder, GameObject*, GameObject*, std::vector<std::string>* log) { stay(holder, log); }, true,
         {"Holder:stay-only", "Holder:stay-only"}},
        {"the collider moved under another body whose object has a receiver",
         [&](GameObject*, GameObject* hit, GameObject* other, std::vector<std::string>* log) {
             stay(other, log);
             // The receiver is already on Other when the collider arrives, so the change of parent
             // alone must make it heard.
             hit->transform()->SetParent(other->transform(), true);
         },
         true, {"Other:stay-only", "Other:stay-only"}},
        {"a body added to the parent, whose object has a receiver",
         [&](GameObject* holder, GameObject*, GameObject*, std::vector<std::string>* log) {
             stay(holder, log);  // not a body yet: not heard before the body comes
             holder->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
         },
         false, {"Holder:stay-only", "Holder:stay-only"}},
        {"a receiver on a parent that is not a body hears nothing",
         [&](GameObject* holder, GameObject*, GameObject*, std::vector<std::string>* log) { stay(holder, log); }, false,
         {}},
        {"a receiver added to the collider's own object",
         [&](GameObject*, GameObject* hit, GameObject*, std::vector<std::string>* log) { stay(hit, log); }, true,
         {"Hit:stay-only", "Hit:stay-only"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Stage s;
        GameObject* holder = GameObject::Create("Holder");
        if (k.holderIsBody) holder->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        GameObject* other = GameObject::Create("Other");
        // Other has a body but no collider, so it takes no part in the contact until a case moves
        // Hit under it.
        other->transform()->SetPosition({0.25f, 0, 0});
        other->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        GameObject* hit = GameObject::Create("Hit", holder->transform());
        hit->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
        GameObject* shot = GameObject::Create("Shot");
        shot->transform()->SetPosition({0.25f, 0, 0});
        shot->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
        s.Frame();
        // The contact exists by now and this frame is a stay, but no receiver has been added yet.
        EXPECT_EQ(s.Frame(), Lines{});
        k.change(holder, hit, other, &s.log);
        Lines heard = s.Frame();
        const Lines second = s.Frame();
        heard.insert(heard.end(), second.begin(), second.end());
        // Two lines also mean that the contact went on through the change. A restart would put an
        // exit and an enter in place of the first stay, and StayOnly would then report the second
        // frame alone.
        EXPECT_EQ(heard, k.expected);
    }
}
