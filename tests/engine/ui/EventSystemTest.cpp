// Pointer routing over graphics with a scripted pointer: one call of Press/Move/Release is one frame.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UITestSupport.h"

namespace {
using engine::PointerEventData;
using engine::Vector2;

std::vector<std::string>* gLog = nullptr;

// Records every pointer event it gets as "<object>:<event>".
class Recorder : public engine::MonoBehaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler {
public:
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData& e) override {
        Add("click");
        lastClickCount = e.clickCount;
        if (destroyOnClick) engine::Destroy(gameObject());
    }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    bool destroyOnClick = false;
    int lastClickCount = 0;

private:
    void Add(const char* what) { gLog->push_back(name() + ":" + what); }
};

class Dragger : public engine::MonoBehaviour,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler,
                public engine::IInitializePotentialDragHandler {
public:
    void OnInitializePotentialDrag(PointerEventData&) override { gLog->push_back(name() + ":init"); }
    void OnBeginDrag(PointerEventData& e) override {
        gLog->push_back(name() + ":begin");
        beginAt = e.position;
    }
    void OnDrag(PointerEventData& e) override {
        gLog->push_back(name() + ":drag");
        total += e.delta;
    }
    void OnEndDrag(PointerEventData&) override { gLog->push_back(name() + ":end"); }
    Vector2 beginAt;
    Vector2 total;
};

class EventSystemTest : public ui_test::UITest {
public:  // the cases of a table reach the scene through the fixture
    void SetUp() override {
        UITest::SetUp();
        gLog = &log;
        root = MakeCanvas();
        // Screen 1080x1920; the canvas centre is (540, 960). Back covers the middle, Front overlaps
        // its right half and is drawn later (on top).
        back = Img(root, "Back", {0, 0}, {400, 400});
        front = Img(back->gameObject(), "Front", {100, 0}, {200, 200});
        backRec = back->gameObject()->AddComponent<Recorder>();
        frontRec = front->gameObject()->AddComponent<Recorder>();
    }
    void TearDown() override {
        gLog = nullptr;
        UITest::TearDown();
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
    static constexpr Vector2 kFront{640, 960};  // inside Front (and Back)
    static constexpr Vector2 kBackOnly{400, 960};
    static constexpr Vector2 kNothing{100, 100};

    std::vector<std::string> log;
    engine::GameObject* root = nullptr;
    engine::Image* back = nullptr;
    engine::Image* front = nullptr;
    Recorder* backRec = nullptr;
    Recorder* frontRec = nullptr;
};

using Log = std::vector<std::string>;

TEST_F(EventSystemTest, DownUpClickGoToTheTopGraphic) {
    Move(kFront);
    EXPECT_EQ(Take(), (Log{"Front:enter", "Back:enter"}));
    EXPECT_TRUE(events->IsPointerOverGameObject());
    Press(kFront);
    EXPECT_EQ(Take(), (Log{"Front:down"}));
    Release(kFront);
    EXPECT_EQ(Take(), (Log{"Front:up", "Front:click"}));
    EXPECT_EQ(frontRec->lastClickCount, 1);
    // Released elsewhere: up, but no click.
    Press(kFront);
    Release(kBackOnly);
    EXPECT_EQ(Take(), (Log{"Front:down", "Front:exit", "Front:up"}));  // the finger slid off first
    // A quick second click counts two.
    tw.StepSeconds(0.5);
    Move(kFront);
    Take();
    Press(kFront);
    Release(kFront);
    Press(kFront);
    Release(kFront);
    EXPECT_EQ(frontRec->lastClickCount, 2);
}

TEST_F(EventSystemTest, EnterAndExitFollowTheHoveredChain) {
    Move(kBackOnly);
    EXPECT_EQ(Take(), (Log{"Back:enter"}));
    Move(kFront);  // Back stays hovered: only Front enters
    EXPECT_EQ(Take(), (Log{"Front:enter"}));
    Move(kBackOnly);
    EXPECT_EQ(Take(), (Log{"Front:exit"}));
    Move(kNothing);
    EXPECT_EQ(Take(), (Log{"Back:exit"}));
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, CanvasGroupsAndRaycastTargetsLetThePointerThrough) {
    front->SetRaycastTarget(false);
    Press(kFront);
    Release(kFront);
    EXPECT_EQ(Take(), (Log{"Back:enter", "Back:down", "Back:up", "Back:click"}));
    front->SetRaycastTarget(true);
    auto* group = front->gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    Press(kFront);
    Release(kFront);
    EXPECT_EQ(Take(), (Log{"Back:down", "Back:up", "Back:click"}));
    // A group that ignores its parents starts afresh below a blocking-off group.
    auto* outer = back->gameObject()->AddComponent<engine::CanvasGroup>();
    outer->SetBlocksRaycasts(false);
    group->SetBlocksRaycasts(true);
    group->SetIgnoreParentGroups(true);
    Press(kBackOnly);  // Back no longer blocks: nothing is hit
    Release(kBackOnly);
    EXPECT_EQ(Take(), (Log{"Back:exit"}));
    EXPECT_FALSE(events->IsPointerOverGameObject());
    Press(kFront);
    Release(kFront);
    EXPECT_EQ(Take(), (Log{"Front:enter", "Back:enter", "Front:down", "Front:up", "Front:click"}));
}

TEST_F(EventSystemTest, MasksCutHitsOutsideThem) {
    back->gameObject()->AddComponent<engine::RectMask2D>();
    // Front reaches 100 beyond Back's right edge (Back spans x 340..740, Front 540..740): move Front
    // further right so that half of it is outside the mask.
    front->rectTransform()->SetAnchoredPosition({200, 0});
    Press({800, 960});
    Release({800, 960});
    EXPECT_TRUE(Take().empty());
    Press({700, 960});
    Release({700, 960});
    EXPECT_EQ(Take(), (Log{"Front:enter", "Back:enter", "Front:down", "Front:up", "Front:click"}));
}

// Turns the pointer away from its object while `veto` is set.
class Veto : public engine::MonoBehaviour, public engine::ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2) override { return !veto; }
    bool veto = false;
};

