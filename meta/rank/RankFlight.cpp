/*
 * Replaces a rank dialog with a flying badge and finishes its closing. Fly hides the dialog,
 * builds the badge and leaves the end to a 1.3 s sequence; Land then does the closing work, also
 * when no badge could be built.
 */
#include "meta/rank/RankFlight.h"

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "meta/dialogs/FeatureDialog.h"
#include "meta/rank/RankBar.h"
#include "meta/rank/RankIcon.h"

namespace Meta {

namespace {
void Land(const std::function<void()>& landed) {
    // Back comes first: a dialog opened by landed would otherwise be the one it closes.
    FeatureDialog::Back();
    if (RankBar* bar = RankBar::Ins()) {
        bar->SetRankInfo();
        bar->PopBadge();
    }
    if (landed) landed();
}
}  // namespace

bool RankFlight::Fly(engine::MonoBehaviour* dialog, int level, std::function<void()> landed) {
    engine::Transform* own = dialog->transform();
    // Outside the dialog's own object, which is hidden below and would hide a child badge with it.
    engine::Transform* parent = own->parent() ? own->parent()->parent() : nullptr;
    const engine::Vector3 from = own->position();
    dialog->gameObject()->SetActive(false);
    engine::GameObject* badge = engine::Instantiate(std::string_view(kTemplate), parent);
    if (!badge) {
        engine::Log::Error("rank", "no \"{}\": the rank dialog closes without its badge flight", kTemplate);
        Land(landed);
        return false;
    }
    if (RankIcon* icon = badge->GetComponent<RankIcon>()) icon->SetRankInfo(level);
    engine::Transform* t = badge->transform();
    t->SetPosition(from);
    // Read before the scale is set to 1, since it is the size the badge grows to.
    const engine::Vector3 scale = t->localScale();
    RankBar* bar = RankBar::Ins();
    engine::Transform* target = bar ? bar->badge() : nullptr;
    // Without a home badge the target is the start, so the badge shrinks in place.
    const engine::Vector3 to = target ? target->position() : from;
    t->SetLocalScale({1, 1, 1});
    engine::Ref<engine::GameObject> ref(badge);
    engine::Sequence::Create()
        .Append(engine::Tween::Scale(t, scale, 0.3f).SetEase(engine::Ease::OutBack))
        .AppendInterval(0.2f)
        .Append(engine::Tween::Move(t, to, 0.8f).SetEase(engine::Ease::InBack))
        .Join(engine::Tween::Scale(t, 1.0f, 0.8f).SetEase(engine::Ease::InCubic))
        .SetLink(badge)
        .OnComplete([ref, landed = std::move(landed)] {
            if (engine::GameObject* g = ref.get()) engine::Destroy(g);
            Land(landed);
        });
    return true;
}

}  // namespace Meta
