// Analytics, purchases and notifications through their modules over the scripted plug-in: what the
// SDK records and the JSON Lines file holds, what a purchase pays, and when a notification is due.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "foundation/json/JArray.h"
#include "platform/modules/AnalyticsSdk.h"
#include "platform/modules/IAPModule.h"
#include "platform/modules/NotificationModule.h"
#include "platform/modules/StatEvent.h"
#include "platform/gamecenter/QuibGamePayOrder.h"
#include "platform/modules/QuibGameCenter.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tests/support/LoopbackServer.h"

namespace {

using GameClient::StatEvent;
using GameClient::StatParams;
using QuibPlugin::Data::Json::JArray;
using QuibPlugin::Data::Json::JArrayPtr;
using QuibPlugin::Data::Json::JObject;

// A line that does not parse fails the test and is left out of the result, so later indexes would
// shift. A file that cannot be opened gives an empty list.
std::vector<engine::json::JsonValue> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<engine::json::JsonValue> out;
    for (std::string line; std::getline(in, line);) {
        auto v = engine::json::Parse(line);
        EXPECT_TRUE(v && v->IsObject()) << line;
        if (v) out.push_back(*v);
    }
    return out;
}

// Builds n distinct parameters, to reach the limits on how many values an event may carry.
StatParams Values(int n) {
    StatParams p;
    for (int i = 0; i < n; ++i) p.emplace_back("k" + std::to_string(i), int32_t{i});
    return p;
}

// Starts no client of its own, because the test needs a moment before one exists.
class AnalyticsTest : public platform_test::PlatformTest {};

TEST_F(AnalyticsTest, EventsWithOneToTenValuesAreWrittenAsJsonLinesAndOthersDropped) {
    platform_test::ScratchDir dir("analytics");
    const std::string path = dir.path() + "/analytics.jsonl";
    // Before the client exists: dropped, no crash.
    StatEvent::LuckySpin.Trigger({{"消耗", "视频"}});
    // Must come before StartClient, which causes the session line. The SDK the fixture installed
    // is handed back here and destroyed at once, so the fixture's analytics pointer must not be
    // used after this line.
    GameClient::AnalyticsSdk::Install(std::make_unique<GameClient::JsonLinesAnalyticsSdk>(path));
    // Scripted before the start, since the session line carries both answers as appId and channel.
    plugin->SetResult("getZemAppID", {std::string("zem-1")});
    plugin->SetResult("getChannelName", {std::string("store")});
    StartClient();

    StatEvent::SwitchMode.Trigger({{"开关", true}});
    StatEvent::Diamond.Trigger({{"获得钻石", int64_t{25}}});
    StatEvent::BuyEnergy.Trigger({{"档次", 2.5}});
    // Ten values are the most that pass. The calls with 0 and with 11 leave no line, so only one
    // 新手引导 event is expected.
    StatEvent::Guide.Trigger(Values(10));
    StatEvent::Guide.Trigger(Values(0));
    StatEvent::Guide.Trigger(Values(11));
    // An event with a label but no parameters leaves no line either: its name is absent from the
    // expected kinds.
    GameClient::Client::Ins()->Analytcs->Event("段位", "label", nullptr);
    GameClient::Client::Ins()->Analytcs->OnEnd();

    // The SDK is still installed at this point, so its lines must have reached the file by the
    // time OnEnd returns.
    const auto lines = ReadLines(path);
    std::vector<std::string> kinds;
    // Joins kind and name, which makes order, kind and name one comparison. Session lines have no
    // name and end in the colon.
    for (const auto& l : lines) kinds.push_back(l["kind"].AsString() + ":" + l["name"].AsString());
    EXPECT_EQ(kinds, (std::vector<std::string>{"session:", "account:none", "event:切换模式", "event:钻石",
                                               "event:购买体力", "event:新手引导", "sessionEnd:"}));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0]["appId"].AsString(), "zem-1");
    EXPECT_EQ(lines[0]["channel"].AsString(), "store");
    EXPECT_EQ(lines[1]["name"].AsString(), "none");
    EXPECT_EQ(lines[2]["values"]["开关"].AsString(), "True") << "a boolean arrives as its text";
    EXPECT_TRUE(lines[3]["values"]["获得钻石"].IsInteger()) << "an integer stays a number";
    EXPECT_EQ(lines[3]["values"]["获得钻石"].AsInt(), 25);
    // Compares the number as written, so 2.5 must not pick up extra digits on its way to the file.
    EXPECT_EQ(lines[4]["values"]["档次"].NumberText(), "2.5");
    EXPECT_EQ(lines[5]["values"].size(), 10u);
    EXPECT_GT(lines[2]["time"].AsInt64(), 0);
}

