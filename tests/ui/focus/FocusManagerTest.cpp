// The focus manager over small areas of plain items: which area and item get the focus, the
// clean-up of destroyed items, the back key under a shield, the first focus, the navigation switched
// off, and the hold-to-repeat item.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIModule.h"
#include "tests/support/KeyTap.h"
#include "tests/support/TestWorld.h"
#include "ui/UiTypes.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusManager.h"

namespace {

using engine::KeyCode;
using namespace QuibPlugin::Focus;

// Counts the clicks its object receives.
class ClickCounter : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

// Builds small areas in an empty world and lets the real manager pick and move the focus. Area
// makes a root with its level and layer, Item hangs a focusable child with a click counter below
// it, and Settle runs the frames the manager needs to take them in. After that a test sends keys
// or calls the manager, then reads the focused name, the click counts or the recorded focus
// events.
class FocusManagerTest : public testing_support::WorldTest {
protected:
    FocusManagerTest() {
        RegisterUiTypes();
        engine::Input::SetCurrent(&input);
        manager = FocusManager::Ins();
        // Switched on before an area exists: with the navigation off, items are refused when they
        // register, as FocusOffTest shows.
        manager->SetEnable(true);
        // Both hooks are assigned, not subscribed, so a test that sets its own handler replaces
        // the recording, as the indicator test does.
        manager->OnLoseFocus = [this] { events.push_back("lose"); };
        manager->OnGetFocus = [this](FocusItem* i) { events.push_back("get " + i->name()); };
    }
    ~FocusManagerTest() override { engine::Input::SetCurrent(nullptr); }

    engine::GameObject* Area(const char* name, int priority, int layer = 0) {
        engine::GameObject* go = engine::CreateUIObject(name, nullptr);
        auto* root = go->AddComponent<FocusRoot>();
        // Level and layer are set right after the root is made, before a frame has run, so they
        // are in place when its items register.
        root->PriorityLevel = priority;
        root->RootLayer = layer;
        return go;
    }
    template <class T = FocusItem>
    T* Item(engine::GameObject* area, const char* name, float x, float y) {
        // The item is made a child of the area's object, which ties it to that area's root. Its
        // position is what the arrow keys search by.
        engine::GameObject* go = engine::CreateUIObject(name, area->transform());
        go->transform()->SetPosition({x, y, 0});
        go->AddComponent<ClickCounter>();
        return go->AddComponent<T>();
    }
    // The object needs a ClickCounter, as the result is not checked. It takes a component, so a
    // test that holds a bare GameObject passes its transform.
    static int Clicks(engine::Component* c) { return c->GetComponent<ClickCounter>()->clicks; }
    // No wait follows the tap. A test that taps or holds OK has to let the 0.3 s release delay
    // pass first, hence the Tick(20) in some of them.
    void Key(KeyCode k) {
        testing_support::TapKey(input, k, [this] { Step(); });
    }
    std::string Focused() const {
        FocusItem* i = manager->CurrentFocusItem.get();
        return i ? i->name() : "none";
    }
    // Frames without a key change (the input's per-frame transitions cleared).
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // Without this a press or release of the last Key call would still count as new in the
            // next frame.
            input.BeginFrame();
            Step();
        }
    }
    // Registration takes two frames, the list update one more.
    void Settle() { Tick(4); }

    // The manager's key poller reads this through the current-input pointer, so the destructor
    // above has to clear that pointer.
    engine::InputState input;
    FocusManager* manager = nullptr;
    std::vector<std::string> events;
};

