/*
 * Drives PhysicsWorld2D directly, without game objects, and checks which contact events a step
 * delivers and in what order, how bodies carry their colliders, what overlap queries return and
 * how stale handles and bad values are treated. Contact scenarios run in a Rig, which gives
 * colliders names, counts steps and turns delivered events into lines of text, so a whole run is
 * compared with a list of strings. Callbacks may change the world while events are going out, and
 * many rows are about what the rest of that step then looks like. The larger tests compare the
 * world with a plain calculation of their own or with the shape that Make gives.
 */
#include "engine/physics2d/PhysicsWorld2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

// There is no default case, so a compiler that checks switches over enums can point at an
// enumerator added later. The final return covers a value outside the enum.
const char* TypeName(ContactType2D t) {
    switch (t) {
        case ContactType2D::TriggerEnter: return "TriggerEnter";
        case ContactType2D::TriggerStay: return "TriggerStay";
        case ContactType2D::TriggerExit: return "TriggerExit";
        case ContactType2D::CollisionEnter: return "CollisionEnter";
        case ContactType2D::CollisionExit: return "CollisionExit";
    }
    return "?";
}

// A world with named colliders that records every delivered event as "step type self other".
struct Rig {
    PhysicsWorld2D world;
    // Holds the newest handle for a name. The entry stays after the collider is removed, so
    // looking it up can give a stale handle.
    std::map<std::string, ColliderHandle2D> byName;
    // Events are named through the user id because it still identifies a collider that has been
    // removed by the time the event arrives.
    std::map<uint64_t, std::string> names;  // userId -> name
    std::vector<std::string> log;
    // Called after the event is logged, so whatever it does to the world shows up only in the
    // lines that follow.
    std::function<void(Rig&, const ContactEvent2D&)> onEvent;
    int step = 0;
    // Starts at 1 because 0 is what GetUserId gives for a stale handle; no collider made by Add
    // has that id.
    uint64_t nextId = 1;

    Rig() {
        // The callback captures this, so a Rig has to stay where it was built: a copy or a moved
        // one would still write to the first.
        world.SetContactCallback([this](const ContactEvent2D& e) {
            std::string line = "s" + std::to_string(step) + " " + TypeName(e.type) + " " + names[e.self.userId] +
                               " " + names[e.other.userId];
            if (e.other.removed) line += " (removed)";
            // Checked for each event in each scenario: a removed collider may be named as the
            // other side but is not told anything itself.
            EXPECT_FALSE(e.self.removed) << "an event delivered to a removed side: " << line;
            log.push_back(line);
            if (onEvent) onEvent(*this, e);
        });
    }
    // The position is a world position even when a body is given. Colliders get their slots in the
    // order of these calls, as long as none has been removed, and the expected event order follows
    // from that.
    ColliderHandle2D Add(const std::string& name, ShapeDesc2D shape, Vector2 at, bool trigger = true,
                         BodyHandle2D body = {}, int layer = 0, bool enabled = true) {
        ColliderDesc2D d;
        d.shape = shape;
        d.pose.position = at;
        d.isTrigger = trigger;
        d.enabled = enabled;
        d.layer = layer;
        d.body = body;
        d.userId = nextId++;
        names[d.userId] = name;
        ColliderHandle2D h = world.CreateCollider(d);
        byName[name] = h;
        return h;
    }
    // One unit wide and high, so two of them meet when their centres are at most 1 apart on both
    // axes.
    ColliderHandle2D Box(const std::string& name, Vector2 at, bool trigger = true, int layer = 0) {
        return Add(name, ShapeDesc2D::Box({1, 1}), at, trigger, {}, layer);
    }
    // Uses at, so a misspelt name throws instead of quietly adding a null handle to the map.
    ColliderHandle2D operator[](const std::string& name) { return byName.at(name); }
    // Reads the pose first so that rotation and scale stay as they are.
    void MoveTo(const std::string& name, Vector2 at) {
        Pose2D p = world.GetPose(byName.at(name));
        p.position = at;
        world.SetPose(byName.at(name), p);
    }
    // The counter goes up before the world steps, so the first step logs as s1. Events sent
    // between steps carry the number of the step before.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            ++step;
            world.Step(0.02f);
        }
    }
    bool IsSelf(const ContactEvent2D& e, const char* name) { return names[e.self.userId] == name; }
};

struct ContactScenario {
    const char* name;
    std::function<void(Rig&)> run;
    std::vector<std::string> expected;
};

}  // namespace

