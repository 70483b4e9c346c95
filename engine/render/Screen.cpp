/*
 * Each call asks RenderSystem::Get() afresh and hands the answer on, so Screen itself keeps no
 * size, safe area or sleep setting between calls.
 */
#include "engine/render/Screen.h"

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

int Screen::width() { return RenderSystem::Get().ScreenWidth(); }
int Screen::height() { return RenderSystem::Get().ScreenHeight(); }
Rect Screen::safeArea() { return RenderSystem::Get().SafeArea(); }
bool Screen::neverSleep() { return RenderSystem::Get().neverSleep(); }
void Screen::SetNeverSleep(bool value) { RenderSystem::Get().SetNeverSleep(value); }

}  // namespace engine
