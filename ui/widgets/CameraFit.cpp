/*
 * Fits a camera to the screen and keeps bars, canvases and pinned objects in step with it.
 * CCamera::Fit turns the screen size into a camera size, the design area (width, height) and the
 * whole view (virtualWidth, virtualHeight), then raises its event. Cover, CanvasRefiner and
 * RefineCanvas find the camera through UICamera::instance(), apply its values once and subscribe
 * through CameraSizeListener for later fits. The remaining components work alone, from the screen
 * size, another camera or their own limits.
 */
#include "ui/widgets/CameraFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Screen.h"

namespace {
constexpr float kPpu = CCamera::kPixelsPerUnit;

void SetWidth(engine::RectTransform* r, float w) {
    if (r) r->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w);
}
void SetHeight(engine::RectTransform* r, float h) {
    if (r) r->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
}
// Calls SetActive only on a real change.
void Show(engine::RectTransform* r, bool shown) {
    if (r && r->gameObject()->activeSelf() != shown) r->gameObject()->SetActive(shown);
}

// The aspect range of design sizes, as both the camera and the rectangle rule take it.
void Aspects(bool landscape, float minW, float minH, float maxW, float maxH, float& minAspect, float& maxAspect) {
    // Landscape aspects are width over height, portrait ones height over width, so the limits
    // follow the long side. Portrait with 1080x1920 as minimum and 1080x2340 as maximum gives 1.78
    // to 2.17.
    if (landscape) {
        minAspect = minW / std::max(minH, maxH);
        maxAspect = maxW / std::min(minH, maxH);
    } else {
        minAspect = minH / std::max(minW, maxW);
        maxAspect = maxH / std::min(minW, maxW);
    }
}
}  // namespace

// ---- CCamera ----

void CCamera::Awake() {
    cam = GetComponent<engine::Camera>();
    SetupAspects();
    Fit(engine::Screen::width(), engine::Screen::height());
}

void CCamera::SetupAspects() {
    // Equal design widths mean the width is fixed and the height follows the aspect; otherwise
    // minHeight is fixed and the width follows.
    matchWidth = minWidth == maxWidth;
    Aspects(landscape, minWidth, minHeight, maxWidth, maxHeight, minAspect, maxAspect);
}

void CCamera::Update() {
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    if (w != screenWidth || h != screenHeight) Fit(w, h);
}

void CCamera::Fit(int screenW, int screenH) {
    // Stored before the size check, so Update does not call Fit again each frame for an empty
    // screen, yet does so once a real size arrives.
    screenWidth = screenW;
    screenHeight = screenH;
    if (screenW <= 0 || screenH <= 0) return;  // no screen yet: nothing to fit
    const float sw = static_cast<float>(screenW);
    const float sh = static_cast<float>(screenH);
    float ortho = 0;
    if (landscape) {
        aspect = sw / sh;
        // std::clamp requires its lower bound not to exceed the upper; std::max ensures that, and
        // an inverted range collapses to minAspect.
        const float c = std::clamp(aspect, minAspect, std::max(minAspect, maxAspect));
        if (matchWidth) {
            width = minWidth / kPpu;
            height = width / c;
        } else {
            height = minHeight / kPpu;
            width = c * height;
        }
        // A screen narrower than the range needs a taller view to keep the whole design width
        // visible; otherwise the design height fills the view.
        ortho = aspect < minAspect ? width / aspect : height;
    } else {
        aspect = sh / sw;
        const float c = std::clamp(aspect, minAspect, std::max(minAspect, maxAspect));
        if (matchWidth) {
            width = minWidth / kPpu;
            height = c * width;
        } else {
            height = minHeight / kPpu;
            width = height / c;
        }
        // From maxAspect upwards the width decides. With the default 1080x1920 design on a
        // 1080x2340 screen, aspect is 2.167, width 5.4 and height 9.6, so ortho is 2.167 * 5.4 =
        // 11.7 and the view reaches beyond the design area at top and bottom.
        ortho = aspect < maxAspect ? height : aspect * width;
    }
    if (engine::Camera* c = cam.get()) {
        c->orthographicSize = ortho;
        // The design area's share of the view: beyond it the bars cover the world, and nothing there
        // may count as on screen (a boss shot while still hidden above a tall window's bar).
        if (ortho > 0) {
            // ortho is half the view height, so this is half the view width. In the 1080x2340 case
            // it is 5.4, giving shares of 1 across and 9.6 / 11.7 = 0.82 down.
            const float halfW = landscape ? ortho * aspect : ortho / aspect;
            c->seenShare = {std::min(1.0f, width / halfW), std::min(1.0f, height / ortho)};
        }
    }
    virtualHeight = ortho * kPpu;
    virtualWidth = landscape ? virtualHeight * aspect : virtualHeight / aspect;
    // Raised last, because the listeners read the width, height and virtual sizes from the camera.
    onScreenSizeChanged.Emit();
}

