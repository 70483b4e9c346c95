/*
 * Start caches the two components, fills the label once and then subscribes, so the balance is
 * right before the first event arrives. Each event runs UpdateBalance, which reads the total
 * afresh and ignores the event's arguments.
 */
#include "ui/widgets/CurrencyCoin.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "data/economy/Utils.h"
#include "data/record/GameData.h"
#include "data/events/EventManager.h"

void CurrencyCoin::Start() {
    _text = GetComponent<engine::Text>();
    _contentSizeFitter = GetComponent<engine::ContentSizeFitter>();
    UpdateBalance();
    listener_ = GameClient::EventListener::Bind(this, &CurrencyCoin::CoinChanged);
    Game::EventManager::CoinChanged().Register(listener_);
    listening_ = true;
}

void CurrencyCoin::OnDestroy() {
    // The flag keeps an object destroyed before its Start from removing a listener it never
    // registered.
    if (listening_) Game::EventManager::CoinChanged().Remove(listener_);
    listening_ = false;
}

void CurrencyCoin::UpdateBalance() {
    GameData* data = GameData::Ins();
    if (!data) return;
    engine::Text* text = _text.get();
    if (!text) return;
    text->SetText(Vorlash::Utils::FormatCoin(data->GetTotalCoin(), 2, std::nullopt, false));
    // Runs after SetText because the width follows from the new text.
    if (engine::ContentSizeFitter* f = _contentSizeFitter.get()) f->SetLayoutHorizontal();
}

void CurrencyCoin::CoinChanged(const GameClient::ClientEvent&, GameClient::EventArgs) { UpdateBalance(); }
