#pragma once
// Registers the effects player (Sound) and the combat sounds (GamingSoundController) by name.
void RegisterHomeAudioTypes();