// The contact rules, one scenario a row. Pair events reach the lower slot (created first) first.
TEST(PhysicsWorld2DContacts, ScenarioTable) {
    const ContactScenario scenarios[] = {
        {"enter, stay, exit",
         [](Rig& r) {
             r.Box("A", {0, 0});
             // B is no trigger; one trigger in the pair is enough to make it a trigger contact for
             // both.
             r.Box("B", {0.5f, 0}, false);
             r.Step(2);
             r.MoveTo("B", {3, 0});
             r.Step(2);
         },
         {"s1 TriggerEnter A B", "s1 TriggerEnter B A", "s2 TriggerStay A B", "s2 TriggerStay B A",
          "s3 TriggerExit A B", "s3 TriggerExit B A"}},
        {"no contact while apart, enter when moved into overlap",
         [](Rig& r) {
             r.Box("A", {0, 0});
             r.Box("B", {1.2f, 0});
             r.Step();
             r.MoveTo("B", {1.0f, 0});  // touching counts
             r.Step();
         },
         {"s2 TriggerEnter A B", "s2 TriggerEnter B A"}},
        {"disable mid-overlap: exits at the next step, then silence",
         [](Rig& r) {
             r.Box("A", {0, 0});
             r.Box("B", {0.5f, 0});
             r.Step();
             // Nothing is delivered by the call itself. The exits wait for the next step, and
             // since B is only disabled, it still hears its own.
             r.world.SetEnabled(r["B"], false);
             r.Step(2);
         },
         {"s1 TriggerEnter A B", "s1 TriggerEnter B A", "s2 TriggerExit A B", "s2 TriggerExit B A"}},
        {"disable and re-enable before the step: exit, then a fresh enter",
         [](Rig& r) {
             r.Box("A", {0, 0});
             r.Box("B", {0.5f, 0});
             r.Step();
             // Back to the same state before the step, yet the contact was cut: the exit from it
             // goes out first and the overlap then counts as new, both in s2.
             r.world.SetEnabled(r["A"], false);
             r.world.SetEnabled(r["A"], true);
             r.Step();
         },
         {"s1 TriggerEnter A B", "s1 TriggerEnter B A", "s2 TriggerExit A B", "s2 TriggerExit B A",
          "s2 TriggerEnter A B", "s2 TriggerEnter B A"}},
        {"enable while overlapping: enter on the next step",
         [](Rig& r) {
             r.Box("A", {0, 0});
             // Made disabled, so its slot and position exist from the start but step 1 reports
             // nothing.
             r.Add("Laser", ShapeDesc2D::Box({0.2f, 10}), {0, 0}, true, {}, 0, false);
             r.Step();
             r.world.SetEnabled(r["Laser"], true);
             r.Step(2);
         },
         {"s2 TriggerEnter A Laser", "s2 TriggerEnter Laser A", "s3 TriggerStay A Laser", "s3 TriggerStay Laser A"}},
        {"remove outside a step: the other side's exit names a removed collider",
         [](Rig& r) {
             r.Box("A", {0, 0});
             r.Box("B", {0.5f, 0});
             r.Step();
             // A's own exit is dropped, as it no longer exists, and B's carries the removed flag
             // along with A's user id.
             r.world.RemoveCollider(r["A"]);
             r.Step(2);
         },
         {"s1 TriggerEnter A B", "s1 TriggerEnter B A", "s2 TriggerExit B A (removed)"}},
        {"DispatchPending delivers queued exits at once, and only once",
         [](Rig& r) {
             r.Box("A", {0, 0});
             r.Box("B", {0.5f, 0});
             r.Step();
             r.world.SetEnabled(r["B"], false);
             // The exits are logged as s1 because no step has run since. The second call and the
             // step after it find the queue empty.
             r.world.DispatchPending();
             r.world.DispatchPending();
             r.Step();
         },
         {"s1 TriggerEnter A B", "s1 TriggerEnter B A", "s1 TriggerExit A B", "s1 TriggerExit B A"}},
        {"disable then remove before the step: no exit to the removed side",
         [](Rig& r) {
             r.Box("A", {0, 0});
             r.Box("B", {0.5f, 0});
             r.Step();
             // Disabling queues an exit for either side. The removal then has to withdraw A's and
             // mark A as removed in the one for B.
             r.world.SetEnabled(r["A"], false);
             r.world.RemoveCollider(r["A"]);
             r.Step();
         },
         {"s1 TriggerEnter A B", "s1 TriggerEnter B A", "s2 TriggerExit B A (removed)"}},
        {"remove the other side during an enter callback",
         [](Rig& r) {
             r.Box("Bullet", {0, 0});
             r.Box("Enemy", {0.5f, 0});
             // The bullet is the lower slot and hears first, so the enemy goes away between the
             // two halves of the contact.
             r.onEvent = [](Rig& rr, const ContactEvent2D& e) {
                 if (e.type == ContactType2D::TriggerEnter && rr.IsSelf(e, "Bullet"))
                     rr.world.RemoveCollider(e.other.collider);
             };
             r.Step(2);
         },
         // The enemy never got its enter, so it gets no exit either.
         {"s1 TriggerEnter Bullet Enemy", "s1 TriggerExit Bullet Enemy (removed)"}},
        {"remove itself during its own enter: the rest of its pairs are skipped",
         [](Rig& r) {
             r.Box("Bullet", {0, 0});
             // The enemies are 0.5 - (-0.6) = 1.1 apart and do not meet each other, so any second
             // line would have to come from the bullet.
             r.Box("E1", {0.5f, 0});
             r.Box("E2", {-0.6f, 0});
             r.onEvent = [](Rig& rr, const ContactEvent2D& e) {
                 if (e.type == ContactType2D::TriggerEnter && rr.IsSelf(e, "Bullet"))
                     rr.world.RemoveCollider(e.self.collider);
             };
             r.Step(2);
         },
         {"s1 TriggerEnter Bullet E1"}},
        {"remove during a stay callback: exit in the same step",
         [](Rig& r) {
             r.Box("A", {0, 0});
             r.Box("B", {0.5f, 0});
             // B goes before its own stay is delivered. A gets stay and exit in step 2, and step 3
             // is silent.
             r.onEvent = [](Rig& rr, const ContactEvent2D& e) {
                 if (e.type == ContactType2D::TriggerStay && rr.IsSelf(e, "A")) rr.world.RemoveCollider(e.other.collider);
             };
             r.Step(3);
         },
         {"s1 TriggerEnter A B", "s1 TriggerEnter B A", "s2 TriggerStay A B", "s2 TriggerExit A B (removed)"}},
        {"disable the other side inside a callback",
         [](Rig& r) {
             r.Box("Bullet", {0, 0});
             r.Box("Enemy", {0.5f, 0});
             // Same as the removal above but with a collider that still exists: the enemy again
             // gets no exit, having had no enter, and the bullet's exit is not marked as removed.
             r.onEvent = [](Rig& rr, const ContactEvent2D& e) {
                 if (e.type == ContactType2D::TriggerEnter && rr.IsSelf(e, "Bullet"))
                     rr.world.SetEnabled(e.other.collider, false);
             };
             r.Step(2);
         },
         {"s1 TriggerEnter Bullet Enemy", "s1 TriggerExit Bullet Enemy"}},
        {"two hits in one step: an enemy disabled by the first gets no second",
         [](Rig& r) {
             // The shots are 0.6 apart, so they also overlap each other and their pair keeps
             // reporting stays in step 2.
             r.Box("Shot1", {0.3f, 0});
             r.Box("Shot2", {-0.3f, 0});
             r.Box("Enemy", {0, 0});
             // The enemy hears its enter from Shot1 second, so both sides of that pair have had an
             // enter and both get an exit. The pair with Shot2 comes later in slot order and is
             // skipped.
             r.onEvent = [](Rig& rr, const ContactEvent2D& e) {
                 if (e.type == ContactType2D::TriggerEnter && rr.IsSelf(e, "Enemy"))
                     rr.world.SetEnabled(e.self.collider, false);
             };
             r.Step(2);
         },
         // Pairs in slot order: (Shot1,Shot2), (Shot1,Enemy), (Shot2,Enemy).
         {"s1 TriggerEnter Shot1 Shot2", "s1 TriggerEnter Shot2 Shot1", "s1 TriggerEnter Shot1 Enemy",
          "s1 TriggerEnter Enemy Shot1", "s1 TriggerExit Shot1 Enemy", "s1 TriggerExit Enemy Shot1",
          "s2 TriggerStay Shot1 Shot2", "s2 TriggerStay Shot2 Shot1"}},
        {"disable and re-enable inside one dispatch: exit now, enter next step",
         [](Rig& r) {
             r.Box("A", {0, 0});
             r.Box("B", {0.5f, 0});
             // The step check limits this to one stay. B's half of the stay is dropped, and the
             // new enter waits for step 3 because step 2 has already found its pairs.
             r.onEvent = [](Rig& rr, const ContactEvent2D& e) {
                 if (e.type == ContactType2D::TriggerStay && rr.step == 2 && rr.IsSelf(e, "A")) {
                     rr.world.SetEnabled(e.self.collider, false);
                     rr.world.SetEnabled(e.self.collider, true);
                 }
             };
             r.Step(3);
         },
         {"s1 TriggerEnter A B", "s1 TriggerEnter B A", "s2 TriggerStay A B", "s2 TriggerExit A B",
          "s2 TriggerExit B A", "s3 TriggerEnter A B", "s3 TriggerEnter B A"}},
        {"collider added in a callback starts at the next step",
         [](Rig& r) {
             r.Box("A", {0, 0});
             r.Box("B", {0.5f, 0});
             // The check for C is needed because A's enter from C itself would otherwise add
             // another one in step 2.
             r.onEvent = [](Rig& rr, const ContactEvent2D& e) {
                 if (e.type == ContactType2D::TriggerEnter && rr.IsSelf(e, "A") && !rr.byName.count("C"))
                     rr.Box("C", {-0.6f, 0});
             };
             r.Step(2);
         },
         {"s1 TriggerEnter A B", "s1 TriggerEnter B A", "s2 TriggerStay A B", "s2 TriggerStay B A",
          "s2 TriggerEnter A C", "s2 TriggerEnter C A"}},
        {"layer matrix: filtered pairs are silent; filtering an overlap ends it",
         [](Rig& r) {
             r.Box("A", {0, 0}, true, 1);
             r.Box("B", {0.5f, 0}, true, 2);
             r.Box("C", {-0.5f, 0}, true, 3);
             r.world.SetLayerCollision(1, 2, false);
             // B and C are exactly 1 apart and would count as touching, so without this rule they
             // would report too.
             r.world.SetLayerCollision(2, 3, false);
             r.Step();
             // Filtering a pair in mid-overlap ends it like a separation does, with an exit on
             // both sides.
             r.world.SetLayerCollision(1, 3, false);
             r.Step();
         },
         {"s1 TriggerEnter A C", "s1 TriggerEnter C A", "s2 TriggerExit A C", "s2 TriggerExit C A"}},
        {"tag interest: filtered tag pairs are silent",
         [](Rig& r) {
             r.Box("E1", {0, 0});
             r.Box("E2", {0.5f, 0});
             // 0.6 from E1 and 1.1 from E2, so the enemies and the player form one pair that may
             // report and one that is filtered.
             r.Box("P", {-0.6f, 0});
             const TagId enemy = r.world.Tags().Intern("Enemy");
             r.world.SetTag(r["E1"], enemy);
             r.world.SetTag(r["E2"], enemy);
             r.world.SetTag(r["P"], r.world.Tags().Intern("Player"));
             r.world.SetTagInteraction(enemy, enemy, false);
             r.Step();
         },
         {"s1 TriggerEnter E1 P", "s1 TriggerEnter P E1"}},
        {"non-triggers without a dynamic body produce nothing",
         [](Rig& r) {
             r.Box("A", {0, 0}, false);
             const BodyHandle2D k = r.world.CreateBody({BodyType2D::Kinematic, {0.5f, 0}});
             // The body is kinematic, which is not enough: two non-triggers report only when one
             // of them is on a dynamic body.
             r.Add("K", ShapeDesc2D::Box({1, 1}), {0.5f, 0}, false, k);
             r.Step(2);
         },
         {}},
        {"non-trigger with a dynamic body: collision enter and exit, no stay",
         [](Rig& r) {
             r.Box("Wall", {0, 0}, false);
             BodyDesc2D bd;
             bd.type = BodyType2D::Dynamic;
             bd.position = {0.5f, 0};
             // Without gravity the ball stays in the wall, so step 2 is a continued overlap, which
             // logs nothing because collisions have no stay event.
             bd.gravityScale = 0;
             const BodyHandle2D d = r.world.CreateBody(bd);
             r.Add("Ball", ShapeDesc2D::Circle(0.25f), {0.5f, 0}, false, d);
             r.Step(2);
             // Moving the body takes the collider with it, so the exit in s3 comes without
             // touching the collider's own pose.
             r.world.SetBodyPose(d, {5, 0}, 0);
             r.Step();
         },
         {"s1 CollisionEnter Wall Ball", "s1 CollisionEnter Ball Wall", "s3 CollisionExit Wall Ball",
          "s3 CollisionExit Ball Wall"}},
        {"trigger against non-trigger is a trigger contact; toggling the flag switches kind",
         [](Rig& r) {
             r.Box("T", {0, 0}, true);
             // The type is left at its default, which is dynamic: otherwise no collision could
             // follow once T stops being a trigger.
             BodyDesc2D bd;
             bd.position = {0.5f, 0};
             bd.gravityScale = 0;
             const BodyHandle2D d = r.world.CreateBody(bd);
             r.Add("D", ShapeDesc2D::Box({1, 1}), {0.5f, 0}, false, d);
             r.Step();
             // The change of kind ends the old contact and begins a new one in the same step, exit
             // before enter. The last step is silent because the pair is now a collision.
             r.world.SetTrigger(r["T"], false);
             r.Step(2);
         },
         {"s1 TriggerEnter T D", "s1 TriggerEnter D T", "s2 TriggerExit T D", "s2 TriggerExit D T",
          "s2 CollisionEnter T D", "s2 CollisionEnter D T"}},
        {"colliders of one body never meet",
         [](Rig& r) {
             const BodyHandle2D b = r.world.CreateBody({BodyType2D::Kinematic, {0, 0}});
             r.Add("Hull", ShapeDesc2D::Box({2, 2}), {0, 0}, true, b);
             r.Add("Wing", ShapeDesc2D::Box({1, 1}), {0.5f, 0}, true, b);
             // Reaches both parts: 0.9 is less than 1.5, the half heights of Hull and Other
             // together, and less than 1 for Wing. Hull and Wing overlap too but share a body.
             r.Box("Other", {0, 0.9f});
             r.Step();
         },
         {"s1 TriggerEnter Hull Other", "s1 TriggerEnter Other Hull", "s1 TriggerEnter Wing Other",
          "s1 TriggerEnter Other Wing"}},
    };
    for (const auto& s : scenarios) {
        SCOPED_TRACE(s.name);
        // A new Rig for each row, so slots, step numbers and tag and layer rules start afresh.
        Rig rig;
        s.run(rig);
        EXPECT_EQ(rig.log, s.expected);
    }
}

