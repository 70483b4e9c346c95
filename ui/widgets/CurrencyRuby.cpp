/*
 * Start shows the current balance and then subscribes; each notification reads the balance again
 * through UpdateBalance, as the callback carries no value.
 */
#include "ui/widgets/CurrencyRuby.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "data/events/CurrencyController.h"

void CurrencyRuby::Start() {
    UpdateBalance();
    listener_ = GameClient::Callback<>::Bind(this, &CurrencyRuby::OnBalanceChanged);
    Game::CurrencyController::RubyChanged().Add(listener_);
    listening_ = true;
}

void CurrencyRuby::OnDestroy() {
    // Removes the same listener_ that Start added, and only if Start ran.
    if (listening_) Game::CurrencyController::RubyChanged().Remove(listener_);
    listening_ = false;
}

void CurrencyRuby::UpdateBalance() {
    if (auto* t = GetComponent<engine::Text>()) t->SetText(std::to_string(Game::CurrencyController::GetRuby()));
}

void CurrencyRuby::OnBalanceChanged() { UpdateBalance(); }
