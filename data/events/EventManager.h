#pragma once
// EventManager: the eight game-wide events through which the economy, the battle and the boosts tell
// the screens that something changed. All eight are made together the first time any of them is
// used, in the order below, so they take consecutive ids of the client's event counter. They are
// delivered synchronously on the calling (main) thread through the client's event module, listeners
// in registration order, and nothing is delivered (or registered) while no client exists. A listener
// registers when its component starts and removes itself when the component is destroyed.
//
// Arguments: playScoreChanged (int score), EnemyDestroyed (the enemy), PlayerHpChanged (float
// current/maximum health, float change); the others none.
#include "platform/client/ClientEvent.h"

namespace Game {

class EventManager {
public:
    static const GameClient::ClientEvent& playScoreChanged() { return All().playScoreChanged; }
    static const GameClient::ClientEvent& EnemyDestroyed() { return All().EnemyDestroyed; }
    static const GameClient::ClientEvent& PlayerHpChanged() { return All().PlayerHpChanged; }
    static const GameClient::ClientEvent& SpeedStart() { return All().SpeedStart; }
    static const GameClient::ClientEvent& SpeedStop() { return All().SpeedStop; }
    static const GameClient::ClientEvent& CoinChanged() { return All().CoinChanged; }
    static const GameClient::ClientEvent& TaskComplete() { return All().TaskComplete; }
    static const GameClient::ClientEvent& PlayerStrenthChanged() { return All().PlayerStrenthChanged; }

private:
    // Members are constructed in declaration order: that order gives the ids.
    struct Events {
        GameClient::ClientEvent playScoreChanged;
        GameClient::ClientEvent EnemyDestroyed;
        GameClient::ClientEvent PlayerHpChanged;
        GameClient::ClientEvent SpeedStart;
        GameClient::ClientEvent SpeedStop;
        GameClient::ClientEvent CoinChanged;
        GameClient::ClientEvent TaskComplete;
        GameClient::ClientEvent PlayerStrenthChanged;
    };
    static Events& All();
};

}  // namespace Game
