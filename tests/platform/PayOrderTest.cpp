// The pay-order rules that need no service: reading a catalogue order, the pay-result flattening
// with its caps and the record of credited orders, and the sum that is credited.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JToken.h"
#include "platform/gamecenter/QuibGamePayOrder.h"
#include "tests/platform/PlatformTestSupport.h"

namespace {

using QuibPlugin::QuibGamePayOrder;
using QuibPlugin::Data::Json::JArrayPtr;
using QuibPlugin::Data::Json::JObject;
using QuibPlugin::Data::Json::JToken;

// Writes a null array as "null", so a refused input can be told from an empty result, "[]".
std::string Text(const JArrayPtr& a) { return a ? a->ToString() : std::string("null"); }

// A missing appStoreID is accepted and reads as empty text, while the fields left out or mistyped
// in the rows below make the whole order fail.
TEST(PayOrderTest, CatalogueOrdersAreReadStrictly) {
    auto order = QuibGamePayOrder::FromJson(JObject::OptParse(
        R"({"id":101,"name":"Pouch","payload":[330],"info":{"name":"Pouch","img":"Diamond2"},)"
        R"("usPrice":4.99,"cnPrice":30,"order":2,"googlePlayID":"gp.pouch"})"));
    ASSERT_TRUE(order);
    EXPECT_EQ(order->ID, 101);
    EXPECT_EQ(order->Name, "Pouch");
    EXPECT_EQ(Text(order->Payload), "[330]");
    EXPECT_FLOAT_EQ(order->UsPrice, 4.99f);
    EXPECT_EQ(order->OrderIndex, 2);
    EXPECT_EQ(order->AppStoreID, "");
    EXPECT_EQ(order->GooglePlayID, "gp.pouch");
    // The written form is not the one that was read: payload, info and order index are left out,
    // storeID and uid are added, and the whole price 30 comes out as 30.0.
    EXPECT_EQ(order->ToJson()->ToString(),
              R"({"id":101,"name":"Pouch","storeID":"gp.pouch","uid":"","usPrice":4.99,"cnPrice":30.0})");

    // Each row has one defect: no id, id as text, payload as object, info as array, price as text,
    // no order index.
    for (const char* broken : {
             R"({"name":"x","payload":[1],"info":{},"usPrice":1,"cnPrice":1,"order":1})",
             R"({"id":"101","name":"x","payload":[1],"info":{},"usPrice":1,"cnPrice":1,"order":1})",
             R"({"id":1,"name":"x","payload":{},"info":{},"usPrice":1,"cnPrice":1,"order":1})",
             R"({"id":1,"name":"x","payload":[1],"info":[],"usPrice":1,"cnPrice":1,"order":1})",
             R"({"id":1,"name":"x","payload":[1],"info":{},"usPrice":"1","cnPrice":1,"order":1})",
             R"({"id":1,"name":"x","payload":[1],"info":{},"usPrice":1,"cnPrice":1})",
         }) {
        // Fresh for each row, so a reason left by an earlier row cannot satisfy the check.
        std::string why;
        EXPECT_FALSE(QuibGamePayOrder::FromJson(JObject::OptParse(broken), &why)) << broken;
        EXPECT_FALSE(why.empty());
    }
}

// A payload is repeated as a whole: [100] twice and [50,5] once give [100,100,50,5]. A count of
// zero, below zero or missing pays nothing.
TEST(PayOrderTest, PayResultsRepeatEachPayloadByItsCountAndRefuseWhatCannotBePaid) {
    struct Case {
        const char* results;
        // Null stands for the row whose result is too long to write out; there only the length is
        // checked.
        const char* goods;
    };
    const std::vector<Case> cases{
        {R"([{"payload":[100],"count":2},{"payload":[50,5],"count":1}])", "[100,100,50,5]"},
        {R"([{"payload":[100],"count":0},{"payload":[7],"count":-3}])", "[]"},
        {R"([])", "[]"},
        // Negative, fractional, text, huge and missing amounts are refused; the rest pays.
        {R"([{"payload":[-500,2.5,"9",1000001,null,60],"count":1}])", "[60]"},
        {R"([{"payload":[1e300],"count":1},{"count":2},{"payload":[3]}])", "[]"},
        // A count beyond the cap pays the cap.
        {R"([{"payload":[1],"count":100000000}])", nullptr},
        {R"({"payload":[1],"count":1})", "null"},
        {R"("nope")", "null"},
    };
    for (const Case& c : cases) {
        // Without a credited list, no order is skipped as already paid.
        JArrayPtr goods = QuibGamePayOrder::FlattenPayResults(JToken::OptParse(c.results, nullptr), nullptr);
        if (c.goods) {
            EXPECT_EQ(Text(goods), c.goods) << c.results;
        } else {
            ASSERT_TRUE(goods);
            EXPECT_EQ(goods->Count(), QuibGamePayOrder::kMaxCount) << c.results;
        }
    }
}

// The list is both read and extended. "A-1" is in it, so its 500 is skipped; the numeric id 77
// pays 60 and is recorded as the text "77".
TEST(PayOrderTest, AnOrderAlreadyCreditedPaysNothingAgain) {
    std::vector<std::string> credited{"A-1"};
    auto results = JToken::OptParse(
        R"([{"orderId":"A-1","payload":[500],"count":1},{"orderId":77,"payload":[60],"count":1},)"
        R"({"payload":[5],"count":1}])",
        nullptr);
    EXPECT_EQ(Text(QuibGamePayOrder::FlattenPayResults(results, &credited)), "[60,5]");
    EXPECT_EQ(credited, (std::vector<std::string>{"A-1", "77"}));
    // The same answer again: only the element without an id (it cannot be told apart) pays.
    EXPECT_EQ(Text(QuibGamePayOrder::FlattenPayResults(results, &credited)), "[5]");
}

// Only positive numbers count, so -1000 and 60 give 60 and not -940.
TEST(PayOrderTest, TheCreditedSumIsSixtyFourBitAndClamped) {
    struct Case {
        const char* goods;
        // No value means there is nothing to credit, which is kept apart from a sum of 0.
        std::optional<int32_t> sum;
    };
    const std::vector<Case> cases{
        {"[100,100,500]", 700},
        {"[]", std::nullopt},
        {"[-5,0,\"3\"]", std::nullopt},
        {"[-1000,60]", 60},
        {"[1000000,1000000,1000000]", 3000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuibGamePayOrder::SumAmounts(JToken::OptParse(c.goods, nullptr)->GetArray()), c.sum) << c.goods;
    EXPECT_FALSE(QuibGamePayOrder::SumAmounts(nullptr));
    auto many = std::make_shared<QuibPlugin::Data::Json::JArray>();
    // 5000 times 1000000 is 5000000000, above the 32-bit maximum of 2147483647, so the result must
    // stop there instead of wrapping.
    for (int i = 0; i < 5000; ++i) many->Add(1000000);
    EXPECT_EQ(QuibGamePayOrder::SumAmounts(many), std::numeric_limits<int32_t>::max());
}

using CreditedRecordTest = platform_test::PlatformTest;

// Five ids more than the cap are stored, o0 first. The five oldest, o0 to o4, are dropped and the
// rest keep their order, so the list read back begins with o5.
TEST_F(CreditedRecordTest, KeepsTheNewestIdsWithinItsCap) {
    std::vector<std::string> ids;
    for (size_t i = 0; i < QuibGamePayOrder::kMaxCreditedIds + 5; ++i) ids.push_back("o" + std::to_string(i));
    QuibGamePayOrder::StoreCredited(ids);
    std::vector<std::string> back = QuibGamePayOrder::LoadCredited();
    ASSERT_EQ(back.size(), QuibGamePayOrder::kMaxCreditedIds);
    EXPECT_EQ(back.front(), "o5");
    EXPECT_EQ(back.back(), ids.back());
}

}  // namespace
