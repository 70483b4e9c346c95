#pragma once
// The UI module's start-up: registration of its component types and its place in the frame.
//
// RegisterUITypes: every UI component type and its fields in the type registry, so templates can
// build UI (RectTransform as a transform type; Image "sprite" by asset path, "color", "type" by name
// or number, "fillAmount", ...; Text "text", "fontSize", "alignment", ...). Static registration would
// be dropped by the linker from a static library, so the app calls this once; repeats do nothing.
//
// InstallUI: the UI service of `world` and its hooks: the event system routes the pointer first in
// the Pointer phase (so collider pointer handlers can ask EventSystem::IsPointerOverGameObject), and
// in the Render phase layouts and canvases are brought up to date before the render system draws;
// the canvases draw as the render system's overlay. Call once per world, after InstallRendering
// when there is one.
#include <string>

namespace engine {

class GameObject;
class Transform;
class World;
class UISystem;

void RegisterUITypes();
UISystem& InstallUI(World& world);

// A new object with a RectTransform under `parent` (null: a root of the active scene).
GameObject* CreateUIObject(std::string name, Transform* parent = nullptr);

}  // namespace engine
