#pragma once
// Registers the pick-up types (DropManager, ItemBuff) by name for scenes and templates.
namespace Game {
void RegisterDropTypes();
}
