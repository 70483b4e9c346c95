#pragma once
// The foundation's registration: pools, localization, the update manager and the utility
// components. Called by the composition root after the engine's own registration; calling it again
// is harmless.
void RegisterFoundationTypes();