TEST(PhysicsWorld2DBodies, IntegrationMovesAttachedCollidersRigidly) {
    PhysicsWorld2D w;
    BodyDesc2D bd;
    bd.type = BodyType2D::Kinematic;
    bd.position = {1, 0};
    bd.velocity = {0, 10};
    bd.angularVelocity = 90;
    const BodyHandle2D b = w.CreateBody(bd);
    ColliderDesc2D cd;
    cd.shape = ShapeDesc2D::Box({1, 1});
    // A world position: attaching to the body keeps the collider where it is and fixes its offset
    // of (1, 0) from there.
    cd.pose.position = {2, 0, 5};  // one unit right of the body
    cd.body = b;
    const ColliderHandle2D c = w.CreateCollider(cd);

    w.Step(0.5f);
    EXPECT_NEAR(w.GetBodyPosition(b).y, 5.0f, 1e-5f);
    EXPECT_NEAR(w.GetBodyRotation(b), 45.0f, 1e-4f);
    const Pose2D& p = w.GetPose(c);
    // Half a second gives 5 units up and 45 degrees. The offset (1, 0) turns with the body to
    // about (0.707, 0.707), so the collider ends near (1.707, 5.707), with its z unchanged.
    EXPECT_NEAR(p.position.x, 1 + std::cos(45 * Mathf::Deg2Rad), 1e-4f);
    EXPECT_NEAR(p.position.y, 5 + std::sin(45 * Mathf::Deg2Rad), 1e-4f);
    EXPECT_EQ(p.position.z, 5.0f);
    EXPECT_NEAR(p.rotation, 45.0f, 1e-4f);

    // A move target replaces the velocity for one step only.
    w.SetBodyAngularVelocity(b, 0);
    // The jump of several units in one step cannot come from the velocity, which is still (0, 10).
    w.MoveBodyPosition(b, {-3, -3});
    w.Step(0.5f);
    EXPECT_NEAR(w.GetBodyPosition(b).x, -3.0f, 1e-5f);
    EXPECT_NEAR(w.GetBodyPosition(b).y, -3.0f, 1e-5f);
    w.Step(0.1f);
    // The old velocity is back: -3 + 10 * 0.1 = -2.
    EXPECT_NEAR(w.GetBodyPosition(b).y, -2.0f, 1e-5f);

    // Gravity acts on dynamic bodies only.
    w.SetGravity({0, -10});
    const BodyHandle2D dyn = w.CreateBody({BodyType2D::Dynamic, {0, 0}});
    // Read before the step so that the kinematic body's velocity can be compared exactly; the
    // dynamic one gains -10 * 0.1 = -1.
    const Vector2 kin = w.GetBodyVelocity(b);
    w.Step(0.1f);
    EXPECT_NEAR(w.GetBodyVelocity(dyn).y, -1.0f, 1e-5f);
    EXPECT_EQ(w.GetBodyVelocity(b), kin);

    // A removed body leaves its colliders in place, unattached; its handle goes stale.
    w.RemoveBody(b);
    EXPECT_FALSE(w.IsValid(b));
    EXPECT_TRUE(w.GetBody(c).IsNull());
    // Taken after the removal: the step that follows must not carry the collider on with the
    // velocity its body had.
    const Vector3 before = w.GetPose(c).position;
    w.Step(0.1f);
    EXPECT_EQ(w.GetPose(c).position, before);
}

