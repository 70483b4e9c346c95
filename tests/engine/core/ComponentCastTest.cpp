// Lookups of a component by class or interface answer exactly what a dynamic_cast answers, also after
// the answer for a dynamic type was remembered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class Listener {
public:
    virtual ~Listener() = default;
    virtual int Heard() const = 0;
};

class Plain : public MonoBehaviour {};
class Base : public MonoBehaviour {};
class Middle : public Base {};
class Leaf final : public Middle, public Listener {
public:
    int Heard() const override { return 7; }
};
class OtherListener : public Behaviour, public Listener {
public:
    int Heard() const override { return 3; }
};

class ComponentCastTest : public testing_support::WorldTest {};

TEST_F(ComponentCastTest, RememberedAnswersAreTheDynamicCastsAnswers) {
    GameObject* go = GameObject::Create("Mixed");
    std::vector<Component*> comps{go->transform(), go->AddComponent<Plain>(), go->AddComponent<Middle>(),
                                  go->AddComponent<Leaf>(), go->AddComponent<OtherListener>(),
                                  // a second of a kind reads what the first one's cast remembered
                                  GameObject::Create("Another")->AddComponent<Leaf>()};
    // Every question twice: the first asks the cast, the second reads what was remembered.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        for (size_t i = 0; i < comps.size(); ++i) {
            SCOPED_TRACE("component " + std::to_string(i));
            Component* c = comps[i];
            EXPECT_EQ(ComponentCast<Transform>(c), dynamic_cast<Transform*>(c));
            EXPECT_EQ(ComponentCast<Behaviour>(c), dynamic_cast<Behaviour*>(c));
            EXPECT_EQ(ComponentCast<MonoBehaviour>(c), dynamic_cast<MonoBehaviour*>(c));
            EXPECT_EQ(ComponentCast<Plain>(c), dynamic_cast<Plain*>(c));
            EXPECT_EQ(ComponentCast<Base>(c), dynamic_cast<Base*>(c));
            EXPECT_EQ(ComponentCast<Middle>(c), dynamic_cast<Middle*>(c));
            EXPECT_EQ(ComponentCast<Leaf>(c), dynamic_cast<Leaf*>(c));
            EXPECT_EQ(ComponentCast<Listener>(c), dynamic_cast<Listener*>(c));
        }
    }
    // The object's own lookups: first match in component order, interfaces across branches.
    EXPECT_EQ(go->GetComponent<Base>(), comps[2]);
    EXPECT_EQ(go->GetComponent<Listener>()->Heard(), 7);
    std::vector<Listener*> listeners;
    go->GetComponents<Listener>(listeners);
    ASSERT_EQ(listeners.size(), 2u);
    EXPECT_EQ(listeners[1]->Heard(), 3);
}

}  // namespace
