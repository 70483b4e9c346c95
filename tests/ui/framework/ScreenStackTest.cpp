// The screen stack: the hooks each operation sends, in order; pooling; the holder objects; passes
// over destroyed instances; missing templates; the empty-stack errors.
#include <functional>

#include "tests/ui/framework/ScreenTestSupport.h"
#include "ui/framework/SingleUiBehaviour.h"

namespace screen_test {
namespace {

using QuibUI::UIGroupPtr;
using Names = std::vector<std::string>;

class ScreenStackTest : public ScreenTest {
public:
    void SetUp() override {
        ScreenTest::SetUp();
        for (const char* n : {"A", "B", "C", "D"}) Screen(n);
        // Two recorders on one root; the first opens B from its OnUIShow.
        Template("Test/Opener", R"({"template": {"name": "Opener", "components": [
            {"type": "RectTransform"},
            {"type": "Recorder", "tag": "Opener", "openOnShow": "Test/B"},
            {"type": "Recorder", "tag": "Opener2"}]}})");
        MakeMenu();
    }
    UIGroupPtr Overlay(const std::string& n, const QuibUI::ShowArgs& args = {}) {
        return menu->Overlay(Names{"Test/" + n}, args);
    }
    UIGroupPtr Cover(const std::string& n) { return menu->Cover(Names{"Test/" + n}); }
    engine::GameObject* InstanceOf(const UIGroupPtr& g, size_t i = 0) { return g->Items().at(i).Instance.get(); }
    Recorder* RecorderOf(const UIGroupPtr& g) { return InstanceOf(g)->GetComponent<Recorder>(); }

    std::map<std::string, UIGroupPtr> groups;
};

// One row: operations run first (not recorded), then the operation under test and the hooks it sends.
struct HookCase {
    const char* name;
    std::function<void(ScreenStackTest&)> before;
    std::function<void(ScreenStackTest&)> op;
    std::vector<std::string> hooks;
};

}  // namespace

TEST_F(ScreenStackTest, EachOperationSendsItsHooksInOrder) {
    // Instance numbers count up over the whole program; rows compare tags and hooks only.
    auto g = [](ScreenStackTest& t, const char* n) { t.groups[n] = t.Overlay(n); };
    const std::vector<HookCase> cases = {
        {"overlay on an empty stack", {}, [&](ScreenStackTest& t) { g(t, "A"); }, {"A:Spawned", "A:Show[]"}},
        {"overlay pauses the group beneath before the new one is built",
         [&](ScreenStackTest& t) { g(t, "A"); },
         [&](ScreenStackTest& t) { g(t, "B"); },
         {"A:Pause", "B:Spawned", "B:Show[]"}},
        {"show arguments reach OnUIShow whole",
         {},
         [&](ScreenStackTest& t) { t.Overlay("A", {5, "five", engine::Decimal(5)}); },
         {"A:Spawned", "A:Show[int32,string,Decimal]"}},
        {"cover pauses every group of the page",
         [&](ScreenStackTest& t) { g(t, "A"); g(t, "B"); },
         [&](ScreenStackTest& t) { t.groups["C"] = t.Cover("C"); },
         {"A:Pause(cover)", "B:Pause(cover)", "C:Spawned", "C:Show[]"}},
        {"cover on an empty stack pauses nothing", {}, [&](ScreenStackTest& t) { t.Cover("C"); },
         {"C:Spawned", "C:Show[]"}},
        {"back of an overlay resumes the group beneath",
         [&](ScreenStackTest& t) { g(t, "A"); g(t, "B"); },
         [&](ScreenStackTest& t) { t.menu->Back(true); },
         {"B:Close", "B:Despawn", "A:Resume"}},
        {"back of the only group of a page uncovers the page beneath",
         [&](ScreenStackTest& t) { g(t, "A"); g(t, "B"); t.Cover("C"); },
         [&](ScreenStackTest& t) { t.menu->Back(true); },
         {"C:Close", "C:Despawn", "A:Resume(cover)", "B:Resume(cover)"}},
        {"back of the last group leaves an empty stack", [&](ScreenStackTest& t) { g(t, "A"); },
         [&](ScreenStackTest& t) { t.menu->Back(false); }, {"A:Close", "A:Despawn"}},
        {"back to a group of the same page",
         [&](ScreenStackTest& t) { g(t, "A"); g(t, "B"); g(t, "C"); },
         [&](ScreenStackTest& t) { t.menu->BackTo(t.groups["A"].get(), true); },
         {"C:Close", "C:Despawn", "B:Close", "B:Despawn", "A:Resume"}},
        {"back to a group across a page uncovers every group of that page",
         [&](ScreenStackTest& t) { g(t, "A"); g(t, "B"); t.Cover("C"); g(t, "D"); },
         [&](ScreenStackTest& t) { t.menu->BackTo(t.groups["B"].get(), true); },
         {"D:Close", "D:Despawn", "C:Close", "C:Despawn", "A:Resume(cover)", "B:Resume(cover)"}},
        {"back to a group below the top of the uncovered page resumes it from the cover and the overlay",
         [&](ScreenStackTest& t) { g(t, "A"); g(t, "B"); t.Cover("C"); },
         [&](ScreenStackTest& t) { t.menu->BackTo(t.groups["A"].get(), true); },
         {"C:Close", "C:Despawn", "B:Close", "B:Despawn", "A:Resume(cover)", "A:Resume"}},
        {"back to a group on no page closes everything",
         [&](ScreenStackTest& t) { g(t, "A"); t.Cover("C"); },
         [&](ScreenStackTest& t) { t.menu->BackTo(nullptr, true); },
         {"C:Close", "C:Despawn", "A:Close", "A:Despawn"}},
        {"back to the topmost group does nothing", [&](ScreenStackTest& t) { g(t, "A"); g(t, "B"); },
         [&](ScreenStackTest& t) { t.menu->BackTo(t.groups["B"].get(), true); }, {}},
        {"a pooled screen is reused with its old state",
         [&](ScreenStackTest& t) { g(t, "A"); t.menu->Back(false); },
         [&](ScreenStackTest& t) { g(t, "A"); },
         {"A:Spawned", "A:Show[] again"}},
        {"a destroyed screen is built anew", [&](ScreenStackTest& t) { g(t, "A"); t.menu->Back(true); },
         [&](ScreenStackTest& t) { g(t, "A"); }, {"A:Spawned", "A:Show[]"}},
        {"a screen opening another from OnUIShow is paused at once, then the rest of its group entered",
         {},
         [&](ScreenStackTest& t) { t.Overlay("Opener"); },
         {"Opener:Spawned", "Opener2:Spawned", "Opener:Show[]", "Opener:Pause", "Opener2:Pause", "B:Spawned",
          "B:Show[]", "Opener2:Show[]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh module per row.
        if (canvas) engine::Destroy(canvas);
        world().FlushDestroyed();
        groups.clear();
        MakeMenu();
        if (c.before) c.before(*this);
        HookLog().clear();
        c.op(*this);
        std::vector<std::string> got;
        for (const std::string& line : HookLog()) {
            // "A#12:Show[]" -> "A:Show[]"
            auto hash = line.find('#');
            auto colon = line.find(':');
            got.push_back(line.substr(0, hash) + line.substr(colon));
        }
        EXPECT_EQ(got, c.hooks);
    }
}
}  // namespace screen_test
