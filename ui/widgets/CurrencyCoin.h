#pragma once
// CurrencyCoin: the coin balance label: the player record's coin total as coin text (2 decimals),
// refreshed on every game-wide CoinChanged event, its width re-laid by the content size fitter on
// its object. Without a player record it keeps its text. Listens from start until destroyed.
// Owned by its GameObject.
#include "engine/core/Component.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "platform/client/ClientEvent.h"

class CurrencyCoin : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::ContentSizeFitter> _contentSizeFitter;

    void Start() override;
    void OnDestroy() override;
    void UpdateBalance();
    void CoinChanged(const GameClient::ClientEvent& clientEvent, GameClient::EventArgs args);

private:
    GameClient::EventListener listener_;
    bool listening_ = false;
};