// With the pointer still, a raycast keeps its last walk while nothing that could change it changed;
// after each change it must find exactly what a fresh walk finds.
TEST_F(EventSystemTest, AKeptRaycastFindsWhatAFreshOneFinds) {
    struct Scene {
        engine::Image *side, *ghost, *under;
        engine::Canvas* other;
        Veto* veto;
    };
    struct Case {
        const char* name;
        std::function<void(EventSystemTest&, Scene&)> change;
        std::function<void(EventSystemTest&, Scene&)> then = nullptr;  // a frame after the first change
    };
    const Case cases[] = {
        {"a target moves under the pointer", [](EventSystemTest&, Scene& s) { s.side->rectTransform()->SetAnchoredPosition({100, 0}); }},
        {"the top target moves away", [](EventSystemTest& t, Scene&) { t.front->rectTransform()->SetAnchoredPosition({-300, 300}); }},
        {"a parent takes its targets away", [](EventSystemTest& t, Scene&) { t.back->rectTransform()->SetAnchoredPosition({0, 500}); }},
        {"a parent turns", [](EventSystemTest& t, Scene&) { t.back->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 90)); }},
        {"a target grows over the pointer", [](EventSystemTest&, Scene& s) { s.side->rectTransform()->SetSizeDelta({700, 100}); }},
        {"a target stops taking raycasts", [](EventSystemTest& t, Scene&) { t.front->SetRaycastTarget(false); }},
        {"a target is disabled", [](EventSystemTest& t, Scene&) { t.front->SetEnabled(false); }},
        {"a group stops blocking", [](EventSystemTest& t, Scene&) { t.front->gameObject()->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false); }},
        {"a target is destroyed", [](EventSystemTest& t, Scene&) { engine::Destroy(t.front->gameObject()); }},
        {"a new target comes over the pointer", [](EventSystemTest& t, Scene&) { t.Img(t.root, "New", {100, 0}, {50, 50}); }},
        {"the canvas below comes on top", [](EventSystemTest&, Scene& s) { s.other->SetSortingOrder(5); }},
        {"a filter turns the pointer away", [](EventSystemTest&, Scene& s) { s.veto->veto = true; }},
        {"an undrawn target moves twice", [](EventSystemTest&, Scene& s) { s.ghost->rectTransform()->SetAnchoredPosition({-250, 0}); },
         [](EventSystemTest&, Scene& s) { s.ghost->rectTransform()->SetAnchoredPosition({100, 0}); }},
        {"a target moves away and another comes", [](EventSystemTest& t, Scene&) { t.front->rectTransform()->SetAnchoredPosition({-300, 300}); },
         [](EventSystemTest&, Scene& s) { s.side->rectTransform()->SetAnchoredPosition({100, 0}); }},
    };
    auto names = [](const std::vector<engine::RaycastResult>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.gameObject ? h.gameObject->name() : std::string("(gone)"));
        return out;
    };
    const Vector2 p = kFront;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Scene s;
        s.side = Img(root, "Side", {400, 0}, {100, 100});
        auto* hidden = engine::CreateUIObject("Hidden", root->transform());
        hidden->AddComponent<engine::CanvasGroup>()->SetAlpha(0);  // not drawn, still takes raycasts
        s.ghost = Img(hidden, "Ghost", {-300, 0}, {100, 100});
        engine::GameObject* second = engine::CreateUIObject("Second");
        s.other = second->AddComponent<engine::Canvas>();
        s.other->SetSortingOrder(-1);
        s.under = Img(second, "Under", {100, 0}, {300, 300});
        s.veto = front->gameObject()->AddComponent<Veto>();
        Move(p);
        std::vector<engine::RaycastResult> kept, fresh;
        events->RaycastAll(p, kept);
        const std::vector<std::string> before = names(kept);
        ASSERT_EQ(before, (std::vector<std::string>{"Front", "Back", "Under"}));

        k.change(*this, s);
        if (k.then) {
            Frame();
            events->RaycastAll(p, kept);
            k.then(*this, s);
        }
        for (int step = 0; step < 2; ++step) {  // at once, then after a frame
            events->RaycastAll(p, kept);
            ui().RaycastTargetsChanged();  // forces a fresh walk
            events->RaycastAll(p, fresh);
            EXPECT_EQ(names(kept), names(fresh)) << "step " << step;
            EXPECT_NE(names(kept), before) << "the change shows";
            Frame();
        }

        for (engine::Transform* c : std::vector<engine::Transform*>(root->transform()->children())) engine::Destroy(c->gameObject());
        engine::Destroy(second);
        Frame();
        back = Img(root, "Back", {0, 0}, {400, 400});
        front = Img(back->gameObject(), "Front", {100, 0}, {200, 200});
    }
}