TEST_F(FocusManagerTest, TheAreaOfHighestPriorityGetsTheFocusAndTheLaterOneOnATie) {
    engine::GameObject* low = Area("Low", 1);
    Item(low, "LowItem", 0, 0);
    engine::GameObject* high = Area("High", 2);
    Item(high, "HighItem", 0, 100);
    // Both areas are taken in during the same wait, so LowItem never holds the focus and the
    // record starts with "get HighItem".
    Settle();
    EXPECT_EQ(Focused(), "HighItem");
    engine::GameObject* tie = Area("Tie", 2);
    Item(tie, "TieItem", 0, 200);
    Settle();
    EXPECT_EQ(Focused(), "TieItem") << "equal levels: the area registered last";
    engine::Destroy(tie);
    Settle();
    EXPECT_EQ(Focused(), "HighItem") << "the area under it takes the focus back";
    // A move from one area to another gives a single "get"; no "lose" comes in between.
    EXPECT_EQ(events, (std::vector<std::string>{"get HighItem", "get TieItem", "get HighItem"}));
}

TEST_F(FocusManagerTest, AreasOfOneLayerAtLevelZeroAreChosenAndSearchedTogether) {
    engine::GameObject* a = Area("A", 0, 3);
    FocusItem* left = Item(a, "Left", 0, 0);
    engine::GameObject* b = Area("B", 0, 3);
    Item(b, "Right", 100, 0);
    // Placed at x 50, between Left at 0 and Right at 100: were layer 4 searched too, the first
    // right arrow would stop here.
    engine::GameObject* c = Area("C", 0, 4);
    Item(c, "Elsewhere", 50, 0);
    // Registered last, so on the tie at level zero its layer 3 is the one chosen, and areas A and
    // B come in with it although C lies between them.
    engine::GameObject* d = Area("D", 0, 3);
    Item(d, "Last", 300, 0);
    Settle();
    std::string names;
    for (const auto& r : manager->LastFocusItems()) names += r->name() + " ";
    EXPECT_EQ(names, "Left Right Last ") << "every area of layer 3, in container order";
    EXPECT_EQ(Focused(), "Left");
    (void)left;
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), "Right") << "the search crosses into the other area of the layer, not layer 4";
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), "Last");
}

TEST_F(FocusManagerTest, DestroyedItemsLeaveAndEmptiedContainersGoTogether) {
    engine::GameObject* a = Area("A", 1);
    FocusItem* a1 = Item(a, "A1", 0, 0);
    engine::GameObject* b = Area("B", 1);
    FocusItem* b1 = Item(b, "B1", 0, 0);
    engine::GameObject* c = Area("C", 0);
    Item(c, "C1", 0, 0);
    Settle();
    ASSERT_EQ(manager->Containers.size(), 3u);
    // Destroyed without their disable hook having run yet: the clean-up finds them gone.
    engine::Destroy(a1->gameObject());
    engine::Destroy(b1->gameObject());
    // No frame is stepped after the two Destroy calls, so this call does the clean-up itself. A
    // and B are neighbours in the list: a loop that skips the entry after a removed one would
    // leave B behind.
    EXPECT_EQ(manager->LastFocusContainer()->Root->name(), "C") << "both emptied neighbours are removed";
    EXPECT_EQ(manager->Containers.size(), 1u);
    // With the last area gone nothing can take the focus, and here "lose" is raised.
    engine::Destroy(c);
    Settle();
    EXPECT_EQ(Focused(), "none");
    EXPECT_EQ(events.back(), "lose");
}

TEST_F(FocusManagerTest, FocusingTheFocusedItemRaisesNothing) {
    engine::GameObject* a = Area("A", 0);
    FocusItem* one = Item(a, "One", 0, 0);
    Settle();
    // The "get One" of the first choice is dropped, so the record is empty before the repeated
    // Focus call.
    events.clear();
    manager->Focus(one);
    EXPECT_TRUE(events.empty());
}

