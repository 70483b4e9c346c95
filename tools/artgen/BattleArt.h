#pragma once
// BattleArt: the pick-ups of the shooting mode ("Sprites/Item/<type>"), the rings around the battle
// plane (shell, touch circle, magnet) and the small battle HUD and level-dialog marks (lock, boss
// mark, arrows, heart, energy bolt, bonus star).
namespace artgen {

class ResourceWriter;

class BattleArt {
public:
    static void Write(ResourceWriter& out);
};

}  // namespace artgen
