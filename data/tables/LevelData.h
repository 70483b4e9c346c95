#pragma once
// A row of the "LevelDatas" table: one battle level and its map. Plain value owned by GameConfigLoader.
class LevelData {
public:
    int ID = 0;
    int Level = 0;
    int MapIndex = 0;
};
