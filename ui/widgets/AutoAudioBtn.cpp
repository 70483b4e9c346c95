/*
 * Forwards pointer clicks to ButtonSound::PlayButton, ignoring the event data.
 */
#include "ui/widgets/AutoAudioBtn.h"

#include "ui/widgets/ButtonSound.h"

void AutoAudioBtn::OnPointerClick(engine::PointerEventData&) { ButtonSound::PlayButton(); }
