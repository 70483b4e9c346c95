/*
 * Turns the tutorial's state into a pointing hand on the HUD. OnAwake gives BoardLinks three
 * callbacks, through which the board reads the current step, hides the hands or asks for a new
 * look after a delay. A look runs IEUpdateGuide, which lets NextTutorialStep choose from the
 * player record and the bought-plane counter and then calls BuyGuide, MergeGuide or CombatGuide.
 * These place their markers, start the hand's motion and set ShowGuide, the number the board reads
 * back until HideGuides clears it.
 */
#include "home/guide/GuideManager.h"

#include "data/economy/Utils.h"
#include "data/record/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "home/board/BoardLinks.h"
#include "home/board/HomeController.h"
#include "home/board/ParkingManager.h"
#include "home/board/ParkingPlace.h"
#include "home/board/TutorialStep.h"
#include "ui/widgets/HelpPulse.h"
#include "ui/widgets/RaycastHole.h"
#include "ui/framework/HudSpace.h"

namespace {
constexpr std::string_view kLog = "GuideManager";

void SetShown(const engine::Ref<engine::GameObject>& go, bool show) {
    if (engine::GameObject* o = go.get()) o->SetActive(show);
}
// The event name and key stay the same for all steps, and ExploreHelp::OnUIShow sends under the
// same pair, so the hints land in one event and differ by the step text alone.
void Report(const char* step) { BoardLinks::SendEvent("新手引导", "引导步骤", step); }
}  // namespace

void GuideManager::OnAwake() {
    // The callbacks may be called after this object is gone, so each goes through the Ref and
    // checks it: the step then reads 0 and the other two do nothing.
    engine::Ref<GuideManager> self(this);
    BoardLinks& links = BoardLinks::Get();
    links.guideStep = [self] {
        GuideManager* g = self.get();
        return g ? g->ShowGuide : 0;
    };
    links.hideGuides = [self] {
        if (GuideManager* g = self.get()) g->HideGuides();
    };
    links.guideUpdateAfter = [self](float time) {
        if (GuideManager* g = self.get()) g->UpdateAfter(time);
    };
    // While the buy step waits only the buy button answers, unless a dialog opened over the screen
    // or the tutorial is already over (a hand left from before blocks nothing).
    if (engine::GameObject* r = raycast.get())
        if (RaycastHole* hole = r->GetComponentInChildren<RaycastHole>(true))
            hole->passAll = [] { return HomeController::IsDialogShowed() || Vorlash::Utils::IsGuideDone(); };
    HideGuides();
}

void GuideManager::OnDestroy() {
    _sequence.Kill();
    _tw.Kill();
    // If another manager is the singleton by now, the links may already hold its callbacks;
    // clearing them here would cut the board off from it.
    if (GuideManager* g = Ins(); g && g != this) return;
    if (!engine::World::Current()) return;
    BoardLinks& links = BoardLinks::Get();
    links.guideStep = nullptr;
    links.hideGuides = nullptr;
    links.guideUpdateAfter = nullptr;
}

// Counts the requests still waiting. Two calls of 1 s at 0 s and 0.5 s bring the count to 2; the
// first wakes at 1 s, makes it 1 and stops, the second wakes at 1.5 s, makes it 0 and does the
// look.
void GuideManager::UpdateAfter(float time) {
    ++_updateNum;
    StartCoroutine(IEUpdateGuide(time));
}

engine::Routine GuideManager::IEUpdateGuide(float time) {
    co_await engine::WaitForSeconds(time);
    if (--_updateNum != 0) co_return;
    while (HomeController::IsDialogShowed()) co_await engine::WaitForSeconds(time);
    // Read after the waits, so the step is chosen from the record as it is now and not as it was
    // when the look was asked for.
    GameData* data = GameData::Ins();
    if (!data) co_return;
    switch (NextTutorialStep(*data, Vorlash::Utils::GetBuyedPlane())) {
        case TutorialStep::FirstBuy:
            Report("第一次购买飞龙");
            BuyGuide();
            break;
        case TutorialStep::Merge:
            Report("合成飞龙");
            MergeGuide();
            break;
        case TutorialStep::FirstCombat:
            Report("第一次上阵飞龙");
            CombatGuide(false);
            break;
        case TutorialStep::Done:
            if (HomeController* home = HomeController::Ins()) home->CanBuy = true;
            HideGuides();
            break;
        case TutorialStep::SecondCombat:
            Report("第二次上阵飞龙");
            CombatGuide(true);
            break;
        case TutorialStep::SecondBuy:
            Report("第二次购买飞龙");
            // The counter starts again from 0 for the second pair of planes; it is also an input
            // of NextTutorialStep, so the first pair must not be counted into this step.
            Vorlash::Utils::SetBuyedPlane(0);
            BuyGuide();
            break;
    }
}

