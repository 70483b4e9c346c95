// The screen stack: the hooks each operation sends, in order; pooling; the holder objects; passes
// over destroyed instances; missing templates; the empty-stack errors.
#include <functional>

#include "tests/ui/framework/ScreenTestSupport.h"
#include "ui/framework/SingleUiBehaviour.h"

namespace screen_test {
namespace {

using QuibUI::UIGroupPtr;
using Names = std::vector<std::string>;

// Each test starts with an empty stack and templates whose Recorder components write the hooks
// they receive to HookLog. The helpers add the "Test/" prefix, so tests name screens by their tag.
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
    // The raw pointer stays usable after a temporary UIGroupPtr is gone, because the group on the
    // stack still holds its instance.
    engine::GameObject* InstanceOf(const UIGroupPtr& g, size_t i = 0) { return g->Items().at(i).Instance.get(); }
    Recorder* RecorderOf(const UIGroupPtr& g) { return InstanceOf(g)->GetComponent<Recorder>(); }

    // Carries groups from a row's preparation to its operation, keyed by screen name; opening the
    // same name again replaces the entry.
    std::map<std::string, UIGroupPtr> groups;
};

// One row: operations run first (not recorded), then the operation under test and the hooks it sends.
struct HookCase {
    const char* name;
    // May be left empty for rows that start from an empty stack, so it is tested before the call.
    std::function<void(ScreenStackTest&)> before;
    std::function<void(ScreenStackTest&)> op;
    // Written without instance numbers, as "A:Show[]".
    std::vector<std::string> hooks;
};

}  // namespace

// Overlay adds a group to the top page and pauses only the group beneath, while Cover starts a new
// page and pauses every group of the old one, marked "(cover)". Going back undoes the same pauses,
// so the log shows which kind of resume each group is owed.
TEST_F(ScreenStackTest, EachOperationSendsItsHooksInOrder) {
    // Instance numbers count up over the whole program; rows compare tags and hooks only.
    auto g = [](ScreenStackTest& t, const char* n) { t.groups[n] = t.Overlay(n); };
    // With A and B on one page and C covering it, A was paused twice: by B's overlay and by the
    // cover. BackTo(A) therefore sends it Resume(cover) and then Resume, while B closes without
    // being resumed. In the Opener row, B is opened inside the first recorder's OnUIShow, and that
    // nested Overlay runs to its end first; Opener2 thus gets its Pause before its own Show.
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
        // Frees the old canvas now, without running a frame, so that the previous row's module is
        // gone before MakeMenu builds the next.
        world().FlushDestroyed();
        // Drops the last row's groups, which belong to the module just destroyed.
        groups.clear();
        MakeMenu();
        if (c.before) c.before(*this);
        // Cleared only after the preparation, so the log holds nothing but the hooks of the
        // operation under test.
        HookLog().clear();
        c.op(*this);
        std::vector<std::string> got;
        for (const std::string& line : HookLog()) {
            // "A#12:Show[]" -> "A:Show[]"
            auto hash = line.find('#');
            auto colon = line.find(':');
            // For "A#12:Show[]" the hash is at 1 and the colon at 4, giving "A" + ":Show[]". Each
            // logged line needs both marks, the hash first, and a tag may contain neither.
            got.push_back(line.substr(0, hash) + line.substr(colon));
        }
        // Compares the whole list, so an extra, missing or swapped hook fails the row.
        EXPECT_EQ(got, c.hooks);
    }
}

// The pool is a queue: the instance that came back first is the first to be handed out again.
TEST_F(ScreenStackTest, PooledInstancesAreReusedInTheOrderTheyCameBack) {
    UIGroupPtr first = Overlay("A");
    UIGroupPtr second = Overlay("A");
    engine::GameObject* a1 = InstanceOf(first);
    engine::GameObject* a2 = InstanceOf(second);
    // Both screens are open at once, so the second could not reuse the first one's instance.
    ASSERT_NE(a1, a2);
    // Passing false returns the instance to the pool, where true would destroy it.
    menu->Back(false);  // a2 goes back first
    menu->Back(false);
    EXPECT_TRUE(menu->Pages().empty());
    // Pooled: inactive, under the module's object; the holders are gone.
    for (engine::GameObject* a : {a1, a2}) {
        ASSERT_TRUE(a->IsAlive());
        EXPECT_FALSE(a->activeSelf());
        // The instance has to leave its holder before that is destroyed, or it would go down with
        // it.
        EXPECT_EQ(a->transform()->parent(), canvas->transform());
    }
    EXPECT_FALSE(first->groupObject());
    EXPECT_EQ(InstanceOf(Overlay("A")), a2);
    EXPECT_EQ(InstanceOf(Overlay("A")), a1);
}