TEST(PhysicsWorld2DBodies, MovingBodiesProduceContactsAndEventsNameTheirBodies) {
    PhysicsWorld2D w;
    std::vector<ContactEvent2D> events;
    w.SetContactCallback([&](const ContactEvent2D& e) { events.push_back(e); });
    BodyDesc2D bd;
    bd.type = BodyType2D::Kinematic;
    bd.position = {0, -2};
    bd.velocity = {0, 50};  // 1 unit per 0.02 s step
    // A body has a user id apart from its colliders', and events pass it on so a receiver can tell
    // which body was hit.
    bd.userId = 77;
    const BodyHandle2D bullet = w.CreateBody(bd);
    ColliderDesc2D cd;
    cd.shape = ShapeDesc2D::Circle(0.1f);
    cd.pose.position = {0, -2};
    cd.isTrigger = true;
    cd.body = bullet;
    w.CreateCollider(cd);
    // The box is 0.5 high and the circle's radius 0.1, so they meet while the bullet is within
    // 0.25 + 0.1 = 0.35 of y = 0. Of the heights -1, 0 and 1 only the middle one does.
    ColliderDesc2D enemy;
    enemy.shape = ShapeDesc2D::Box({1, 0.5f});
    enemy.isTrigger = true;
    w.CreateCollider(enemy);

    w.Step(0.02f);  // at y = -1: clear
    EXPECT_TRUE(events.empty());
    w.Step(0.02f);  // at y = 0: inside
    // One contact makes two events, one for each side. The bullet was created first, so it is self
    // in the first and other in the second.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, ContactType2D::TriggerEnter);
    EXPECT_EQ(events[0].self.body, bullet);
    EXPECT_EQ(events[0].self.bodyUserId, 77u);
    EXPECT_TRUE(events[1].other.body == bullet);
    w.Step(0.02f);  // at y = 1: out again
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[2].type, ContactType2D::TriggerExit);
}

