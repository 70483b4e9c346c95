// The JSON model's accessors: the raising As family and indexers with their messages, the Get and
// Opt families that never raise, missing members, paths, conversions, equality and containers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JValue.h"
#include "foundation/json/NumberFormat.h"

namespace qj = QuibPlugin::Data::Json;
using QuibPlugin::ScopedDecimalSeparator;

namespace {

// Runs f and turns what it throws into text, with a prefix for the exception class, so one
// comparison checks both class and message. The two specific classes derive from JsonException and
// must be caught before it, or everything would be reported as "json: ". An exception of another
// kind passes through and fails the test.
template <class F>
std::string MessageOf(F&& f) {
    try {
        f();
    } catch (const qj::JIndexOutOfRangeException& e) {
        return std::string("range: ") + e.what();
    } catch (const qj::JInvalidTypeException& e) {
        return std::string("type: ") + e.what();
    } catch (const qj::JsonException& e) {
        return std::string("json: ") + e.what();
    }
    return "no exception";
}

TEST(JTokenAccess, MissingMemberIsANoneThatKnowsItsName) {
    qj::JObjectPtr o = qj::JObject::Parse(R"({"a":{"b":1},"list":[1,2,3]})");
    ASSERT_TRUE(o);
    // Reading a missing member gives a placeholder token instead of a null pointer, so calls can
    // be chained without a check. It carries the requested name for the messages, gives the
    // fallback from Opt and raises from As.
    qj::JTokenPtr m = o->Item("m");
    EXPECT_TRUE(m->IsNone());
    EXPECT_EQ(m->Name(), "m");
    EXPECT_EQ(m->OptInt(5), 5);
    EXPECT_FALSE(o->ContainsKey("m"));  // never stored
    EXPECT_EQ(MessageOf([&] { m->AsInt(); }), "type: Try to do AsInt() on None token! (name=\"m\")");
    EXPECT_EQ(m->ToString(), "null");

    // Paths: a non-collection on the way gives a JNone named by the next name.
    EXPECT_EQ(o->Get("a.b")->AsInt(), 1);
    // The walk stops at b, which is a number, and the part of the path still left becomes the name
    // of the result.
    EXPECT_EQ(o->Get("a.b.c")->Name(), "c");
    EXPECT_TRUE(o->Get("a.b.c")->IsNone());
    EXPECT_EQ(o->Get("a.x.y")->Name(), "y");
    // A numeric part of a path indexes an array, counting from 0.
    EXPECT_EQ(o->Get("list.2")->AsInt(), 3);
    EXPECT_EQ(o->Get("")->Name(), "");
    // An array index out of range raises even through a path, unlike a missing member of an
    // object.
    EXPECT_EQ(MessageOf([&] { o->Get("list.3"); }), "range: Index 3 out of array range! (count=3,name=\"list\")");
    // Here the very first token is no collection, so the whole path is still left and becomes the
    // name.
    EXPECT_EQ(std::make_shared<qj::JInt>(1)->Get("p.q")->Name(), "p.q");
}

TEST(JTokenAccess, WrongTypeMessagesNameTheMemberTheTypeAndTheName) {
    qj::JObjectPtr o = qj::JObject::Parse(R"({"n":12,"s":"12","arr":[1,2,3]})");
    ASSERT_TRUE(o);
    const qj::JTokenPtr n = o->Item("n");
    const qj::JTokenPtr s = o->Item("s");
    const qj::JTokenPtr arr = o->Item("arr");
    EXPECT_EQ(MessageOf([&] { n->AsString(); }), "type: Try to do AsString() on Number token! (name=\"n\")");
    EXPECT_EQ(MessageOf([&] { s->AsInt(); }), "type: Try to do AsInt() on String token! (name=\"s\")");
    EXPECT_EQ(MessageOf([&] { arr->AsObject(); }), "type: Try to do AsObject() on Array token! (name=\"arr\")");
    // A parsed root has no member name, so its messages show an empty one.
    EXPECT_EQ(MessageOf([&] { o->AsArray(); }), "type: Try to do AsArray() on Object token! (name=\"\")");
    // The two indexers name themselves by the type of their key, so the message tells a lookup by
    // name from one by position.
    EXPECT_EQ(MessageOf([&] { n->Item("x"); }), "type: Try to do Get[string]() on Number token! (name=\"n\")");
    EXPECT_EQ(MessageOf([&] { n->Item(0); }), "type: Try to do Get[int]() on Number token! (name=\"n\")");
    EXPECT_EQ(MessageOf([&] { s->Set("x", 1); }), "type: Try to do Set[string]() on String token! (name=\"s\")");
    EXPECT_EQ(MessageOf([&] { s->Set(0, 1); }), "type: Try to do Set[int]() on String token! (name=\"s\")");
    EXPECT_EQ(MessageOf([&] { n->Count(); }), "type: Try to do Count() on Number token! (name=\"n\")");
    // An array takes a string key only if it is a number: "one" is reported as a wrong type, while
    // "1" is accepted as an index in the test below.
    EXPECT_EQ(MessageOf([&] { arr->Item("one"); }), "type: Try to do Get[string]() on Array token! (name=\"arr\")");
    EXPECT_EQ(MessageOf([&] { arr->Set("one", 1); }), "type: Try to do Set[string]() on Array token! (name=\"arr\")");
    EXPECT_EQ(MessageOf([&] { std::make_shared<qj::JNull>()->AsBool(); }),
              "type: Try to do AsBool() on Null token! (name=\"\")");
    // Both exceptions are JSON exceptions.
    EXPECT_THROW(arr->Item(9), qj::JsonException);
    EXPECT_THROW(std::make_shared<qj::JNull>()->AsValue(), qj::JInvalidTypeException);
    // The value comes out in the type the token stores: 12 fits 32 bits, so the variant holds an
    // int32_t.
    EXPECT_EQ(std::get<int32_t>(n->AsValue()), 12);
}

TEST(JTokenAccess, ArrayIndexing) {
    auto a = std::make_shared<qj::JArray>(std::vector<int>{10, 20, 30});
    EXPECT_EQ(MessageOf([&] { a->Item(3); }), "range: Index 3 out of array range! (count=3,name=\"\")");
    EXPECT_EQ(MessageOf([&] { a->Item(-1); }), "range: Index -1 out of array range! (count=3,name=\"\")");
    EXPECT_EQ(MessageOf([&] { a->Set(3, 1); }), "range: Index 3 out of array range! (count=3,name=\"\")");
    EXPECT_EQ(MessageOf([&] { a->RemoveAt(5); }), "range: Index 5 out of array range! (count=3,name=\"\")");
    EXPECT_EQ(MessageOf([&] { a->Insert(4, 1); }), "range: Index 4 out of array range! (count=3,name=\"\")");
    // A numeric string works as an index.
    EXPECT_EQ(a->Item("1")->AsInt(), 20);
    EXPECT_EQ((*a)[2]->AsInt(), 30);
    a->Set("0", "zero");
    EXPECT_EQ(a->Item(0)->AsString(), "zero");
    // A null literal, a null token pointer and an empty optional are all stored as JNull tokens,
    // so reading an item back never gives a null pointer for them.
    a->Set(1, nullptr);
    EXPECT_TRUE(a->Item(1)->IsNull());
    a->Add(qj::JTokenPtr());
    a->Insert(3, std::optional<int>());
    EXPECT_EQ(a->ToString(), "[\"zero\",null,30,null,null]");
    a->Insert(0, 1.5f);
    EXPECT_EQ(a->First()->AsFloat(), 1.5f);
    EXPECT_TRUE(a->Last()->IsNull());
    // An empty array has no first or last item and answers with a null pointer instead of raising.
    EXPECT_EQ(std::make_shared<qj::JArray>()->First(), nullptr);
    EXPECT_EQ(std::make_shared<qj::JArray>()->Last(), nullptr);

    // CopyTo fills from the index on and refuses a place the items do not fit.
    std::vector<qj::JTokenPtr> out(7);
    a->CopyTo(out, 1);
    EXPECT_EQ(out[0], nullptr);
    for (int i = 0; i < a->Count(); ++i) EXPECT_EQ(out[static_cast<size_t>(i) + 1], a->Item(i));
    EXPECT_EQ(out[6], a->Item(5));
    EXPECT_EQ(MessageOf([&] { a->CopyTo(out, 2); }), "range: Index 2 out of array range! (count=6,name=\"\")");
    EXPECT_EQ(MessageOf([&] { a->CopyTo(out, -1); }), "range: Index -1 out of array range! (count=6,name=\"\")");
    std::vector<qj::JTokenPtr> none;
    // Nothing to copy fits into a vector without places, so index 0 is accepted here.
    std::make_shared<qj::JArray>()->CopyTo(none, 0);
}

// Every Get and Opt accessor on a token of every kind: none raises, and each gives what its class
// answers.
TEST(JTokenAccess, GetAndOptNeverRaise) {
    // One member for each kind of token, including a number beyond 32 bits (l), one beyond the
    // float range (d) and a string that reads as a bool (t).
    qj::JObjectPtr o = qj::JObject::Parse(R"({"b":true,"i":12,"l":5000000000,"f":1.5,"d":1e39,"s":"12",)"
                                          R"("t":" TRUE ","z":null,"o":{},"a":[]})");
    ASSERT_TRUE(o);
    std::vector<qj::JTokenPtr> tokens;
    for (const auto& [k, v] : *o) tokens.push_back(v);
    // The placeholder for a missing member and the root are not among the members, so they are
    // added by hand.
    tokens.push_back(o->Item("missing"));
    tokens.push_back(o);
    for (const qj::JTokenPtr& t : tokens) {
        SCOPED_TRACE(t->Name());
        // The results are thrown away, since this part only checks that nothing raises; the values
        // are checked below.
        auto every = [&] {
            (void)t->GetString(), (void)t->GetBool(), (void)t->GetInt(), (void)t->GetLong(), (void)t->GetFloat();
            (void)t->GetDouble(), (void)t->GetValue(), (void)t->GetObject(), (void)t->GetArray();
            (void)t->GetCollection(), (void)t->OptString("d"), (void)t->OptBool(true), (void)t->OptInt(-1);
            (void)t->OptLong(-1), (void)t->OptFloat(-1), (void)t->OptDouble(-1), (void)t->OptValue(false);
            (void)t->OptObject(nullptr), (void)t->OptArray(nullptr), (void)t->OptCollection(nullptr);
            (void)t->OptObject(), (void)t->OptArray(), (void)t->OptCollection(), (void)t->OptString();
            (void)t->IsValid(), (void)t->IsValue();
        };
        EXPECT_NO_THROW(every());
    }
    const auto& i = o->Item("i");
    EXPECT_EQ(i->GetInt(), 12);
    EXPECT_EQ(i->GetDouble(), 12.0);
    // Opt converts where it can, and Get does not: the number 12 gives "12" from OptString but no
    // value from GetString. The string "12" behaves the same way with OptInt and GetInt below.
    EXPECT_EQ(i->OptString("x"), "12");
    EXPECT_EQ(i->GetString(), std::nullopt);
    EXPECT_EQ(i->OptBool(true), true);
    // 5000000000 - 4294967296 leaves 705032704, so a number too wide for 32 bits is cut and the
    // fallback is not used.
    EXPECT_EQ(o->Item("l")->OptInt(0), static_cast<int32_t>(5000000000LL));  // low 32 bits
    const auto& s = o->Item("s");
    EXPECT_EQ(s->OptInt(0), 12);
    EXPECT_EQ(s->GetInt(), std::nullopt);
    EXPECT_EQ(s->OptDouble(0), 12.0);
    EXPECT_EQ(s->OptBool(true), true);
    // Spaces around the word and its letter case are ignored.
    EXPECT_EQ(o->Item("t")->OptBool(false), true);
    EXPECT_EQ(o->Item("b")->OptString("x"), "True");
    // A bool is not turned into 0 or 1; the fallback comes back instead.
    EXPECT_EQ(o->Item("b")->OptInt(3), 3);
    EXPECT_EQ(o->Item("z")->OptObject(nullptr), nullptr);
    // Without an argument the Opt forms for collections give a fresh empty one, so the result can
    // be used without a null check. An explicit nullptr, as above, is handed back as it is.
    EXPECT_EQ(o->Item("z")->OptObject()->Count(), 0);
    // A token of the right kind is returned itself, not a copy, so changes through the result
    // reach the original.
    EXPECT_EQ(o->Item("o")->OptObject(), o->Item("o"));
    EXPECT_EQ(o->Item("a")->OptCollection(), o->Item("a"));
    EXPECT_TRUE(o->Item("o")->OptCollection()->IsObject());
    EXPECT_TRUE(o->Item("i")->OptCollection()->IsArray());
    EXPECT_EQ(o->Item("missing")->OptString(), "");
    EXPECT_EQ(std::get<float>(o->Item("f")->OptValue(0)), 1.5f);
    EXPECT_EQ(std::get<bool>(o->Item("z")->OptValue(true)), true);
}

TEST(JTokenAccess, StringNumbersFollowTheLanguage) {
    auto s = [](const char* text) { return std::make_shared<qj::JString>(text); };
    EXPECT_EQ(s(" -12 ")->OptInt(0), -12);
    EXPECT_EQ(s("+7")->OptLong(0), 7);
    // A fraction is not cut to 12 here; text that is not a whole number gives the fallback.
    EXPECT_EQ(s("12.5")->OptInt(-1), -1);
    // One more than the largest 32-bit value. Text out of range gives the fallback instead of
    // being cut like a stored long, and the 64-bit accessor still reads it.
    EXPECT_EQ(s("2147483648")->OptInt(-1), -1);
    EXPECT_EQ(s("2147483648")->OptLong(-1), 2147483648LL);
    EXPECT_EQ(s("1.5")->OptDouble(0), 1.5);
    EXPECT_EQ(s("1e3")->OptFloat(0), 1000.0f);
    EXPECT_EQ(s("abc")->OptDouble(-1), -1);
    EXPECT_EQ(s("NaN")->OptDouble(-1), -1);
    // Too large for a double: the fallback comes back, not infinity.
    EXPECT_EQ(s("1e999")->OptDouble(-1), -1);
    EXPECT_EQ(s("")->OptFloat(-1), -1);
    // Switches the decimal separator from here to the end of the test, so the cases above ran with
    // the point.
    ScopedDecimalSeparator comma(',');
    EXPECT_EQ(s("1,5")->OptDouble(0), 1.5);
    EXPECT_EQ(s("-0,25")->OptFloat(0), -0.25f);
    // With a decimal comma, "." is no decimal point (and no group separator is accepted either).
    EXPECT_EQ(s("1.5")->OptDouble(-1), -1);
    EXPECT_EQ(s("1.500,5")->OptDouble(-1), -1);
}

// One token with the result expected from each numeric accessor. Only numbers appear here, and
// each converts to every other width without raising.
struct ConversionCase {
    qj::JTokenPtr token;
    int32_t asInt;
    int64_t asLong;
    float asFloat;
};

class NumberConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(NumberConversion, EveryNumericAccessorConverts) {
    const ConversionCase& c = GetParam();
    EXPECT_EQ(c.token->AsInt(), c.asInt);
    EXPECT_EQ(c.token->AsLong(), c.asLong);
    // NaN is not equal to itself, so a plain comparison would fail even for the right result.
    if (std::isnan(c.asFloat)) {
        EXPECT_TRUE(std::isnan(c.token->AsFloat()));
    } else {
        EXPECT_EQ(c.token->AsFloat(), c.asFloat);
    }
    EXPECT_EQ(c.token->GetInt(), c.asInt);
    // A number is always convertible, so the fallback 99 must not appear, even where the value had
    // to be cut or clamped.
    EXPECT_EQ(c.token->OptLong(99), c.asLong);
}

constexpr float kFloatInf = std::numeric_limits<float>::infinity();

// Integers that are too wide keep their low 32 bits: 0x100000005 gives 5 and -4294967297 gives -1.
// Floating values instead drop the fraction toward zero (-3.7 gives -3), stop at the nearest limit
// (3e9 gives 2147483647), and NaN gives 0. As a float, 4294967301 becomes 4294967296 because
// neighbouring floats are 512 apart there.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberConversion,
    ::testing::Values(
        ConversionCase{std::make_shared<qj::JInt>(-1), -1, -1, -1.0f},
        ConversionCase{std::make_shared<qj::JLong>(0x100000005LL), 5, 0x100000005LL, 4294967296.0f},
        ConversionCase{std::make_shared<qj::JLong>(-4294967297LL), -1, -4294967297LL, -4294967296.0f},
        ConversionCase{std::make_shared<qj::JFloat>(-3.7f), -3, -3, -3.7f},
        ConversionCase{std::make_shared<qj::JFloat>(3e9f), 2147483647, 3000000000LL, 3e9f},
        ConversionCase{std::make_shared<qj::JDouble>(-1e20), -2147483647 - 1, INT64_MIN, -1e20f},
        ConversionCase{std::make_shared<qj::JDouble>(1e20), 2147483647, INT64_MAX, 1e20f},
        ConversionCase{std::make_shared<qj::JDouble>(9.9e307), 2147483647, INT64_MAX, kFloatInf},
        ConversionCase{std::make_shared<qj::JDouble>(std::numeric_limits<double>::quiet_NaN()), 0, 0,
                       std::numeric_limits<float>::quiet_NaN()}));