// Four positions are pinned by name, so an event inserted ahead of one of them is noticed. The
// loops compare each pair once and so forbid a shared id.
TEST(StatEventCatalogue, ThirtyEventsWithTheirNamesInOrder) {
    const auto& all = StatEvent::All();
    EXPECT_EQ(all.front()->id(), "段位");
    EXPECT_EQ(all[9]->id(), "内购统计");
    EXPECT_EQ(all[24]->id(), "钻石产出途径");
    EXPECT_EQ(all.back()->id(), "新手引导");
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) EXPECT_NE(all[i]->id(), all[j]->id());
}

// Records what purchases do to the rest of the game: credited amounts and toast keys go into lists
// instead of to the real receivers.
class PurchaseTest : public platform_test::PlatformTest {
protected:
    PurchaseTest() {
        // The links are set before the client starts, so a credit made during start-up would be
        // recorded too.
        GameClient::IAPLinks& links = tw.world->Service<GameClient::IAPLinks>();
        links.credit = [this](int32_t d) { credited.push_back(d); };
        links.toast = [this](const std::string& key) { toasts.push_back(key); };
        client = StartClient();
    }
    // Builds a pack of the local list, whose keys ("ID", "orderIndex") differ from those of a
    // catalogue order ("id", "order"). Type 0 is a consumable and cannot be restored; type 1 can.
    // The goods are always [60].
    GameClient::IAPProduct Product(int id, int orderIndex, int type = 0) {
        auto order = JObject::OptParse(R"({"ID":)" + std::to_string(id) + R"(,"info":{"name":"pack","type":)" +
                                       std::to_string(type) + R"(},"payload":[60],"orderIndex":)" +
                                       std::to_string(orderIndex) + "}");
        return GameClient::IAPProduct(order, "phone");
    }
    // Answers the last "order" with `content`.
    void StoreAnswers(const std::string& content) {
        // The callback id is the second argument of "order". It is read from the recorded call
        // because every purchase gets a new id.
        const auto* call = plugin->Last("order");
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(call, nullptr);
        plugin->Answer(static_cast<int>(engine::ArgInt(call->args, 1)), content);
    }
    static JArrayPtr Array(std::string_view text) { return QuibPlugin::Data::Json::JArray::OptParse(text); }

    GameClient::Client* client = nullptr;
    std::vector<int32_t> credited;
    std::vector<std::string> toasts;
};

