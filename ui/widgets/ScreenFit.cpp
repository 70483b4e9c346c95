/*
 * Scales the screen to the canvas's reference resolution, limits the game area to the allowed
 * shapes and places the safe area inside it. Enabling defers a check to Update, while a change of
 * dimensions checks at once; Check validates the setup and Fit does the work. FullScreen finds the
 * fitter through its static instance and reads the game and safe areas that Fit has written, so
 * its result is only as recent as the last fit before its own Refresh.
 */
#include "ui/widgets/ScreenFit.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace UI {
namespace {
// Calls SetActive only on a real change; a null rectangle is ignored.
void Show(engine::RectTransform* r, bool shown) {
    if (r && r->gameObject()->activeSelf() != shown) r->gameObject()->SetActive(shown);
}
std::string RectText(const engine::Rect& r) {
    return "(x:" + std::to_string(r.x) + ", y:" + std::to_string(r.y) + ", width:" + std::to_string(r.width) +
           ", height:" + std::to_string(r.height) + ")";
}
}  // namespace

// The latest instance to wake becomes the one FullScreen uses.
void ScreenFit::Awake() { ins_ = this; }

void ScreenFit::OnEnable() { pending_ = true; }

void ScreenFit::Update() {
    if (!pending_) return;
    pending_ = false;
    Check();
}

void ScreenFit::OnDestroy() {
    // A newer instance may have taken over, so only the current one clears the reference.
    if (ins_.get() == this) ins_ = nullptr;
}

void ScreenFit::OnRectTransformDimensionsChange() { Check(); }

engine::Vector2 ScreenFit::GetMainGameViewSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

void ScreenFit::Check() {
    if (engine::Time::frameCount() == 0) return;  // the screen is not settled in the very first frame
    if (!Canvas || !GameArea || !LeftEdge || !RightEdge || !TopEdge || !BottomEdge) return;
    if (Tall.x <= 0 || Tall.y <= 0 || Wide.x <= 0 || Wide.y <= 0) {
        engine::Log::Error("ui", "ScreenFit: Tall and Wide need positive sides");
        return;
    }
    // Shapes are compared as height / width: the defaults give about 2.17 for Tall and 1.33 for
    // Wide. Tall must not be below Wide, or the two limits would contradict each other.
    if (Tall.y / Tall.x < Wide.y / Wide.x) {
        engine::Log::Error("ui", "ScreenFit: Tall rate < Wide rate!");
        return;
    }
    Fit();
}