// Which pairs meet follows the rules whatever mix of kinds crowds one spot: the layer matrix, the
// tag matrix, a trigger or a dynamic body on either side, never two colliders of one body. Enough
// kinds (layers x tags x trigger x body type) that the broad phase runs out of classes of its own
// for them, in a few layouts.
TEST(PhysicsWorld2DContacts, PairsFollowTheRulesAcrossManyKinds) {
    struct Layout {
        const char* name;
        int layers, tags;
        float spacing;  // between neighbouring colliders: 0 puts them all on one spot
    };
    // Six kinds for each layer and tag: 2 * 2 * 6 = 24 colliders in the first layout and 4 * 5 * 6
    // = 120 in the other two.
    for (const Layout& layout : {Layout{"few kinds", 2, 2, 0.0f}, Layout{"more kinds than classes", 4, 5, 0.0f},
                                 Layout{"more kinds, spread over cells", 4, 5, 0.37f}}) {
        SCOPED_TRACE(layout.name);
        PhysicsWorld2D w;
        w.SetGravity({0, 0});
        std::vector<TagId> tags;
        for (int t = 0; t < layout.tags; ++t) tags.push_back(w.Tags().Intern("T" + std::to_string(t)));
        w.SetLayerCollision(0, 1, false);
        w.SetLayerCollision(2, 2, false);
        w.SetTagInteraction(tags[0], tags[0], false);
        // With two tags the last is tags[1] itself, so this rule filters a tag against its own
        // kind; with five it filters T1 against T4.
        w.SetTagInteraction(tags[1], tags[layout.tags - 1], false);
        // What the test knows about a collider without asking the world. The body is an index into
        // bodies, with -1 for none.
        struct Made {
            ColliderHandle2D handle;
            int layer;
            TagId tag;
            bool trigger, dynamic;
            int body;
        };
        std::vector<Made> made;
        std::vector<BodyHandle2D> bodies;
        int n = 0;
        for (int layer = 0; layer < layout.layers; ++layer)
            for (TagId tag : tags)
                for (int kind = 0; kind < 6; ++kind) {  // static, kinematic or dynamic, each trigger or not
                    // Seven to a row. At a spacing of 0.37 the rows reach up to 6.29, so colliders
                    // nine or more rows apart, 3.33 and up, do not meet.
                    const Vector2 at{layout.spacing * static_cast<float>(n % 7), layout.spacing * static_cast<float>(n / 7)};
                    ++n;
                    ColliderDesc2D d;
                    d.shape = ShapeDesc2D::Box({3, 3});
                    d.pose.position = at;
                    // Odd kinds are triggers; the pairs 0-1, 2-3 and 4-5 are static, kinematic and
                    // dynamic.
                    d.isTrigger = kind % 2 == 1;
                    d.layer = layer;
                    d.tag = tag;
                    int body = -1;
                    if (kind >= 2) {
                        BodyDesc2D bd;
                        bd.type = kind >= 4 ? BodyType2D::Dynamic : BodyType2D::Kinematic;
                        bd.position = at;
                        bodies.push_back(w.CreateBody(bd));
                        body = static_cast<int>(bodies.size()) - 1;
                        d.body = bodies.back();
                    }
                    made.push_back({w.CreateCollider(d), layer, tag, d.isTrigger, kind >= 4, body});
                }
        // A second collider on one body: never paired with its sibling.
        {
            ColliderDesc2D d;
            d.shape = ShapeDesc2D::Box({3, 3});
            d.isTrigger = true;
            // The first body was made for made[2], the first collider of kind 2, so layer, tag,
            // dynamic flag and body index are taken from there.
            d.body = bodies[0];
            d.layer = made[2].layer;
            d.tag = made[2].tag;
            made.push_back({w.CreateCollider(d), made[2].layer, made[2].tag, true, made[2].dynamic, made[2].body});
        }
        // Slot indices with the lower one first, so the two events of a contact fall together in
        // one entry and both sets can be compared directly.
        std::set<std::pair<uint32_t, uint32_t>> got;
        w.SetContactCallback([&](const ContactEvent2D& e) {
            if (e.type == ContactType2D::TriggerEnter || e.type == ContactType2D::CollisionEnter)
                got.insert(std::minmax(e.self.collider.index, e.other.collider.index));
        });
        // A step of no time: contacts are found while nothing moves, so the poses read below are
        // the ones that were tested.
        w.Step(0.0f);
        std::set<std::pair<uint32_t, uint32_t>> expected;
        for (size_t i = 0; i < made.size(); ++i)
            for (size_t j = i + 1; j < made.size(); ++j) {
                const Made& a = made[i];
                const Made& b = made[j];
                const Pose2D pa = w.GetPose(a.handle), pb = w.GetPose(b.handle);
                // Unturned boxes of 3 by 3 meet when their centres are at most 3 apart on both
                // axes. The comparison is strict because touching counts.
                if (std::abs(pa.position.x - pb.position.x) > 3 || std::abs(pa.position.y - pb.position.y) > 3) continue;
                if (!w.GetLayerCollision(a.layer, b.layer) || !w.GetTagInteraction(a.tag, b.tag)) continue;
                // Two non-triggers need a dynamic body on one side; a trigger on either side is
                // enough by itself.
                if (!a.trigger && !b.trigger && !a.dynamic && !b.dynamic) continue;
                // The first check keeps two colliders without a body, both -1, from passing as
                // siblings.
                if (a.body >= 0 && a.body == b.body) continue;
                expected.insert(std::minmax(a.handle.index, b.handle.index));
            }
        // Two empty sets would compare equal, so the layout has to expect at least one pair.
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(got, expected);
    }
}

