#pragma once
// FreeUpgrade: the plane upgrade offer "UI/FreeUpgrade": a plane of the board lifted by `addLevel`
// levels, offered after a purchase (for nothing, or for a video at most every 300 s) or after a merge
// (for 30 diamonds or a video). Show waits until the home screen is free (no dialog, no plane held)
// before opening. The plane is held weakly: a plane gone meanwhile charges nothing and the offer
// closes. Each offer pays once, however often its buttons are pressed.
// Opened over the dimmed backdrop with (index, plane, merge, addLevel); owned by the screen stack.
// Main thread only.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBehaviour.h"

class AirPlane;

namespace Meta {

class FreeUpgrade : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/FreeUpgrade";
    static constexpr int kMinIndex = 4;
    static constexpr int kMergeRubyCost = 30;
    static constexpr int64_t kAdPause = 300;

    engine::Ref<engine::Image> oldPlane;
    engine::Ref<engine::Image> newPlane;
    engine::Ref<engine::GameObject> adButton;
    engine::Ref<engine::GameObject> receiveButton;
    engine::Ref<engine::Text> rubyText;
    engine::Ref<engine::Text> titleText;

    // Opens the offer once the home screen is free, waiting on `owner` (its routine dies with it).
    static void Show(engine::MonoBehaviour* owner, int index, AirPlane* plane, bool merge, int addLevel);
    // A purchase-path video is allowed again 300 s after the last one.
    static bool CanWatchAd();

    void OnUIShowArgs(int index, AirPlane* plane, bool merge, int addLevel);
    void OnUIClose() override;
    void RubyClick();
    void AdButtonClick();
    void ReceiveClick();
    void CloseClick();
    void Complete();
    void SetRubyAndAd();
    void SetAdAndReceive(bool show);

private:
    static engine::Routine WaitAndOpen(int index, engine::Ref<AirPlane> plane, bool merge, int addLevel);
    bool PlaneAlive() const;

    engine::Ref<AirPlane> _plane;
    int _addLevel = 0;
    int _rubyCost = 0;
    bool _done = true;
    bool _open = false;
};

}  // namespace Meta