void ScreenFit::Fit() {
    const engine::Vector2 size = GetMainGameViewSize();
    // An unchanged screen size ends the fit here, so changing Tall, Wide or the safe area alone
    // has no effect until lastSize differs.
    if (size == lastSize) return;
    const float w = size.x;
    const float h = size.y;
    const engine::CanvasScaler* scaler = Canvas->GetComponent<engine::CanvasScaler>();
    if (w <= 0 || h <= 0 || !scaler || scaler->referenceResolution.x <= 0 || scaler->referenceResolution.y <= 0) {
        engine::Log::Error("ui", "ScreenFit: no screen or no reference resolution to fit");
        return;
    }
    // Stored only after the checks, so a failed fit is tried again at the next Check, and before
    // any resizing, so a nested Check for the same size stops early.
    lastSize = size;
    engine::Log::Info("ui", "ScreenFit: {} x {}", w, h);
    const float rw = scaler->referenceResolution.x;
    const float rh = scaler->referenceResolution.y;
    // All bars go off first, as the previous shape may have needed the other pair.
    Show(LeftEdge.get(), false);
    Show(RightEdge.get(), false);
    Show(TopEdge.get(), false);
    Show(BottomEdge.get(), false);
    const float tall = Tall.y / Tall.x;
    const float wide = Wide.y / Wide.x;
    float s = 1;
    engine::Vector2 area;
    // s is canvas units per screen pixel. A screen taller than the reference is matched by width,
    // any other by height, so the reference rectangle always fits inside the scaled screen.
    if (h / w > rh / rw) {
        s = rw / w;
        area = {rw, h * s};
        if (h / w >= tall) {
            // With a 750 x 1334 reference, the default Tall and a 750 x 1801 screen, s is 1 and
            // the area is 1624 high; each bar gets ceil(177 / 2) = 89. Rounding up leaves no gap
            // between bar and area.
            const float g = std::ceil((h * s - tall * rw) * 0.5f);
            TopEdge->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, g);
            BottomEdge->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, g);
            Show(TopEdge.get(), true);
            Show(BottomEdge.get(), true);
            area = {rw, tall * rw};
        }
    } else {
        s = rh / h;
        area = {w * s, rh};
        if (h / w < wide) {
            // With the same reference, the default Wide and a 1334 x 1334 screen, the area is 1334
            // / 1.333 = 1000.5 wide and each side bar ceil(166.75) = 167.
            const float g = std::ceil((w * s - rh / wide) * 0.5f);
            LeftEdge->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, g);
            RightEdge->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, g);
            Show(LeftEdge.get(), true);
            Show(RightEdge.get(), true);
            area = {rh / wide, rh};
        }
    }
    GameArea->SetSizeDelta(area);
    engine::RectTransform* safe = SafeArea.get();
    if (!safe) return;
    const engine::Rect r = GetSafeAreaRect(s, GameArea->rect());
    safe->SetAnchoredPosition(r.center());
    // There is room for the whole reference rectangle, so the safe area keeps scale 1 and simply
    // takes the available size.
    if (r.width >= rw && r.height >= rh) {
        safe->SetLocalScale({1, 1, 1});
        safe->SetSizeDelta(r.size());
        return;
    }
    const float sx = r.width / rw;
    const float sy = r.height / rh;
    // GetSafeAreaRect returns an empty rectangle when nothing overlaps; stopping here avoids
    // dividing by zero below.
    if (sx <= 0 || sy <= 0) {
        engine::Log::Warning("ui", "ScreenFit: the safe area misses the game area");
        return;
    }
    // The tighter side sets a uniform scale and the other side is enlarged to compensate, so
    // content laid out for the reference still fits. For 600 x 1334 against 750 x 1334, the scale
    // is 0.8 and the size 750 x 1667.5, which covers 600 x 1334 again.
    if (sx < sy) {
        safe->SetLocalScale({sx, sx, 1});
        safe->SetSizeDelta({rw, r.height / sx});
    } else {
        safe->SetLocalScale({sy, sy, 1});
        safe->SetSizeDelta({r.width / sy, rh});
    }
}

engine::Rect ScreenFit::GetSafeAreaRect(float scale, const engine::Rect& gameRect) const {
    engine::Rect safe = engine::Screen::safeArea();
    engine::Log::Info("ui", "SafeArea: {}", RectText(safe));
    // Without a bottom margin the area is extended down to the screen's edge with its top
    // unchanged: y 34 and height 700 become y 0 and height 734.
    if (!BottomMargin && safe.y > 0) {
        safe.height += safe.y;
        safe.y = 0;
    }
    const engine::Vector2 screen = GetMainGameViewSize();
    // Moves the origin from the screen's corner to its middle, then scales pixels to canvas units.
    // The game rectangle is measured from its pivot, so the two agree when that pivot is the
    // centre of the screen.
    const engine::Rect canvas{(safe.x - screen.x / 2) * scale, (safe.y - screen.y / 2) * scale, safe.width * scale,
                              safe.height * scale};
    if (!canvas.Overlaps(gameRect)) return {};
    return engine::Rect::MinMax(std::max(canvas.xMin(), gameRect.xMin()), std::max(canvas.yMin(), gameRect.yMin()),
                                std::min(canvas.xMax(), gameRect.xMax()), std::min(canvas.yMax(), gameRect.yMax()));
}

void FullScreen::OnEnable() { Refresh(); }

