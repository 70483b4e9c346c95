/*
 * Opens and closes the debug test screens on the ModMenu screen stack. Pressing F1 overlays the
 * menu together with its backdrop, and the menu's buttons end in Replace or OpenScene, which pop
 * the menu only while it is still in the top group. ModMenu::Ins is asked again at every use and
 * may give null, in which case no screen opens. The registration at the end makes the button
 * methods callable by name.
 */
#include "ui/effects/TestScreens.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/UIMethodRegistry.h"
#include "ui/effects/TestComponents.h"
#include "engine/ui/Graphic.h"
#include "ui/framework/ModMenu.h"
#include "ui/widgets/GraphicGrey.h"

void GraphicGreyTest::OnEnable() { ImmediateGui::Add(this); }
void GraphicGreyTest::OnDisable() { ImmediateGui::Remove(this); }

void GraphicGreyTest::OnGUI(IImmediateGui& gui) {
    // A component that is dead or disabled draws no button and so cannot toggle, even if the
    // interface still calls it.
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
    // The new state is the opposite of what the graphic shows now; no flag is kept here, so a grey
    // set elsewhere is respected.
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

void DebugMenu::OpenMeshEffects() { Open(kMeshEffects); }

void DebugMenu::Open(std::string path) { Replace({"UI/AlphaBG", std::move(path)}); }

void DebugMenu::OpenBare(std::string path) { Replace({std::move(path)}); }

void DebugMenu::OpenScene(std::string scene) {
    // When this object is not in the top group, nothing is popped, so an unrelated screen is not
    // closed by mistake. The scene loads in either case, even without a ModMenu.
    if (ModMenu* menu = ModMenu::Ins(); menu && IsOnTopGroup()) menu->Back(true);
    engine::SceneManager::LoadScene(scene);
}

// The names are held by value, so they stay valid whatever Back does to the menu that supplied
// them.
void DebugMenu::Replace(std::vector<std::string> names) {
    ModMenu* menu = ModMenu::Ins();
    if (!menu) return;
    // The menu closes first, so that the test screen lies right over the screen beneath it.
    if (IsOnTopGroup()) menu->Back(true);
    menu->Overlay(names);
}

// True when this very object is an item of the last group on the top page. A missing menu, page or
// group counts as false.
bool DebugMenu::IsOnTopGroup() const {
    ModMenu* menu = ModMenu::Ins();
    const QuibUI::UIPage* page = menu ? menu->TopPage() : nullptr;
    const QuibUI::UIGroup* top = page ? page->LastGroup() : nullptr;
    if (!top) return false;
    for (const QuibUI::UIItem& item : top->Items())
        if (item.Instance.get() == gameObject()) return true;
    return false;
}

}  // namespace UI

void RegisterTestScreenTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    // The first type registered stands for the whole set: once it is found, a repeated call
    // registers nothing, the test components included.
    if (r.Find("GraphicGreyTest")) return;
    r.Class<GraphicGreyTest>("GraphicGreyTest").Base<engine::MonoBehaviour>().Method("Toggle", &GraphicGreyTest::Toggle);
    r.Class<UI::DebugOverlay>("DebugOverlay").Base<engine::MonoBehaviour>();
    r.Class<UI::DebugMenu>("DebugMenu").Base<QuibUI::UIBehaviour>().Method("OpenMeshEffects", &UI::DebugMenu::OpenMeshEffects);
    engine::UIMethodRegistry::Register<UI::DebugMenu, std::string>("DebugMenu", "Open", &UI::DebugMenu::Open);
    engine::UIMethodRegistry::Register<UI::DebugMenu, std::string>("DebugMenu", "OpenBare", &UI::DebugMenu::OpenBare);
    engine::UIMethodRegistry::Register<UI::DebugMenu, std::string>("DebugMenu", "OpenScene", &UI::DebugMenu::OpenScene);
    RegisterTestComponentTypes();
}
