#pragma once
// Registers the board's component types (ParkingManager, ParkingPlace, PlaneSprite, AirPlane,
// EffectLifetime) with the type registry, so that templates and scenes can name them. Called once at
// start-up (explicitly: static registration in a static library would be dropped by the linker).
void RegisterBoardTypes();
