#include "platform/native/DesktopAdsView.h"

#include <cmath>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/device/DesktopNativePlugin.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"

namespace GameClient {

namespace {
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// The game's own layout size: the view scales as its screens do.
constexpr Vector2 kReference{1080, 1920};

RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// A child stretched between two anchor corners (fractions of the parent, y up) with pixel margins.
GameObject* Child(GameObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                  Vector2 offsetMin = {0, 0}, Vector2 offsetMax = {0, 0}) {
    GameObject* go = engine::CreateUIObject(name, parent->transform());
    RectTransform* rt = Rect(go);
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetOffsetMin(offsetMin);
    rt->SetOffsetMax(offsetMax);
    return go;
}

engine::Image* Fill(GameObject* go, Color c, bool blocksInput) {
    auto* img = go->AddComponent<engine::Image>();
    img->SetColor(c);
    img->SetRaycastTarget(blocksInput);
    return img;
}

engine::Text* Label(GameObject* parent, const char* name, std::string text, int size, Color c,
                    Vector2 anchorMin = {0, 0}, Vector2 anchorMax = {1, 1}) {
    GameObject* go = Child(parent, name, anchorMin, anchorMax);
    auto* t = go->AddComponent<engine::Text>();
    t->SetText(std::move(text));
    t->SetFontSize(size);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    t->SetColor(c);
    t->SetRaycastTarget(false);
    return t;
}

engine::DesktopNativePlugin* StandIn() { return dynamic_cast<engine::DesktopNativePlugin*>(&engine::NativePlugin::Ins()); }

const std::string& TextOf(const engine::Ref<engine::Text>& t) {
    static const std::string none;
    return t ? t->text() : none;
}
}  // namespace

DesktopAdsView* DesktopAdsView::Ensure(GameObject* parent) {
    if (!parent) return nullptr;
    for (engine::Transform* child : parent->transform()->children())
        if (auto* view = child->gameObject()->GetComponent<DesktopAdsView>()) return view;
    GameObject* go = engine::CreateUIObject(OBJECT_NAME, parent->transform());
    return go->AddComponent<DesktopAdsView>();
}

const std::string& DesktopAdsView::titleText() const { return TextOf(title_); }
const std::string& DesktopAdsView::countdownText() const { return TextOf(countdown_); }

bool DesktopAdsView::ParseRect(const std::string& text, float out[4]) {
    const char* p = text.data();
    const char* last = text.data() + text.size();
    for (int i = 0; i < 4; ++i) {
        float v = 0;
        // from_chars reads "." as the decimal mark whatever the locale.
        auto [end, ec] = std::from_chars(p, last, v);
        if (ec != std::errc() || end == p || !std::isfinite(v)) return false;
        out[i] = v;
        p = end;
        if (i < 3) {
            if (*p != '|') return false;
            ++p;
        }
    }
    return p == last;
}

void DesktopAdsView::Awake() {
    Build();
    // Ahead of the UI's pointer hook (-100) and of every Update, after the sources' input poll.
    if ((hookedWorld_ = engine::World::Current()))
        hook_ = hookedWorld_->AddHook(engine::FramePhase::Pointer, [this] { TakeBackKey(); }, -200);
}

void DesktopAdsView::TakeBackKey() {
    engine::InputState* input = engine::Input::Installed();
    engine::DesktopNativePlugin* plugin = StandIn();
    if (!input || !plugin || !plugin->ad()) return;
    const bool released = input->GetKeyUp(engine::KeyCode::Escape);
    input->TakeKey(engine::KeyCode::Escape);
    if (released) plugin->CloseAd();
}

void DesktopAdsView::Build() {
    GameObject* root = gameObject();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(SORTING_ORDER);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = kReference;
    // Fitted whole, as the game's screens are: matching the width alone made the banner a quarter of
    // a wide window's height, over the dialogs' lower buttons.
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;

    GameObject* banner = Child(root, "Banner", {0, 0}, {1, 0}, {0, 0}, {0, 150});
    Fill(banner, Color(0.95f, 0.95f, 0.85f, 1), true);
    Label(banner, "Text", "AD  banner", 48, Color(0.3f, 0.3f, 0.3f, 1));
    banner_ = banner;

    for (auto [slot, name] : {std::pair{&native_, "NativeAd"}, std::pair{&float_, "FloatAd"}}) {
        GameObject* box = Child(root, name, {0, 0}, {0, 0});
        Fill(box, Color(0.85f, 0.92f, 1.0f, 1), true);
        Label(box, "Text", "AD", 40, Color(0.2f, 0.3f, 0.5f, 1));
        *slot = box;
    }

    // The full-screen ad: a dark cover that takes every touch meant for the game below; made after the
    // banner and the boxes so that it is drawn over them, as a phone's full-screen ad is.
    GameObject* cover = Child(root, "FullScreenAd", {0, 0}, {1, 1});
    Fill(cover, Color(0.06f, 0.07f, 0.12f, 0.94f), true);
    GameObject* frame = Child(cover, "Frame", {0.08f, 0.3f}, {0.92f, 0.72f});
    Fill(frame, Color(0.18f, 0.22f, 0.36f, 1), false);
    // A play mark: the picture of a video, recognisable without reading.
    GameObject* play = Child(frame, "Play", {0.5f, 0.62f}, {0.5f, 0.62f}, {-120, -120}, {120, 120});
    Fill(play, Color(1, 1, 1, 0.9f), false);
    Label(play, "Triangle", ">", 150, Color(0.18f, 0.22f, 0.36f, 1));
    title_ = Label(frame, "Title", "Rewarded video", 64, Color::white(), {0, 0.12f}, {1, 0.36f});
    GameObject* bar = Child(cover, "Bar", {0.08f, 0.26f}, {0.92f, 0.28f});
    Fill(bar, Color(1, 1, 1, 0.15f), false);
    GameObject* barFill = Child(bar, "Fill", {0, 0}, {1, 1});
    progress_ = Fill(barFill, Color(1.0f, 0.8f, 0.2f, 1), false);
    progress_->SetType(engine::Image::Type::Filled);
    progress_->SetFillMethod(engine::FillMethod::Horizontal);
    progress_->SetFillOrigin(static_cast<int>(engine::OriginHorizontal::Left));
    progress_->SetFillAmount(0);
    countdown_ = Label(cover, "Countdown", "", 52, Color(1, 1, 1, 0.85f), {0.08f, 0.18f}, {0.92f, 0.25f});
    Label(cover, "AdMark", "AD", 44, Color(1.0f, 0.8f, 0.2f, 1), {0.04f, 0.93f}, {0.2f, 0.98f});
    // The close button, top right: a red disc with a white cross.
    GameObject* close = Child(cover, "Close", {1, 1}, {1, 1}, {-180, -180}, {-40, -40});
    Fill(close, Color(0.85f, 0.2f, 0.2f, 1), true);
    Label(close, "Cross", "X", 72, Color::white());
    auto* button = close->AddComponent<engine::Button>();
    button->onClick.AddListener([] {
        if (engine::DesktopNativePlugin* p = StandIn()) p->CloseAd();
    });
    fullScreen_ = cover;
    close_ = close;

    fullScreen_->SetActive(false);
    banner_->SetActive(false);
    native_->SetActive(false);
    float_->SetActive(false);
}

void DesktopAdsView::OnDestroy() {
    engine::World* world = engine::World::Current();
    if (hookedWorld_ && hookedWorld_ == world) hookedWorld_->RemoveHook(hook_);
    hookedWorld_ = nullptr;
    if (!world || !fullScreen_ || !fullScreen_->activeSelf()) return;
    if (auto* physics = world->FindService<engine::Physics2DSystem>()) physics->SetPointerCovered(false);
}

void DesktopAdsView::ShowBox(GameObject* box, const std::string& rect, std::string& shown) {
    if (rect == shown) return;
    shown = rect;
    float r[4];
    if (rect.empty() || !ParseRect(rect, r)) {
        box->SetActive(false);
        return;
    }
    // The game sends left, top, width, height from the top-left corner; anchors are from the bottom.
    RectTransform* rt = Rect(box);
    rt->SetAnchorMin({r[0], 1 - r[1] - r[3]});
    rt->SetAnchorMax({r[0] + r[2], 1 - r[1]});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    box->SetActive(true);
}

void DesktopAdsView::LateUpdate() {
    engine::DesktopNativePlugin* plugin = StandIn();
    const std::optional<engine::DesktopAd>* ad = plugin ? &plugin->ad() : nullptr;
    const bool showing = ad && ad->has_value();
    if (fullScreen_->activeSelf() != showing) {
        fullScreen_->SetActive(showing);
        // As on the phone, the game below gets no touch while the ad covers it: its UI is behind the
        // cover already, the board's colliders are told here.
        if (auto* physics = engine::World::Current()->FindService<engine::Physics2DSystem>())
            physics->SetPointerCovered(showing);
    }
    if (showing) {
        const engine::DesktopAd& a = **ad;
        const int kind = static_cast<int>(a.kind);
        if (kind != shownKind_) {
            shownKind_ = kind;
            title_->SetText(a.kind == engine::DesktopAdKind::Video ? "Rewarded video" : "Advertisement");
        }
        const double left = plugin->AdRemaining();
        const int seconds = static_cast<int>(std::ceil(left));
        if (seconds != shownSeconds_) {
            shownSeconds_ = seconds;
            countdown_->SetText(a.kind == engine::DesktopAdKind::Video
                                    ? "Reward in " + std::to_string(seconds) + " s"
                                    : "Closes in " + std::to_string(seconds) + " s");
        }
        const float done = a.length > 0 ? static_cast<float>(1.0 - left / a.length) : 1.0f;
        if (std::fabs(progress_->fillAmount() - done) > 0.002f) progress_->SetFillAmount(done);
    } else {
        shownKind_ = -1;
        shownSeconds_ = -1;
    }
    const bool banner = plugin && plugin->bannerShown();
    if (banner_->activeSelf() != banner) banner_->SetActive(banner);
    static const std::string none;
    ShowBox(native_.get(), plugin ? plugin->nativeAdRect() : none, nativeShown_);
    ShowBox(float_.get(), plugin ? plugin->floatAdRect() : none, floatShown_);
}

}  // namespace GameClient