TEST(PhysicsWorld2DQueries, PointQueryOrderAndFilters) {
    PhysicsWorld2D w;
    // Places colliders at the same x and y, so only z, the order of creation, the layer and the
    // shape's own offset tell them apart.
    auto add = [&](float z, int layer, bool trigger, ShapeDesc2D shape) {
        ColliderDesc2D d;
        d.shape = shape;
        d.pose.position = {0, 0, z};
        d.layer = layer;
        d.isTrigger = trigger;
        return w.CreateCollider(d);
    };
    const ColliderHandle2D back = add(5, 0, false, ShapeDesc2D::Box({4, 4}));
    const ColliderHandle2D front = add(-1, 0, true, ShapeDesc2D::Circle(1));
    const ColliderHandle2D tieFirst = add(0, 0, false, ShapeDesc2D::Box({1, 1}));
    const ColliderHandle2D tieSecond = add(0, 0, false, ShapeDesc2D::Box({1, 1}, {0.2f, 0}));
    const ColliderHandle2D otherLayer = add(-9, 4, false, ShapeDesc2D::Box({4, 4}));
    // Would be nearest of those on layer 0 if the query took disabled colliders, so it would stand
    // first in the list below.
    const ColliderHandle2D disabled = add(-9, 0, false, ShapeDesc2D::Box({4, 4}));
    w.SetEnabled(disabled, false);
    add(0, 0, false, ShapeDesc2D::Box({1, 1}, {5, 5}));  // elsewhere

    std::vector<ColliderHandle2D> hits;
    EXPECT_EQ(w.OverlapPoint({0.1f, 0.1f}, ~(1u << 4), hits), 4);
    // Lower z comes first: -1, 0, 0, 5. The two at z = 0 keep the order in which they were made.
    EXPECT_EQ(hits, (std::vector<ColliderHandle2D>{front, tieFirst, tieSecond, back}));
    EXPECT_EQ(w.OverlapPointFirst({0.1f, 0.1f}, ~(1u << 4)), front);
    // With the layer let through, z = -9 beats the front circle at -1.
    EXPECT_EQ(w.OverlapPointFirst({0.1f, 0.1f}, PhysicsWorld2D::kAllLayers), otherLayer);
    EXPECT_TRUE(w.OverlapPointFirst({30, 30}, PhysicsWorld2D::kAllLayers).IsNull());

    // Queries see poses set since the last step; moving to the front changes the order.
    Pose2D p = w.GetPose(back);
    p.position.z = -2;
    w.SetPose(back, p);
    // The mask 1u is layer 0 alone. The vector is reused from the query before, so its old
    // contents must be gone.
    w.OverlapPoint({0.1f, 0.1f}, 1u, hits);
    EXPECT_EQ(hits, (std::vector<ColliderHandle2D>{back, front, tieFirst, tieSecond}));
    // Slot reuse keeps creation order: a collider created later sorts later even in an older slot.
    w.RemoveCollider(tieFirst);
    ColliderDesc2D d;
    d.shape = ShapeDesc2D::Box({1, 1});
    const ColliderHandle2D reused = w.CreateCollider(d);
    // The freed slot is taken again, yet the old handle stays invalid: a handle is more than its
    // index, and the order of hits cannot rely on the index either.
    EXPECT_EQ(reused.index, tieFirst.index);
    EXPECT_FALSE(w.IsValid(tieFirst));
    w.OverlapPoint({0.1f, 0.1f}, 1u, hits);
    EXPECT_EQ(hits, (std::vector<ColliderHandle2D>{back, front, tieSecond, reused}));

    // The circle reaches left to 2.6 - 0.7 = 1.9. The large box ends at x = 2 and is hit; the
    // others end at 1 or less.
    EXPECT_EQ(w.OverlapCircle({2.6f, 0}, 0.7f, 1u, hits), 1);
    EXPECT_EQ(hits[0], back);
    // A small box at the origin meets the four enabled colliders of layer 0 there; the query after
    // it finds the one whose shape is offset to (5, 5).
    EXPECT_EQ(w.OverlapBox({0, 0}, {0.2f, 0.2f}, 45, 1u, hits), 4);
    EXPECT_EQ(w.OverlapBox({5, 5}, {0.2f, 0.2f}, 0, 1u, hits), 1);
}