TEST(JTokenEquality, ByClassAndValueForValuesByIdentityForCollections) {
    EXPECT_TRUE(qj::JToken::Equal(std::make_shared<qj::JInt>(1), std::make_shared<qj::JInt>(1)));
    // The same number in another class is a different token, so 1 as an int does not match 1 as a
    // long.
    EXPECT_FALSE(qj::JToken::Equal(std::make_shared<qj::JInt>(1), std::make_shared<qj::JLong>(1)));
    EXPECT_FALSE(qj::JToken::Equal(std::make_shared<qj::JFloat>(1), std::make_shared<qj::JDouble>(1)));
    EXPECT_TRUE(qj::JToken::Equal(std::make_shared<qj::JString>("a"), std::make_shared<qj::JString>("a")));
    EXPECT_FALSE(qj::JToken::Equal(std::make_shared<qj::JString>("a"), std::make_shared<qj::JString>("A")));
    EXPECT_TRUE(qj::JToken::Equal(std::make_shared<qj::JNull>(), std::make_shared<qj::JNull>()));
    // The name of a placeholder takes no part in equality.
    EXPECT_TRUE(qj::JToken::Equal(std::make_shared<qj::JNone>("x"), std::make_shared<qj::JNone>("y")));
    EXPECT_FALSE(qj::JToken::Equal(std::make_shared<qj::JNull>(), std::make_shared<qj::JNone>("x")));
    // Two empty objects look alike but are not the same object, and their contents are not
    // compared.
    EXPECT_FALSE(qj::JToken::Equal(std::make_shared<qj::JObject>(), std::make_shared<qj::JObject>()));
    EXPECT_FALSE(qj::JToken::Equal(std::make_shared<qj::JNull>(), nullptr));
    EXPECT_TRUE(qj::JToken::Equal(nullptr, nullptr));
    // The hash has to agree with Equal, or the second "k" would land beside the first. Of the four
    // tokens inserted three remain: one string, one null and one placeholder.
    std::unordered_set<qj::JTokenPtr, qj::JTokenHash, qj::JTokenEqual> set;
    set.insert(std::make_shared<qj::JString>("k"));
    set.insert(std::make_shared<qj::JString>("k"));
    set.insert(std::make_shared<qj::JNull>());
    set.insert(std::make_shared<qj::JNone>("n"));
    EXPECT_EQ(set.size(), 3u);
    auto a = std::make_shared<qj::JArray>(std::vector<std::string>{"x", "y"});
    // Searching and removing use the same equality by value, so a newly made token finds the
    // stored one.
    EXPECT_EQ(a->IndexOf(std::make_shared<qj::JString>("y")), 1);
    EXPECT_TRUE(a->Remove(std::make_shared<qj::JString>("x")));
    EXPECT_FALSE(a->Contains(std::make_shared<qj::JString>("x")));
}