// Goes down the order by switching candidates on and off. The last rule, the first item of the
// list, shows in the layer test above, where Left has no mark at all.
TEST_F(FocusManagerTest, TheChoiceTakesForcedThenCurrentThenFirstThenTheFirstItem) {
    engine::GameObject* a = Area("A", 0);
    FocusItem* first = Item(a, "First", 0, 0);
    FocusItem* marked = Item(a, "Marked", 100, 0);
    FocusItem* forced = Item(a, "Forced", 200, 0);
    marked->FirstFocus = true;
    forced->ForceFirstFocus = true;
    forced->SetIsActive(false);  // an inactive forced item does not count
    Settle();
    EXPECT_EQ(Focused(), "Marked");
    manager->Focus(first);
    // Asks for a new choice, which is made in the next frame. Marked still has FirstFocus here, so
    // First can stay only because the current item comes before a marked one.
    manager->OnUpdateList();
    Tick();
    EXPECT_EQ(Focused(), "First") << "the focused item stays when it is in the list";
    // Once active, the forced item beats even the item that holds the focus.
    forced->SetIsActive(true);
    manager->OnUpdateList();
    Tick();
    EXPECT_EQ(Focused(), "Forced");
    EXPECT_FALSE(forced->UseLerpEffect) << "the indicator jumps to a chosen item";
}

TEST_F(FocusManagerTest, ATracedClickGivesTheFirstFocusBackToARebuiltScreen) {
    engine::GameObject* a = Area("Screen", 0);
    Item(a, "Play", 0, 0);
    FocusItem* shop = Item(a, "Shop", 100, 0);
    shop->TraceFirstFocus = true;
    Settle();
    Key(KeyCode::RightArrow);
    ASSERT_EQ(Focused(), "Shop");
    Tick(20);  // past the OK key's delay
    Key(KeyCode::Return);
    EXPECT_EQ(Clicks(shop), 1) << "OK released clicks the focused item";
    // The key is built from names: root "Screen", nothing for the missing grandparent, parent
    // "Screen", then "Shop". The area's object is root and parent at once, so its name comes
    // twice.
    EXPECT_TRUE(manager->ContainsFirstFocus("ScreenScreenShop")) << "root, (no grandparent), parent, self";
    // The manager keeps the key, not the item, so the mark outlives the destroyed screen.
    engine::Destroy(a);
    Settle();
    // The names must be the same as before, since the rebuilt item is matched by its key. Without
    // the match Play, the first item, would get the focus.
    engine::GameObject* again = Area("Screen", 0);
    Item(again, "Play", 0, 0);
    auto* shopAgain = Item(again, "Shop", 100, 0);
    shopAgain->TraceFirstFocus = true;
    Settle();
    EXPECT_EQ(Focused(), "Shop");
    Key(KeyCode::LeftArrow);
    EXPECT_FALSE(manager->ContainsFirstFocus("ScreenScreenShop")) << "leaving by a direction releases it";
}

// Goes through three states with one Escape each: no shield, a shield without a cancel item in its
// area, and a shield with one. The counters add up, so a 1 that stays 1 means the key did not
// reach that object.
TEST_F(FocusManagerTest, UnderAShieldTheBackKeyReachesOnlyACancelItemOfTheTopArea) {
    engine::GameObject* page = Area("Page", 0);
    Item(page, "PageItem", 0, 0);
    engine::GameObject* dialog = Area("Dialog", 1);
    Item(dialog, "DialogItem", 0, 0);
    // It sits in the lower area at level 0 while Dialog at level 1 has the focus. It still answers
    // the first Escape, because areas do not matter until a shield is there.
    engine::GameObject* pageClose = engine::CreateUIObject("PageClose", page->transform());
    pageClose->AddComponent<ClickCounter>();
    pageClose->AddComponent<FocusCancelItem>();
    Settle();
    Key(KeyCode::Escape);
    EXPECT_EQ(Clicks(pageClose->transform()), 1) << "without a shield the top cancel item answers";
    engine::GameObject* shield = engine::CreateUIObject("Shield", dialog->transform());
    shield->AddComponent<FocusShieldCancelItem>();
    Settle();
    Key(KeyCode::Escape);
    EXPECT_EQ(Clicks(pageClose->transform()), 1) << "shielded: the cancel item is not in the top area";
    // Now the top area has a cancel item of its own, so the shielded back key has a target again
    // and the page's count stays at 1.
    engine::GameObject* dialogClose = engine::CreateUIObject("DialogClose", dialog->transform());
    dialogClose->AddComponent<ClickCounter>();
    dialogClose->AddComponent<FocusCancelItem>();
    Settle();
    Key(KeyCode::Escape);
    EXPECT_EQ(Clicks(dialogClose->transform()), 1);
    EXPECT_EQ(Clicks(pageClose->transform()), 1);
}

