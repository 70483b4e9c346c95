#pragma once
// Registration of the platform layer's types: the components Client and NativeBackPress under their
// class names (scenes and templates name them), and the seven module types for
// Client::AddModule(typeName). Call once at start-up after the engine's own registration; calling it
// again is harmless. Explicit, because static registration in a static library is dropped by the linker.
void RegisterPlatformTypes();
