#pragma once
// Registration of the foundation core's component types (Pool, Pooler, MultiPooler, SellReadMe)
// under the class names that templates and scenes use, and of the game's sorting layers
// (GameSettings). Call once at start-up, after the engine's
// own registration and before any template is loaded; calling it again is harmless.
void RegisterFoundationCoreTypes();
