// The client's event bus: ids, registration identity (twice runs twice, remove drops one), a
// throwing listener ending its dispatch without reaching the caller, changes during a dispatch, and
// nothing registered or delivered while there is no client (or no event module yet).
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/client/EventModule.h"
#include "tests/platform/PlatformTestSupport.h"

namespace {

using GameClient::ClientEvent;
using GameClient::EventArgs;
using GameClient::EventListener;
using testing_support::LogContains;

using EventModuleTest = platform_test::PlatformTest;

struct Recorder {
    std::vector<std::string> seen;
    void OnA(const ClientEvent&, EventArgs) { seen.push_back("A"); }
    void OnB(const ClientEvent&, EventArgs) { seen.push_back("B"); }
};

TEST(ClientEventIds, ConsecutiveInOrderOfConstruction) {
    const int32_t before = ClientEvent::EvtID;
    ClientEvent a, b;
    EXPECT_EQ(a.ID, before + 1);
    EXPECT_EQ(b.ID, a.ID + 1);
    EXPECT_EQ(ClientEvent::EvtID, b.ID);
}

TEST_F(EventModuleTest, RegistrationIdentityAndOrder) {
    StartClient();
    ClientEvent evt;
    Recorder r;
    auto a = EventListener::Bind(&r, &Recorder::OnA);
    auto b = EventListener::Bind(&r, &Recorder::OnB);
    evt.Register(a);
    evt.Register(b);
    evt.Register(EventListener::Bind(&r, &Recorder::OnA));  // the same listener again
    evt.Trigger();
    EXPECT_EQ(r.seen, (std::vector<std::string>{"A", "B", "A"}));

    r.seen.clear();
    evt.Remove(EventListener::Bind(&r, &Recorder::OnA));  // drops the last registration only
    evt.Trigger();
    EXPECT_EQ(r.seen, (std::vector<std::string>{"A", "B"}));

    // A lambda is one listener with all its copies, and no other lambda is it.
    int calls = 0;
    EventListener lambda = [&](const ClientEvent&, EventArgs) { ++calls; };
    evt.Register(lambda);
    evt.Remove([&](const ClientEvent&, EventArgs) { ++calls; });
    EventListener copy = lambda;
    evt.Trigger();
    EXPECT_EQ(calls, 1);
    evt.Remove(copy);
    evt.Trigger();
    EXPECT_EQ(calls, 1);

    // Removing every listener keeps the id known; RemoveAll forgets it.
    auto* bus = GameClient::Client::Ins()->Event;
    evt.Remove(a);
    evt.Remove(b);
    EXPECT_TRUE(bus->Knows(evt));
    EXPECT_EQ(bus->ListenerCount(evt), 0u);
    evt.RemoveAll();
    EXPECT_FALSE(bus->Knows(evt));
    r.seen.clear();
    evt.Trigger();
    EXPECT_TRUE(r.seen.empty());
}

TEST_F(EventModuleTest, ArgumentsReachTheListenersAsGiven) {
    StartClient();
    ClientEvent evt;
    int32_t id = 0;
    float ratio = 0, change = 0;
    evt.Register([&](const ClientEvent& e, EventArgs args) {
        id = e.ID;
        ASSERT_EQ(args.size(), 2u);
        ratio = std::any_cast<float>(args[0]);
        change = std::any_cast<float>(args[1]);
    });
    evt.Trigger({0.5f, -10.0f});
    EXPECT_EQ(id, evt.ID);
    EXPECT_FLOAT_EQ(ratio, 0.5f);
    EXPECT_FLOAT_EQ(change, -10.0f);
}

TEST_F(EventModuleTest, AThrowingListenerEndsItsDispatchOnly) {
    StartClient();
    ClientEvent evt;
    std::vector<std::string> seen;
    evt.Register([&](const ClientEvent&, EventArgs) { seen.push_back("first"); });
    evt.Register([&](const ClientEvent&, EventArgs) { throw std::runtime_error("broken listener"); });
    evt.Register([&](const ClientEvent&, EventArgs) { seen.push_back("after"); });
    {
        testing_support::ExpectErrors expected;
        evt.Trigger();  // does not throw here
        EXPECT_TRUE(LogContains("broken listener", engine::LogLevel::Error));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
}

TEST_F(EventModuleTest, ListenersMayChangeTheListDuringADispatch) {
    StartClient();
    ClientEvent evt;
    std::vector<std::string> seen;
    EventListener late = [&](const ClientEvent&, EventArgs) { seen.push_back("late"); };
    EventListener second = [&](const ClientEvent&, EventArgs) { seen.push_back("second"); };
    EventListener self;
    self = [&](const ClientEvent& e, EventArgs) {
        seen.push_back("self");
        e.Remove(self);
        e.Remove(second);
        e.Register(late);
    };
    evt.Register(self);
    evt.Register(second);
    evt.Trigger();  // runs the list it started with
    EXPECT_EQ(seen, (std::vector<std::string>{"self", "second"}));
    seen.clear();
    evt.Trigger();
    EXPECT_EQ(seen, (std::vector<std::string>{"late"}));
}

TEST_F(EventModuleTest, NothingHappensWithoutAClientOrBeforeItsModules) {
    ClientEvent evt;
    int calls = 0;
    EventListener count = [&](const ClientEvent&, EventArgs) { ++calls; };
    evt.Register(count);  // no client: lost
    evt.Trigger();

    GameClient::Client* client = GameClient::Client::Create();
    evt.Register(count);  // no event module before Init: lost as well
    evt.Trigger();
    client->Init({});
    plugin->Answer(1, platform_test::kInitReply);
    evt.Trigger();
    EXPECT_EQ(calls, 0);

    evt.Register(count);
    evt.Trigger();
    EXPECT_EQ(calls, 1);

    client->Destroy();  // gone at once, although freed only at the end of the frame
    evt.Trigger();
    evt.Register(count);
    EXPECT_EQ(calls, 1);
}

}  // namespace