void FullScreen::OnRectTransformDimensionsChange() { Refresh(); }

void FullScreen::Refresh() {
    ScreenFit* fit = ScreenFit::Ins();
    engine::RectTransform* me = rectTransform();
    // Until a fitter with a game area exists nothing is changed; a later enable or change of
    // dimensions tries again.
    if (refreshing_ || !fit || !fit->GameArea || !me || !me->parent()) return;
    refreshing_ = true;  // setting the size below tells this component again
    engine::RectTransform* area = fit->GameArea.get();
    engine::Rect r = area->rect();
    if (engine::RectTransform* safe = fit->SafeArea.get()) {
        const engine::Vector3 sc = safe->localScale();
        // The safe area's rect is unscaled, so its scale is multiplied back in: 750 wide at 0.8
        // covers 600. Its anchored position serves as the centre, in the game area's coordinates.
        const engine::Vector2 sz{safe->rect().width * sc.x, safe->rect().height * sc.y};
        const engine::Vector2 c = safe->anchoredPosition();
        const engine::Rect sr{c.x - sz.x / 2, c.y - sz.y / 2, sz.x, sz.y};
        // Each side is chosen separately, so an element can reach the game area's top edge yet
        // stay within the safe area elsewhere.
        float xMin = ExtendToLeft ? r.xMin() : sr.xMin();
        float xMax = ExtendToRight ? r.xMax() : sr.xMax();
        float yMin = ExtendToBottom ? r.yMin() : sr.yMin();
        float yMax = ExtendToTop ? r.yMax() : sr.yMax();
        r = engine::Rect::MinMax(xMin, yMin, xMax, yMax);
    }
    // The centre goes through world space because this element may have a different parent from
    // the game area. The result is measured from the parent's pivot, so the anchors are expected
    // to lie there.
    const engine::Vector3 centreWorld = area->TransformPoint({r.center().x, r.center().y, 0});
    const engine::Vector3 centreParent = me->parent()->InverseTransformPoint(centreWorld);
    me->SetAnchoredPosition({centreParent.x, centreParent.y});
    // The size is converted as a vector, without translation, into this element's own space, which
    // cancels its scale. Absolute values keep it positive under a flip or half turn.
    const engine::Vector3 sizeWorld = area->TransformVector({r.width, r.height, 0});
    const engine::Vector3 sizeMine = me->worldToLocalMatrix().MultiplyVector(sizeWorld);
    me->SetSizeDelta({std::fabs(sizeMine.x), std::fabs(sizeMine.y)});
    refreshing_ = false;
}

}  // namespace UI

void RegisterScreenFitTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    // One lookup guards both classes, so a repeated call registers nothing twice.
    if (r.Find("ScreenFit")) return;
    r.Class<UI::ScreenFit>("ScreenFit")
        .Base<engine::UIBehaviour>()
        .Field("Canvas", &UI::ScreenFit::Canvas)
        .Field("Tall", &UI::ScreenFit::Tall)
        .Field("Wide", &UI::ScreenFit::Wide)
        .Field("BottomMargin", &UI::ScreenFit::BottomMargin)
        .Field("GameArea", &UI::ScreenFit::GameArea)
        .Field("SafeArea", &UI::ScreenFit::SafeArea)
        .Field("LeftEdge", &UI::ScreenFit::LeftEdge)
        .Field("RightEdge", &UI::ScreenFit::RightEdge)
        .Field("TopEdge", &UI::ScreenFit::TopEdge)
        .Field("BottomEdge", &UI::ScreenFit::BottomEdge);
    r.Class<UI::FullScreen>("FullScreen")
        .Base<engine::UIBehaviour>()
        .Field("ExtendToTop", &UI::FullScreen::ExtendToTop)
        .Field("ExtendToBottom", &UI::FullScreen::ExtendToBottom)
        .Field("ExtendToLeft", &UI::FullScreen::ExtendToLeft)
        .Field("ExtendToRight", &UI::FullScreen::ExtendToRight);
}
