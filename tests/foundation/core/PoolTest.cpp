// Object pools: reuse, destroyed instances, unknown instances and templates, cleaning, typed pools
// and the stack poolers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "foundation/core/FoundationCoreTypes.h"
#include "foundation/core/MultiPooler.h"
#include "foundation/core/Pool.h"
#include "foundation/core/Pooler.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using testing_support::ExpectErrors;
using testing_support::LogContains;
using testing_support::WorldTest;
using VelUtility::ObjectTemplate;
using VelUtility::Pool;

namespace {

// Counts its lifecycle calls, so tests can tell reuse from a new instance.
class PoolProbe : public engine::MonoBehaviour {
public:
    int awakes = 0, enables = 0, disables = 0;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

// The pool takes its own subclass as template argument, which gives this type an Ins() of its own.
class BulletPool : public Pool<BulletPool> {
public:
    int awakes = 0;

protected:
    void OnAwake() override { ++awakes; }
};

// Compares by component with a tolerance, because positions pass through parent transforms and
// pick up rounding.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

class PoolTest : public WorldTest {
protected:
    Pool<>* pool = nullptr;
    ObjectTemplate bullet, coin;

    void SetUp() override {
        RegisterFoundationCoreTypes();
        engine::TypeRegistry::Get().Class<PoolProbe>("PoolProbe").Base<engine::MonoBehaviour>();
        bullet = MakeTemplate("Bullet");
        coin = MakeTemplate("Coin");
        pool = GameObject::Create("pool")->AddComponent<Pool<>>();
        // The pool stands away from the origin so that world and local positions differ. A spawn
        // at (1, 2, 0) wrongly taken as local to the pool would read (101, 2, 0).
        pool->transform()->SetPosition({100, 0, 0});
    }
    // A template snapshot of a live prototype carrying a PoolProbe, as loading one from a file gives.
    static ObjectTemplate MakeTemplate(const std::string& name) {
        GameObject* proto = GameObject::Create(name);
        proto->AddComponent<PoolProbe>();
        // The snapshot must be taken while the prototype is alive. The prototype is destroyed
        // right after, so only the template remains in use and no stray Bullet or Coin stays in
        // the scene.
        ObjectTemplate t = engine::Template::FromObject(*proto);
        t->SetPath("Prefabs/" + name);
        engine::Destroy(proto);
        return t;
    }
    static PoolProbe* Probe(GameObject* g) { return g->GetComponent<PoolProbe>(); }
};

TEST_F(PoolTest, SpawnDespawnSpawnGivesBackTheSameInstanceActiveAtTheNewPlace) {
    // A quarter turn about z points up() along the x axis. If the reuse below kept this rotation,
    // up().y would be near 0 and not 1.
    GameObject* a = pool->Spawn(bullet, {1, 2, 0}, Quaternion::Euler(0, 0, 90));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), pool->transform());
    ExpectNear(a->transform()->position(), {1, 2, 0});
    EXPECT_TRUE(pool->IsSpawned(a));

