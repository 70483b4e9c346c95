#include "ui/effects/TestScreens.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "ui/framework/ModMenu.h"
#include "ui/widgets/GraphicGrey.h"

void GraphicGreyTest::OnEnable() { ImmediateGui::Add(this); }
void GraphicGreyTest::OnDisable() { ImmediateGui::Remove(this); }

void GraphicGreyTest::OnGUI(IImmediateGui& gui) {
    if (!IsAlive() || !isActiveAndEnabled()) return;
    GUIStyle style;
    style.fontSize = 28;
    if (gui.Button(engine::Rect{20, 20, 200, 60}, "Toggle", style)) Toggle();
}

void GraphicGreyTest::Toggle() {
    engine::Graphic* g = GetComponent<engine::Graphic>();
    if (!g) {
        engine::Log::Warning("ui", "\"{}\": no graphic to grey", name());
        return;
    }
    GraphicGrey::SetGreyMaterail(g, !GraphicGrey::IsGrey(g));
}

namespace UI {

void DebugOverlay::Awake() { gui_ = std::make_unique<ImmediateGuiOverlay>(); }

void DebugOverlay::OnDestroy() { gui_.reset(); }

void DebugOverlay::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::F1)) return;
    ModMenu* menu = ModMenu::Ins();
    if (!menu) return;
    menu->Overlay(std::vector<std::string>{"UI/AlphaBG", kMenu});
}

void DebugMenu::OpenMeshEffects() {
    if (ModMenu* menu = ModMenu::Ins()) menu->Overlay(std::vector<std::string>{"UI/AlphaBG", kMeshEffects});
}

}  // namespace UI

void RegisterTestScreenTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    if (r.Find("GraphicGreyTest")) return;
    r.Class<GraphicGreyTest>("GraphicGreyTest").Base<engine::MonoBehaviour>().Method("Toggle", &GraphicGreyTest::Toggle);
    r.Class<UI::DebugOverlay>("DebugOverlay").Base<engine::MonoBehaviour>();
    r.Class<UI::DebugMenu>("DebugMenu").Base<QuibUI::UIBehaviour>().Method("OpenMeshEffects", &UI::DebugMenu::OpenMeshEffects);
}
