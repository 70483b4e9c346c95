#pragma once
// Registration of the table row classes (their fields by attribute name), GameConfig, and the
// components ConfigController and GameConfigLoader. Call once at start-up after the engine's own
// registration; calling it again is harmless. GameConfigLoader also calls it before reading tables.
void RegisterHomeDataTypes();
