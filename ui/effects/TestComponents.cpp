/*
 * Components for trying out the UI framework by hand. UIStackTest and UIPoolTest draw buttons that
 * drive a screen stack and a pool, MsgTest and ActivePanelDialog log the calls they receive, and
 * the rest exercise the quad mask, a camera attachment and stencil depth. Components that draw
 * join ImmediateGui in OnEnable, leave it in OnDisable and do their drawing in OnGUI.
 * ActivePanelDialog reaches its stack through UIStackTest::Find and gets typed arguments through
 * the handler bound in RegisterTestComponentTypes.
 */
#include "ui/effects/TestComponents.h"

#include <array>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "ui/effects/QuadMask.h"
#include "ui/framework/ShowArgs.h"

namespace QuibUI {

namespace {

// Numbers in the shortest form that reads back the same ("45", "0.5").
template <class F>
std::string Shortest(F v) {
    // The limit keeps the cast inside int64_t's range. Larger values, fractions, infinities and
    // NaN go to fmt, whose default form is the shortest that reads back the same.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return fmt::format("{}", static_cast<int64_t>(v));
    return fmt::format("{}", v);
}

std::string ObjectText(const ObjectArg& o, const std::string& typeName) {
    // The target is looked up when the text is made, so an object that no longer exists prints as
    // null. Anything that is neither a game object nor a component prints its type name alone.
    engine::Object* target = o.object.get();
    if (!target) return "null";
    if (auto* go = dynamic_cast<engine::GameObject*>(target)) return go->name() + " (GameObject)";
    if (auto* c = dynamic_cast<engine::Component*>(target)) return c->name() + " (" + typeName + ")";
    return typeName;
}

}  // namespace

GuiColumn::GuiColumn(IImmediateGui& gui) : gui_(gui) {
    const int h = engine::Screen::height();
    // Layout sizes are meant for a screen 1920 high. At 1080 the scale is 0.5625, and the font
    // size of 36 becomes 20.25, rounded to 20.
    scale_ = h > 0 ? static_cast<float>(h) / 1920.0f : 1.0f;
}

bool GuiColumn::Button(std::string_view text) {
    GUIStyle style;
    style.fontSize = static_cast<int>(std::lround(36 * scale_));
    // Rows are 96 apart and buttons 84 high, leaving a gap of 12. At scale 1 the first button
    // starts at y 20 and the second at 116.
    const engine::Rect r{20 * scale_, (20 + 96 * static_cast<float>(row_)) * scale_, 440 * scale_, 84 * scale_};
    // The row advances whether or not the button is clicked, so later buttons keep their places.
    ++row_;
    return gui_.Button(r, text, style);
}

// ---- UIStackTest ----

void UIStackTest::OnEnable() { ImmediateGui::Add(this); }
void UIStackTest::OnDisable() { ImmediateGui::Remove(this); }

void UIStackTest::OnGUI(IImmediateGui& gui) {
    // A destroyed or disabled stack draws no buttons, and its counter stands still.
    if (!IsAlive() || !isActiveAndEnabled()) return;
    _a += 10;
    GuiColumn column(gui);
    if (column.Button("主界面")) ShowMain();
    if (column.Button("叠加对话框并传参")) OverlayDialog();
    if (column.Button("覆盖新界面")) CoverOther();
    if (column.Button("回到上一层界面")) BackOne();
    if (column.Button("回到主界面")) BackToMain();
}

void UIStackTest::ShowMain() {
    // Keeps the group that Cover returns, because BackToMain needs it as its target. The arguments
    // mix text, an integer, a double and an object, to exercise the different kinds that ArgText
    // prints.
    MainBoardGroup = Cover({TopPanel, MainBoard}, false, ShowArgs{"this is args", 12, 45.0, this});
}

void UIStackTest::OverlayDialog() { ActivePanelDialog::Show(123, "args", gameObject()); }

void UIStackTest::CoverOther() { Cover({TopPanel, OtherBoard}); }

void UIStackTest::BackOne() { Back(true); }

void UIStackTest::BackToMain() { BackTo(MainBoardGroup.get(), true); }

// Gives the first live and enabled stack in the world's visiting order, or null when there is none
// or no current world.
UIStackTest* UIStackTest::Find() {
    UIStackTest* found = nullptr;
    if (engine::World* w = engine::World::Current())
        w->ForEachObject([&found](engine::GameObject* go) {
            // The visitor has no way to end the walk, so after a hit the remaining calls return at
            // once.
            if (found) return;
            if (auto* t = go->GetComponent<UIStackTest>(); t && t->IsAlive() && t->isActiveAndEnabled()) found = t;
        });
    return found;
}

// ---- MsgTest ----

std::string MsgTest::ArgText(const ShowArg& arg) {
    // std::visit needs a call that fits each type the argument can hold, so a type added to
    // ShowArg needs a matching overload here.
    struct Texter {
        const ShowArg& arg;
        std::string operator()(int32_t v) const { return std::to_string(v); }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return Shortest(v); }
        std::string operator()(double v) const { return Shortest(v); }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(const engine::Decimal& v) const { return v.ToString("."); }
        std::string operator()(const ObjectArg& o) const {
            // Null is tested first, so a null reference never reaches the type name. A non-null
            // value that isn't an engine object prints just its type name.
            if (o.isNull()) return "null";
            return o.isObject ? ObjectText(o, arg.TypeName()) : arg.TypeName();
        }
    };
    return std::visit(Texter{arg}, arg.value());
}

