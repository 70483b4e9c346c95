// The typed show entry: arguments spread onto OnUIShowArgs's parameters with the implicit numeric
// widenings, objects by type, shared values by exact type; a mismatch logs the screen and closes it.
#include <functional>

#include "tests/ui/framework/ScreenTestSupport.h"

namespace screen_test {
namespace {

using Names = std::vector<std::string>;

// Travels inside a ShowArg::Of value. Of(RankRow{7}) reaches RankBonus as "level 7", while Of(7)
// holds an int and is refused.
struct RankRow {
    int Level = 0;
};

// Inherits OnUIShow from Recorder, so a fitting show writes two lines, "Show[...]" and then
// "Args(...)". The test reads the call order from them.
class TimeReward : public Recorder {
public:
    void OnUIShowArgs(int64_t time, engine::Decimal reward) {
        Write("Args(" + std::to_string(time) + "," + reward.ToString() + ")");
    }
};
// Covers an object among plain values. A null plane is accepted and written as "null"; a canvas
// object or an int64_t in its place is a mismatch.
class Upgrade : public Recorder {
public:
    void OnUIShowArgs(int32_t index, Recorder* plane, bool merge, int32_t addLevel) {
        Write("Args(" + std::to_string(index) + "," + (plane ? plane->tag : "null") + "," + (merge ? "true" : "false") +
              "," + std::to_string(addLevel) + ")");
    }
};
// Runs the function it receives, so the test can tell from its counter that the callable arrived
// intact.
class Finisher : public Recorder {
public:
    void OnUIShowArgs(std::function<void()> fin) {
        Write("Args(fn)");
        if (fin) fin();
    }
};
class Ratio : public Recorder {
public:
    // "{}" prints the shortest form, so an int 2 widened to double reads "Args(2)".
    void OnUIShowArgs(double r) { Write("Args(" + fmt::format("{}", r) + ")"); }
};
class Link : public Recorder {
private:
    // Not public, as the screens may declare it.
    void OnUIShowArgs(const std::string& url) { Write("Args(" + url + ")"); }

public:
    // The member pointer to the private entry can only be formed inside the class, so SetUp calls
    // this instead of registering Link like the others.
    static void Register() { QuibUI::ShowArgsRegistry::Register<Link>(&Link::OnUIShowArgs); }
};
class RankBonus : public Recorder {
public:
    void OnUIShowArgs(const RankRow& row) { Write("Args(level " + std::to_string(row.Level) + ")"); }
};

class ShowArgsTest : public ScreenTest {
public:
    // The base SetUp comes first: it registers Recorder, which the types here name as their base,
    // and creates the folder that Template writes into.
    void SetUp() override {
        ScreenTest::SetUp();
        auto& r = engine::TypeRegistry::Get();
        r.Class<TimeReward>("TimeReward").Base<Recorder>();
        r.Class<Upgrade>("Upgrade").Base<Recorder>();
        r.Class<Finisher>("Finisher").Base<Recorder>();
        r.Class<Ratio>("Ratio").Base<Recorder>();
        r.Class<Link>("Link").Base<Recorder>();
        r.Class<RankBonus>("RankBonus").Base<Recorder>();
        QuibUI::ShowArgsRegistry::Register<TimeReward>(&TimeReward::OnUIShowArgs);
        QuibUI::ShowArgsRegistry::Register<Upgrade>(&Upgrade::OnUIShowArgs);
        QuibUI::ShowArgsRegistry::Register<Finisher>(&Finisher::OnUIShowArgs);
        QuibUI::ShowArgsRegistry::Register<Ratio>(&Ratio::OnUIShowArgs);
        QuibUI::ShowArgsRegistry::Register<RankBonus>(&RankBonus::OnUIShowArgs);
        Link::Register();
        // Each template puts the typed component first and a plain Recorder tagged "Other" second.
        // The expected hook sequences depend on that order, and on the tag being equal to the
        // class name.
        for (const char* n : {"TimeReward", "Upgrade", "Finisher", "Ratio", "Link", "RankBonus"})
            Template(std::string("Test/") + n, R"({"template": {"name": ")" + std::string(n) +
                                                   R"(", "components": [{"type": "RectTransform"},
                {"type": ")" + n + R"(", "tag": ")" + n + R"("}, {"type": "Recorder", "tag": "Other"}]}})");
        Screen("Plane");
        MakeMenu();
    }
};