void UICamera::Awake() {
    // Set before the base Awake, whose first fit raises the event, so that instance() already
    // gives this camera.
    instance_ = this;
    CCamera::Awake();
}

// ---- listeners ----

void CameraSizeListener::Attach(std::function<void()> fn) {
    // Dropping the old subscription first means that attaching again, as after a scene load, moves
    // the listener instead of adding a second one. Without a UI camera it stays detached.
    Detach();
    UICamera* c = UICamera::instance();
    if (!c) return;
    camera_ = c;
    id_ = c->onScreenSizeChanged.Subscribe(std::move(fn));
}

void CameraSizeListener::Detach() {
    // Only a camera that still exists is unsubscribed from. Clearing both fields makes a repeated
    // Detach harmless, as when OnDestroy and then the destructor call it.
    if (CCamera* c = camera_.get(); c && id_ != 0) c->onScreenSizeChanged.Unsubscribe(id_);
    camera_ = nullptr;
    id_ = 0;
}

void Cover::Start() {
    UpdateCover();
    listener_.Attach([this] { UpdateCover(); });
}

void Cover::OnEnable() {
    // A loaded scene may bring a new UI camera, so the bars are updated and the listener is moved
    // to the current one.
    sceneId_ = engine::SceneManager::sceneLoaded().Subscribe([this](engine::Scene&) {
        UpdateCover();
        listener_.Attach([this] { UpdateCover(); });
    });
}

void Cover::OnDisable() {
    // Ends only the scene subscription; the size listener stays until OnDestroy, so a disabled
    // cover still follows screen changes.
    engine::SceneManager::sceneLoaded().Unsubscribe(sceneId_);
    sceneId_ = 0;
}

void Cover::OnDestroy() { listener_.Detach(); }

void Cover::UpdateCover() {
    UICamera* c = UICamera::instance();
    if (!c) return;
    // Half the difference between the view and the design area, in canvas units: the excess on
    // each side. A 1080x2340 screen with the default design gives a = 0 and d = (2340 - 1920) / 2
    // = 210, so only the upper and lower bars show.
    const float a = (c->virtualWidth - c->width * kPpu) * 0.5f;
    const float d = (c->virtualHeight - c->height * kPpu) * 0.5f;
    // The small tolerance keeps float rounding from showing a bar on an exact fit.
    const bool sides = a > 0.0001f;
    const bool ends = d > 0.0001f;
    Show(left.get(), sides);
    Show(right.get(), sides);
    Show(above.get(), ends);
    Show(below.get(), ends);
    // A bar already wider than the excess is given a generous fixed size (it reaches past the screen).
    const float leftWidth = left ? left->rect().width : 0;
    // The left bar decides for both sides. In portrait with a = 180, a bar 100 wide becomes 180,
    // while one already 180 or wider becomes 800.
    const float barWidth = leftWidth < a ? a : (c->landscape ? 400.0f : 800.0f);
    SetWidth(left.get(), barWidth);
    SetWidth(right.get(), barWidth);
    const float aboveHeight = above ? above->rect().height : 0;
    const float barHeight = aboveHeight < d ? d : (c->landscape ? 800.0f : 400.0f);
    SetHeight(above.get(), barHeight);
    SetHeight(below.get(), barHeight);
}

void CanvasRefiner::Attach() {
    // An assigned rectangle takes precedence over the one on this object.
    if (!tr) tr = GetComponent<engine::RectTransform>();
    // Subscribing does not call the listener, so the current size is applied here first.
    OnScreenSizeChanged();
    listener_.Attach([this] { OnScreenSizeChanged(); });
}

void CanvasRefiner::Start() { Attach(); }

void CanvasRefiner::OnEnable() {
    sceneId_ = engine::SceneManager::sceneLoaded().Subscribe([this](engine::Scene&) { Attach(); });
}

void CanvasRefiner::OnDisable() {
    engine::SceneManager::sceneLoaded().Unsubscribe(sceneId_);
    sceneId_ = 0;
}