TEST_F(FocusManagerTest, MenuAndHomeKeysClickTheLastEnabledTargets) {
    engine::GameObject* a = Area("A", 0);
    // Makes just the clickable object; the caller adds the menu or home component that puts it in
    // the manager's list.
    auto target = [&](const char* name) {
        engine::GameObject* go = engine::CreateUIObject(name, a->transform());
        go->AddComponent<ClickCounter>();
        return go;
    };
    engine::GameObject* menu1 = target("Menu1");
    menu1->AddComponent<FocusMenuItem>();
    engine::GameObject* menu2 = target("Menu2");
    menu2->AddComponent<FocusMenuItem>();
    engine::GameObject* home = target("Home");
    home->AddComponent<FocusHomeItem>();
    Tick();
    // RightControl here and Menu further down belong to the same key group, so both end in the
    // menu event.
    Key(KeyCode::RightControl);
    Key(KeyCode::Home);
    EXPECT_EQ(Clicks(menu2->transform()), 1);
    EXPECT_EQ(Clicks(menu1->transform()), 0);
    EXPECT_EQ(Clicks(home->transform()), 1);
    // Menu2 was enabled last and took the first key. Switching it off makes Menu1 the last one
    // left.
    menu2->SetActive(false);
    Key(KeyCode::Menu);
    EXPECT_EQ(Clicks(menu1->transform()), 1) << "a disabled target leaves the list";
}

TEST_F(FocusManagerTest, AHeldOkRepeatsFifteenTimesASecondAfterADelay) {
    engine::GameObject* a = Area("A", 0);
    auto* press = Item<FocusItemPress>(a, "Plus", 0, 0);
    Settle();
    // Lets the OK delay that runs from the start pass, so the first release is not dropped.
    Tick(20);
    ASSERT_EQ(Focused(), "Plus");
    struct Case {
        int heldFrames;
        int clicks;
    };
    // 60 frames a second: the first repeat at 0.3 s (frame 18), then every 4 frames (1/15 s).
    for (Case c : {Case{6, 1}, Case{60, 1 + (60 - 18) / 4}}) {
        // The counter runs on over both cases, so each is measured as a difference.
        const int before = Clicks(press);
        input.BeginFrame();
        input.SetKey(KeyCode::Return, true);
        Step();
        // The press frame above is the first held one, which leaves heldFrames - 1 to run.
        Tick(c.heldFrames - 1);
        input.BeginFrame();
        input.SetKey(KeyCode::Return, false);
        Step();
        // Six frames end before frame 18, so there is one click. For 60 frames the sum is 1 + 42 /
        // 4 = 11, as the integer division drops the rest of 2.
        EXPECT_EQ(Clicks(press) - before, c.clicks) << "held " << c.heldFrames << " frames";
        // Half a second, longer than the 0.3 s OK delay, so the next case's release counts.
        Tick(30);
    }
}

TEST_F(FocusManagerTest, TheIndicatorJumpsToAChosenItemAndGlidesAfterADirection) {
    engine::GameObject* holder = engine::CreateUIObject("Finger", nullptr);
    engine::GameObject* content = engine::CreateUIObject("Content", holder->transform());
    auto* finger = holder->AddComponent<FocusFinger>();
    // The indicator moves this child, not its own object, so the positions below are read from
    // content.
    finger->traContent = static_cast<engine::RectTransform*>(content->transform());
    manager->OnGetFocus = [](FocusItem* i) { FocusFinger::Ins()->SetData(i); };  // as InitFocus sets it
    engine::GameObject* a = Area("A", 0);
    Item(a, "One", 100, 100);
    Item(a, "Two", 500, 100);
    Settle();
    EXPECT_NEAR(content->transform()->position().x, 100, 1e-3) << "the first choice is jumped to";
    Key(KeyCode::RightArrow);
    // Moved in the frame of the key's release: 15 x 1/60 of the way.
    EXPECT_NEAR(content->transform()->position().x, 100 + 400 * 0.25f, 1e-2);
    // At a quarter of the remaining way a frame, 400 units shrink below 0.5 in 24 frames, so 60
    // are ample.
    Tick(60);
    EXPECT_NEAR(content->transform()->position().x, 500, 0.5f);
}

