#pragma once
// A headless shooting world for the weapon and bullet tests: 2D physics, rendering on the null
// device (so sprites load and a camera of half height 5 at the origin culls), the game's resources
// with the generated art, a BulletPool at the origin and fresh weapon links. Helpers build enemies
// with the two contact layouts the bullets tell apart, and bullet templates in memory.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/enemies/BaseEnemy.h"
#include "battle/player/BaseBullet.h"
#include "battle/player/BulletPool.h"
#include "battle/player/PlayerWeaponTypes.h"
#include "battle/player/WeaponLinks.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/json/Json.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace weapon_test {

// An enemy that records the hits it takes; with `dieOnHit` it leaves the board (deactivates) at the
// first one, as a killed pooled enemy does.
class TestEnemy : public Game::BaseEnemy {
public:
    int hits = 0;
    int64_t damage = 0;
    bool dieOnHit = false;
    std::vector<int64_t> hitFrames;
    void Hit(Game::BaseBullet* bullet) override {
        ++hits;
        damage += bullet->Power;
        hitFrames.push_back(engine::Time::frameCount());
        if (dieOnHit) gameObject()->SetActive(false);
    }
};

enum class EnemyLayout {
    BodyTagged,      // body and collider on one object tagged "Enemy"
    ColliderChild,   // body on a tagged parent, collider on an untagged child
    TaggedNoBody,    // collider on a tagged object without any body
};

inline float NormalizedZ(const engine::Transform* t) {
    float z = std::fmod(t->eulerAngles().z, 360.0f);
    if (z < -0.001f) z += 360.0f;
    if (z > 359.999f) z -= 360.0f;
    return z;
}
// Degrees in [0, 360).
inline float Wrap360(float d) {
    d = std::fmod(d, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

class WeaponWorldTest : public ::testing::Test {
protected:
    WeaponWorldTest() {
        engine::Resources::SetRoots({std::string(SKY_SOURCE_DIR) + "/resources", SKY_GENERATED_RESOURCES});
        Game::RegisterPlayerWeaponTypes();
        engine::TypeRegistry::Get().Class<TestEnemy>("WeaponTest.TestEnemy").Base<engine::MonoBehaviour>();
        device_ = std::make_unique<engine::NullRenderDevice>(540, 960);
        engine::InstallRendering(*tw.world, device_.get());
        engine::InstallPhysics2D(*tw.world);
        Game::ConfigurePlayerBulletContacts(engine::Physics2D::System().physics());

        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->orthographicSize = 5;
        pool = engine::GameObject::Create("BulletPool")->AddComponent<Game::BulletPool>();
    }
    ~WeaponWorldTest() override { tw.world.reset(); }

    void Step(int frames = 1) { tw.Step(frames); }

    TestEnemy* MakeEnemy(EnemyLayout layout, engine::Vector3 at, engine::Vector2 size = {1, 1}) {
        engine::GameObject* root = engine::GameObject::Create("Enemy");
        root->SetTag("Enemy");
        root->transform()->SetPosition(at);
        auto* enemy = root->AddComponent<TestEnemy>();
        engine::GameObject* colliderHolder = root;
        if (layout != EnemyLayout::TaggedNoBody) {
            auto* rb = root->AddComponent<engine::Rigidbody2D>();
            rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
        }
        if (layout == EnemyLayout::ColliderChild) colliderHolder = engine::GameObject::Create("Hull", root->transform());
        auto* box = colliderHolder->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        enemy->isInSceneView = true;
        return enemy;
    }

    // A bullet template of class `bulletClass` with a trigger circle and no motion of its own.
    std::shared_ptr<engine::Template> StillBullet(const std::string& bulletClass, float radius = 0.1f) {
        std::string text = R"({"template": {"name": "Test)" + bulletClass + R"(", "tag": "PlayerBullet", "components": [
            {"type": "Transform"},
            {"type": "CircleCollider2D", "isTrigger": true, "radius": )" + std::to_string(radius) + R"(},
            {"type": ")" + bulletClass + R"("}]}})";
        std::optional<engine::json::JsonValue> doc = engine::json::Parse(text);
        EXPECT_TRUE(doc.has_value());
        return doc ? engine::Template::FromJson(*doc, "test:" + bulletClass) : nullptr;
    }

    size_t Out(const std::shared_ptr<engine::Template>& tpl) const {
        const VelUtility::PoolObjList* list = pool->FindList(tpl.get());
        return list ? list->Spawned().size() : 0;
    }
    size_t Kept(const std::shared_ptr<engine::Template>& tpl) const {
        const VelUtility::PoolObjList* list = pool->FindList(tpl.get());
        return list ? list->Despawned().size() : 0;
    }
    std::vector<engine::GameObject*> OutObjects(const std::shared_ptr<engine::Template>& tpl) const {
        std::vector<engine::GameObject*> out;
        if (const VelUtility::PoolObjList* list = pool->FindList(tpl.get()))
            for (auto& r : list->Spawned())
                if (r) out.push_back(r.get());
        return out;
    }

    testing_support::TestWorld tw;
    std::unique_ptr<engine::NullRenderDevice> device_;
    Game::BulletPool* pool = nullptr;
};

}  // namespace weapon_test