TEST(JObjectStore, SetKeepsPlacesRenamesAndStoresNullAsJNull) {
    auto o = std::make_shared<qj::JObject>();
    o->Set("a", 1);
    o->Set("b", "two");
    o->Add("c", qj::JTokenPtr());
    // Replaces the value and also its class, from int to long, while the name stays in first
    // place.
    o->Set("a", 5LL);
    // An integer key is stored as its decimal text, so the member is called "3".
    o->Set(3, true);
    EXPECT_EQ(o->Keys(), (std::vector<std::string>{"a", "b", "c", "3"}));
    EXPECT_TRUE(o->Item("c")->IsNull());
    EXPECT_EQ(typeid(*o->Item("a")), typeid(qj::JLong));
    EXPECT_TRUE(o->Item(3)->AsBool());
    EXPECT_EQ(o->Item("b")->Name(), "b");
    // An object is already JSON and returns itself, not a copy.
    EXPECT_EQ(o->ToJson(), o);
    EXPECT_TRUE(o->Remove("a"));
    EXPECT_FALSE(o->Remove("a"));
    EXPECT_EQ(o->ToString(), R"({"b":"two","c":null,"3":true})");
    o->Clear();
    EXPECT_EQ(o->Count(), 0);
}

TEST(JObjectStore, ManyMembersStayFindableAcrossRemovals) {
    auto o = std::make_shared<qj::JObject>();
    for (int i = 0; i < 40; ++i) o->Set("k" + std::to_string(i), i);
    // Takes out k0, k3 and so on up to k39, 14 of the 40, from places all over the object, so
    // lookups must follow the members that moved up.
    for (int i = 0; i < 40; i += 3) EXPECT_TRUE(o->Remove("k" + std::to_string(i)));
    o->Set("k5", "again");  // existing name keeps its place
    o->Set("k0", "new");    // removed name comes back last
    for (int i = 0; i < 40; ++i) {
        const qj::JTokenPtr t = o->Item("k" + std::to_string(i));
        // Tested before the multiples of 3, since 0 is one of them but was added again.
        if (i == 0) {
            EXPECT_EQ(t->AsString(), "new");
        } else if (i % 3 == 0) {
            EXPECT_TRUE(t->IsNone()) << i;
        } else if (i == 5) {
            EXPECT_EQ(t->AsString(), "again");
        } else {
            EXPECT_EQ(t->AsInt(), i);
        }
    }
    EXPECT_EQ(o->Keys().back(), "k0");
    // The order is now k1, k2, k4, k5, so k5 has moved to index 3 and stayed there when it was set
    // again.
    EXPECT_EQ(o->Keys()[3], "k5");
}