TEST_F(FocusManagerTest, ADelayedFocusWaitsFourFramesAndStaysInItsArea) {
    engine::GameObject* a = Area("A", 0);
    Item(a, "One", 0, 0);
    FocusItem* two = Item(a, "Two", 100, 0);
    engine::GameObject* b = Area("B", 0);
    FocusItem* other = Item(b, "Other", 0, 100);
    Settle();
    // Child 0 is One, the first item made. Focusing it by hand fixes the starting point, whatever
    // the choice was.
    manager->Focus(a->transform()->GetChild(0)->gameObject()->GetComponent<FocusItem>());
    manager->FocusDelayed(two);
    Tick(3);
    EXPECT_EQ(Focused(), "One");
    Tick();
    EXPECT_EQ(Focused(), "Two");
    // A and B share level and layer, so an arrow search could cross between them. The delayed
    // focus is stricter: its item must lie in the area that has the focus when the wait ends.
    manager->FocusDelayed(other);
    Tick(4);
    EXPECT_EQ(Focused(), "Two") << "the focus sits in another area: the delayed one is dropped";
}

TEST_F(FocusManagerTest, AFocusedTextFieldKeepsItsTextUnlessItIsBeingEdited) {
    engine::GameObject* a = Area("A", 0);
    engine::GameObject* go = engine::CreateUIObject("Name", a->transform());
    auto* field = go->AddComponent<engine::InputField>();
    field->SetText("Ace");
    auto* item = go->AddComponent<FocusInputItem>();
    Settle();
    ASSERT_EQ(Focused(), "Name");
    // Changed while the item has the focus but the field is not being edited, so the next frame
    // puts "Ace" back.
    field->SetText("stray keys");
    Tick();
    EXPECT_EQ(field->text(), "Ace");
    field->ActivateInputField();
    field->AppendText("!");
    // One frame runs while the field is active and one after it is closed: the new text has to
    // outlast both, and strInput must follow it.
    Tick();
    field->DeactivateInputField();
    Tick();
    EXPECT_EQ(field->text(), "Ace!") << "an edit is kept";
    EXPECT_EQ(item->strInput, "Ace!");
}

