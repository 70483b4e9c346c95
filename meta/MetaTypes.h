#pragma once
// Registers the meta-game's component types (the feature dialogs, their cells and the HUD widgets)
// and their typed show entries. Called once by the composition root after the layers below.
void RegisterMetaTypes();
