#pragma once
// Test component and data types for the asset tests, and a fixture whose world reads resources from
// tests/engine/assets/data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateValidated.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace assets_test {

// Creation hooks append "<event>:<object>" here, so tests can check their order.
inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

class Gun : public engine::MonoBehaviour {
public:
    int ammo = 0;
    void Awake() override { Events().push_back("Awake:" + name()); }
    void OnDestroy() override { Events().push_back("OnDestroy:" + name()); }
};

// Records, when its values are validated, the ammo and gun it was given (a reference) and whether it
// was awake yet.
class Loader : public engine::MonoBehaviour, public engine::TemplateValidated {
public:
    int ammo = 0;
    engine::Ref<Gun> gun;
    void OnValidate() override {
        Events().push_back("OnValidate:" + name() + ":" + std::to_string(ammo) + (gun ? ":gun" : ":nogun") +
                           (awake ? ":awake" : ""));
    }
    void Awake() override { awake = true; }
    bool awake = false;
};

class Label : public engine::MonoBehaviour {
public:
    std::string text;
    void Awake() override { Events().push_back("Awake:" + name() + ":" + text); }
    void OnDestroy() override { Events().push_back("OnDestroy:" + name()); }
};

class Enemy : public engine::MonoBehaviour {
public:
    float speed = 0;
    int hp = 1;
    std::string title;
    engine::Vector3 offset;
    engine::Ref<engine::GameObject> gun;
    engine::Ref<Gun> gunComponent;
    engine::Ref<engine::GameObject> self;
    std::shared_ptr<engine::TextAsset> note;
    // What the creation hook saw: fields and references are set before it runs.
    float speedAtAwake = -1;
    bool gunAtAwake = false;
    int starts = 0;
    void Awake() override {
        speedAtAwake = speed;
        gunAtAwake = gunComponent.get() != nullptr;
        Events().push_back("Awake:" + name());
    }
    void OnEnable() override { Events().push_back("OnEnable:" + name()); }
    void Start() override { ++starts; }
};

// Points at a label anywhere in its template.
class Dialog : public engine::MonoBehaviour {
public:
    engine::Ref<Label> okLabel;
    engine::Ref<engine::GameObject> cancel;
    void Awake() override { Events().push_back("Awake:" + name()); }
};

// A transform subclass, as the UI's RectTransform is.
class Box : public engine::Transform {
public:
    engine::Vector2 size;
};

class Balance : public engine::DataAsset {
public:
    float speed = 0;
    std::string title;
    std::vector<int> levels;
    std::shared_ptr<engine::TextAsset> note;
    int derived = 0;

protected:
    void OnAfterLoad() override { derived = static_cast<int>(levels.size()); }
};

inline void RegisterTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    using engine::TypeRegistry;
    TypeRegistry::Get().Class<Gun>("Gun").Base<engine::MonoBehaviour>().Field("ammo", &Gun::ammo);
    TypeRegistry::Get()
        .Class<Loader>("Loader")
        .Base<engine::MonoBehaviour>()
        .Field("ammo", &Loader::ammo)
        .Field("gun", &Loader::gun);
    TypeRegistry::Get().Class<Label>("Label").Base<engine::MonoBehaviour>().Field("text", &Label::text);
    TypeRegistry::Get()
        .Class<Enemy>("Enemy")
        .Base<engine::MonoBehaviour>()
        .Field("speed", &Enemy::speed)
        .Field("hp", &Enemy::hp)
        .Field("title", &Enemy::title)
        .Field("offset", &Enemy::offset)
        .Field("gun", &Enemy::gun)
        .Field("gunComponent", &Enemy::gunComponent)
        .Field("self", &Enemy::self)
        .Field("note", &Enemy::note);
    TypeRegistry::Get()
        .Class<Dialog>("Dialog")
        .Base<engine::MonoBehaviour>()
        .Field("okLabel", &Dialog::okLabel)
        .Field("cancel", &Dialog::cancel);
    auto box = TypeRegistry::Get().Class<Box>("Box").Base<engine::Transform>().Field("size", &Box::size);
    // The registry has no builder call for this flag yet; the UI module needs one too.
    const_cast<engine::TypeInfo&>(box.info()).isTransform = true;
    engine::DataAsset::Register<Balance>("Balance")
        .Field("speed", &Balance::speed)
        .Field("title", &Balance::title)
        .Field("levels", &Balance::levels)
        .Field("note", &Balance::note);
}

inline std::string DataDir() { return std::string(SKY_SOURCE_DIR) + "/tests/engine/assets/data"; }

class AssetsTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        RegisterTypes();
        Events().clear();
        engine::Resources::SetRoots({DataDir()});
    }
};

}  // namespace assets_test