// The step methods switch on their own part and leave the others alone, so a hand from an earlier
// step goes away through this call.
void GuideManager::HideGuides() {
    SetShown(raycast, false);
    SetShown(buy, false);
    SetShown(merge, false);
    SetShown(combat, false);
    ShowGuide = 0;
}

void GuideManager::BuyGuide() {
    HomeController* home = HomeController::Ins();
    if (home) home->CanBuy = true;
    ShowGuide = 1;
    // The buy button is the HUD's, whose picture the controller holds.
    engine::Transform* button = home && home->buyImage ? home->buyImage->transform()->parent() : nullptr;
    // The raycast object is switched on only once it sits over the button. Without a button it
    // stays as it was, so the screen is not covered by a hole in the wrong place.
    if (button) {
        if (engine::GameObject* r = raycast.get()) {
            r->transform()->SetPosition(button->position());
            r->SetActive(true);
        }
        if (engine::GameObject* hand = buyHand.get(); hand && hand->transform()->parent())
            hand->transform()->parent()->SetPosition(button->position());
    } else {
        engine::Log::Warning(kLog, "no buy button on the HUD: the hand stays where the template put it");
    }
    _tw = HelpPulse::Start(buyHand ? buyHand->transform() : nullptr, _tw);
    SetShown(buy, true);
}

void GuideManager::Loop(engine::Transform* hand, engine::Vector3 from, engine::Vector3 to) {
    _sequence.Kill();
    if (!hand) return;
    hand->SetPosition(from);
    _sequence = engine::Sequence::Create();
    _sequence.AppendCallback([hand, from] { hand->SetPosition(from); })
        .Append(engine::Tween::Move(hand, to, 0.8f))
        .AppendInterval(0.1f)
        .SetLoops(-1)
        .SetTarget(hand->gameObject());
}

void GuideManager::MergeGuide() {
    ShowGuide = 2;
    ParkingManager* board = ParkingManager::Ins();
    ParkingPlace* a = board ? board->GetPlace(0) : nullptr;
    ParkingPlace* b = board ? board->GetPlace(1) : nullptr;
    // The two planes of the first buy step stand on parking places 0 and 1.
    if (a && start) start->transform()->SetPosition(UI::WorldToHud(a->transform()->position()));
    if (b && end) end->transform()->SetPosition(UI::WorldToHud(b->transform()->position()));
    // Takes the end points from the markers after they were moved; a marker whose place was
    // missing keeps its old position and still serves as an end.
    if (start && end) Loop(mergeHand ? mergeHand->transform() : nullptr, start->transform()->position(), end->transform()->position());
    SetShown(merge, true);
}

void GuideManager::CombatGuide(bool toEmptyPlace) {
    ShowGuide = 3;
    ParkingManager* board = ParkingManager::Ins();
    if (!board) return;
    const engine::Vector3 first = board->GetFirstPlanePosition();
    if (combatStart) combatStart->transform()->SetPosition(UI::WorldToHud(first));
    // The offset is added in world units before the conversion: a plane at (1, 2) gives a hand
    // start at world (1.2, 1.4), then mapped to the HUD.
    const engine::Vector3 from = UI::WorldToHud(first + engine::Vector3(0.2f, -0.6f, 0));
    engine::Vector3 target;
    if (toEmptyPlace) {
        target = UI::WorldToHud(board->GetEmptyCombatPlace() + engine::Vector3(0.2f, -0.4f, 0));
    } else {
        // The first combat place (id 10) is where the first drop goes.
        ParkingPlace* place = board->GetPlace(ParkingManager::PlaceNum);
        if (place && combatEnd)
            combatEnd->transform()->SetPosition(UI::WorldToHud(place->transform()->position() + engine::Vector3(0.2f, -0.4f, 0)));
        // Reads the marker back after the move above, offset included. With no marker the target
        // equals the start and the hand stays in place.
        target = combatEnd ? combatEnd->transform()->position() : from;
    }
    Loop(combatHand ? combatHand->transform() : nullptr, from, target);
    SetShown(combat, true);
}