void MsgTest::OnUIShow(const ShowArgs& args) {
    std::string text;
    // Texts are joined without separators: the arguments from ShowMain begin as "this is
    // args1245", followed by the object's text.
    for (const ShowArg& a : args) text += ArgText(a);
    engine::Log::Info("ui", "{} OnUIShow : {}", name(), text);
}
void MsgTest::OnUIClose() { engine::Log::Info("ui", "{} OnUIClose", name()); }
void MsgTest::OnUIPause(bool cover) { engine::Log::Info("ui", "{} OnUIPause {}", name(), cover ? "True" : "False"); }
void MsgTest::OnUIResume(bool fromCover) {
    engine::Log::Info("ui", "{} OnUIResume{}", name(), fromCover ? "True" : "False");
}
void MsgTest::OnUISpawned() { engine::Log::Info("ui", "{} OnUISpawned", name()); }
void MsgTest::OnUIDespawn() { engine::Log::Info("ui", "{} OnUIDespawn", name()); }

// ---- UIPoolTest ----

void UIPoolTest::OnEnable() { ImmediateGui::Add(this); }
void UIPoolTest::OnDisable() { ImmediateGui::Remove(this); }

void UIPoolTest::OnGUI(IImmediateGui& gui) {
    if (!IsAlive() || !isActiveAndEnabled()) return;
    GuiColumn column(gui);
    // Points at a local, so it is valid for this call alone. Clearing it at the end makes a
    // LayoutButton call outside a GUI pass do nothing.
    column_ = &column;
    LayoutButton("ins", [this] { Ins(); });
    LayoutButton("despawn", [this] { Despawn(); });
    LayoutButton("destroy", [this] { Destroy(); });
    column_ = nullptr;
}

void UIPoolTest::LayoutButton(std::string_view text, const std::function<void()>& onClick) {
    // The order of the tests matters: the button is drawn first and the handler checked last, so a
    // button with an empty handler still shows and takes its row.
    if (column_ && column_->Button(text) && onClick) onClick();
}

void UIPoolTest::Ins() {
    UIPool* p = pool.get();
    if (!p || !template_) {
        engine::Log::Warning("ui", "\"{}\": no pool or template to spawn from", name());
        return;
    }
    // Remembers the newest instance alone; after a second spawn the other two buttons no longer
    // reach the first one.
    ins = p->Spawn(template_);
}

void UIPoolTest::Despawn() {
    if (UIPool* p = pool.get()) p->Despawn(ins.get(), false);
}

void UIPoolTest::Destroy() {
    // Differs from Despawn just in the flag passed to the pool.
    if (UIPool* p = pool.get()) p->Despawn(ins.get(), true);
}

}  // namespace QuibUI

// ---- ActivePanelDialog ----

void ActivePanelDialog::Awake() {
    // Drawn once per instance, so a dialog that is reused shows the same number again while a new
    // instance draws its own. That makes reuse visible on screen.
    if (auto* text = GetComponentInChildren<engine::Text>(true))
        text->SetText("id:" + std::to_string(engine::World::Current()->random().Range(0, 100)));
}

void ActivePanelDialog::Show(int32_t id, std::string text, engine::GameObject* object) {
    // The stack supplies both the backdrop and the dialog to overlay, so without an enabled
    // UIStackTest the call ends with a warning.
    QuibUI::UIStackTest* stack = QuibUI::UIStackTest::Find();
    if (!stack) {
        engine::Log::Warning("ui", "no screen stack test to show the dialog on");
        return;
    }
    // The arguments follow the parameters of OnUIShowArgs in type and order; change both together.
    stack->Overlay({stack->Black, stack->Dialog}, QuibUI::ShowArgs{id, std::move(text), object});
}

