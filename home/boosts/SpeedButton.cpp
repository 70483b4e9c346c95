/*
 * Switches a button between an idle label and a running countdown. Start and each SpeedStart event
 * lead to Check, which reads the time left and starts the one-second routine. That routine
 * re-reads the time on each tick, so an extended run shows up without another event.
 */
#include "home/boosts/SpeedButton.h"

#include "data/events/EventManager.h"
#include "foundation/core/TimeUtil.h"
#include "home/boosts/BoostClock.h"
#include "home/boosts/SpeedX2Controller.h"

void SpeedButton::Start() {
    _listener = GameClient::EventListener::Bind(this, &SpeedButton::OnSpeedStart);
    Game::EventManager::SpeedStart().Register(_listener);
    _listening = true;
    Check();
}

void SpeedButton::OnDestroy() {
    if (_listening) Game::EventManager::SpeedStart().Remove(_listener);
    _listening = false;
}

void SpeedButton::ShowLabels(bool counting) {
    if (engine::Text* t = timeText.get()) t->gameObject()->SetActive(counting);
    if (engine::GameObject* idle = text.get()) idle->SetActive(!counting);
}

void SpeedButton::Check() {
    const int64_t left = SpeedX2Controller::StoredSurplusTime();
    ShowLabels(left > 0);
    if (left > 0) {
        UpdateTime(left);
        // A repeated SpeedStart would otherwise leave two countdowns running side by side.
        StopCoroutine(_countdown);
        _countdown = StartCoroutine(TimeEnumerator());
    }
}

void SpeedButton::UpdateTime(int64_t time) {
    if (engine::Text* t = timeText.get()) t->SetText(UI::TimeUtil::FormatTime(time, BoostClock::Pattern(time)));
}

engine::Routine SpeedButton::TimeEnumerator() {
    while (true) {
        co_await engine::WaitForSeconds(1.0f);
        const int64_t left = SpeedX2Controller::StoredSurplusTime();
        // The routine ends itself here, so it clears its own handle.
        if (left < 1) {
            ShowLabels(false);
            _countdown = {};
            co_return;
        }
        UpdateTime(left);
    }
}
