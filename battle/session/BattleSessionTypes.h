#pragma once
// Registers the battle session's types (the session, the plane and its parts, the buffs, the HUD and
// the battle's screens) by name for scenes and templates.
namespace Game {
void RegisterBattleSessionTypes();
}