// Joins the type names exactly as Recorder::OnUIShow does, so the result can be compared with the
// logged "Show[...]" text. The two must change together.
std::string Types(const QuibUI::ShowArgs& args) {
    std::string types;
    for (size_t i = 0; i < args.size(); ++i) types += (i ? "," : "") + args[i].TypeName();
    return types;
}

struct ArgsCase {
    const char* screen;
    // A factory, not a ready value: some arguments are objects of the current menu or canvas,
    // which the loop rebuilds for each case.
    std::function<QuibUI::ShowArgs(ShowArgsTest&)> args;
    // What the screen's typed entry received; empty: the arguments do not fit.
    std::string received;
};

}  // namespace

TEST_F(ShowArgsTest, ArgumentsMatchTheirParametersOrTheScreenClosesAgain) {
    int calls = 0;
    // Opens the "Plane" screen on the case's own menu and returns its Recorder, to be passed as a
    // live object argument.
    auto plane = [](ShowArgsTest& t) {
        return t.menu->Overlay(Names{"Test/Plane"})->Items()[0].Instance->GetComponent<Recorder>();
    };
    // The value 1 << 40 = 1099511627776 does not fit in 32 bits, so its case shows that the time
    // is carried at full width.
    const std::vector<ArgsCase> cases = {
        {"TimeReward", [](ShowArgsTest&) { return QuibUI::ShowArgs{3600, 1500}; }, "Args(3600,1500)"},
        {"TimeReward", [](ShowArgsTest&) { return QuibUI::ShowArgs{int64_t{1} << 40, engine::Decimal::Parse("12.5")}; },
         "Args(1099511627776,12.5)"},
        {"TimeReward", [](ShowArgsTest&) { return QuibUI::ShowArgs{int64_t{5}, int64_t{7}}; }, "Args(5,7)"},
        {"TimeReward", [](ShowArgsTest&) { return QuibUI::ShowArgs{3600}; }, ""},
        {"TimeReward", [](ShowArgsTest&) { return QuibUI::ShowArgs{3600, 1500, 1}; }, ""},
        {"TimeReward", [](ShowArgsTest&) { return QuibUI::ShowArgs{"3600", 1500}; }, ""},
        {"TimeReward", [](ShowArgsTest&) { return QuibUI::ShowArgs{3600.0, 1500}; }, ""},  // no narrowing
        {"TimeReward", [](ShowArgsTest&) { return QuibUI::ShowArgs{3600, 1500.0}; }, ""},  // double is no decimal
        {"Ratio", [](ShowArgsTest&) { return QuibUI::ShowArgs{2}; }, "Args(2)"},
        {"Ratio", [](ShowArgsTest&) { return QuibUI::ShowArgs{0.5f}; }, "Args(0.5)"},
        {"Ratio", [](ShowArgsTest&) { return QuibUI::ShowArgs{engine::Decimal(2)}; }, ""},
        {"Ratio", [](ShowArgsTest&) { return QuibUI::ShowArgs{true}; }, ""},
        {"Upgrade", [&](ShowArgsTest& t) { return QuibUI::ShowArgs{1, plane(t), true, 2}; }, "Args(1,Plane,true,2)"},
        {"Upgrade", [](ShowArgsTest&) { return QuibUI::ShowArgs{1, nullptr, false, 0}; }, "Args(1,null,false,0)"},
        {"Upgrade", [](ShowArgsTest& t) { return QuibUI::ShowArgs{1, t.canvas, true, 2}; }, ""},  // not a Recorder
        {"Upgrade", [](ShowArgsTest&) { return QuibUI::ShowArgs{1, int64_t{2}, true, 2}; }, ""},
        {"Finisher", [&](ShowArgsTest&) { return QuibUI::ShowArgs{std::function<void()>([&] { ++calls; })}; },
         "Args(fn)"},
        {"Finisher", [](ShowArgsTest&) { return QuibUI::ShowArgs{std::function<void(int)>([](int) {})}; }, ""},
        {"Link", [](ShowArgsTest&) { return QuibUI::ShowArgs{"https://example.invalid/qr"}; },
         "Args(https://example.invalid/qr)"},
        {"Link", [](ShowArgsTest&) { return QuibUI::ShowArgs{}; }, ""},
        {"RankBonus", [](ShowArgsTest&) { return QuibUI::ShowArgs{QuibUI::ShowArg::Of(RankRow{7})}; }, "Args(level 7)"},
        {"RankBonus", [](ShowArgsTest&) { return QuibUI::ShowArgs{QuibUI::ShowArg::Of(7)}; }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " -> " + (c.received.empty() ? "mismatch" : c.received));
        // Drops the previous case's canvas and everything on it. The flush completes the
        // destruction before MakeMenu puts a new canvas and menu into the fixture's fields.
        if (canvas) engine::Destroy(canvas);
        world().FlushDestroyed();
        MakeMenu();
        // Must precede the counts and the log clearing below: building the arguments may open
        // "Plane", whose group belongs to the starting state and whose hooks are not part of the
        // result.
        QuibUI::ShowArgs args = c.args(*this);
        const size_t pagesBefore = menu->Pages().size();
        const int groupsBefore = menu->TopPage() ? menu->TopPage()->GroupCount() : 0;
        HookLog().clear();
        testing_support::ClearCapturedLogs();
        QuibUI::UIGroupPtr g;
        {
            // Also active for fitting arguments, so those cases check separately that no error was
            // logged.
            testing_support::ExpectErrors guard;
            g = menu->Overlay(Names{std::string("Test/") + c.screen}, args);
        }
        std::vector<std::string> got;
        // Removes the instance number, which keeps rising from case to case: "Ratio#9:Args(2)"
        // becomes "Ratio:Args(2)". The cut ends at the first colon, so one inside a URL argument
        // survives. Hooks that "Plane" receives while another screen opens over it are skipped.
        for (const std::string& line : HookLog())
            if (line.rfind("Plane#", 0) != 0) got.push_back(line.substr(0, line.find('#')) + line.substr(line.find(':')));
        const std::string s = c.screen;
        // Recorder appends " again" from an instance's second show on, so an exact match also
        // means that the case got a fresh instance.
        const std::string show = ":Show[" + Types(args) + "]";
        if (!c.received.empty()) {
            EXPECT_NE(g, nullptr);
            // The typed entry right after its behaviour's OnUIShow, before the next behaviour's.
            EXPECT_EQ(got, (std::vector<std::string>{s + ":Spawned", "Other:Spawned", s + show, s + ":" + c.received,
                                                     "Other" + show}));
            EXPECT_EQ(menu->TopPage()->GroupCount(), groupsBefore + 1);
            EXPECT_FALSE(testing_support::LogContains("", engine::LogLevel::Error));
        } else {
            EXPECT_EQ(g, nullptr);
            // The error names the screen without its "Test/" folder.
            EXPECT_TRUE(testing_support::LogContains("screen \"" + s + "\"", engine::LogLevel::Error));
            // Shown, refused, closed and destroyed; the behaviour after it was not entered.
            EXPECT_EQ(got, (std::vector<std::string>{s + ":Spawned", "Other:Spawned", s + show, s + ":Close",
                                                     "Other:Close", s + ":Despawn", "Other:Despawn"}));
            // Nothing of it stays on the stack.
            EXPECT_EQ(menu->Pages().size(), pagesBefore);
            // With no page open before, there may be none now either; both sides then count 0.
            EXPECT_EQ(menu->TopPage() ? menu->TopPage()->GroupCount() : 0, groupsBefore);
        }
    }
    // Only the fitting Finisher case passes the counting function, so it ran exactly once over the
    // whole table.
    EXPECT_EQ(calls, 1);
}

}  // namespace screen_test
