#pragma once
// CurrencyRuby: the diamond balance label: the balance in the text on its object, refreshed through
// CurrencyController::RubyChanged from start until destroyed. Owned by its GameObject.
#include "engine/core/Component.h"
#include "platform/client/Delegate.h"

class CurrencyRuby : public engine::MonoBehaviour {
public:
    void Start() override;
    void OnDestroy() override;
    void UpdateBalance();
    void OnBalanceChanged();

private:
    GameClient::Callback<> listener_;
    bool listening_ = false;
};