void ActivePanelDialog::OnUIShowArgs(int32_t id, std::string text, engine::GameObject* object) {
    engine::Log::Warning("ui", " 活动对话框显示了 参数是 {}{}{}", id, text,
                         object ? object->name() + " (GameObject)" : std::string("null"));
}

void ActivePanelDialog::OnUIPause(bool cover) {
    UIBehaviour::OnUIPause(cover);
    // True means another screen covered this one, false that one was laid over it.
    engine::Log::Warning("ui", "{}", cover ? "活动界面被覆盖了" : "活动界面被叠加了");
}

// ---- QuadMaskTest ----

namespace Game {

void QuadMaskTest::Update() {
    // Runs on each update, so changes to the fields show at once; without a mask on the same
    // object it does nothing.
    auto* mask = GetComponent<QuibPlugin::QuadMask>();
    if (!mask) return;
    if (followMouse) {
        const engine::Vector2 m = engine::Input::mousePosition();
        // radius serves as the full side of a square centred on the pointer. With the mouse at
        // (500, 300) and a radius of 100, the hole starts at (450, 250) and is 100 wide.
        mask->Set({m.x - radius / 2, m.y - radius / 2, radius, radius});
    } else {
        mask->SetByWorld(worldPos, worldSize);
    }
}

}  // namespace Game

// ---- Test, TestCameraAttachment ----

namespace UI {

void Test::Update() {
    engine::Canvas* c = canvas.get();
    engine::RectTransform* rt = rect.get();
    // A missing canvas or rect is logged as zeros instead of stopping the log.
    const engine::Rect p = c ? c->pixelRect() : engine::Rect{};
    const engine::Vector2 size = rt ? engine::Vector2{rt->rect().width, rt->rect().height} : engine::Vector2{};
    engine::Log::Info("ui", "canvas pixel rect ({}, {}, {}, {}), rect size ({}, {})", p.x, p.y, p.width, p.height,
                      size.x, size.y);
}

void TestCameraAttachment::OnUIShow(const QuibUI::ShowArgs& args) {
    UIBehaviour::OnUIShow(args);
    // While an attachment exists, a repeated show adds no second one.
    if (attached_ || !attachment) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        engine::Log::Warning("ui", "\"{}\": no main camera to attach to", name());
        return;
    }
    // Created under the camera, not under this dialog, so it moves with the camera and must be
    // destroyed separately, as OnUIClose and OnDestroy do.
    engine::GameObject* go = engine::Instantiate(*attachment, cam->transform());
    attached_ = go;
    // A mask under the camera covers that camera's view (it starts after this frame's show).
    if (auto* mask = go ? go->GetComponent<QuibPlugin::QuadMask>() : nullptr; mask && !mask->Camera) mask->Camera = cam;
}

void TestCameraAttachment::OnUIClose() {
    // Resetting the ref afterwards lets the next show attach a fresh copy.
    if (engine::GameObject* go = attached_.get()) engine::Destroy(go);
    attached_.reset();
    UIBehaviour::OnUIClose();
}

void TestCameraAttachment::OnDestroy() {
    // Handles a dialog destroyed without being closed, whose attachment would otherwise stay under
    // the camera. After a normal close the ref is empty and nothing happens here.
    if (engine::GameObject* go = attached_.get()) engine::Destroy(go);
    attached_.reset();
}

}  // namespace UI

// ---- DebugStencilInfo ----

int DebugStencilInfo::StencilDepth(const engine::Transform* t) {
    if (!t) return 0;
    // The first walk looks for the nearest enabled canvas, starting at t itself, that is a root or
    // overrides sorting. Masks above that canvas don't count. If none is found, stop stays null
    // and the second walk goes up to the top of the hierarchy.
    const engine::Transform* stop = nullptr;
    for (const engine::Transform* p = t; p && !stop; p = p->parent())
        if (auto* c = p->GetComponent<engine::Canvas>(); c && c->isActiveAndEnabled() && (c->isRootCanvas() || c->overrideSorting()))
            stop = p;
    if (t == stop) return 0;
    int depth = 0;
    // Starts at the parent, so a mask on t itself isn't counted, and tests the stop canvas's own
    // mask before leaving. An image under two enabled masks inside one canvas gives 2.
    for (const engine::Transform* p = t->parent(); p; p = p->parent()) {
        if (auto* m = p->GetComponent<engine::Mask>(); m && m->MaskEnabled()) ++depth;
        if (p == stop) break;
    }
    return depth;
}

void DebugStencilInfo::OnEnable() { ImmediateGui::Add(this); }
void DebugStencilInfo::OnDisable() { ImmediateGui::Remove(this); }

