/*
 * Paints the battle's counters and kill progress, and tells flying pick-ups where its icons are.
 * The score arrives through the playScoreChanged event, while coins, diamonds and progress are
 * pushed in by direct calls. Start subscribes, hides the parts listed in hideByFlyObj and sets
 * each display to zero; OnDestroy unsubscribes. Both icons share one punch tween, and the bar has
 * a tween of its own that is restarted for each new target.
 */
#include "battle/screens/UITopScore.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "data/economy/Utils.h"
#include "data/events/EventManager.h"

namespace Game {

namespace {
// Treats the icon's position as screen pixels and converts it with the main camera, then flattens
// z to 0 for the battle plane. A missing icon gives the zero vector; without a camera the
// unconverted position is returned.
engine::Vector3 WorldOf(const engine::GameObject* o) {
    if (!o) return {};
    const engine::Vector3 p = o->transform()->position();
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return p;
    engine::Vector3 w = cam->ScreenToWorldPoint({p.x, p.y, 0});
    w.z = 0;
    return w;
}
}  // namespace

void UITopScore::OnAwake() { _listener = GameClient::EventListener::Bind(this, &UITopScore::OnScore); }

void UITopScore::Start() {
    EventManager::playScoreChanged().Register(_listener);
    _subscribed = true;
    for (const auto& o : hideByFlyObj)
        if (engine::GameObject* g = o.get()) g->SetActive(false);
    if (engine::Text* t = scoreText.get()) t->SetText("Score:0");
    FreshCoin(0);
    if (engine::Text* t = diamondText.get()) t->SetText("0");
    if (engine::Slider* s = levelProgress.get()) s->SetValue(0);
    if (engine::Image* f = sliderFg.get()) f->SetFillAmount(0);
    if (engine::Text* t = progressDes.get()) t->SetText(ProgressText(0));
}

void UITopScore::OnDestroy() {
    // An object destroyed before Start ran has nothing registered, hence the flag.
    if (_subscribed) EventManager::playScoreChanged().Remove(_listener);
    _subscribed = false;
}

void UITopScore::OnScore(const GameClient::ClientEvent&, GameClient::EventArgs args) {
    if (args.empty()) return;
    // The pointer form of any_cast gives null for any other type instead of throwing, so a score
    // sent as a float, for example, is ignored.
    const int* score = std::any_cast<int>(&args[0]);
    if (!score) return;
    if (engine::Text* t = scoreText.get()) t->SetText("Score:" + std::to_string(*score));
}

std::string UITopScore::ProgressText(float value) {
    return std::to_string(static_cast<int>(value * 100.0f)) + "%";
}

void UITopScore::SetSliderProgress(float progress) {
    engine::Slider* s = levelProgress.get();
    // Starting from the value on screen keeps the bar from jumping: if a new target of 0.6 comes
    // while it passes 0.4, it continues from 0.4. The old tween is stopped so that two do not
    // write the same slider.
    const float from = s ? s->value() : 0;
    _slider.Kill();
    engine::Ref<UITopScore> self(this);
    _slider = engine::Tween::Float(from, engine::Mathf::Clamp01(progress), kSliderSeconds,
                                   [self](float v) {
                                       UITopScore* h = self.get();
                                       if (!h) return;
                                       if (engine::Slider* sl = h->levelProgress.get()) sl->SetValue(v);
                                       if (engine::Image* f = h->sliderFg.get()) f->SetFillAmount(v);
                                   })
                  .SetLink(gameObject())
                  .OnComplete([self] {
                      UITopScore* h = self.get();
                      if (!h) return;
                      engine::Slider* sl = h->levelProgress.get();
                      // The percentage is written when the slide completes, not on each step, and
                      // is read back from the slider: 0.456 becomes "45%".
                      if (engine::Text* t = h->progressDes.get()) t->SetText(ProgressText(sl ? sl->value() : 0));
                  });
}

void UITopScore::Punch(engine::GameObject* icon) {
    // The old tween has to go before the new scale is set, because its OnKill puts its icon back
    // to 1. That also restores the coin icon when a diamond punch interrupts it, as both use tw.
    tw.Kill();
    if (!icon) return;
    engine::Ref<engine::GameObject> ref(icon);
    icon->transform()->SetLocalScale(engine::Vector3(kPunchScale, kPunchScale, 1));
    tw = engine::Tween::Scale(icon->transform(), engine::Vector3(1, 1, 1), 0.2f).SetLink(icon).OnKill([ref] {
        if (engine::GameObject* g = ref.get()) g->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    });
}

void UITopScore::FreshCoin(const engine::Decimal& count) {
    Punch(CoinIcon.get());
    if (engine::Text* t = coinText.get()) t->SetText(Vorlash::Utils::FormatCoin(count, 2));
}

void UITopScore::FreshDiamond(int diamond) {
    Punch(diamondIcon.get());
    if (engine::Text* t = diamondText.get()) t->SetText(std::to_string(diamond));
}

void UITopScore::ShowHideObj() {
    for (const auto& o : hideByFlyObj)
        if (engine::GameObject* g = o.get()) g->SetActive(true);
}

engine::Vector3 UITopScore::CoinWorldPoint() const { return WorldOf(CoinIcon.get()); }
engine::Vector3 UITopScore::DiamondWorldPoint() const { return WorldOf(diamondIcon.get()); }

}  // namespace Game