// Has no conversion to JSON, so creating a token from it must be refused.
struct Plain {
    int x = 0;
};

// Converts itself through ToJson, which lets Create and From accept it like a built-in value:
// Record(1) becomes {"id":1}.
struct Record : qj::IToJson {
    int id;
    explicit Record(int i) : id(i) {}
    qj::JObjectPtr ToJson() const override {
        auto o = std::make_shared<qj::JObject>();
        o->Set("id", id);
        return o;
    }
};

// B is 7 so that the JSON number 7 read below has a matching member.
enum class Kind { A = 0, B = 7 };

TEST(JTokenCreate, ValuesTokensEnumerablesAndRefusals) {
    EXPECT_TRUE(qj::JToken::Create(nullptr)->IsNull());
    EXPECT_TRUE(qj::JToken::Create(qj::JTokenPtr())->IsNull());
    auto tok = std::make_shared<qj::JInt>(3);
    // A token passed in comes back as the same pointer and is not wrapped or copied.
    EXPECT_EQ(qj::JToken::Create(tok), tok);
    EXPECT_EQ(typeid(*qj::JToken::Create(1)), typeid(qj::JInt));
    EXPECT_EQ(typeid(*qj::JToken::Create(int64_t{1})), typeid(qj::JLong));
    // An unsigned int can exceed the signed 32-bit range, so it is stored as a long; a short
    // always fits and becomes an int.
    EXPECT_EQ(typeid(*qj::JToken::Create(1u)), typeid(qj::JLong));
    EXPECT_EQ(typeid(*qj::JToken::Create(short{1})), typeid(qj::JInt));
    EXPECT_EQ(typeid(*qj::JToken::Create(1.0f)), typeid(qj::JFloat));
    EXPECT_EQ(typeid(*qj::JToken::Create(1.0)), typeid(qj::JDouble));
    EXPECT_EQ(typeid(*qj::JToken::Create("text")), typeid(qj::JString));  // not a bool
    EXPECT_EQ(typeid(*qj::JToken::Create(true)), typeid(qj::JBool));
    EXPECT_TRUE(qj::JToken::Create(std::optional<double>())->IsNull());
    EXPECT_EQ(qj::JToken::Create(std::optional<bool>(false))->AsBool(), false);
    EXPECT_TRUE(qj::JToken::Create(static_cast<const char*>(nullptr))->IsNull());
    // Lists convert item by item and to any depth; an empty inner list stays an empty array.
    EXPECT_EQ(qj::JToken::Create(std::vector<std::vector<int>>{{1, 2}, {}})->ToString(), "[[1,2],[]]");
    EXPECT_EQ(qj::JToken::Create(std::vector<std::optional<int>>{1, std::nullopt})->ToString(), "[1,null]");
    EXPECT_EQ(MessageOf([] { qj::JToken::Create(Plain{}); }), "type: Can not cast from (anonymous namespace)::Plain to JToken!");
    // Only the start of the message is compared, because the rest spells the name of a library
    // type, which differs between standard libraries.
    EXPECT_EQ(MessageOf([] { qj::JToken::Create(std::map<int, Plain>{{1, Plain{}}}); }).rfind("type: Can not cast from ", 0), 0u);

    std::vector<Record> records{Record(1), Record(2)};
    EXPECT_EQ(qj::JArray::From(records)->ToString(), R"([{"id":1},{"id":2}])");
    EXPECT_EQ(qj::JArray::From(records, [](const Record& r) { return r.id * 10; })->ToString(), "[10,20]");
    auto a = qj::JArray::Parse("[1,2,3]");
    EXPECT_EQ(a->ToList<int>([](const qj::JTokenPtr& t) { return t->AsInt() * 2; }), (std::vector<int>{2, 4, 6}));
    EXPECT_TRUE(a->ToList<int>(nullptr).empty());
    // With no converter ToArray still gives one default value per item, three zeros here, whereas
    // ToList gives an empty list.
    EXPECT_EQ(a->ToArray<int>(nullptr), (std::vector<int>{0, 0, 0}));

    auto k = qj::JObject::Parse(R"({"k":7})")->Item("k");
    EXPECT_EQ(k->AsEnum<Kind>(), Kind::B);
    // A missing member gives the fallback, so the enum can be read without checking for the name
    // first.
    EXPECT_EQ(qj::JObject::Parse("{}")->Item("k")->OptEnum(Kind::B), Kind::B);
    EXPECT_EQ(k->GetEnum<Kind>(), Kind::B);
}

}  // namespace