// All amounts of one result are added up into a single credit: 100, 100 and 500 become 700, with
// one toast and one event. Entries that are not numbers are skipped, so the last row credits 50.
TEST_F(PurchaseTest, PayResultsAreCreditedOnceWithOneToastAndOneEvent) {
    struct Case {
        const char* results;
        // Holds no entry or one, and its size is also the number of toasts and events expected.
        std::vector<int32_t> credited;
    } cases[] = {{"[100,100,500]", {700}}, {"[]", {}}, {"[50,\"x\",null]", {50}}};
    for (const Case& c : cases) {
        credited.clear();
        toasts.clear();
        analytics->events.clear();
        client->IAP->UpdateResults(Array(c.results));
        EXPECT_EQ(credited, c.credited) << c.results;
        EXPECT_EQ(toasts.size(), c.credited.size()) << c.results;
        ASSERT_EQ(analytics->events.size(), c.credited.size()) << c.results;
        if (!c.credited.empty()) {
            EXPECT_EQ(analytics->events[0].name, "钻石产出途径");
            EXPECT_EQ(analytics->events[0].values[0].first, "内购购买");
            // The event carries the amount as a 64-bit integer although the credit is 32-bit;
            // std::get would throw on another type.
            EXPECT_EQ(std::get<int64_t>(analytics->events[0].values[0].second), c.credited[0]);
        }
    }
    toasts.clear();
    // A null result, unlike an empty array, is no list at all; it too must stay silent.
    client->IAP->UpdateResults(nullptr);
    EXPECT_TRUE(toasts.empty());
}

// A JSON object as the answer means paid. Any other text means not paid, and the callback still
// runs once, with null, so the shop is not left waiting.
TEST_F(PurchaseTest, APurchaseIsCreditedRefusedOrCancelledAsTheStoreAnswers) {
    GameClient::IAPProduct pack = Product(3, 1);
    // (store answer) -> what the shop's callback receives.
    struct Case {
        const char* answer;
        const char* goods;  // null: the callback gets null
    } cases[] = {{R"({"Result":"ok"})", "[60]"}, {"failed", nullptr}, {"cancelled", nullptr}};
    for (const Case& c : cases) {
        int calls = 0;
        JArrayPtr got;
        pack.Consumable([&](JArrayPtr g) { ++calls, got = g; }, false);
        StoreAnswers(c.answer);
        ASSERT_EQ(calls, 1) << c.answer;
        if (c.goods) {
            ASSERT_NE(got, nullptr) << c.answer;
            EXPECT_EQ(got->ToString(), c.goods);
        } else {
            EXPECT_EQ(got, nullptr) << c.answer;
        }
    }
    // The order the store receives names the product, one unit and its pay details.
    auto sent = JObject::OptParse(engine::ArgText(plugin->Last("order")->args, 0));
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->Get("ID")->OptInt(0), 3);
    EXPECT_EQ(sent->Get("count")->OptInt(0), 1);
    // The pay type given to the product's constructor has been added to the order's info.
    EXPECT_EQ(sent->Get("info")->Get("payType")->OptString(""), "phone");

    // Bought online: an empty array, the goods come another way.
    JArrayPtr online;
    pack.Consumable([&](JArrayPtr g) { online = g; }, true);
    StoreAnswers("{}");
    // An empty array still means success; null would tell the shop that the purchase failed.
    ASSERT_NE(online, nullptr);
    EXPECT_EQ(online->Count(), 0);
}

