#pragma once
// The test components of the screen framework, placed only in the debug overlay's test screens:
//   UIStackTest        a screen stack of its own, driven from immediate-mode buttons (open a main
//                      screen with arguments, overlay a dialog, cover with another screen, back, back
//                      to the main screen);
//   ActivePanelDialog  the dialog it overlays, which logs its typed show arguments and its pauses;
//   MsgTest            logs every stack and pool hook of its screen;
//   UIPoolTest         spawns, pools and destroys one instance of a template from immediate-mode buttons;
//   QuadMaskTest       moves a QuadMask's hole with the mouse (or onto a world point);
//   Test               logs its canvas's pixel rectangle and a rectangle's size every frame;
//   DebugStencilInfo   shows a graphic's material and its mask depth (masks between it and the
//                      nearest root or sort-overriding canvas);
//   TestCameraAttachment  a screen that, while shown, keeps an instance of a world template under the
//                      main camera (the quad mask is a world mesh in front of the camera), whose
//                      QuadMask, if it names no camera, is given that one.
// Components owned by their objects; main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMaterial.h"
#include "foundation/utility/ImmediateGui.h"
#include "ui/framework/UIBehaviour.h"
#include "ui/framework/UIPool.h"
#include "ui/framework/UIStack.h"

namespace QuibUI {

// Lays immediate-mode buttons out in one column from the top-left corner, scaled with the screen
// height (1920 pixels: full size).
class GuiColumn {
public:
    explicit GuiColumn(IImmediateGui& gui);
    bool Button(std::string_view text);

private:
    IImmediateGui& gui_;
    float scale_ = 1;
    int row_ = 0;
};

class UIStackTest final : public UIStack, public IOnGUI {
public:
    std::shared_ptr<engine::Template> TopPanel, MainBoard, Black, Dialog, OtherBoard;
    UIGroupPtr MainBoardGroup;
    int _a = 10;

    void OnEnable() override;
    void OnDisable() override;
    void OnGUI(IImmediateGui& gui) override;

    // The buttons' actions.
    void ShowMain();
    void OverlayDialog();
    void CoverOther();
    void BackOne();
    void BackToMain();

    // The live, enabled one of the current world, or null.
    static UIStackTest* Find();
};

// Logs its object's name and each hook ("<name> OnUIShow : <arguments>", " OnUISpawned", ...).
class MsgTest final : public engine::MonoBehaviour, public IUIStackBehaviour, public IUIPoolBehaviour {
public:
    void OnUIShow(const ShowArgs& args) override;
    void OnUIClose() override;
    void OnUIPause(bool cover) override;
    void OnUIResume(bool fromCover) override;
    void OnUISpawned() override;
    void OnUIDespawn() override;

    // An argument as the logs show it (numbers in their shortest form, True/False, "name (Type)").
    static std::string ArgText(const ShowArg& arg);
};

class UIPoolTest final : public engine::MonoBehaviour, public IOnGUI {
public:
    engine::Ref<UIPool> pool;
    std::shared_ptr<engine::Template> template_;
    engine::Ref<engine::GameObject> ins;

    void OnEnable() override;
    void OnDisable() override;
    void OnGUI(IImmediateGui& gui) override;
    // One button; `onClick` runs when it is pressed.
    void LayoutButton(std::string_view text, const std::function<void()>& onClick);

    void Ins();
    void Despawn();
    void Destroy();

private:
    GuiColumn* column_ = nullptr;  // during OnGUI
};

}  // namespace QuibUI

class ActivePanelDialog final : public QuibUI::UIBehaviour {
public:
    void Awake() override;
    // Overlays the current UIStackTest's Black and Dialog with the three arguments.
    static void Show(int32_t id, std::string text, engine::GameObject* object);
    void OnUIShowArgs(int32_t id, std::string text, engine::GameObject* object);
    void OnUIPause(bool cover) override;
};

namespace Game {

class QuadMaskTest final : public engine::MonoBehaviour {
public:
    bool followMouse = true;
    float radius = 50;
    engine::Vector3 worldPos;
    engine::Vector2 worldSize{100, 100};

    void Update() override;
};

}  // namespace Game

namespace UI {

class Test final : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> rect;

    void Update() override;
};

class TestCameraAttachment final : public QuibUI::UIBehaviour {
public:
    std::shared_ptr<engine::Template> attachment;

    void OnUIShow(const QuibUI::ShowArgs& args) override;
    void OnUIClose() override;
    void OnDestroy() override;
    engine::GameObject* attached() const { return attached_.get(); }

private:
    engine::Ref<engine::GameObject> attached_;
};

}  // namespace UI

// With no inspector in the game, it shows its values beside its graphic through the immediate-mode
// interface.
class DebugStencilInfo final : public engine::MonoBehaviour, public IOnGUI {
public:
    engine::UIMaterialPtr mat;
    // The material's stencil values. Our canvases clip masked graphics by rectangle, without a
    // stencil buffer, so no material carries them and they keep these values.
    std::string comp, compF, matName, pass, passF;
    int stencil = 0, w = 0, r = 0;
    int stencil_Calc = 0;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGUI(IImmediateGui& gui) override;
    // Enabled masks with an active graphic on the ancestors of `t`, up to the nearest canvas that is a
    // root or overrides sorting.
    static int StencilDepth(const engine::Transform* t);
};

void RegisterTestComponentTypes();