void CanvasRefiner::OnDestroy() { listener_.Detach(); }

void CanvasRefiner::OnScreenSizeChanged() {
    UICamera* c = UICamera::instance();
    engine::RectTransform* r = tr.get();
    if (!c || !r) return;
    // Full screen takes the whole view, including what the bars cover; otherwise the canvas is
    // limited to the design area.
    if (isFullScreen) r->SetSizeDelta({c->virtualWidth, c->virtualHeight});
    else r->SetSizeDelta({c->width * kPpu, c->height * kPpu});
}

void RefineCanvas::Start() {
    OnScreenSizeChanged();
    // Subscribes to the camera present at Start; unlike CanvasRefiner, it does not attach again on
    // a scene load.
    listener_.Attach([this] { OnScreenSizeChanged(); });
}

void RefineCanvas::OnDestroy() { listener_.Detach(); }

void RefineCanvas::OnScreenSizeChanged() {
    UICamera* c = UICamera::instance();
    if (!c) return;
    for (auto& r : canvases)
        if (r) r->SetSizeDelta({c->width * kPpu, c->height * kPpu});
    for (auto& r : screensizeCanvases)
        if (r) r->SetSizeDelta({c->virtualWidth, c->virtualHeight});
}

void MarginObject::Start() {
    UICamera* c = UICamera::instance();
    if (!c) {
        engine::Log::Warning("ui", "\"{}\": no UI camera to take the margins from", name());
        return;
    }
    const float w = c->GetWidth();
    const float h = c->GetHeight();
    engine::Transform* t = transform();
    engine::Vector3 p = t->position();
    // The edges lie at plus and minus w and h around the world origin, and margins are in world
    // units: with w = 5.4, a right margin of 1 gives x = 4.4. When opposite sides are both set,
    // right wins over left and bottom over top. This runs once, so later fits do not move the
    // object.
    if (isMarginLeft) p.x = marginLeft - w;
    if (isMarginRight) p.x = w - marginRight;
    if (isMarginTop) p.y = h - marginTop;
    if (isMarginBottom) p.y = marginBottom - h;
    t->SetPosition(p);
}

void CopyCamera::Start() { cam = GetComponent<engine::Camera>(); }

void CopyCamera::Update() {
    if (!copySize) return;
    engine::Camera* mine = cam.get();
    engine::Camera* from = target.get();
    if (mine && from && mine->orthographicSize != from->orthographicSize) mine->orthographicSize = from->orthographicSize;
    if (mine && from) mine->seenShare = from->seenShare;
}

void CameraScale::Start() {
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    // Integer division: 1080x2160 gives 2 and goes on, 1080x2159 gives 1 and returns. The width
    // test comes first to prevent division by zero.
    if (w <= 0 || h / w < 2) return;
    if (engine::Camera* c = GetComponent<engine::Camera>()) c->orthographicSize = 7;
    if (engine::GameObject* g = cloud.get()) {
        engine::Transform* t = g->transform();
        t->SetPosition(t->position() + engine::Vector3(0, -0.5f, 0));
    }
}

void LimitPosition::LateUpdate() {
    engine::Transform* t = transform();
    engine::Vector3 p = t->position();
    // An upper limit below the lower one is raised to it, which pins that axis to the minimum. z
    // is left alone.
    const engine::Vector3 clamped{std::clamp(p.x, minXAndY.x, std::max(minXAndY.x, maxXAndY.x)),
                                  std::clamp(p.y, minXAndY.y, std::max(minXAndY.y, maxXAndY.y)), p.z};
    if (clamped.x != p.x || clamped.y != p.y) t->SetPosition(clamped);
}

void LimitRectSize::Start() {
    // 0 fixes the width; any other value fixes the height.
    matchWidth = matchWidthHeight == 0;
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
    // Apply relies on these limits, so Start has to run before the first Update.
    Aspects(landscape, minWidth, minHeight, maxWidth, maxHeight, minAspect, maxAspect);
}

void LimitRectSize::Update() { Apply(engine::Screen::width(), engine::Screen::height()); }

