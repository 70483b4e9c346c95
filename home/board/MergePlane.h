#pragma once
// MergePlane: the new-plane dialog, opened when a merge reaches a new highest plane level. It names
// the level and its fire-rate and damage gains, shows the plane firing (a DisplayPlane with its own
// weapon driver) and offers 30 diamonds for a video; the banner ad shows while it is open.
//
// The firing plane is made of world sprites, which the canvases would hide: a camera of the dialog
// (`stageCamera`, an overlay camera) draws it above the UI, clipped to the panel's window (`stage`).
// The display stands under the window in UI space (screen pixels), far from the board's view, and is
// kept at unit scale whatever the canvas scale, so that its bullets (world units) fly as on the board.
// The camera sees the display's layer and Default, where the shared pool's bullets are: they keep
// their layer, so a bullet reused by the board later is not left on the display's layer.
//
// Opened by Show (the backdrop "UI/AlphaBG" and "UI/MergePlane" as one overlay group), owned by the
// screen stack, destroyed when closed. The buttons may be pressed in any order and more than once;
// a video that finishes after the dialog closed pays nothing.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/shop/DisplayPlane.h"
#include "ui/framework/UIBehaviour.h"

class MergePlane : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/MergePlane";
    static constexpr const char* kBackdrop = "UI/AlphaBG";
    static constexpr int RubyReward = 30;
    static constexpr int kGainPerLevel = 10;  // percent of fire rate and of damage per level
    static constexpr float kGuideDelay = 0.3f;
    static constexpr const char* kUnlockEvent = "解锁飞机等级";
    static constexpr const char* kUnlockKey = "等级";
    static constexpr const char* kRubyEvent = "钻石产出途径";
    static constexpr const char* kRubyKey = "获得新飞龙界面";

    engine::Ref<DisplayPlane> plane;
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Text> control;
    engine::Ref<engine::Text> harm;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::RectTransform> stage;
    engine::Ref<engine::Camera> stageCamera;

    static void Show(int level);

    void OnUIShowArgs(int level);
    void OnUIClose() override;
    void AdClick();
    void CloseDialog();

    // The level shown (0 while closed).
    int shownLevel() const { return _open ? _level : 0; }

protected:
    void LateUpdate() override;

private:
    // The camera's viewport onto the window, and the display back at unit scale.
    void FitStage();
    void Close();

    int _level = 0;
    bool _open = false;  // between the show and the close hooks
};
