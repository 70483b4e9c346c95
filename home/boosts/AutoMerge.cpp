/*
 * Runs timed stretches of automatic merging and shows the time left on two labels. Start turns
 * what remains of a stored run into a new one through AddMergeTime, which stores the times and
 * launches the merging and closing routines. A third routine, started by Check, refreshes the
 * countdown. All depend on _isAutoMerge: StopAutoMerge clears it and stops the first two, while
 * the countdown notices the cleared flag at its next tick and switches the labels itself.
 */
#include "home/boosts/AutoMerge.h"

#include <algorithm>
#include <string>

#include "foundation/core/TimeUtil.h"
#include "foundation/localization/LocalizedUtil.h"
#include "home/board/AirPlane.h"
#include "home/board/HomeController.h"
#include "home/board/ParkingManager.h"
#include "home/boosts/AutoMergeDialog.h"
#include "home/boosts/AutoMergeHelp.h"
#include "home/boosts/BoostClock.h"
#include "ui/framework/ModMenu.h"
#include "ui/widgets/CommonTip.h"

void AutoMerge::Start() {
    const int64_t now = UI::TimeUtil::Timestamp();
    _autoMergeTime = BoostClock::End(kKey);
    const int64_t left = BoostClock::Remaining(kKey, now);
    if (left > 0) AddMergeTime(left);
    Check();
}

void AutoMerge::AddMergeTime(int64_t addTime) {
    if (_isAutoMerge || addTime <= 0) return;
    _isAutoMerge = true;
    if (HomeController* home = HomeController::Ins()) {
        home->PauseTip = true;
        home->HideTip(nullptr);
    }
    // A resumed run is stored afresh from this moment: with 820 to 1000 stored and the clock at
    // 900, 100 s are left and 900 to 1000 is written back.
    const int64_t now = UI::TimeUtil::Timestamp();
    _startTime = now;
    _autoMergeTime = now + addTime;
    BoostClock::Store(kKey, _startTime, _autoMergeTime);
    _closer = StartCoroutine(CloseAutoMerge(static_cast<float>(addTime)));
    _coroutine = StartCoroutine(StartAutoMerge());
    Check();
}

void AutoMerge::StopAutoMerge() {
    _isAutoMerge = false;
    if (HomeController* home = HomeController::Ins()) {
        home->PauseTip = false;
        home->GetTip();
    }
    StopCoroutine(_coroutine);
    _coroutine = {};
    StopCoroutine(_closer);
    _closer = {};
}

int64_t AutoMerge::SurplusTime() const {
    if (!_isAutoMerge) return 0;
    const int64_t now = UI::TimeUtil::Timestamp();
    // The second operand caps the result at the run's length: for a run from 1000 to 1180, a clock
    // at 900 gives min(280, 180) = 180, and one at 1200 gives -20, raised to 0.
    return std::max<int64_t>(0, std::min(_autoMergeTime - now, _autoMergeTime - _startTime));
}

void AutoMerge::ShowLabels(bool counting) {
    if (engine::Text* t = timeText.get()) t->gameObject()->SetActive(counting);
    if (engine::GameObject* idle = text.get()) idle->SetActive(!counting);
}

void AutoMerge::Check() {
    const int64_t left = SurplusTime();
    ShowLabels(left > 0);
    if (left > 0) {
        UpdateTime(left);
        // One countdown is enough: they would all show the same value.
        StopCoroutine(_countdown);
        _countdown = StartCoroutine(TimeEnumerator());
    }
}

void AutoMerge::UpdateTime(int64_t time) {
    if (engine::Text* t = timeText.get()) t->SetText(UI::TimeUtil::FormatTime(time, BoostClock::Pattern(time)));
}

engine::Routine AutoMerge::CloseAutoMerge(float time) {
    co_await engine::WaitForSecondsRealtime(time);
    // The handle is dropped first, because StopAutoMerge stops _closer and that would be the very
    // routine making the call.
    _closer = {};
    StopAutoMerge();
}

engine::Routine AutoMerge::StartAutoMerge() {
    while (true) {
        if (ParkingManager* board = ParkingManager::Ins()) {
            const std::vector<AirPlane*> pairs = board->GetAllMergePlane();
            // Neighbours in the list form a pair. Writing i + 1 < size() keeps an empty list out
            // of the loop, where size() - 1 would wrap around, and skips a last entry without a
            // partner.
            for (size_t i = 0; i + 1 < pairs.size(); i += 2) pairs[i]->Merge(pairs[i + 1], true);
        }
        co_await engine::WaitForSeconds(1.0f);
    }
}

engine::Routine AutoMerge::TimeEnumerator() {
    while (true) {
        co_await engine::WaitForSeconds(1.0f);
        const int64_t left = SurplusTime();
        if (!_isAutoMerge || left < 1) {
            ShowLabels(false);
            _countdown = {};
            co_return;
        }
        UpdateTime(left);
    }
}

void AutoMerge::OpenBuyDialog() {
    if (AutoMergeHelp::IsShow())
        if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
    if (_isAutoMerge) {
        CommonTip::Show(LocalizedUtil::t("AutoOpen"));
        return;
    }
    AutoMergeDialog::Show();
}
