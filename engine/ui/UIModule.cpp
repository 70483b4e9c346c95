/*
 * Registers the UI's component classes and their template fields with the type registry, and
 * connects the UI to a world's frame. InstallUI registers the types, obtains the UISystem and adds
 * two hooks and an overlay drawer. In the Pointer phase typed text goes to InputField and the
 * input state to the current EventSystem; in the Render phase the UISystem prepares its frame,
 * then draws it when the render system calls the drawer. The codecs ahead of the registration turn
 * JSON values into the enum and padding fields it names.
 */
#include "engine/ui/UIModule.h"

#include "engine/render/EnumCodec.h"

#include <cstring>
#include <string_view>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UISystem.h"

namespace engine {

// ---- Field codecs for the UI's value types ----

// Enums read as their name ("Sliced", any case) or their number.
SKY_NAMED_ENUM(TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
            "LowerLeft", "LowerCenter", "LowerRight")
SKY_NAMED_ENUM(Image::Type, "Simple", "Sliced", "Tiled", "Filled")
SKY_NAMED_ENUM(FillMethod, "Horizontal", "Vertical", "Radial90", "Radial180", "Radial360")
SKY_NAMED_ENUM(Text::HorizontalWrapMode, "Wrap", "Overflow")
SKY_NAMED_ENUM(Text::VerticalWrapMode, "Truncate", "Overflow")
SKY_NAMED_ENUM(CanvasScaler::ScaleMode, "ConstantPixelSize", "ScaleWithScreenSize")
SKY_NAMED_ENUM(CanvasScaler::ScreenMatchMode, "MatchWidthOrHeight", "Expand", "Shrink")
SKY_NAMED_ENUM(LayoutMath::Corner, "UpperLeft", "UpperRight", "LowerLeft", "LowerRight")
SKY_NAMED_ENUM(LayoutMath::GridAxis, "Horizontal", "Vertical")
SKY_NAMED_ENUM(LayoutMath::Constraint, "Flexible", "FixedColumnCount", "FixedRowCount")
SKY_NAMED_ENUM(ContentSizeFitter::FitMode, "Unconstrained", "MinSize", "PreferredSize")

// Padding as [left, right, top, bottom] or {"left": .., "right": .., "top": .., "bottom": ..}.
template <>
struct FieldCodec<RectOffset> {
    // Returns false for null, text, a number or an array whose length is not 4. In an object, keys
    // may be missing and those sides keep their value: {"left": 8} changes left alone. Other keys
    // are ignored.
    static bool Read(const json::JsonValue& v, RectOffset& out, BindContext&) {
        // Same order as the names below and as the array in Write: index 2 is top in all three.
        int* f[4] = {&out.left, &out.right, &out.top, &out.bottom};
        static const char* const names[4] = {"left", "right", "top", "bottom"};
        if (v.IsArray()) {
            if (v.size() != 4) return false;
            // All four are checked before the first is stored, so a bad element leaves the padding
            // untouched.
            for (size_t i = 0; i < 4; ++i)
                if (!v[i].IsNumber()) return false;
            for (size_t i = 0; i < 4; ++i) *f[i] = static_cast<int>(v[i].AsInt64());
            return true;
        }
        if (!v.IsObject()) return false;
        for (int i = 0; i < 4; ++i)
            if (const json::JsonValue* m = v.Find(names[i])) {
                if (!m->IsNumber()) return false;
                *f[i] = static_cast<int>(m->AsInt64());
            }
        return true;
    }
    // Uses the array form, which Read takes back: left 4, right 4, top 2, bottom 0 gives [4, 4, 2,
    // 0].
    static json::JsonValue Write(const RectOffset& o) {
        json::JsonValue a = json::JsonValue::MakeArray();
        for (int x : {o.left, o.right, o.top, o.bottom}) a.Append(json::JsonValue(static_cast<int64_t>(x)));
        return a;
    }
    // Padding has no plain text form.
    static bool Parse(std::string_view, RectOffset&, BindContext&) { return false; }
};

// Property entries go through a getter and setter; Field entries name the member itself, so they
// involve no setter of the component. Each class names its base, so shared fields are listed once,
// on the class that introduces them. A field added to a component has to be listed here as well
// before the registry knows it.
void RegisterUITypes() {
    static bool done = false;
    if (done) return;
    // Set before the work, so a call made during registration returns at once instead of starting
    // again.
    done = true;
    TypeRegistry& r = TypeRegistry::Get();

    // CreateUIObject looks this entry up by its C++ type to create objects with a RectTransform.
    r.Class<RectTransform>("RectTransform")
        .Base<Transform>()
        .IsTransform()
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("offsetMin", &RectTransform::offsetMin, &RectTransform::SetOffsetMin)
        .Property("offsetMax", &RectTransform::offsetMax, &RectTransform::SetOffsetMax);

    // Common base of the UI components; it adds no fields and links them to MonoBehaviour.
    r.Class<UIBehaviour>("UIBehaviour").Base<MonoBehaviour>();
    // CanvasScaler has a referencePixelsPerUnit too: two separate values, one on each component.
    r.Class<Canvas>("Canvas")
        .Base<UIBehaviour>()
        .Property("sortingOrder", &Canvas::sortingOrder, &Canvas::SetSortingOrder)
        .Property("overrideSorting", &Canvas::overrideSorting, &Canvas::SetOverrideSorting)
        .Property("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit, &Canvas::SetReferencePixelsPerUnit);
    r.Class<CanvasScaler>("CanvasScaler")
        .Base<UIBehaviour>()
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
    r.Class<CanvasGroup>("CanvasGroup")
        .Base<UIBehaviour>()
        .Property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);

    // The material codec turns a name into one of the shared UIMaterials. JSON null gives an empty
    // pointer, and so does an unknown name, which is also logged; a graphic without its own
    // material uses Default().
    r.Class<Graphic>("Graphic")
        .Base<UIBehaviour>()
        .Property("color", &Graphic::color, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget)
        .Field("material", &Graphic::material_);
    // Image, RawImage and Text build on this class, so color, raycastTarget, material and maskable
    // are not repeated in their entries.
    r.Class<MaskableGraphic>("MaskableGraphic")
        .Base<Graphic>()
        .Property("maskable", &MaskableGraphic::maskable, &MaskableGraphic::SetMaskable);
    r.Class<BaseMeshEffect>("BaseMeshEffect").Base<UIBehaviour>();
    // "type" and "imageType" share one getter and setter, so if both are applied the later one
    // wins.
    r.Class<Image>("Image")
        .Base<MaskableGraphic>()
        .Field("sprite", &Image::sprite_)
        .Property("type", &Image::type, &Image::SetType)
        // A template's "type" names the component's class: there the image's type is "imageType".
        .Property("imageType", &Image::type, &Image::SetType)
        .Property("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect)
        .Property("fillCenter", &Image::fillCenter, &Image::SetFillCenter)
        .Property("fillMethod", &Image::fillMethod, &Image::SetFillMethod)
        .Property("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Property("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise)
        .Property("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier, &Image::SetPixelsPerUnitMultiplier);
    r.Class<RawImage>("RawImage")
        .Base<MaskableGraphic>()
        .Property("texture", &RawImage::textureAsset, &RawImage::SetTextureAsset)
        .Property("uvRect", &RawImage::uvRect, &RawImage::SetUvRect);
    // text and font name the members directly, while size, alignment, spacing and overflow go
    // through setters.
    r.Class<Text>("Text")
        .Base<MaskableGraphic>()
        .Field("text", &Text::text_)
        .Property("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Property("alignment", &Text::alignment, &Text::SetAlignment)
        .Property("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing)
        .Property("horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow)
        .Property("verticalOverflow", &Text::verticalOverflow, &Text::SetVerticalOverflow)
        .Property("resizeTextForBestFit", &Text::resizeTextForBestFit, &Text::SetResizeTextForBestFit)
        .Property("resizeTextMinSize", &Text::resizeTextMinSize, &Text::SetResizeTextMinSize)
        .Property("resizeTextMaxSize", &Text::resizeTextMaxSize, &Text::SetResizeTextMaxSize)
        .Property("supportRichText", &Text::supportRichText, &Text::SetSupportRichText)
        .Field("font", &Text::font_);
    r.Class<RectMask2D>("RectMask2D").Base<UIBehaviour>();
    r.Class<Mask>("Mask").Base<UIBehaviour>().Property("showMaskGraphic", &Mask::showMaskGraphic,
                                                       &Mask::SetShowMaskGraphic);

    r.Class<LayoutElement>("LayoutElement")
        .Base<UIBehaviour>()
        .Property("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::SetIgnoreLayout)
        .Property("minWidth", &LayoutElement::minWidth, &LayoutElement::SetMinWidth)
        .Property("minHeight", &LayoutElement::minHeight, &LayoutElement::SetMinHeight)
        .Property("preferredWidth", &LayoutElement::preferredWidth, &LayoutElement::SetPreferredWidth)
        .Property("preferredHeight", &LayoutElement::preferredHeight, &LayoutElement::SetPreferredHeight)
        .Property("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::SetFlexibleWidth)
        .Property("flexibleHeight", &LayoutElement::flexibleHeight, &LayoutElement::SetFlexibleHeight)
        .Property("layoutPriority", &LayoutElement::layoutPriority, &LayoutElement::SetLayoutPriority);
    // padding needs the RectOffset codec, whose specialisation must stay declared ahead of this
    // first use of it.
    r.Class<LayoutGroup>("LayoutGroup")
        .Base<UIBehaviour>()
        .Field("padding", &LayoutGroup::padding_)
        .Property("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::SetChildAlignment);
    // Holds the fields of the two classes below, which add none of their own.
    r.Class<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Base<LayoutGroup>()
        .Property("spacing", &HorizontalOrVerticalLayoutGroup::spacing, &HorizontalOrVerticalLayoutGroup::SetSpacing)
        .Property("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth,
                  &HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth)
        .Property("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight,
                  &HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight)
        .Property("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth,
                  &HorizontalOrVerticalLayoutGroup::SetChildControlWidth)
        .Property("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight,
                  &HorizontalOrVerticalLayoutGroup::SetChildControlHeight);
    r.Class<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    r.Class<VerticalLayoutGroup>("VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    // Builds on LayoutGroup, not on HorizontalOrVerticalLayoutGroup, so it lists its own spacing
    // and has none of the childControl and childForceExpand fields.
    r.Class<GridLayoutGroup>("GridLayoutGroup")
        .Base<LayoutGroup>()
        .Property("cellSize", &GridLayoutGroup::cellSize, &GridLayoutGroup::SetCellSize)
        .Property("spacing", &GridLayoutGroup::spacing, &GridLayoutGroup::SetSpacing)
        .Property("startCorner", &GridLayoutGroup::startCorner, &GridLayoutGroup::SetStartCorner)
        .Property("startAxis", &GridLayoutGroup::startAxis, &GridLayoutGroup::SetStartAxis)
        .Property("constraint", &GridLayoutGroup::constraint, &GridLayoutGroup::SetConstraint)
        .Property("constraintCount", &GridLayoutGroup::constraintCount, &GridLayoutGroup::SetConstraintCount);
    r.Class<ContentSizeFitter>("ContentSizeFitter")
        .Base<UIBehaviour>()
        .Property("horizontalFit", &ContentSizeFitter::horizontalFit, &ContentSizeFitter::SetHorizontalFit)
        .Property("verticalFit", &ContentSizeFitter::verticalFit, &ContentSizeFitter::SetVerticalFit);

    r.Class<EventSystem>("EventSystem")
        .Base<UIBehaviour>()
        .Property("pixelDragThreshold", &EventSystem::pixelDragThreshold, &EventSystem::SetPixelDragThreshold);

    // Part of the same once-only pass, so whoever registers the UI types also gets the controls
    // and the methods their event bindings call.
    RegisterUIControlTypes();
}

// Call once per world: unlike RegisterUITypes it has no guard, and a second call would add the
// hooks and the drawer again, so input would be processed twice a frame.
UISystem& InstallUI(World& world) {
    RegisterUITypes();
    // Obtained before the hooks are added; they capture nothing and reach the system through
    // UISystem::Get() when they run.
    UISystem& ui = world.Service<UISystem>();
    // Before collider pointer events (order 0), so they can ask whether the UI took the pointer.
    world.AddHook(FramePhase::Pointer, [] {
        // Null when no InputState is installed; typed text and the text input flag are then
        // skipped, while the EventSystem still gets Input::Current().
        InputState* input = Input::Installed();
        // Text goes out before Process, so a focus change caused by this frame's input comes too
        // late to redirect it.
        if (input != nullptr && !input->inputString().empty()) InputField::SendTextInput(input->inputString());
        // Without a current EventSystem no input is processed. The flag below is set after this
        // step so that it reflects focus changes made here.
        if (EventSystem* es = EventSystem::current()) es->Process(Input::Current());
        // Read by the next frame's poll: a source switches its text input on only while a field is focused.
        if (input != nullptr) input->SetTextInputWanted(InputField::focused() != nullptr);
    }, -100);
    // Before the render system draws (order 0).
    world.AddHook(FramePhase::Render, [] { UISystem::Get().PrepareFrame(); }, -100);
    // Draws what PrepareFrame made ready in the hook above; giving that hook an order after the
    // render system's 0 would draw before this frame is prepared.
    world.Service<RenderSystem>().AddOverlayDrawer(0, [](RenderDevice& device) { UISystem::Get().Draw(device); });
    return ui;
}

// Works before InstallUI, as it registers the types itself: RectTransform's entry must exist when
// Of looks it up. Passing that type to Create gives the object a RectTransform as its transform.
GameObject* CreateUIObject(std::string name, Transform* parent) {
    RegisterUITypes();
    return GameObject::Create(std::move(name), parent, TypeRegistry::Get().Of<RectTransform>());
}

}  // namespace engine
