#pragma once
// Registers the boosts' component types (auto-merge, speed x2, earnings, offline earnings, the
// no-money offer) with their fields, button handlers and typed show entries.
void RegisterBoostTypes();
