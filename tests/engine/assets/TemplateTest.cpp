/*
 * Builds object trees from template files, from JSON text and from live objects, and checks the
 * values, references and hook order of the result. Fields are set first, references are then
 * resolved within the new tree, and the hooks run before Instantiate returns. Broken templates go
 * through both Instantiate and the validator, which must name the same fault, one in the log and
 * the other in its returned list. The component types and the event list come from the shared
 * fixture.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateValidator.h"
#include "engine/json/Json.h"
#include "tests/engine/assets/AssetTestSupport.h"

using namespace engine;
using assets_test::AssetsTest;
using assets_test::Box;
using assets_test::Dialog;
using assets_test::Enemy;
using assets_test::Events;
using assets_test::Gun;
using assets_test::Label;
using assets_test::Loader;
using testing_support::ExpectErrors;
using testing_support::LogContains;

namespace {
// Rotations and scales go through floating point, so composed values are compared within 1e-4 on
// each axis.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}
}  // namespace

TEST_F(AssetsTest, TemplateSetsObjectsComponentsFieldsAndReferences) {
    GameObject* e = Instantiate("Templates/Enemy");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->name(), "Enemy_1");
    EXPECT_EQ(e->tag(), "Enemy");
    EXPECT_EQ(e->layer(), 3);
    EXPECT_EQ(e->transform()->parent(), nullptr);
    ExpectNear(e->transform()->localPosition(), Vector3(1, 2, 0));
    ExpectNear(e->transform()->localEulerAngles(), Vector3(0, 0, 90));
    ExpectNear(e->transform()->localScale(), Vector3(2, 2, 1));

    auto* enemy = e->GetComponent<Enemy>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_FLOAT_EQ(enemy->speed, 2.5f);
    EXPECT_EQ(enemy->hp, 7);
    EXPECT_EQ(enemy->title, "Boss");
    ExpectNear(enemy->offset, Vector3(0, 1, 0));
    EXPECT_EQ(enemy->note, Resources::Load<TextAsset>("Texts/Hello"));

    // Worked position of the gun, checked below: the root sits at (1, 2, 0) turned 90 degrees
    // about z, and the gun lies 6 units along the root's y after its scale of 2. The turn makes
    // (0, 6, 0) into (-6, 0, 0), so the gun ends at (-5, 2, 0).
    Transform* gunT = e->transform()->Find("Body/Gun");
    ASSERT_NE(gunT, nullptr);
    // The three references cover three targets: another object, a component on that object, and
    // the object that holds the reference.
    EXPECT_EQ(enemy->gun.get(), gunT->gameObject());
    EXPECT_EQ(enemy->gunComponent.get(), gunT->gameObject()->GetComponent<Gun>());
    EXPECT_EQ(enemy->self.get(), e);
    EXPECT_EQ(gunT->gameObject()->GetComponent<Gun>()->ammo, 30);
    // Local values compose with the parents'.
    ExpectNear(gunT->position(), Vector3(1, 2, 0) + Quaternion::Euler(Vector3(0, 0, 90)) * Vector3(0, 6, 0));

    Transform* shield = e->transform()->Find("Shield");
    ASSERT_NE(shield, nullptr);
    EXPECT_FALSE(shield->gameObject()->activeSelf());
}

TEST_F(AssetsTest, CreationHooksRunParentFirstBeforeInstantiateReturns) {
    GameObject* e = Instantiate("Templates/Enemy");
    ASSERT_NE(e, nullptr);
    // The inactive Shield sleeps until it is activated.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Awake:Enemy_1", "OnEnable:Enemy_1", "Awake:Gun"}));
    auto* enemy = e->GetComponent<Enemy>();
    // speedAtAwake starts at -1 and is written in Awake alone, so 2.5 shows that the file's fields
    // were set before the hook.
    EXPECT_FLOAT_EQ(enemy->speedAtAwake, 2.5f);
    EXPECT_TRUE(enemy->gunAtAwake);
    // Start is not part of Instantiate: it waits for the next Step and runs once.
    EXPECT_EQ(enemy->starts, 0);
    Step();
    EXPECT_EQ(enemy->starts, 1);
    e->transform()->Find("Shield")->gameObject()->SetActive(true);
    EXPECT_EQ(Events().back(), "Awake:Shield");
}

// Once every value and reference of the build is set and before anything wakes; again for each
// instance, not for a component added by code.
TEST_F(AssetsTest, ValidationRunsAfterTheValuesAndBeforeAwake) {
    // The Loader sits on the parent and points at a child, so the reference can be filled only
    // once the child exists. ":gun" in the event shows that it was; the absent ":awake" shows that
    // validation came before Awake.
    auto doc = engine::json::Parse(R"({"template": {"name": "Rig", "components": [
        {"type": "Loader", "ammo": 7, "gun": "Barrel"}], "children": [
        {"name": "Barrel", "components": [{"type": "Gun"}]}]}})");
    ASSERT_TRUE(doc.has_value());
    auto t = Template::FromJson(*doc, "Rig.json");
    ASSERT_NE(t, nullptr);
    Events().clear();
    Instantiate(*t, nullptr);
    EXPECT_EQ(Events(), (std::vector<std::string>{"OnValidate:Rig:7:gun", "Awake:Barrel"}));
    Events().clear();
    Instantiate(*t, nullptr);
    EXPECT_EQ(Events().front(), "OnValidate:Rig:7:gun");
    Events().clear();
    // An OnValidate call is the one thing a Loader records, so an empty list means it was not
    // called.
    GameObject::Create("Code")->AddComponent<Loader>();
    EXPECT_TRUE(Events().empty());
}

TEST_F(AssetsTest, InstantiateUnderAParentAndAtAPlace) {
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition(Vector3(10, 0, 0));
    auto t = Resources::Load<Template>("templates/enemy");
    ASSERT_NE(t, nullptr);

    GameObject* local = Instantiate(*t, holder->transform());
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->transform()->parent(), holder->transform());
    // The template's (1, 2, 0) is local: under a parent at (10, 0, 0) it becomes (11, 2, 0).
    ExpectNear(local->transform()->position(), Vector3(11, 2, 0));

    GameObject* placed = Instantiate(*t, Vector3(0, 6, 0), Quaternion::identity(), holder->transform());
    ASSERT_NE(placed, nullptr);
    // This form takes world values: the root lands at (0, 6, 0), which is (-10, 6, 0) under the
    // holder, and the identity rotation replaces the template's 90 degrees.
    ExpectNear(placed->transform()->position(), Vector3(0, 6, 0));
    ExpectNear(placed->transform()->localPosition(), Vector3(-10, 6, 0));
    ExpectNear(placed->transform()->eulerAngles(), Vector3(0, 0, 0));

    // Two instances share nothing.
    EXPECT_NE(local->GetComponent<Enemy>()->gun.get(), placed->GetComponent<Enemy>()->gun.get());
    EXPECT_EQ(placed->GetComponent<Enemy>()->gun.get(), placed->transform()->Find("Body/Gun")->gameObject());
}

TEST_F(AssetsTest, NestedTemplatesTakeOverridesAndOuterReferences) {
    GameObject* d = Instantiate("Templates/UI/Dialog");
    ASSERT_NE(d, nullptr);
    Transform* ok = d->transform()->Find("Ok");
    Transform* cancel = d->transform()->Find("Cancel");
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);

    // The nested root keeps its own transform type and values, with the outer ones on top.
    auto* okBox = dynamic_cast<Box*>(ok);
    ASSERT_NE(okBox, nullptr);
    EXPECT_FLOAT_EQ(okBox->size.x, 100);
    ExpectNear(ok->localPosition(), Vector3(0, 10, 0));
    EXPECT_FLOAT_EQ(dynamic_cast<Box*>(cancel)->size.x, 50);
    EXPECT_FALSE(cancel->gameObject()->activeSelf());
    EXPECT_NE(cancel->Find("Caption"), nullptr);

    auto* okLabel = ok->Find("Label")->gameObject()->GetComponent<Label>();
    ASSERT_NE(okLabel, nullptr);
    EXPECT_EQ(okLabel->text, "OK");
    EXPECT_EQ(cancel->Find("Caption")->gameObject()->GetComponent<Label>()->text, "Default");

    auto* dialog = d->GetComponent<Dialog>();
    // The outer Dialog points at a component inside a nested template, so its references can be
    // resolved only after the nested parts are built.
    EXPECT_EQ(dialog->okLabel.get(), okLabel);
    EXPECT_EQ(dialog->cancel.get(), cancel->gameObject());
    // The override was in place when the label woke; the inactive one sleeps.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Awake:Dialog", "Awake:Label:OK"}));
}

// Each broken template: what the log (and the validator) must say, with file and node path.
struct BrokenCase {
    const char* path;
    // Compared as a substring, so it can start at the file name and leave out the folder.
    const char* message;
};

class BrokenTemplates : public AssetsTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTemplates, InstantiateLogsTheFaultAndBuildsTheRest) {
    const BrokenCase& c = GetParam();
    GameObject* go = nullptr;
    {
        ExpectErrors guard;
        go = Instantiate(c.path);
        EXPECT_TRUE(LogContains(c.message, LogLevel::Error)) << c.message;
    }
    // A fault costs just the part it touches: the root still comes back. Enemy's hp defaults to 1,
    // so the 5 below must have been read from the file.
    ASSERT_NE(go, nullptr);
    // Every broken file's root carries a valid Enemy (hp 5) or Gun that was still built and set.
    if (auto* e = go->GetComponent<Enemy>()) EXPECT_EQ(e->hp, 5);
    else EXPECT_NE(go->GetComponentInChildren<Gun>(), nullptr);
}

TEST_P(BrokenTemplates, ValidatorReportsTheFaultWithoutLoggingIt) {
    const BrokenCase& c = GetParam();
    size_t objects = world().objectCount();
    std::vector<std::string> problems = ValidateTemplate(c.path);
    bool found = false;
    // A template can have several problems (BadStructure appears twice in the table, with two
    // messages), so one match among them is enough.
    for (auto& p : problems) found = found || p.find(c.message) != std::string::npos;
    EXPECT_TRUE(found) << c.message << "\nproblems:\n" << ::testing::PrintToString(problems);
    EXPECT_EQ(world().objectCount(), objects);
    EXPECT_TRUE(Events().empty());  // nothing woke
}

// Messages give the file, then the node's path from the root, then the fault. The file is the one
// where the fault lies: CycleA is instantiated, but CycleB.json is named, since its node /B/Again
// closes the loop. In the last case "Nope:Label.text" stands for object Nope, component Label,
// field text.
INSTANTIATE_TEST_SUITE_P(
    Assets, BrokenTemplates,
    ::testing::Values(
        BrokenCase{"Templates/Broken/UnknownComponent",
                   "Templates/Broken/UnknownComponent.json: /Shop/List/Item: unknown component \"Foo\""},
        BrokenCase{"Templates/Broken/UnknownField", "UnknownField.json: /E: Enemy has no field \"sped\""},
        BrokenCase{"Templates/Broken/WrongType",
                   "WrongType.json: /E: field Enemy.speed cannot take the value \"fast\""},
        BrokenCase{"Templates/Broken/Unresolved", "Unresolved.json: /E: reference \"Body/Nope\" does not resolve"},
        BrokenCase{"Templates/Broken/WrongComponent",
                   "WrongComponent.json: /E: reference \"Body\" has no component of the wanted type"},
        BrokenCase{"Templates/Broken/MissingNested",
                   "MissingNested.json: /E/Ghost: nested template \"Templates/NoSuch\" not found"},
        BrokenCase{"Templates/Broken/CycleA",
                   "CycleB.json: /B/Again: template \"Templates/Broken/CycleA\" contains itself"},
        BrokenCase{"Templates/Broken/TransformNotFirst",
                   "TransformNotFirst.json: /E: \"Box\" is a transform: it must be the first component"},
        BrokenCase{"Templates/Broken/BadStructure", "BadStructure.json: /E: unknown key \"colour\""},
        BrokenCase{"Templates/Broken/BadStructure", "BadStructure.json: /E/Kid: \"components\" must be an array"},
        BrokenCase{"Templates/Broken/MissingAsset",
                   "MissingAsset.json: /E: asset \"Texts/Nope\" not found or of the wrong type"},
        BrokenCase{"Templates/Broken/BadOverride",
                   "BadOverride.json: /E/B: set \"Nope:Label.text\": no object \"Nope\""}));

TEST_F(AssetsTest, UnknownComponentLeavesTheRestOfTheObject) {
    ExpectErrors guard;
    GameObject* shop = Instantiate("Templates/Broken/UnknownComponent");
    ASSERT_NE(shop, nullptr);
    Transform* item = shop->transform()->Find("List/Item");
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->gameObject()->GetComponent<Gun>(), nullptr);
    // Item names the unknown "Foo" as well as a Gun; ammo 4 instead of the default 0 shows that
    // the Gun was built and filled.
    EXPECT_EQ(item->gameObject()->GetComponent<Gun>()->ammo, 4);
}

TEST_F(AssetsTest, AFileWithoutATemplateRootDoesNotInstantiate) {
    ExpectErrors guard;
    // Here there is no root to build, so the result is null, unlike for faults inside a template.
    EXPECT_EQ(Instantiate("Templates/Broken/NotATemplate"), nullptr);
    EXPECT_TRUE(LogContains("Templates/Broken/NotATemplate.json: not a template"));
    // A null template, such as a failed load gives, is accepted and yields null.
    EXPECT_EQ(Instantiate(std::shared_ptr<Template>()), nullptr);
}

TEST_F(AssetsTest, ValidatorPassesTheGoodTemplatesAndFlagsTheBrokenFolder) {
    EXPECT_EQ(ValidateAllTemplates("Templates/UI"), std::vector<std::string>{});
    EXPECT_EQ(ValidateTemplate("Templates/Enemy"), std::vector<std::string>{});
    std::vector<std::string> broken = ValidateAllTemplates("Templates/Broken");
    // NotATemplate is no template and is skipped; every other file has at least one problem.
    for (const char* file : {"UnknownComponent", "UnknownField", "WrongType", "Unresolved", "WrongComponent",
                             "MissingNested", "CycleA", "TransformNotFirst", "BadStructure", "MissingAsset",
                             "BadOverride"}) {
        bool found = false;
        // The ".json: " after the name ties the match to the file that is reported. CycleB's
        // message also mentions "Templates/Broken/CycleA", but a quote follows it there, so it
        // does not count for CycleA.
        for (auto& p : broken) found = found || p.find(std::string(file) + ".json: ") != std::string::npos;
        EXPECT_TRUE(found) << file;
    }
    for (auto& p : broken) EXPECT_EQ(p.find("NotATemplate"), std::string::npos) << p;
}

TEST_F(AssetsTest, CloneCopiesALiveObjectWithItsCurrentValues) {
    GameObject* e = Instantiate("Templates/Enemy");
    ASSERT_NE(e, nullptr);
    Step();
    auto* enemy = e->GetComponent<Enemy>();
    // Values now differ from the file, so a copy built from the template again, not from the live
    // object, would fail below.
    enemy->speed = 9;
    enemy->title = "Changed";
    e->transform()->Find("Body/Gun")->gameObject()->GetComponent<Gun>()->ammo = 12;
    e->SetLayer(5);
    Events().clear();

    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition(Vector3(0, 100, 0));
    GameObject* copy = Instantiate(e, parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, e);
    EXPECT_EQ(copy->name(), "Enemy_1");
    EXPECT_EQ(copy->tag(), "Enemy");
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    ExpectNear(copy->transform()->localPosition(), Vector3(1, 2, 0));  // local values kept under the parent
    auto* ce = copy->GetComponent<Enemy>();
    ASSERT_NE(ce, nullptr);
    EXPECT_FLOAT_EQ(ce->speed, 9);
    EXPECT_EQ(ce->title, "Changed");
    EXPECT_EQ(ce->note, enemy->note);
    EXPECT_FLOAT_EQ(ce->speedAtAwake, 9);
    Transform* gun = copy->transform()->Find("Body/Gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->gameObject()->GetComponent<Gun>()->ammo, 12);
    EXPECT_FALSE(copy->transform()->Find("Shield")->gameObject()->activeSelf());
    EXPECT_EQ(Events(), (std::vector<std::string>{"Awake:Enemy_1", "OnEnable:Enemy_1", "Awake:Gun"}));
    // References inside the copied tree point at the copies; one outside keeps its target.
    EXPECT_EQ(ce->gun.get(), gun->gameObject());
    EXPECT_EQ(ce->gunComponent.get(), gun->gameObject()->GetComponent<Gun>());
    EXPECT_EQ(ce->self.get(), copy);
    // Now self points outside the tree being copied, so the next copy must keep the target and not
    // swap in itself.
    enemy->self = parent;
    GameObject* third = Instantiate(e, nullptr);
    EXPECT_EQ(third->GetComponent<Enemy>()->self.get(), parent);

    // With no parent the copy takes the original's world values; the component form returns the
    // copy's component.
    e->transform()->SetParent(parent->transform(), true);
    // The original now sits under a parent at (0, 100, 0), so its local and world positions differ
    // by 100 in y; copying local values to a root object would miss.
    Enemy* second = Instantiate(enemy);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, enemy);
    EXPECT_EQ(second->transform()->parent(), nullptr);
    ExpectNear(second->transform()->position(), e->transform()->position());
}

TEST_F(AssetsTest, InstantiateRefusesDestroyedOriginalsAndParents) {
    GameObject* g = GameObject::Create("Gone");
    Destroy(g);
    // Counted after Destroy and with no Step since, so the equal count at the end speaks for the
    // two refused calls alone.
    size_t objects = world().objectCount();
    ExpectErrors guard;
    EXPECT_EQ(Instantiate(g, static_cast<Transform*>(nullptr)), nullptr);
    EXPECT_EQ(Instantiate("Templates/Enemy", g->transform()), nullptr);
    EXPECT_TRUE(LogContains("Instantiate under a destroyed parent \"Gone\""));
    EXPECT_EQ(world().objectCount(), objects);
}
