#pragma once
// SpeedButton: the countdown on the HUD's speed-x2 button: the time left while a run goes, the idle
// label otherwise. It looks again on every SpeedStart and counts down once a second.
// Component of the HUD; main thread only.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "platform/client/ClientEvent.h"

class SpeedButton : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::GameObject> text;

    void Check();
    void UpdateTime(int64_t time);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine TimeEnumerator();
    void ShowLabels(bool counting);
    void OnSpeedStart(const GameClient::ClientEvent&, GameClient::EventArgs) { Check(); }

    GameClient::EventListener _listener;
    bool _listening = false;
    engine::RoutineHandle _countdown;
};