TEST(PhysicsWorld2DHandles, StaleHandlesAreInertAndBadDataIsMended) {
    PhysicsWorld2D w;
    ColliderDesc2D d;
    d.userId = 9;
    const ColliderHandle2D c = w.CreateCollider(d);
    EXPECT_TRUE(w.IsValid(c));
    EXPECT_FALSE(w.IsValid(ColliderHandle2D{}));
    w.RemoveCollider(c);
    EXPECT_FALSE(w.IsValid(c));
    // From here on the handle is stale. Calls that change something do nothing, and a getter
    // answers with a neutral value such as user id 0.
    w.RemoveCollider(c);  // twice is harmless
    w.SetEnabled(c, true);
    w.SetPose(c, Pose2D{});
    EXPECT_EQ(w.GetUserId(c), 0u);
    EXPECT_EQ(w.ColliderCount(), 0u);

    // In force to the end of the test, so it also covers the refused pose and the full tag table
    // further down.
    testing_support::ExpectErrors guard;
    // Three bad values in one description. Each is mended by itself and the collider is still
    // made: the layer becomes 0, the size loses its sign and the position falls back to 0.
    d.layer = 40;
    d.shape = ShapeDesc2D::Box({-2, 1});
    d.pose.position.x = std::nanf("");
    const ColliderHandle2D bad = w.CreateCollider(d);
    EXPECT_EQ(w.GetLayer(bad), 0);
    EXPECT_EQ(w.GetShape(bad).size, (Vector2{2, 1}));
    EXPECT_EQ(w.GetPose(bad).position.x, 0.0f);
    EXPECT_TRUE(testing_support::LogContains("layer 40"));
    EXPECT_TRUE(testing_support::LogContains("negative size"));
    Pose2D nan;
    nan.rotation = std::nanf("");
    // Unlike at creation there is an older pose to keep, so the change is refused and the rotation
    // stays 0.
    w.SetPose(bad, nan);
    EXPECT_EQ(w.GetPose(bad).rotation, 0.0f);

    TagRegistry& tags = w.Tags();
    EXPECT_EQ(tags.Find("Untagged"), TagRegistry::kUntagged);
    // Find only looks: Player gets id 1 from the Intern below, so this search has not added it.
    EXPECT_EQ(tags.Find("Player"), -1) << "the engine knows no game tags";
    EXPECT_EQ(tags.Intern("Player"), 1);
    EXPECT_EQ(tags.Intern("Wall"), 2);
    // Interning a known name returns the id it already has, so ids can be kept and compared.
    EXPECT_EQ(tags.Intern("Player"), 1);
    EXPECT_EQ(tags.Find("Boss"), -1);
    const TagId boss = tags.Intern("Boss");
    EXPECT_EQ(tags.Intern("Boss"), boss);
    EXPECT_EQ(tags.Name(boss), "Boss");
    while (tags.Count() < TagRegistry::kMaxTags) tags.Intern("t" + std::to_string(tags.Count()));
    // At the limit a new name is mapped to the untagged id and the error is logged; the table does
    // not grow.
    EXPECT_EQ(tags.Intern("OneTooMany"), TagRegistry::kUntagged);
    EXPECT_TRUE(testing_support::LogContains("tag table full"));
}

// A pair reports stays while either side asks for them; enters and exits do not depend on it, and a
// change of mind counts from the next step.
TEST(PhysicsWorld2DContacts, StaysOnlyWhereASideAsksForThem) {
    struct Case {
        bool a, b;            // whether A and B ask for stays from the start
        // Applied between steps 2 and 3, so step 2 follows the first two flags and step 3 these
        // two.
        bool aLater, bLater;  // after the second step
        std::vector<std::string> expected;
    };
    const std::vector<std::string> enter = {"s1 TriggerEnter A B", "s1 TriggerEnter B A"};
    const std::vector<std::string> stays2 = {"s2 TriggerStay A B", "s2 TriggerStay B A"};
    const std::vector<std::string> stays3 = {"s3 TriggerStay A B", "s3 TriggerStay B A"};
    const std::vector<std::string> exit = {"s4 TriggerExit A B", "s4 TriggerExit B A"};
    auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> out;
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    // A stay goes to both sides even if only one asks, so there is no row with a single line. In
    // the last row the asking side changes from B to A without a gap in the stays.
    const Case cases[] = {
        {true, true, true, true, join({enter, stays2, stays3, exit})},
        {true, false, true, false, join({enter, stays2, stays3, exit})},
        {false, true, false, true, join({enter, stays2, stays3, exit})},
        {false, false, false, false, join({enter, exit})},
        {false, false, true, false, join({enter, stays3, exit})},
        {true, false, false, false, join({enter, stays2, exit})},
        {false, true, true, false, join({enter, stays2, stays3, exit})},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "A " << k.a << " B " << k.b << ", later A " << k.aLater << " B " << k.bLater);
        Rig r;
        r.Box("A", {0, 0});
        r.Box("B", {0.5f, 0});
        r.world.SetReportStays(r["A"], k.a);
        r.world.SetReportStays(r["B"], k.b);
        r.Step(2);
        r.world.SetReportStays(r["A"], k.aLater);
        r.world.SetReportStays(r["B"], k.bLater);
        EXPECT_EQ(r.world.ReportsStays(r["A"]), k.aLater);
        r.Step();
        // Ends the contact in step 4, so that the exit is checked for a pair that nobody wanted
        // stays from as well.
        r.MoveTo("B", {5, 0});
        r.Step();
        EXPECT_EQ(r.log, k.expected);
    }
    // Created asking for none.
    Rig r;
    ColliderDesc2D d;
    d.shape = ShapeDesc2D::Circle(1);
    d.isTrigger = true;
    // The same description is used for both circles, so neither side asks. With stays on, the
    // second and third steps would add four lines to the two enters.
    d.reportStays = false;
    const ColliderHandle2D quiet = r.world.CreateCollider(d);
    EXPECT_FALSE(r.world.ReportsStays(quiet));
    d.pose.position = {0.5f, 0, 0};
    r.world.CreateCollider(d);
    r.Step(3);
    EXPECT_EQ(r.log.size(), 2u);  // the two enters
}