// The path is longer for such a pack: create the order over HTTP, pass it to the store, then ask
// for the pay results, and only then call back. The HTTP parts need frames to finish, hence
// StepUntil.
TEST_F(PurchaseTest, AGameCentrePackCreatesItsOrderAndThePayResultsSayWhatIsOwed) {
    testing_support::LoopbackServer srv;
    // Only the request that creates an order gets an order id; every other action gets an empty
    // "P".
    srv.http().Post("/api", [](const httplib::Request& q, httplib::Response& r) {
        r.set_content(q.get_param_value("A") == "Order.CreateOrder" ? R"({"P":{"orderId":"T-1"}})" : R"({"P":{}})",
                      "application/json");
    });
    srv.Start();
    QuibPlugin::QuibGameCenter::BASE_URL = srv.Url();
    std::vector<GameClient::IAPModule::ResultsCallback> asked;
    // Keeps each query's callback instead of answering it, so the test decides when the pay
    // results arrive and can look at the state before that.
    client->IAP->PayResults = [&](GameClient::IAPModule::ResultsCallback cb) { asked.push_back(std::move(cb)); };
    auto order = QuibPlugin::QuibGamePayOrder::FromJson(JObject::OptParse(
        R"({"id":3,"name":"pack","payload":[60],"info":{"name":"pack"},"usPrice":1,"cnPrice":6,"order":1})"));
    ASSERT_TRUE(order);
    // Built from a QuibGamePayOrder and not from JSON, which is what puts this pack on the longer
    // path.
    GameClient::IAPProduct pack(*order, "phone");
    JArrayPtr got;
    int calls = 0;
    pack.Consumable([&](JArrayPtr g) { ++calls, got = g; }, false);
    ASSERT_TRUE(testing_support::StepUntil(tw, [&] { return plugin->Last("order") != nullptr; }));
    // The store receives the game centre's order.
    auto sent = JObject::OptParse(engine::ArgText(plugin->Last("order")->args, 0));
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->Get("orderId")->OptString(""), "T-1");
    EXPECT_EQ(sent->Get("id")->OptInt(0), 3);
    StoreAnswers("{}");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(calls, 0) << "waits for the pay results";
    asked[0](Array("[100,100]"));
    ASSERT_TRUE(testing_support::StepUntil(tw, [&] { return calls == 1; }));  // after the catalogue reload
    // The goods come from the pay results, not from the pack's own payload [60].
    EXPECT_EQ(got->ToString(), "[100,100]");
    // A failed query pays nothing.
    plugin->Clear();
    // The recorded calls were cleared first; otherwise the wait below would find the earlier order
    // and end at once.
    pack.Consumable([&](JArrayPtr g) { ++calls, got = g; }, false);
    ASSERT_TRUE(testing_support::StepUntil(tw, [&] { return plugin->Last("order") != nullptr; }));
    StoreAnswers("{}");
    ASSERT_EQ(asked.size(), 2u);
    asked[1](nullptr);
    // The failure is passed on directly, with no further frames needed.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(got, nullptr);
    // A pack of the local list (the offline path) pays its own goods: no pay results are asked for,
    // so a game centre that cannot be reached never turns a paid purchase into a failure.
    plugin->Clear();
    Product(4, 1).Consumable([&](JArrayPtr g) { ++calls, got = g; }, false);
    StoreAnswers("{}");
    EXPECT_EQ(asked.size(), 2u);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->ToString(), "[60]");
    // Pay results waiting at start-up are credited by Ready.
    client->IAP->Ready();
    ASSERT_EQ(asked.size(), 3u);
    asked[2](Array("[100,100,500]"));
    // Holds only the sum from Ready, 100 + 100 + 500: the purchases above gave their goods to the
    // callback and credited nothing themselves.
    EXPECT_EQ(credited, (std::vector<int32_t>{700}));
    // The address is shared by the whole process and the server ends with this test, so later
    // tests must not find it.
    QuibPlugin::QuibGameCenter::BASE_URL.clear();
}

// The product with the higher id has the lower order index, so a list sorted by id would fail.
TEST_F(PurchaseTest, ProductsListByOrderIndexAndOnlyNonConsumablesRestore) {
    client->IAP->Products[7] = Product(7, 3);
    client->IAP->Products[8] = Product(8, 1);
    auto list = client->IAP->GetProductList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].ID, 8);
    EXPECT_EQ(list[1].ID, 7);

    // Starts as an array, so the null seen afterwards proves that the callback was called.
    JArrayPtr got = std::make_shared<JArray>();
    Product(7, 3).Restore([&](JArrayPtr g) { got = g; });
    EXPECT_EQ(got, nullptr);
    EXPECT_TRUE(testing_support::LogContains("This Product is not NonConsumable, can not restore!"));
    EXPECT_EQ(plugin->Last("restore"), nullptr);

    // Type 1 makes the product restorable; a store answer that is an object then pays its goods.
    Product(9, 1, 1).Restore([&](JArrayPtr g) { got = g; });
    const auto* call = plugin->Last("restore");
    ASSERT_NE(call, nullptr);
    plugin->Answer(static_cast<int>(engine::ArgInt(call->args, 1)), "{}");
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->ToString(), "[60]");
    // A product made from no order must still answer its callback with null.
    GameClient::IAPProduct none(nullptr);
    none.Restore([&](JArrayPtr g) { got = g; });
    EXPECT_EQ(got, nullptr);
}

