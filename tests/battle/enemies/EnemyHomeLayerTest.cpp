// A home enemy draws on the home screen's layer with its whole tree (life bar, trail), and a pooled
// enemy that comes back for another home spawn is moved there again without allocating. This program's
// allocations are counted here (the one source file of it that replaces the global operator new).
#include <gtest/gtest.h>

#include <vector>

#include "battle/enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/battle/enemies/EnemyTestSupport.h"
#include "tests/support/AllocationCounter.h"

namespace {

using engine::GameObject;

class EnemyHomeLayerTest : public enemy_test::EnemyWorldTest {
protected:
    static bool AllOnDefault(GameObject* go) {
        std::vector<engine::SpriteRenderer*> sprites;
        go->GetComponentsInChildren<engine::SpriteRenderer>(sprites, true);
        std::vector<engine::TrailRenderer*> trails;
        go->GetComponentsInChildren<engine::TrailRenderer>(trails, true);
        bool ok = !sprites.empty();
        for (auto* s : sprites) ok = ok && s->sortingLayerName() == "Default";
        for (auto* t : trails) ok = ok && t->sortingLayerName() == "Default";
        return ok;
    }
};

TEST_F(EnemyHomeLayerTest, EveryRendererOfAPooledHomeEnemyGoesToTheHomeLayerWithoutAllocating) {
    for (int id : {1, 3}) {
        SCOPED_TRACE(id);
        GameObject* go = pool->Spawn(EnemyTemplate(id), {0, 0, 0}, engine::Quaternion::Euler(0, 0, 180));
        ASSERT_NE(go, nullptr);
        auto* e = go->GetComponent<Game::Enemy>();
        e->SetMain();
        EXPECT_TRUE(AllOnDefault(go));
        pool->Despawn(go);
        GameObject* again = pool->Spawn(EnemyTemplate(id), {0, 0, 0}, engine::Quaternion::Euler(0, 0, 180));
        ASSERT_EQ(again, go) << "the pool hands the same enemy back";
        const long before = testing_support::Allocations();
        e->SetMain();
        const long during = testing_support::Allocations() - before;
        EXPECT_TRUE(AllOnDefault(go));
#if SKY_COUNT_ALLOCATIONS
        EXPECT_EQ(during, 0);
#else
        (void)during;
#endif
        pool->Despawn(go);
    }
}

}  // namespace
