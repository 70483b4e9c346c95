#pragma once
// Registration of the resource manager's component type under its class name. Call once at
// start-up after the engine's own registration; calling it again is harmless.
void RegisterFoundationUpdateTypes();
