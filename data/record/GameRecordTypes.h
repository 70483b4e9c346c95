#pragma once
// Registers the start-up object's components (GameMaster, GameData, Services) with the type registry,
// so that templates name them. Call once at start-up before loading templates; calling it again is
// harmless.
void RegisterGameRecordTypes();
