#pragma once
// RankBar: the rank widgets of the home HUD: the badge, the rank name and the bar of kills. When a
// kill arrives on a full bar the bar's frame pulses (to 1.15 and back every 0.5 s, without end),
// `anim` shows and the rank dialog opens by itself once the home screen is free and the tutorial is
// over (tested every 0.5 s of game time; at most once per rank change). A rank change stops all of
// that and sets the home background to the rank's map. The rank button opens the rank dialog
// (OpenCombatDialog); a developer field, when active and filled, sets the rank instead.
//
// Scene singleton of the home HUD; follows RankManager's events while both live. Main thread only.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/core/Singleton.h"

namespace Meta {

class RankIcon;

class RankBar : public Singleton<RankBar> {
public:
    static constexpr float kPulseScale = 1.15f;
    static constexpr float kPulseTime = 0.5f;
    static constexpr float kRetry = 0.5f;

    engine::Ref<engine::Image> progressImg;
    engine::Ref<engine::Text> rankName;
    engine::Ref<RankIcon> rankIcon;
    engine::Ref<engine::GameObject> anim;
    engine::Ref<engine::InputField> inputField;

    // Badge, name and bar from the rank manager.
    void SetRankInfo();
    void SetProgress();
    void ProgressScale(bool wait);
    void OpenCombatDialog();
    bool pulsing() const { return _tw.IsActive(); }
    // The home badge's image (the target of the badge flights), or null.
    engine::Transform* badge() const;
    // The home badge pops from 1.1 back to its size (after a flight lands).
    void PopBadge();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnChanged();
    void StopPulse();
    engine::Routine ShowCombatDialog(bool wait);
    engine::Event<>::Id _changedId = 0;
    engine::Event<>::Id _fullId = 0;
    engine::Tween _tw;
    engine::RoutineHandle _routine;
    int _shownLevel = -1;
};

}  // namespace Meta
