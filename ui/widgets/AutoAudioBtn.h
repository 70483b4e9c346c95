#pragma once
// AutoAudioBtn: plays the default button click sound when its object is clicked (a pointer click
// routed by the event system). Owned by its GameObject; main thread only.
#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"

class AutoAudioBtn : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
};