// A move that keeps the angle and scale places the shape without re-deriving its axes: the world
// shape after any sequence of poses is the one Make gives for the last pose, bit for bit.
TEST(PhysicsWorld2DColliders, WorldShapeAfterPoseChangesIsWhatMakeGives) {
    struct Step {
        const char* what;
        Vector3 position;
        float rotation;
        Vector2 scale;
    };
    // The order matters, as each pose is set on top of the one before. Moves follow the turn and
    // the scaling, so a shape still using older axes would differ there.
    const Step steps[] = {
        {"start", {1, 2, 0}, 30, {1, 1}},
        {"moved", {1.25f, -2.5f, 0}, 30, {1, 1}},
        {"moved again, z too", {-7.75f, 3.1f, 2}, 30, {1, 1}},
        {"turned", {-7.75f, 3.1f, 2}, 31, {1, 1}},
        {"moved after the turn", {0.3f, 0.7f, 0}, 31, {1, 1}},
        {"scaled", {0.3f, 0.7f, 0}, 31, {2, 0.5f}},
        {"moved after scaling", {4, 4, 0}, 31, {2, 0.5f}},
        {"mirrored", {4, 4, 0}, 31, {-2, 0.5f}},
        {"unturned", {4, 4, 0}, 0, {-2, 0.5f}},
        {"negative zero angle", {4, 4, 0}, -0.0f, {-2, 0.5f}},
        {"moved at negative zero", {-0.0f, 5, 0}, -0.0f, {-2, 0.5f}},
        {"zero angle again", {-0.0f, 5, 0}, 0.0f, {-2, 0.5f}},
    };
    // Compares bits, not values, because 0.0 and -0.0 are equal as floats. That is what the
    // negative zero rows are about: a check for an unchanged angle by value would take the two for
    // the same.
    auto same = [](const WorldShape2D& a, const WorldShape2D& b) {
        const float x[] = {a.center.x, a.center.y, a.axisX.x, a.axisX.y, a.axisY.x, a.axisY.y, a.halfExtents.x,
                           a.halfExtents.y, a.radius, a.aabbMin.x, a.aabbMin.y, a.aabbMax.x, a.aabbMax.y};
        const float y[] = {b.center.x, b.center.y, b.axisX.x, b.axisX.y, b.axisY.x, b.axisY.y, b.halfExtents.x,
                           b.halfExtents.y, b.radius, b.aabbMin.x, b.aabbMin.y, b.aabbMax.x, b.aabbMax.y};
        for (size_t i = 0; i < std::size(x); ++i)
            if (std::bit_cast<uint32_t>(x[i]) != std::bit_cast<uint32_t>(y[i])) return false;
        return a.type == b.type;
    };
    // Both shapes have an offset from the collider's position, so turning, scaling and mirroring
    // move the centre too and cannot go unnoticed.
    for (const ShapeDesc2D& shape : {ShapeDesc2D::Box({1.5f, 0.4f}, {0.3f, -0.2f}), ShapeDesc2D::Circle(0.7f, {-0.5f, 0.25f})}) {
        PhysicsWorld2D w;
        ColliderDesc2D d;
        d.shape = shape;
        const ColliderHandle2D h = w.CreateCollider(d);
        // A body's rigid shift moves it too; the next pose must still come out exact.
        const BodyHandle2D body = w.CreateBody({BodyType2D::Kinematic, {0, 0}});
        w.SetBody(h, body);
        for (const Step& s : steps) {
            SCOPED_TRACE(::testing::Message() << (shape.type == ShapeType2D::Box ? "box, " : "circle, ") << s.what);
            Pose2D p;
            p.position = s.position;
            p.rotation = s.rotation;
            p.scale = s.scale;
            w.SetPose(h, p);
            EXPECT_TRUE(same(w.GetWorldShape(h), WorldShape2D::Make(w.GetShape(h), w.GetPose(h))));
            // Runs after the check, so the next pose is set on a shape that was last shifted along
            // with its body. Whatever rounding the shift brings must not reach the next result.
            w.SetBodyPose(body, w.GetBodyPosition(body) + Vector2{0.5f, 0}, 0);
        }
        // A new shape is made afresh at the current pose.
        w.SetShape(h, ShapeDesc2D::Box({3, 3}));
        // The current pose includes the last shift of the body, which is why it is read back from
        // the world, not taken from the table.
        EXPECT_TRUE(same(w.GetWorldShape(h), WorldShape2D::Make(w.GetShape(h), w.GetPose(h))));
    }
}

// A pose with a NaN or an infinity in any of its values is refused (SetPose keeps the old one, a new
// collider stands at the origin); every finite value, however large, small or signed, is taken.
TEST(PhysicsWorld2DColliders, PosesWithANonFiniteValueAreRefusedWhereverItIs) {
    const float inf = std::numeric_limits<float>::infinity();
    const float bad[] = {std::nanf(""), inf, -inf};
    // The extremes of the finite range: a check that computes with the values, such as by adding
    // them up, could overflow and refuse a pose that is fine.
    const float good[] = {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min(), -0.0f, 1e-30f};
    auto set = [](Pose2D& p, int field, float v) {
        // Gives the six floats of a pose a number, 0 to 5, so that the loop below can spoil or set
        // one at a time.
        float* fields[] = {&p.position.x, &p.position.y, &p.position.z, &p.rotation, &p.scale.x, &p.scale.y};
        *fields[field] = v;
    };
    for (int field = 0; field < 6; ++field) {
        for (const float v : bad) {
            SCOPED_TRACE(::testing::Message() << "field " << field << " = " << v);
            testing_support::ExpectErrors guard;
            PhysicsWorld2D w;
            ColliderDesc2D d;
            d.pose.position = {1, 2, 3};
            const ColliderHandle2D h = w.CreateCollider(d);
            // Starts from the valid pose and spoils a single value, so a refusal can only come
            // from that field.
            Pose2D p = w.GetPose(h);
            set(p, field, v);
            w.SetPose(h, p);
            // The pose is refused as a whole, so the fields that were not spoiled are checked too.
            EXPECT_EQ(w.GetPose(h).position, (Vector3{1, 2, 3}));
            EXPECT_EQ(w.GetPose(h).rotation, 0.0f);
            EXPECT_EQ(w.GetPose(h).scale, (Vector2{1, 1}));
            d.pose = p;
            const ColliderHandle2D made = w.CreateCollider(d);
            // The description had a valid position of (1, 2, 3) unless the bad field was in it.
            // One bad value, even in the scale, discards the whole pose and puts the collider at
            // the origin.
            EXPECT_EQ(w.GetPose(made).position, (Vector3{0, 0, 0}));
        }
        for (const float v : good) {
            SCOPED_TRACE(::testing::Message() << "field " << field << " = " << v);
            PhysicsWorld2D w;
            const ColliderHandle2D h = w.CreateCollider({});
            Pose2D p;
            set(p, field, v);
            w.SetPose(h, p);
            Pose2D got = w.GetPose(h);
            // Built in the same way as the pose that was set, so the five untouched fields are
            // compared with their defaults.
            Pose2D want;
            set(want, field, v);
            // By bits for x, so that a negative zero has to keep its sign; the comparisons after
            // it would take 0.0 and -0.0 for equal.
            EXPECT_EQ(std::bit_cast<uint32_t>(got.position.x), std::bit_cast<uint32_t>(want.position.x));
            EXPECT_EQ(got.position.y, want.position.y);
            EXPECT_EQ(got.position.z, want.position.z);
            EXPECT_EQ(got.rotation, want.rotation);
            EXPECT_EQ(got.scale, want.scale);
        }
    }
}
