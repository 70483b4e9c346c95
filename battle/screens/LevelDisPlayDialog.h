#pragma once
// LevelDisPlayDialog: the level dialog of scene "Play" ("UI/DisPlayLevelDialog"), opened every time
// the scene has loaded. It shows the page of ten levels around the player's newest level (plus a
// locked "???" marker) in a snapping horizontal list, the battle energy with its recovery countdown,
// and buttons for play, plane choice, energy shop and back home. Playing costs 6 energy points;
// energy recovers one point per 5 minutes up to 30, counted from the plain preference
// "LastRecoverTime" (local time in 100-ns ticks). A wall clock set back counts as no time passed.
//
// LevelChooseScroller is the list (arrows locked for 0.2 s after each step); LevelItemCell one cell.
// Owned by the screen stack. Main thread only; its buttons may be pressed in any order.
#include <any>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/GridSnapper.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "data/tables/LevelData.h"
#include "platform/client/ClientEvent.h"
#include "ui/framework/UIBehaviour.h"
#include "ui/widgets/SimpleCellView.h"
#include "ui/widgets/SimpleScroller.h"

namespace Game {

class LevelChooseScroller : public SimpleScroller {
public:
    static constexpr float kSettleSeconds = 0.6f;
    static constexpr float kColdSeconds = 0.2f;

    int NowIndex = 0;
    engine::Ref<engine::GameObject> leftObj;
    bool inCold = false;
    engine::Ref<engine::GridSnapper> snapper;

    void OnLeftClick();
    void OnRightClick();
    void RefreshArrows();
    void OnEndDrag(engine::PointerEventData& e) override;

    void Start() override;

private:
    engine::Routine Settle();
    void Cool();
};

class LevelItemCell : public SimpleCellView {
public:
    static constexpr int kMarkerLevel = 99999;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> levelLabel;
    engine::Ref<engine::Image> circleFrame;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> bossObj;

    void UpdateCell(SimpleViewHolder& holder, const std::any& data) override;
};

class LevelDisPlayDialog : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/DisPlayLevelDialog";
    static constexpr const char* kStampKey = "LastRecoverTime";
    static constexpr int kPageSize = 10;

    engine::Ref<LevelChooseScroller> scroller;
    std::vector<LevelData> levelDatas;
    engine::Ref<engine::Text> restStrenthLabel;
    engine::Ref<engine::GameObject> energyDesLabel;
    int dailyStrength = 30;
    int costStrengthOneTime = 6;
    int TimeRecoverOneStrength = 5;
    int restSecondsToRecover = 0;
    engine::Ref<engine::Text> desLabel;
    engine::Ref<engine::GameObject> topArea;
    engine::Ref<engine::GameObject> bottomArea;
    engine::Ref<engine::InputField> GMTextLevel;
    engine::Ref<engine::InputField> GMTextPlane;
    bool _canShowDialog = false;
    bool startInitGame = false;

    static void Show();

    // One recovery: energy after `elapsedSeconds` since the stamp (clamped at 0), whether the stamp
    // becomes now, and the countdown to the next point (0: full).
    struct Recovery {
        int energy;
        bool restamp;
        int secondsToNext;
    };
    static Recovery Recover(int energy, int64_t elapsedSeconds, int maximum, int intervalSeconds);
    // The local date-time now in 100-ns ticks since year 1, and the stored stamp (0 when absent or
    // unreadable).
    static int64_t NowTicks();
    static int64_t StampTicks();
    static void SetStampNow();
    // "mm:ss".
    static std::string Countdown(int seconds);

    void OnUIShow(const QuibUI::ShowArgs& args) override;
    void OnUIClose() override;
    void OnApplicationPause(bool paused) override;
    void SetStrengthInfo();
    void OnPlayClick();
    void OnChoosePlaneClick();
    void OnBuyEnergyClick();
    void OnBackClick();

private:
    void OnStrength(const GameClient::ClientEvent& e, GameClient::EventArgs args);
    engine::Routine CountdownRoutine();
    void RefreshLabel();

    engine::RoutineHandle _countdown;
    GameClient::EventListener _listener;
    bool _listening = false;
};

}  // namespace Game