// One Overlay call with several names makes one group, whose screens share a single holder.
TEST_F(ScreenStackTest, GroupHolderStretchesOverTheModuleAndBackDestroysIt) {
    UIGroupPtr g = menu->Overlay(Names{"Test/A", "Test/B"});
    engine::GameObject* holder = g->groupObject();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->name(), "Group");
    EXPECT_EQ(holder->transform()->parent(), canvas->transform());
    // The last child, so a new group comes after the holders of those opened earlier.
    EXPECT_EQ(holder->transform()->GetSiblingIndex(), canvas->transform()->childCount() - 1);
    auto* rt = dynamic_cast<engine::RectTransform*>(holder->transform());
    ASSERT_NE(rt, nullptr);
    // Anchors in the parent's corners with zero offsets make the holder fill the module at any
    // size.
    EXPECT_EQ(rt->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rt->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(rt->pivot(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(rt->offsetMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rt->offsetMax(), engine::Vector2(0, 0));
    // Items in template order, under the holder.
    ASSERT_EQ(g->Items().size(), 2u);
    EXPECT_EQ(RecorderOf(g)->tag, "A");
    EXPECT_EQ(InstanceOf(g, 1)->GetComponent<Recorder>()->tag, "B");
    EXPECT_EQ(InstanceOf(g, 1)->transform()->parent(), holder->transform());

    // The Ref turns false once its object is destroyed. The holder is kept as a raw pointer and
    // can still be asked IsAlive below because no Frame has freed it yet.
    engine::Ref<engine::GameObject> a(InstanceOf(g));
    menu->Back(true);
    EXPECT_FALSE(a);
    EXPECT_FALSE(holder->IsAlive());
}

// A covered page is hidden, not taken apart: its instance goes inactive but its group stays in
// Pages, ready for Back.
TEST_F(ScreenStackTest, CoverHidesThePageBeneathAndBackShowsItAgain) {
    UIGroupPtr a = Overlay("A");
    engine::GameObject* ins = InstanceOf(a);
    Cover("C");
    EXPECT_FALSE(ins->activeSelf());
    ASSERT_EQ(menu->Pages().size(), 2u);
    EXPECT_EQ(menu->Pages()[0]->GroupCount(), 1);
    menu->Back(true);
    EXPECT_TRUE(ins->activeSelf());
    // C was the only group of its page, so closing it removed the page as well.
    EXPECT_EQ(menu->Pages().size(), 1u);
}

// Clean(true) destroys the instances but leaves their groups on the stack, so each later pass
// meets groups without live screens and has to step over them.
TEST_F(ScreenStackTest, PassesSkipScreensDestroyedByACleanedPool) {
    Overlay("A");
    UIGroupPtr b = Overlay("B");
    // The language switch: the pool destroys every instance, then the stack is covered.
    menu->Clean(true);
    // Covering now runs a pause pass over screens that are already destroyed.
    Cover("C");
    Frame();  // the destroyed instances are freed
    HookLog().clear();
    menu->Back(true);  // uncovers a page whose screens are gone
    // C's Close and Despawn. With living screens A and B would have added a Resume(cover) each.
    EXPECT_EQ(HookLog().size(), 2u);
    // These two calls take B and then A off the stack; groups with dead screens still need a Back
    // of their own.
    menu->Back(true);
    menu->Back(true);
    EXPECT_TRUE(menu->Pages().empty());
    EXPECT_EQ(HookLog().size(), 2u);  // only C's close and despawn
}

// Templates are looked up before the stack is touched, so a call that finds none returns null with
// no group paused and no page added.
TEST_F(ScreenStackTest, MissingTemplatesAreLeftOutAndNothingOpensWithoutAny) {
    testing_support::ExpectErrors guard;
    Overlay("A");
    HookLog().clear();
    EXPECT_EQ(menu->Overlay(Names{"Test/Nope"}), nullptr);
    EXPECT_TRUE(HookLog().empty());  // the group beneath was not paused
    EXPECT_EQ(menu->Pages().size(), 1u);
    EXPECT_EQ(menu->Cover(Names{"Test/Nope"}), nullptr);
    EXPECT_EQ(menu->Pages().size(), 1u);
    EXPECT_TRUE(testing_support::LogContains("Test/Nope"));

    UIGroupPtr g = menu->Overlay(Names{"Test/Nope", "Test/B"});
    ASSERT_NE(g, nullptr);
    // The missing template leaves no gap: B moves up to index 0, so an item's index need not match
    // that of its name in the call.
    ASSERT_EQ(g->Items().size(), 1u);
    EXPECT_EQ(RecorderOf(g)->tag, "B");
}

// Back and BackTo each log an error of their own here. BackTo(nullptr) is an error only because
// the stack is empty; with pages open it closes them all.
TEST_F(ScreenStackTest, BackOnAnEmptyStackLogsAndChangesNothing) {
    testing_support::ExpectErrors guard;
    menu->Back(true);
    EXPECT_TRUE(testing_support::LogContains("没有任何界面可以回退", engine::LogLevel::Error));
    menu->BackTo(nullptr, true);
    EXPECT_TRUE(testing_support::LogContains("fail", engine::LogLevel::Error));
    EXPECT_TRUE(menu->Pages().empty());
}

// a2 closed first and so heads the pool's queue. Once it is destroyed from outside, the next
// Overlay has to drop it, log, and go on to a1 rather than hand out a dead instance or build a new
// one.
TEST_F(ScreenStackTest, APooledInstanceDestroyedElsewhereIsSkippedWithAnError) {
    engine::GameObject* a1 = InstanceOf(Overlay("A"));
    engine::GameObject* a2 = InstanceOf(Overlay("A"));
    menu->Back(false);
    menu->Back(false);
    engine::Destroy(a2);  // the one pooled longest
    testing_support::ExpectErrors guard;
    EXPECT_EQ(InstanceOf(Overlay("A")), a1);
    EXPECT_TRUE(testing_support::LogContains("回收池中的一个实例为空", engine::LogLevel::Error));
}

// Passing itself as the template argument gives this class an Ins() separate from that of other
// screen classes.
class SingleScreen : public QuibUI::SingleUiBehaviour<SingleScreen> {};

TEST_F(ScreenStackTest, SingleScreenInstanceFollowsTheShownScreen) {
    // Registered under the name that the template's "type" uses, before a screen with it is
    // opened.
    engine::TypeRegistry::Get().Class<SingleScreen>("SingleScreen").Base<QuibUI::UIBehaviour>();
    Screen("S", R"(, {"type": "SingleScreen"})");
    EXPECT_EQ(SingleScreen::Ins(), nullptr);
    UIGroupPtr s1 = Overlay("S");
    UIGroupPtr s2 = Overlay("S");
    SingleScreen* second = InstanceOf(s2)->GetComponent<SingleScreen>();
    // With two screens of the class open, the one shown last holds Ins.
    EXPECT_EQ(SingleScreen::Ins(), second);
    // Closing the older screen of the class leaves the shown one.
    menu->BackTo(s1.get(), true);  // closes s2
    // s1 is still open and on top again, yet Ins is null: closing the holder clears it, and being
    // resumed does not claim it back.
    EXPECT_EQ(SingleScreen::Ins(), nullptr);
    UIGroupPtr s3 = Overlay("S");
    SingleScreen* third = InstanceOf(s3)->GetComponent<SingleScreen>();
    EXPECT_EQ(SingleScreen::Ins(), third);
    // s1 closes while s3 is the shown one: s3 stays.
    s1->SendLeaveStack();
    // The leave was sent straight to s1 because Back and BackTo close from the top and would reach
    // s3 first. A leaving screen clears Ins only if it is the one held there.
    EXPECT_EQ(SingleScreen::Ins(), third);
}

}  // namespace screen_test