void DebugStencilInfo::OnGUI(IImmediateGui& gui) {
    if (!IsAlive() || !isActiveAndEnabled()) return;
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    if (!rt) return;
    std::array<engine::Vector3, 4> corners;
    rt->GetWorldCorners(corners);  // screen pixels, y up: the upper left corner is [1]
    const int h = engine::Screen::height();
    const float scale = h > 0 ? static_cast<float>(h) / 1920.0f : 1.0f;
    GUIStyle style;
    style.fontSize = static_cast<int>(std::lround(30 * scale));
    style.textColor = engine::Color(1, 1, 0.5f, 1);
    // GUI y runs downward, so the corner's height is subtracted from the screen's, and 40 more
    // puts the label right above the corner. With h = 1920 and a corner at y 1800, the label
    // starts at 80 and ends at 120, where the rect begins.
    gui.Label(engine::Rect{corners[1].x, static_cast<float>(h) - corners[1].y - 40 * scale, 360 * scale, 40 * scale},
              fmt::format("stencil_Calc {} {}", stencil_Calc, matName), style);
}

void DebugStencilInfo::Update() {
    // For a graphic that isn't maskable, or none at all, mat and matName keep their last values;
    // the depth below is worked out regardless.
    if (auto* g = GetComponent<engine::Graphic>(); g && g->IsMaskable()) {
        mat = g->materialForRendering();
        matName = mat ? mat->name() : std::string();
        g->SetMaterialDirty();
    }
    stencil_Calc = StencilDepth(transform());
}

void RegisterTestComponentTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    // UIStackTest is registered first and stands for the whole set, so a second call changes
    // nothing.
    if (r.Find("UIStackTest")) return;
    r.Class<QuibUI::UIStackTest>("UIStackTest")
        .Base<QuibUI::UIStack>()
        .Field("TopPanel", &QuibUI::UIStackTest::TopPanel)
        .Field("MainBoard", &QuibUI::UIStackTest::MainBoard)
        .Field("Black", &QuibUI::UIStackTest::Black)
        .Field("Dialog", &QuibUI::UIStackTest::Dialog)
        .Field("OtherBoard", &QuibUI::UIStackTest::OtherBoard)
        .Field("_a", &QuibUI::UIStackTest::_a)
        .Method("ShowMain", &QuibUI::UIStackTest::ShowMain)
        .Method("OverlayDialog", &QuibUI::UIStackTest::OverlayDialog)
        .Method("CoverOther", &QuibUI::UIStackTest::CoverOther)
        .Method("BackOne", &QuibUI::UIStackTest::BackOne)
        .Method("BackToMain", &QuibUI::UIStackTest::BackToMain);
    r.Class<QuibUI::MsgTest>("MsgTest").Base<engine::MonoBehaviour>();
    // The field is registered as "template", a C++ keyword, which is why the member's name ends in
    // an underscore.
    r.Class<QuibUI::UIPoolTest>("UIPoolTest")
        .Base<engine::MonoBehaviour>()
        .Field("pool", &QuibUI::UIPoolTest::pool)
        .Field("template", &QuibUI::UIPoolTest::template_)
        .Method("Ins", &QuibUI::UIPoolTest::Ins)
        .Method("Despawn", &QuibUI::UIPoolTest::Despawn)
        .Method("Destroy", &QuibUI::UIPoolTest::Destroy);
    r.Class<ActivePanelDialog>("ActivePanelDialog").Base<QuibUI::UIBehaviour>();
    // Binds the typed handler, so that show arguments are unpacked into an id, a text and an
    // object for this class.
    QuibUI::ShowArgsRegistry::Register<ActivePanelDialog>(&ActivePanelDialog::OnUIShowArgs);
    r.Class<Game::QuadMaskTest>("QuadMaskTest")
        .Base<engine::MonoBehaviour>()
        .Field("followMouse", &Game::QuadMaskTest::followMouse)
        .Field("radius", &Game::QuadMaskTest::radius)
        .Field("worldPos", &Game::QuadMaskTest::worldPos)
        .Field("worldSize", &Game::QuadMaskTest::worldSize);
    r.Class<UI::Test>("Test").Base<engine::MonoBehaviour>().Field("canvas", &UI::Test::canvas).Field("rect", &UI::Test::rect);
    r.Class<UI::TestCameraAttachment>("TestCameraAttachment")
        .Base<QuibUI::UIBehaviour>()
        .Field("attachment", &UI::TestCameraAttachment::attachment);
    r.Class<DebugStencilInfo>("DebugStencilInfo").Base<engine::MonoBehaviour>();
}
