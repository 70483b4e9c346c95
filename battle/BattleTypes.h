#pragma once
// The battle folder's registration: weapons and bullets, enemies and their spawners, the home mini
// battle, drops, backgrounds and quad effects. Called by the composition root after the screen
// framework; calling it again is harmless.
void RegisterBattleTypes();
