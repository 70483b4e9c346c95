#pragma once
// A row of the "PlaneData" table: the base coin price of one plane level. Plain value owned by
// GameConfigLoader.
#include "engine/core/Decimal.h"

class PlaneData {
public:
    int Level = 0;  // 1-based plane level
    engine::Decimal Price;
};