void LimitRectSize::Apply(int screenW, int screenH) {
    if (screenW <= 0 || screenH <= 0) return;
    const float sw = static_cast<float>(screenW);
    const float sh = static_cast<float>(screenH);
    const float hi = std::max(minAspect, maxAspect);
    if (landscape) {
        aspect = sw / sh;
        const float c = std::clamp(aspect, minAspect, hi);
        if (matchWidth) {
            // Beyond the widest aspect the rectangle shrinks to stay inside the screen. A
            // 1920x1080 design on a 2400x1080 screen has aspect 2.22 against 1.78, so the width is
            // 1920 * 0.8 = 1536 and the height 864.
            width = minWidth * (aspect > maxAspect ? maxAspect / aspect : 1.0f);
            height = width / c;
        } else {
            height = minHeight * (aspect < minAspect ? aspect / minAspect : 1.0f);
            width = c * height;
        }
    } else {
        aspect = sh / sw;
        const float c = std::clamp(aspect, minAspect, hi);
        if (matchWidth) {
            // The portrait counterpart: a 1080x1920 design on a 1200x1600 screen has aspect 1.33
            // against 1.78, giving 1080 * 0.75 = 810 by 1440.
            width = minWidth * (aspect < minAspect ? aspect / minAspect : 1.0f);
            height = c * width;
        } else {
            height = minHeight * (aspect > maxAspect ? maxAspect / aspect : 1.0f);
            width = height / c;
        }
    }
    // Update runs this every frame, so the size is written only when it differs.
    if (engine::RectTransform* r = rectTransform.get(); r && r->sizeDelta() != engine::Vector2(width, height))
        r->SetSizeDelta({width, height});
}

void RegisterCameraFitTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    // CCamera is the first type registered below, so finding it means an earlier call has already
    // done the work.
    if (r.Find("CCamera")) return;
    using engine::MonoBehaviour;
    // Only the design inputs are fields; the aspects, sizes and camera reference are worked out in
    // Awake and Fit.
    r.Class<CCamera>("CCamera")
        .Base<MonoBehaviour>()
        .Field("landscape", &CCamera::landscape)
        .Field("minWidth", &CCamera::minWidth)
        .Field("minHeight", &CCamera::minHeight)
        .Field("maxWidth", &CCamera::maxWidth)
        .Field("maxHeight", &CCamera::maxHeight);
    r.Class<UICamera>("UICamera").Base<CCamera>();
    r.Class<Cover>("Cover")
        .Base<MonoBehaviour>()
        .Field("left", &Cover::left)
        .Field("right", &Cover::right)
        .Field("above", &Cover::above)
        .Field("below", &Cover::below);
    r.Class<CanvasRefiner>("CanvasRefiner")
        .Base<MonoBehaviour>()
        .Field("isFullScreen", &CanvasRefiner::isFullScreen)
        .Field("tr", &CanvasRefiner::tr);
    r.Class<RefineCanvas>("RefineCanvas")
        .Base<MonoBehaviour>()
        .Field("canvases", &RefineCanvas::canvases)
        .Field("screensizeCanvases", &RefineCanvas::screensizeCanvases);
    r.Class<MarginObject>("MarginObject")
        .Base<MonoBehaviour>()
        .Field("isMarginLeft", &MarginObject::isMarginLeft)
        .Field("isMarginRight", &MarginObject::isMarginRight)
        .Field("isMarginTop", &MarginObject::isMarginTop)
        .Field("isMarginBottom", &MarginObject::isMarginBottom)
        .Field("marginLeft", &MarginObject::marginLeft)
        .Field("marginRight", &MarginObject::marginRight)
        .Field("marginTop", &MarginObject::marginTop)
        .Field("marginBottom", &MarginObject::marginBottom);
    r.Class<CopyCamera>("CopyCamera")
        .Base<MonoBehaviour>()
        .Field("target", &CopyCamera::target)
        .Field("copySize", &CopyCamera::copySize);
    r.Class<CameraScale>("CameraScale").Base<MonoBehaviour>().Field("cloud", &CameraScale::cloud);
    r.Class<LimitPosition>("LimitPosition")
        .Base<MonoBehaviour>()
        .Field("maxXAndY", &LimitPosition::maxXAndY)
        .Field("minXAndY", &LimitPosition::minXAndY);
    r.Class<LimitRectSize>("LimitRectSize")
        .Base<MonoBehaviour>()
        .Field("landscape", &LimitRectSize::landscape)
        .Field("matchWidthHeight", &LimitRectSize::matchWidthHeight)
        .Field("minWidth", &LimitRectSize::minWidth)
        .Field("minHeight", &LimitRectSize::minHeight)
        .Field("maxWidth", &LimitRectSize::maxWidth)
        .Field("maxHeight", &LimitRectSize::maxHeight)
        .Field("rectTransform", &LimitRectSize::rectTransform);
}
