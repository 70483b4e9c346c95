/*
 * Exercises the registry that maps names to fields, methods and base classes. Plain records are
 * filled from text and from JSON, and components are added and called by name. The tests share one
 * process-wide registry, so those that use Row or Pinger call Register first and may run alone or
 * in any order. Bad input is expected to be reported while the target keeps its earlier value.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::WorldTest;

namespace {
// The values start at 1, so the text "2" in the table below must give B by value, not by position.
enum class Kind { A = 1, B = 2 };
struct Row {
    int id = 0;
    int64_t big = 0;
    float speed = 0;
    std::string name;
    bool flag = false;
    Kind kind = Kind::A;
    std::vector<int> list;
    Vector3 pos;
    Color tint;
    Decimal price;
};

class Pinger : public MonoBehaviour {
public:
    int pings = 0;
    Ref<GameObject> target;
    void Ping() { ++pings; }
};

// Runs its body once per process, because the registry outlives each test and the classes would
// otherwise be registered again.
void Register() {
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::Get()
        .Class<Row>("Row")
        .Field("id", &Row::id)
        .Field("big", &Row::big)
        .Field("speed", &Row::speed)
        .Field("name", &Row::name)
        .Field("flag", &Row::flag)
        .Field("kind", &Row::kind)
        .Field("list", &Row::list)
        .Field("pos", &Row::pos)
        .Field("tint", &Row::tint)
        .Field("price", &Row::price);
    // The Base link is what lets a lookup by MonoBehaviour find a Pinger.
    TypeRegistry::Get().Class<Pinger>("Pinger").Base<MonoBehaviour>().Field("target", &Pinger::target).Method(
        "Ping", &Pinger::Ping);
}
}  // namespace

TEST(TypeRegistry, TextFieldsParseCultureIndependently) {
    Register();
    const TypeInfo* t = TypeRegistry::Get().Find("Row");
    ASSERT_NE(t, nullptr);
    Row r;
    BindContext ctx;
    struct Case {
        const char* field;
        const char* text;
        bool ok;
    };
    // The big value does not fit in 32 bits, while the same kind of number given to the int field
    // must be refused, not cut down. "1,5" fails even where a locale writes decimals with a comma.
    const Case cases[] = {{"id", "42", true},      {"big", "9000000000", true}, {"speed", "1.5", true},
                          {"speed", "1,5", false}, {"name", "飞机", true},     {"flag", "True", true},
                          {"kind", "2", true},     {"id", "x", false}, {"price", "1234.50", true},
                          {"id", "9901483592465", false}, {"id", "-3e300", false},          {"unknown", "1", false}};
    testing_support::ExpectErrors allow;
    for (const Case& c : cases)
        EXPECT_EQ(TypeRegistry::Get().SetFieldFromText(*t, &r, c.field, c.text, ctx), c.ok) << c.field << "=" << c.text;
    // The failing id texts come after the good one, so 42 also shows that a refused text leaves
    // the field untouched.
    EXPECT_EQ(r.id, 42);
    EXPECT_EQ(r.big, 9000000000LL);
    EXPECT_FLOAT_EQ(r.speed, 1.5f);
    EXPECT_EQ(r.name, "飞机");
    EXPECT_TRUE(r.flag);
    EXPECT_EQ(r.kind, Kind::B);
}

TEST(TypeRegistry, RecordsRoundTripThroughJson) {
    Register();
    Row r;
    r.id = 7;
    r.big = -5;
    r.speed = 0.25f;
    // The quote has to be escaped on writing and restored on parsing.
    r.name = "a\"b";
    r.flag = true;
    r.kind = Kind::B;
    r.list = {1, 2, 3};
    r.pos = {1, 2, 3};
    r.tint = {0.5f, 0.25f, 1, 1};
    // 29 digits, far more than the 15 to 17 a double can hold, so the value must not pass through
    // one.
    r.price = Decimal::Parse("79228162514264337593543950335");
    json::JsonValue j = TypeRegistry::Get().WriteRecord(r);
    // Goes through real text, so the writer and the parser are tested along with the field
    // binding.
    auto parsed = json::Parse(json::Write(j));
    ASSERT_TRUE(parsed);
    Row back;
    BindContext ctx;
    ASSERT_TRUE(TypeRegistry::Get().ReadRecord(back, *parsed, ctx));
    EXPECT_EQ(back.id, 7);
    EXPECT_EQ(back.big, -5);
    EXPECT_FLOAT_EQ(back.speed, 0.25f);
    EXPECT_EQ(back.name, "a\"b");
    EXPECT_EQ(back.kind, Kind::B);
    EXPECT_EQ(back.list, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(back.pos, (Vector3{1, 2, 3}));
    EXPECT_EQ(back.tint, (Color{0.5f, 0.25f, 1, 1}));
    EXPECT_EQ(back.price.ToString(), "79228162514264337593543950335") << "no digit lost to a double";
}

TEST(TypeRegistry, AWrongTypedMemberIsReportedAndKeepsTheField) {
    Register();
    auto j = json::Parse(R"({"id": "seven", "speed": 2})");
    Row r;
    // Differs from the default 0, so a field that was reset would be told apart from one that was
    // kept.
    r.id = 3;
    BindContext ctx;
    ctx.where = "rows.json";
    testing_support::ExpectErrors allow;
    // The failure covers the record as a whole, yet the remaining members are still read: speed
    // becomes 2.
    EXPECT_FALSE(TypeRegistry::Get().ReadRecord(r, *j, ctx));
    EXPECT_EQ(r.id, 3);
    EXPECT_FLOAT_EQ(r.speed, 2);
    EXPECT_TRUE(testing_support::LogContains("rows.json", LogLevel::Error));
}

TEST_F(WorldTest, ComponentsAreAddedAndInvokedByName) {
    Register();
    GameObject* go = GameObject::Create("p");
    const TypeInfo* t = TypeRegistry::Get().Find("Pinger");
    ASSERT_NE(t, nullptr);
    // The cast holds because t describes Pinger.
    auto* p = static_cast<Pinger*>(go->AddComponent(*t));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(go->GetComponent(*TypeRegistry::Get().Find("MonoBehaviour")), p);
    EXPECT_EQ(go->SendMessage("Ping"), 1);
    p->Invoke("Ping", 0.5f);
    p->InvokeRepeating("Ping", 1.0f, 0.25f);
    Step(30);
    // One ping from SendMessage and one from Invoke, which falls due at 0.5 s, the 30th frame.
    EXPECT_EQ(p->pings, 2);
    Step(60);  // the repeat fires at t = 1.0, 1.25 and 1.5
    EXPECT_EQ(p->pings, 2 + 3);
    p->CancelInvoke("Ping");
    EXPECT_FALSE(p->IsInvoking("Ping"));
    Step(60);
    EXPECT_EQ(p->pings, 5);
    testing_support::ExpectErrors allow;
    p->Invoke("Missing", 0);
    // No step is needed: an unknown name is reported by the call itself, not when the delay runs
    // out.
    EXPECT_TRUE(testing_support::LogContains("Missing", LogLevel::Error));
}

namespace {
// Left out of Register on purpose, since its test needs an instance that exists before the class
// is known.
class LateRegistered : public MonoBehaviour {
public:
    int calls = 0;
    void Hello() { ++calls; }
};
}  // namespace

TEST_F(WorldTest, MethodsByNameReachComponentsAddedBeforeTheirClassRegistered) {
    // Must come before the registration below; the methods are then found for an object created
    // when its type had no entry.
    auto* c = GameObject::Create("late")->AddComponent<LateRegistered>();
    TypeRegistry::Get().Class<LateRegistered>("LateRegistered").Base<MonoBehaviour>().Method("Hello",
                                                                                          &LateRegistered::Hello);
    EXPECT_EQ(c->gameObject()->SendMessage("Hello"), 1);
    EXPECT_TRUE(c->CallMethod("Hello"));
    EXPECT_EQ(c->calls, 2);
}