class NotificationTest : public platform_test::PlatformTest {};

TEST_F(NotificationTest, DueTimesFollowTheClockFieldsOrTheSecondsFromNow) {
    // The fake wall clock: 2026-01-01 00:00 UTC; local time two hours ahead.
    tw.wallClock->SetTimezoneOffset(7200);
    tw.wallClock->Advance(5 * 3600 + 17 * 60);  // 07:17 local
    const int64_t now = tw.wallClock->UnixMillis();
    // Local midnight comes two hours before midnight UTC, so 08:30 local is 06:30 UTC. The
    // expected times are built from here, as the clock fields are read in local time.
    const int64_t localMidnight = 1767225600000LL - 7200 * 1000LL;
    // -1 marks a clock field as not set. An unset hour becomes the current one, while unset
    // minutes and seconds count as 0: at 07:17 the result is 07:00, which has already passed. An
    // AddSecond above 0 overrides the clock fields.
    struct Case {
        const char* what;
        int h, m, s, add;
        int64_t due;
        int hourAfter;
    } cases[] = {
        {"08:30 today", 8, 30, -1, 0, localMidnight + (8 * 3600 + 30 * 60) * 1000LL, 8},
        {"two hours from now, clock fields ignored", 3, 3, 3, 7200, now + 7200 * 1000LL, 3},
        {"nothing set: the current hour, kept", -1, -1, -1, 0, localMidnight + 7 * 3600 * 1000LL, 7},
        {"06:00 has passed today: still today", 6, 0, 0, 0, localMidnight + 6 * 3600 * 1000LL, 6},
    };
    for (const Case& c : cases) {
        GameClient::NotificationTime t;
        t.Hour = c.h, t.Minute = c.m, t.Second = c.s, t.AddSecond = c.add;
        EXPECT_EQ(t.ToTimeMillis(), c.due) << c.what;
        // Working out the time also writes the current hour into an unset Hour, so -1 turns into
        // 7; an hour that was set stays as it is.
        EXPECT_EQ(t.Hour, c.hourAfter) << c.what;
    }
}

// The same reminder is added twice, yet Register sends it once. Sending one directly goes out at
// once and without the daily flag.
TEST_F(NotificationTest, TheRepeatListHoldsEachReminderOnceAndSendsThemDaily) {
    StartClient();
    GameClient::NotificationModule& n = *GameClient::Client::Ins()->Notification;
    auto daily = std::make_shared<GameClient::NotificationInfo>();
    daily->Message = "fly";
    daily->Time.Hour = 8;
    daily->Time.Minute = 30;
    n.AddRepeat(daily);
    n.AddRepeat(daily);
    plugin->Clear();
    n.Register();
    GameClient::NotificationInfo once;
    once.Message = "back";
    once.Time.AddSecond = 7200;
    n.Send(once);
    n.Clean();
    std::vector<std::string> names;
    // The fourth argument of localNotification is the daily flag. cleanNotification has no
    // arguments and reads as false here.
    for (const auto& c : plugin->calls()) names.push_back(c.name + (engine::ArgBool(c.args, 3) ? "+daily" : ""));
    EXPECT_EQ(names, (std::vector<std::string>{"localNotification+daily", "localNotification", "cleanNotification"}));
    EXPECT_EQ(engine::ArgText(plugin->calls()[1].args, 0), "") << "no title goes as an empty one";
}

}  // namespace