TEST_F(FocusManagerTest, AFocusedButtonBelowTheViewScrollsItsListUntilItShows) {
    engine::GameObject* a = Area("A", 0);
    // A 200 x 200 view (its origin at the top left, as a scroll view's viewport) over a column of ten
    // 100-high rows.
    engine::GameObject* viewGo = engine::CreateUIObject("View", a->transform());
    auto* view = static_cast<engine::RectTransform*>(viewGo->transform());
    view->SetPivot({0, 1});
    view->SetSizeDelta({200, 200});
    engine::GameObject* contentGo = engine::CreateUIObject("Content", viewGo->transform());
    auto* content = static_cast<engine::RectTransform*>(contentGo->transform());
    // With both anchors on the top left corner the size delta is the plain size, and the content's
    // local y equals the distance scrolled.
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({200, 1000});
    auto* scroll = viewGo->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    std::vector<FocusScrollViewButton*> buttons;
    for (int i = 0; i < 10; ++i) {
        engine::GameObject* row = engine::CreateUIObject("Row" + std::to_string(i), contentGo->transform());
        auto* r = static_cast<engine::RectTransform*>(row->transform());
        r->SetAnchors({0, 1}, {0, 1});
        r->SetSizeDelta({200, 100});
        // Row i reaches from -100i down to -100(i + 1) in the content: row 1 from -100 to -200,
        // row 6 from -600 to -700.
        r->SetAnchoredPosition({100, -50.0f - 100.0f * static_cast<float>(i)});
        row->AddComponent<FocusScrollViewItem>();
        engine::GameObject* b = engine::CreateUIObject("Button" + std::to_string(i), row->transform());
        static_cast<engine::RectTransform*>(b->transform())->SetSizeDelta({180, 80});
        b->AddComponent<ClickCounter>();
        buttons.push_back(b->AddComponent<FocusScrollViewButton>());
    }
    Settle();
    ASSERT_EQ(Focused(), "Button0");
    // Compares the row, the button's parent, with the view. Corner 0 is the bottom left and corner
    // 1 the top left, so the row shows when its bottom is not below and its top not above the
    // view's, give or take half a unit.
    auto shown = [&](int i) {
        std::array<engine::Vector3, 4> v, r;
        view->GetWorldCorners(v);
        static_cast<engine::RectTransform*>(buttons[i]->transform()->parent())->GetWorldCorners(r);
        return r[0].y >= v[0].y - 0.5f && r[1].y <= v[1].y + 0.5f;
    };
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(6));
    manager->Focus(buttons[6]);
    // The content moves over several frames, so the position is read after 1.5 s.
    Tick(90);
    EXPECT_TRUE(shown(6)) << "the content moved up until the row's bottom met the view's";
    // Row 6 ends at -700 and the view at -200, so the content has to rise by 700 - 200 = 500.
    EXPECT_NEAR(content->localPosition().y, 500, 1);
    manager->Focus(buttons[1]);
    Tick(90);
    EXPECT_TRUE(shown(1)) << "and back down for a row above the view";
    // Row 1 begins at -100, and its top meets the view's top at a scroll of 100. Coming from above
    // the view it is aligned by its top edge, not its bottom.
    EXPECT_NEAR(content->localPosition().y, 100, 1);
}

// Does not touch FocusManager, neither to create it nor to switch it on, so the test can see the
// first focus component make it with the navigation off.
class FocusOffTest : public testing_support::WorldTest {
protected:
    FocusOffTest() { RegisterUiTypes(); }
};

TEST_F(FocusOffTest, WithTheNavigationOffItemsAreRefusedAndOnlyTheListsFill) {
    engine::GameObject* a = engine::CreateUIObject("A", nullptr);
    a->AddComponent<FocusRoot>();
    engine::GameObject* button = engine::CreateUIObject("Button", a->transform());
    button->AddComponent<FocusItem>();
    engine::GameObject* close = engine::CreateUIObject("Close", a->transform());
    close->AddComponent<FocusCancelItem>();
    engine::GameObject* onlyOff = engine::CreateUIObject("OnlyOff", a->transform());
    onlyOff->AddComponent<DisableOnFocusable>();
    engine::GameObject* onlyOn = engine::CreateUIObject("OnlyOn", a->transform());
    onlyOn->AddComponent<EnableOnFocusable>();
    // Five frames are more than the registration needs, so an empty container list means refused,
    // not late.
    Step(5);
    FocusManager* m = FocusManager::Existing();
    ASSERT_NE(m, nullptr) << "the first focus component made the manager";
    EXPECT_EQ(m->gameObject()->name(), "FocusManager(AUTO)");
    EXPECT_TRUE(m->Containers.empty());
    EXPECT_FALSE(m->CurrentFocusItem);
    EXPECT_FALSE(m->CanUpdate()) << "the refused registration never sets it again";
    // Cancel items go into their list even with the navigation off; it is the focusable items that
    // are turned away.
    EXPECT_EQ(m->CancelItems.size(), 1u);
    EXPECT_TRUE(onlyOff->activeSelf());
    EXPECT_FALSE(onlyOn->activeSelf());
    bool done = false;
    // Registers by hand what the item tried by itself. A refusal shows in the callback, which is
    // not run.
    m->Register(a->GetComponent<FocusRoot>(), button->GetComponent<FocusItem>(), [&] { done = true; });
    EXPECT_FALSE(done);
}

}  // namespace