    pool->Despawn(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(pool->IsSpawned(a));
    EXPECT_EQ(a->transform()->parent(), pool->transform());

    GameObject* b = pool->Spawn(bullet, {5, 6, 0}, Quaternion::identity());
    EXPECT_EQ(b, a);
    EXPECT_TRUE(b->activeSelf());
    ExpectNear(b->transform()->position(), {5, 6, 0});
    EXPECT_NEAR(b->transform()->up().y, 1.0f, 1e-5) << "the rotation is set again";
    EXPECT_EQ(Probe(b)->awakes, 1);
    // The first spawn and the reuse each enable the object, and the one Despawn between them
    // disables it. Awake stays at 1 because no second instance was built.
    EXPECT_EQ(Probe(b)->enables, 2);
    EXPECT_EQ(Probe(b)->disables, 1);
}

TEST_F(PoolTest, SpawnWithoutPlaceUsesTheOriginAndIdentity) {
    GameObject* a = pool->Spawn(bullet);
    ASSERT_NE(a, nullptr);
    // The pool is parent of the instance and sits at x = 100, so this checks the world origin and
    // not the pool's own place.
    ExpectNear(a->transform()->position(), Vector3::zero());
    ExpectNear(a->transform()->up(), Vector3::up());
}

TEST_F(PoolTest, TemplatesHaveSeparateListsAndEveryOutInstanceIsDistinct) {
    std::vector<GameObject*> out;
    for (int i = 0; i < 3; ++i) out.push_back(pool->Spawn(bullet));
    GameObject* c = pool->Spawn(coin);
    EXPECT_NE(out[0], out[1]);
    EXPECT_NE(out[1], out[2]);
    // The count covers all templates of the pool: three bullets and one coin.
    EXPECT_EQ(pool->spawnedCount(), 4u);
    for (GameObject* g : out) pool->Despawn(g);
    EXPECT_EQ(pool->FindList(bullet.get())->Despawned().size(), 3u);
    EXPECT_EQ(pool->FindList(coin.get())->Spawned().size(), 1u);
    // A coin is never handed out as a bullet.
    GameObject* again = pool->Spawn(coin);
    // The first coin is still out and three bullets are waiting, so the pool has to build a second
    // coin.
    EXPECT_NE(again, c);
    // A result of 0 means the name starts with "Coin"; text after it is allowed.
    EXPECT_EQ(again->name().find("Coin"), 0u);
}

TEST_F(PoolTest, ParentingFollowsTheTwoFlags) {
    pool->asParentWhenSpawn = false;
    pool->asParentAfterDespawn = false;
    GameObject* a = pool->Spawn(bullet, {1, 0, 0}, Quaternion::identity());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    pool->Despawn(a);
    EXPECT_EQ(a->transform()->parent(), nullptr);
    // The flags take effect on the next call, with no new pool needed. Spawning still leaves the
    // instance without the pool as parent, so the parent seen after Despawn comes from this flag
    // alone.
    pool->asParentAfterDespawn = true;
    a = pool->Spawn(bullet);
    pool->Despawn(a);
    EXPECT_EQ(a->transform()->parent(), pool->transform());
}

TEST_F(PoolTest, DespawningTwiceDestroysAndTheNextSpawnSkipsTheDestroyedInstance) {
    GameObject* a = pool->Spawn(bullet);
    // The Ref turns false once the object is destroyed, which the raw pointer cannot show.
    engine::Ref<GameObject> ref = a;
    pool->Despawn(a);
    {
        ExpectErrors guard;
        // After the first Despawn the instance is no longer listed as out, so the second call
        // treats it like a stranger and destroys it, although the list of kept instances still
        // holds an entry for it.
        pool->Despawn(a);
        EXPECT_TRUE(LogContains(" 没有找到回收实例对应的列表,将会直接销毁该物体"));
        EXPECT_FALSE(ref) << "an unknown instance is destroyed, so it does not leak";
    }
    // The frame ends here, so the next Spawn meets a kept entry whose object is really gone, not
    // just marked as destroyed.
    Step();
    {
        ExpectErrors guard;
        GameObject* b = pool->Spawn(bullet);
        ASSERT_NE(b, nullptr);
        // The comparison goes through Ref because a new object may be given the memory address of
        // the old one, which would make a raw pointer comparison misleading.
        EXPECT_NE(engine::Ref<GameObject>(b), ref);
        EXPECT_TRUE(LogContains("生成物体:Bullet时出错，回收池中的一个实例为空，你是否手动的销毁了该物体"));
        EXPECT_EQ(Probe(b)->awakes, 1);
    }
}

TEST_F(PoolTest, AnInstanceDestroyedWhileKeptIsSkippedForTheNextLiveOne) {
    GameObject* a = pool->Spawn(bullet);
    GameObject* b = pool->Spawn(bullet);
    pool->Despawn(a);
    pool->Despawn(b);  // b is taken first
    engine::Destroy(b);
    ExpectErrors guard;
    EXPECT_EQ(pool->Spawn(bullet), a);
    // One dead entry gives one message: b is dropped with an error and a is returned within the
    // same Spawn call.
    EXPECT_EQ(testing_support::CountLogs("回收池中的一个实例为空"), 1);
}

TEST_F(PoolTest, AnInstanceDestroyedWhileOutIsForgottenOnDespawnAndByDespawnAll) {
    GameObject* a = pool->Spawn(bullet);
    GameObject* b = pool->Spawn(bullet);
    engine::Destroy(a);  // pointer still valid until the end of the frame
    pool->Despawn(a);
    // The entry for a is gone and b is still out, so one remains.
    EXPECT_EQ(pool->spawnedCount(), 1u);
    EXPECT_TRUE(pool->FindList(bullet.get())->Despawned().empty()) << "a destroyed instance is not kept";
    engine::Destroy(b);
    // Unlike a above, b is past the end of its frame when DespawnAll reaches it. The pool must
    // drop the entry without relying on the raw pointer.
    Step();
    pool->DespawnAll(bullet);
    EXPECT_EQ(pool->spawnedCount(), 0u);
}

TEST_F(PoolTest, ForeignAndNullInstances) {
    ExpectErrors guard;
    pool->Despawn(nullptr);
    EXPECT_TRUE(LogContains("ins回收实例不能为空"));
    GameObject* stranger = GameObject::Create("stranger");
    // The id is read up front because Despawn destroys the object, and the message is expected to
    // end with this number.
    int id = stranger->GetInstanceID();
    pool->Despawn(stranger);
    // No Step has run since the Despawn, so the pointer can still be asked whether its object is
    // alive.
    EXPECT_FALSE(stranger->IsAlive());
    EXPECT_TRUE(LogContains("stranger 没有找到回收实例对应的列表,将会直接销毁该物体" + std::to_string(id)));
}

TEST_F(PoolTest, DespawnAllReturnsEveryOutInstanceOfOneTemplate) {
    GameObject* a = pool->Spawn(bullet);
    GameObject* b = pool->Spawn(bullet);
    GameObject* c = pool->Spawn(coin);
    pool->DespawnAll(bullet);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(c->activeSelf());
    EXPECT_EQ(pool->spawnedCount(), 1u);
    EXPECT_EQ(pool->FindList(bullet.get())->Despawned().size(), 2u);

    ExpectErrors guard;
    ObjectTemplate never = MakeTemplate("Laser");
    // This template was never spawned, so it has no list. The call logs its name and leaves the
    // other lists alone.
    pool->DespawnAll(never);
    EXPECT_TRUE(LogContains("没有找到prefab对应的实例池Laser"));
}

TEST_F(PoolTest, CleanForgetsAndOptionallyDestroys) {
    GameObject* out = pool->Spawn(bullet);
    GameObject* kept = pool->Spawn(bullet);
    pool->Despawn(kept);
    // With false, the pool drops its lists but leaves both the active and the inactive instance
    // alive. FindList then gives null, not an empty list.
    pool->Clean(false);
    EXPECT_TRUE(out->IsAlive());
    EXPECT_TRUE(kept->IsAlive());
    EXPECT_EQ(pool->FindList(bullet.get()), nullptr);
    {
        ExpectErrors guard;
        pool->Despawn(out);  // forgotten: treated as unknown
        EXPECT_FALSE(out->IsAlive());
    }
    GameObject* fresh = pool->Spawn(bullet);
    EXPECT_NE(fresh, kept) << "the forgotten inactive instance is not reused";

    // The pool now holds one instance that is out (fresh) and one that is kept (spare), so
    // Clean(true) has to destroy from both lists.
    GameObject* spare = pool->Spawn(bullet);
    pool->Despawn(spare);
    pool->Clean(true);
    EXPECT_FALSE(fresh->IsAlive());
    EXPECT_FALSE(spare->IsAlive());
    EXPECT_TRUE(kept->IsAlive()) << "forgotten earlier, so not this pool's to destroy";
}

TEST_F(PoolTest, ANullTemplateOrAFailedBuildGivesNull) {
    ExpectErrors guard;
    EXPECT_EQ(pool->Spawn(nullptr), nullptr);
    // The factory replaces the way instances are built, here by one that gives null for any
    // template. The pool must pass that null on and log the template's name.
    VelUtility::TemplateInstantiator::Current().SetFactory(
        [](const engine::Template&, Vector3, Quaternion) -> GameObject* { return nullptr; });
    EXPECT_EQ(pool->Spawn(bullet), nullptr);
    EXPECT_TRUE(LogContains("instantiating \"Bullet\" failed"));
    // A failed build must not leave an entry behind, or the count would include an instance that
    // does not exist.
    EXPECT_EQ(pool->spawnedCount(), 0u);
}

TEST_F(PoolTest, AnInjectedFactoryBuildsTheInstances) {
    int built = 0;
    VelUtility::TemplateInstantiator::Current().SetFactory(
        [&](const engine::Template& t, Vector3 p, Quaternion r) {
            ++built;
            // The running number in the name ties an instance to the factory call that made it.
            // The first is "Bullet#1", and built staying at 1 shows that the second Spawn did not
            // come here.
            GameObject* g = GameObject::Create(t.root().name + "#" + std::to_string(built));
            g->transform()->SetPositionAndRotation(p, r);
            return g;
        });
    GameObject* a = pool->Spawn(bullet, {3, 0, 0}, Quaternion::identity());
    EXPECT_EQ(a->name(), "Bullet#1");
    ExpectNear(a->transform()->position(), {3, 0, 0});
    pool->Despawn(a);
    EXPECT_EQ(pool->Spawn(bullet), a);
    EXPECT_EQ(built, 1);
}

TEST_F(PoolTest, ManyCyclesKeepOneSetOfInstances) {
    std::vector<GameObject*> out;
    std::vector<engine::Ref<GameObject>> first;
    for (int frame = 0; frame < 5; ++frame) {
        for (int i = 0; i < 50; ++i) out.push_back(pool->Spawn(bullet));
        // The 50 instances built in the first frame are remembered through Ref, so the end of the
        // test can tell whether those same objects survived.
        if (frame == 0) first.assign(out.begin(), out.end());
        for (GameObject* g : out) pool->Despawn(g);
        out.clear();
        Step();
    }
    // Five frames spawn 250 times in all, yet 50 instances remain: frames two to five took theirs
    // from the kept list.
    EXPECT_EQ(pool->FindList(bullet.get())->Despawned().size(), 50u);
    for (auto& r : first) EXPECT_TRUE(r);
    EXPECT_EQ(pool->spawnedCount(), 0u);
}

TEST_F(PoolTest, InstancesDestroyedWhileOutDoNotPileUpInTheBookkeeping) {
    std::vector<engine::Ref<GameObject>> lost;
    for (int i = 0; i < 8; ++i) lost.push_back(pool->Spawn(bullet));
    for (auto& r : lost) engine::Destroy(r.get());  // destroyed by others, never despawned
    Step();
    std::vector<GameObject*> live;
    for (int i = 0; i < 100; ++i) live.push_back(pool->Spawn(bullet));
    // Were the eight lost instances still recorded, this would read 108. The pool has to notice
    // dead entries by itself, since nobody despawned them.
    EXPECT_EQ(pool->spawnedCount(), 100u);
    EXPECT_EQ(pool->FindList(bullet.get())->Spawned().size(), 100u);
    for (GameObject* g : live) pool->Despawn(g);
    EXPECT_EQ(pool->spawnedCount(), 0u);
}

TEST_F(PoolTest, ATypedPoolAndItsInstancesEndWithTheirScene) {
    // Any scene name loads, but only "Play" contains a pool. Loading "Main" therefore removes the
    // pool without putting another in its place.
    world().SetSceneLoader([](const std::string& name) {
        if (name == "Play") GameObject::Create("BulletPool")->AddComponent<BulletPool>();
        return true;
    });
    engine::SceneManager::LoadScene("Play");
    Step();
    ASSERT_NE(BulletPool::Ins(), nullptr);
    engine::Ref<GameObject> out = BulletPool::Ins()->Spawn(bullet);
    engine::Ref<GameObject> kept = BulletPool::Ins()->Spawn(bullet);
    // One instance stays active and the other lies inactive in the pool, so the scene change is
    // checked for both states.
    BulletPool::Ins()->Despawn(kept.get());
    engine::SceneManager::LoadScene("Main");
    Step();
    EXPECT_EQ(BulletPool::Ins(), nullptr);
    EXPECT_FALSE(out);
    EXPECT_FALSE(kept);
}

TEST_F(PoolTest, TypedPoolSetsInsBeforeItsCreationHookAndOnlyClearsItself) {
    auto* p1 = GameObject::Create("p1")->AddComponent<BulletPool>();
    EXPECT_EQ(BulletPool::Ins(), p1);
    EXPECT_EQ(p1->awakes, 1);
    auto* p2 = GameObject::Create("p2")->AddComponent<BulletPool>();
    // The newer pool takes over Ins() while the older one is still alive. When p1 goes, it may
    // clear Ins() only if that still points to p1.
    EXPECT_EQ(BulletPool::Ins(), p2);
    engine::Destroy(p1->gameObject());
    Step();
    EXPECT_EQ(BulletPool::Ins(), p2) << "destroying an older pool leaves the newer one";
    GameObject* g = BulletPool::Ins()->Spawn(bullet);
    EXPECT_EQ(g->transform()->parent(), p2->transform());
}

TEST_F(PoolTest, RegisteredUnderTheirClassNames) {
    auto& reg = engine::TypeRegistry::Get();
    // A factory on the type entry is what allows a component to be created from its registered
    // name.
    for (const char* name : {"Pool", "Pooler", "MultiPooler", "SellReadMe"}) {
        const engine::TypeInfo* t = reg.Find(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_TRUE(t->factory) << name;
    }
    // The field is registered with a leading underscore although the C++ member is
    // asParentWhenSpawn. Renaming the member must not change the registered name.
    EXPECT_NE(reg.Find("Pool")->FindField("_asParentWhenSpawn"), nullptr);
    EXPECT_NE(reg.Find("Pooler")->FindField("objectTemplate"), nullptr);
}

// ---- Stack poolers ----

TEST_F(PoolTest, PoolerReusesPushedObjectsAndInstantiatesWhenEmpty) {
    auto* pooler = GameObject::Create("pooler")->AddComponent<Pooler>();
    pooler->objectTemplate = bullet;
    GameObject* a = pooler->GetPooledObject();
    ASSERT_NE(a, nullptr);
    pooler->Push(a);
    pooler->Push(a);  // a second push of the same object keeps one entry
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pooler->pooledCount(), 1u);
    EXPECT_EQ(pooler->GetPooledObject(), a);
    EXPECT_TRUE(a->activeSelf());
    // The stack is empty again because a was just taken from it, so this call has to instantiate.
    GameObject* b = pooler->GetPooledObject();
    EXPECT_NE(b, a);

    pooler->Push(b);
    engine::Destroy(b);
    // Comparing raw pointers works here because no Step has run: the memory of b is not yet
    // released and cannot belong to the new object.
    EXPECT_NE(pooler->GetPooledObject(), b) << "a destroyed object is skipped";
}

TEST_F(PoolTest, MultiPoolerKeepsOneStackPerTemplateAndRejectsBadIndices) {
    GameObject* go = GameObject::Create("multi");
    // The object stays inactive while the component is added, so the templates are in place before
    // it first becomes active. Adding it to an active object would start it with an empty list.
    go->SetActive(false);
    auto* mp = go->AddComponent<MultiPooler>();
    mp->objectTemplates = {bullet, coin};
    go->SetActive(true);
    EXPECT_EQ(mp->GetObjectTemplate(1), coin);
    GameObject* c = mp->GetPooledObject(1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name().find("Coin"), 0u);
    mp->Push(c, 1);
    EXPECT_EQ(mp->pooledCount(1), 1u);
    // Stack 0 is empty, so a bullet is instantiated even though a coin waits in stack 1. The next
    // line then finds that coin untouched.
    EXPECT_NE(mp->GetPooledObject(0), c);
    EXPECT_EQ(mp->GetPooledObject(1), c);

    ExpectErrors guard;
    // Two templates make 0 and 1 the valid indices. The calls try 2, just past the end, then -1
    // below the range and 5 far beyond it.
    EXPECT_EQ(mp->GetPooledObject(2), nullptr);
    EXPECT_EQ(mp->GetObjectTemplate(-1), nullptr);
    mp->Push(c, 5);
    // The coin is active since it was last taken out, so Push has to check the index before it
    // deactivates the object.
    EXPECT_TRUE(c->activeSelf()) << "a bad index changes nothing";
}

}  // namespace