namespace {

// Every name of `o` is found at its place and holds what `expected` says; names it lacks are missing.
void ExpectMembers(const qj::JObject& o, const std::vector<std::pair<std::string, int>>& expected) {
    // Stops here on a wrong count, because the loop below reads Members() by position and would
    // run past the end.
    ASSERT_EQ(o.Count(), static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        // Place and lookup are checked separately: the order comes from the member list, the value
        // from a search by name. They can disagree if an index is not updated after a change.
        EXPECT_EQ(o.Members()[i].first, expected[i].first) << i;
        EXPECT_EQ(o.Item(expected[i].first)->OptInt(-1), expected[i].second) << expected[i].first;
    }
    EXPECT_TRUE(o.Item("absent")->IsNone());
    EXPECT_FALSE(o.ContainsKey("name_999"));
}

}  // namespace

// Objects past the size where a name index is kept, made by parsing (nested too) or by Set, then
// grown, changed and shrunk: every name is found, in its place, after every step.
TEST(JTokenAccess, WideObjectsFindEveryNameAfterEveryChange) {
    // The expected names and values in order, kept beside the text and altered by hand wherever
    // the JSON repeats a name.
    std::vector<std::pair<std::string, int>> expected;
    std::string text = "{";
    for (int i = 0; i < 40; ++i) {
        expected.emplace_back("name_" + std::to_string(i), i);
        text += "\"name_" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    }
    // A repeated name keeps its first place; a nested wide object has its own index.
    text += "\"name_7\":70,\"inner\":" + text + "\"z\":0},\"name_0\":-1}";
    // The appended text is put together before it is added, so "inner" holds a copy of the 40
    // members built so far plus z, 41 in all. The later name_7 and name_0 belong to the outer
    // object only: there name_7 becomes 70, while the inner one keeps 7.
    expected[7].second = 70;
    expected[0].second = -1;
    qj::JObjectPtr parsed = qj::JObject::Parse(text);
    ASSERT_TRUE(parsed);
    qj::JObjectPtr inner = parsed->Item("inner")->GetObject();
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->Count(), 41);
    EXPECT_EQ(inner->Item("name_7")->OptInt(-1), 7);
    EXPECT_EQ(inner->Item("name_39")->OptInt(-1), 39);
    EXPECT_EQ(inner->Item("z")->OptInt(-1), 0);
    // Taking the nested object out leaves just the 40 names, so both objects can be compared with
    // the same list.
    ASSERT_TRUE(parsed->Remove("inner"));
    ExpectMembers(*parsed, expected);

    auto built = std::make_shared<qj::JObject>();
    // Builds the same content through Set, to show that both ways of making an object lead to the
    // same lookups.
    for (const auto& [name, value] : expected) built->Set(name, value);
    ExpectMembers(*built, expected);
    // Both objects go through the same steps, each against its own copy of the list. The raw
    // pointers are valid because the shared ones above live until the test ends.
    for (qj::JObject* o : {parsed.get(), built.get()}) {
        std::vector<std::pair<std::string, int>> now = expected;
        for (int i = 40; i < 120; ++i) {  // grows the index several times
            o->Set("name_" + std::to_string(i), i);
            now.emplace_back("name_" + std::to_string(i), i);
        }
        // Replacing a value after the growth must not move the name: name_3 is still fourth.
        o->Set("name_3", 33);
        now[3].second = 33;
        ExpectMembers(*o, now);
        for (int i = 0; i < 110; ++i) {  // down below the indexed size
            // Removing from the front is the hardest case for an index, since every remaining
            // member moves up by one place each time. After 110 removals the ten names from
            // name_110 to name_119 are left.
            ASSERT_TRUE(o->Remove(now.front().first));
            now.erase(now.begin());
        }
        ExpectMembers(*o, now);
    }
}
