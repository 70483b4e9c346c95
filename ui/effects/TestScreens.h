#pragma once
// The debug overlay's test screens: F1 opens a menu of test screens over the current screen; the mesh
// effects screen shows circle images, the vertex effects and the grey material, which its
// GraphicGreyTest toggles (from the immediate-mode interface's "Toggle" button or a screen button);
// the others carry the screen framework's test components (ui/effects/TestComponents.h).
// Components owned by their objects; main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/utility/ImmediateGuiOverlay.h"
#include "foundation/utility/ImmediateGui.h"
#include "ui/framework/UIBehaviour.h"

class GraphicGreyTest final : public engine::MonoBehaviour, public IOnGUI {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnGUI(IImmediateGui& gui) override;
    // Flips the grey material of the graphic on this object.
    void Toggle();
};

namespace UI {

// Opens the test screens' menu when F1 goes down (over whatever screen is open), and draws the
// immediate-mode interface of the test components while it lives.
class DebugOverlay final : public engine::MonoBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    static constexpr const char* kMenu = "UI/Test/DebugMenu";

private:
    std::unique_ptr<ImmediateGuiOverlay> gui_;
};

class DebugMenu final : public QuibUI::UIBehaviour {
public:
    void OpenMeshEffects();
    // Closes the menu and opens the test screen at `path` ("UI/Test/...") in its place, over the
    // dimmed backdrop; OpenBare without it (the quad mask covers the world beneath the screens).
    void Open(std::string path);
    void OpenBare(std::string path);
    // Closes the menu (when it is the top screen) and loads the test scene `scene`; a test scene's own
    // close button loads the home scene back through this as well.
    void OpenScene(std::string scene);

private:
    void Replace(std::vector<std::string> names);
    bool IsOnTopGroup() const;
    static constexpr const char* kMeshEffects = "UI/Test/MeshEffects";
};

}  // namespace UI

void RegisterTestScreenTypes();