TEST_F(EventSystemTest, HandlersFoundOnTheNearestParent) {
    // A label child without handlers: its press goes to Front.
    engine::Image* label = Img(front->gameObject(), "Label", {0, 0}, {50, 50});
    (void)label;
    Press(kFront);
    Release(kFront);
    EXPECT_EQ(Take(), (Log{"Front:enter", "Back:enter", "Front:down", "Front:up", "Front:click"}));
}

TEST_F(EventSystemTest, ClickHandlerMayDestroyItsObject) {
    frontRec->destroyOnClick = true;
    Press(kFront);
    Release(kFront);
    EXPECT_EQ(Take(), (Log{"Front:enter", "Back:enter", "Front:down", "Front:up", "Front:click"}));
    Move(kFront + Vector2{1, 0});  // Front is gone: Back, still hovered, hears nothing new
    Press(kFront);
    EXPECT_EQ(Take(), (Log{"Back:down"}));
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndEndsThePressOfAnotherObject) {
    // Back is a scroll-view-like drag target; Front (the button) handles only presses.
    auto* drag = back->gameObject()->AddComponent<Dragger>();
    events->SetPixelDragThreshold(10);
    Press(kFront);
    EXPECT_EQ(Take(), (Log{"Front:enter", "Back:enter", "Front:down", "Back:init"}));
    Move(kFront + Vector2{6, 0});  // under the threshold
    EXPECT_TRUE(Take().empty());
    Move(kFront + Vector2{12, 0});
    EXPECT_EQ(Take(), (Log{"Back:begin", "Front:up", "Back:drag"}));
    EXPECT_EQ(drag->beginAt, (kFront + Vector2{12, 0}));
    Move(kFront + Vector2{20, -5});
    EXPECT_EQ(Take(), (Log{"Back:drag"}));
    Move(kFront + Vector2{20, -5});  // no motion, no drag
    EXPECT_TRUE(Take().empty());
    Release(kFront + Vector2{20, -5});
    EXPECT_EQ(Take(), (Log{"Back:end"}));  // no click for the pressed button
    // Drag deltas start from the frame the drag began (the first 6 pixels are not in them).
    EXPECT_EQ(drag->total, (Vector2{14, -5}));
}

TEST_F(EventSystemTest, PointerClickByNameReachesEveryHandler) {
    auto* second = front->gameObject()->AddComponent<Recorder>();
    (void)second;
    EXPECT_EQ(engine::ExecuteEvents::SendPointerClick(front->gameObject()), 2);
    EXPECT_EQ(Take(), (Log{"Front:click", "Front:click"}));
    PointerEventData data;
    EXPECT_EQ(engine::ExecuteEvents::SendMessage(back->gameObject(), "OnPointerDown", data), 1);
    EXPECT_EQ(Take(), (Log{"Back:down"}));
    // A disabled handler is skipped.
    frontRec->SetEnabled(false);
    EXPECT_EQ(engine::ExecuteEvents::SendPointerClick(front->gameObject()), 1);
}

TEST_F(EventSystemTest, SelectionChangesSendSelectAndDeselect) {
    struct Selectable : engine::MonoBehaviour, engine::ISelectHandler, engine::IDeselectHandler {
        void OnSelect(engine::BaseEventData&) override { gLog->push_back(name() + ":select"); }
        void OnDeselect(engine::BaseEventData&) override { gLog->push_back(name() + ":deselect"); }
    };
    front->gameObject()->AddComponent<Selectable>();
    events->SetSelectedGameObject(front->gameObject());
    EXPECT_EQ(events->currentSelectedGameObject(), front->gameObject());
    Press(kBackOnly);  // a press elsewhere clears the selection
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(Take(), (Log{"Front:select", "Back:enter", "Front:deselect", "Back:down"}));
    EXPECT_EQ(engine::EventSystem::current(), events);
}

}  // namespace
