// The screens and controls of scene "Play" in the real scene (BattleSceneTest.h): the level dialog's
// page, energy and play rules against a fake wall clock, steering the plane in both modes from
// scripted pointer events, timed buffs counted in frames, the HUD's progress text, and the end
// dialog's level strip drawn inside its panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "battle/drops/PlayerBuffManager.h"
#include "battle/player/Weapon.h"
#include "battle/player/WeaponController.h"
#include "battle/screens/OverDialog.h"
#include "battle/screens/UITopScore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"
#include "tests/battle/session/BattleSceneTest.h"
#include "ui/widgets/ScreenFit.h"

namespace {

using battle_scene_test::BattleSceneTest;
using Game::GameManager;
using Game::GameState;
using Game::LevelDisPlayDialog;

// Splits the boot that BootBattle does in one go: BootHome stops on the home screen, so a test can
// still change the record or the stored stamp before GoToBattle loads the scene. The static
// readers turn the scene's state into plain values that can be compared.
class BattleScreensTest : public BattleSceneTest {
protected:
    // Home booted with the battle unlocked; the scene "Play" not yet loaded.
    GameData* BootHome(int playLevel = 1) {
        // Writes the same record as BootBattle but leaves out the tap on the Battle button.
        Boot();
        GameData* data = GameData::Ins();
        data->ExploreHelp = true;
        data->CombatHelp = true;
        data->PlayHelp = true;
        data->GameHelp = true;
        data->PlayLevel = playLevel;
        return data;
    }
    // Ticks are 100 ns, so ten million make a second: 450 seconds ago is now minus 4,500,000,000.
    // A negative argument puts the stamp in the future. Call it before GoToBattle, as the dialog
    // settles the recovery when it opens.
    static void StampSecondsAgo(int64_t seconds) {
        engine::PlayerPrefs::SetString(LevelDisPlayDialog::kStampKey,
                                       std::to_string(LevelDisPlayDialog::NowTicks() - seconds * 10000000LL));
    }
    static std::string Text(const engine::Ref<engine::Text>& t) { return t ? t->text() : "<none>"; }
    static engine::Vector3 PlanePos() { return Game::Player::Ins()->transform()->position(); }
    // -1 stands for no controller or no weapon in use. The plane itself must exist, as it is used
    // unchecked.
    static int WeaponLevel() {
        Game::WeaponController* w = Game::Player::Ins()->weaponController.get();
        Game::Weapon* using_ = w ? w->UsingWeapon.get() : nullptr;
        return using_ ? using_->Level : -1;
    }
};

// One row: the energy and the stamp's age before the dialog opens, and what the record, the label
// and the stamp must be afterwards.
struct EnergyCase {
    const char* name;
    int energy;
    int64_t secondsAgo;  // negative: a stamp in the future (the clock was set back)
    int expected;
    // Whether opening the dialog must store a different stamp.
    bool restamped;
    const char* countdown;  // empty: the countdown area is hidden
};

class EnergyTest : public BattleScreensTest, public ::testing::WithParamInterface<EnergyCase> {};

// Each full 300 seconds since the stamp gives one point and the remainder carries over: 450
// seconds are one point plus 150 seconds, so 20 becomes 21 and the countdown starts at 02:30.
TEST_P(EnergyTest, RecoversOnePointPerFiveMinutesUpToThirty) {
    const EnergyCase& c = GetParam();
    GameData* data = BootHome();
    data->SetRestStrength(c.energy);
    StampSecondsAgo(c.secondsAgo);
    // Read back before the scene loads; any difference later is a write made by the battle's side.
    const std::string stampBefore = engine::PlayerPrefs::GetString(LevelDisPlayDialog::kStampKey, "");
    GoToBattle();
    LevelDisPlayDialog* dialog = Find<LevelDisPlayDialog>();
    EXPECT_EQ(data->RestStrength(), c.expected);
    EXPECT_EQ(Text(dialog->restStrenthLabel), std::to_string(c.expected) + "/30");
    // Compares two truth values, so a row fails both when an expected new stamp is missing and
    // when an unexpected one appears.
    EXPECT_EQ(engine::PlayerPrefs::GetString(LevelDisPlayDialog::kStampKey, "") != stampBefore, c.restamped);
    const bool counting = std::string(c.countdown).size() > 0;
    EXPECT_EQ(dialog->energyDesLabel->activeSelf(), counting);
    if (counting) {
        EXPECT_EQ(Text(dialog->desLabel), c.countdown);
        // A second of frames must change the text; the exact next value is not checked.
        Seconds(1);
        EXPECT_NE(Text(dialog->desLabel), c.countdown) << "the countdown runs one second per second";
    }
}

// 960 seconds are three points and 60 seconds over, so 27 reaches 30 and the countdown goes away.
// At 299 seconds nothing is earned yet and the old stamp must stay, or the waiting time would be
// lost. A future stamp earns nothing and shows a full five minutes. Energy of 40 is neither raised
// nor cut down to 30.
INSTANTIATE_TEST_SUITE_P(
    Stamps, EnergyTest,
    ::testing::Values(EnergyCase{"FullAfterSixteenMinutes", 27, 16 * 60, 30, true, ""},
                      EnergyCase{"OnePointAfterSevenAndAHalf", 20, 450, 21, true, "02:30"},
                      EnergyCase{"NothingYet", 20, 299, 20, false, "00:01"},
                      EnergyCase{"ClockSetBack", 10, -3600, 10, false, "05:00"},
                      EnergyCase{"BoughtAboveTheCap", 40, 3600, 40, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleScreensTest, RecoveryWithoutAStampFillsTheEnergy) {
    GameData* data = BootHome();
    data->SetRestStrength(3);
    // Deleted after the home boot, so a stamp written during the boot cannot remain either.
    engine::PlayerPrefs::DeleteKey(LevelDisPlayDialog::kStampKey);
    GoToBattle();
    EXPECT_EQ(data->RestStrength(), 30);
}

// One row of the play button's rules: the energy, how many levels to the right of the newest one
// the player has gone, and the outcome of the press.
struct PlayCase {
    const char* name;
    int energy;
    // The newest level is 1 in this test, so one click selects level 2, which is locked.
    int rightClicks;
    bool starts;
    // The localization key of the expected message; with an empty key the row checks no message.
    const char* toast;
    bool restamped;
};

class PlayRuleTest : public BattleScreensTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayRuleTest, PlayCostsSixAndNeedsAnOpenLevel) {
    const PlayCase& c = GetParam();
    GameData* data = BootHome(1);
    data->SetRestStrength(c.energy);
    // Ten seconds are less than one recovery interval, so opening the dialog adds no energy to the
    // row's value.
    StampSecondsAgo(10);
    GoToBattle();
    Seconds(0.7);
    for (int i = 0; i < c.rightClicks; ++i) {
        Tap<LevelDisPlayDialog>("Top/Panel/Right");
        Seconds(0.3);
    }
    // Taken after the dialog has opened and been paged, so only a write caused by the play button
    // counts as a new stamp.
    const std::string stamp = engine::PlayerPrefs::GetString(LevelDisPlayDialog::kStampKey, "");
    PressPlay();
    // -1 means that no level was started.
    EXPECT_EQ(GameManager::Ins()->challengeLevel, c.starts ? 1 : -1);
    EXPECT_EQ(data->RestStrength(), c.starts ? c.energy - 6 : c.energy);
    if (*c.toast) {
        EXPECT_EQ(ToastText(), LocalizedUtil::t(c.toast));
    }
    EXPECT_EQ(engine::PlayerPrefs::GetString(LevelDisPlayDialog::kStampKey, "") != stamp, c.restamped);
    EXPECT_EQ(Find<LevelDisPlayDialog>() == nullptr, c.starts);
}

// Starting from 30 drops the energy to 24, so recovery begins at that moment and needs a new
// stamp. At 29 it is already running and a new stamp would throw away the time waited. The row
// with both too little energy and a locked level expects the energy message, which fixes the order
// of the two checks.
INSTANTIATE_TEST_SUITE_P(Rules, PlayRuleTest,
                         ::testing::Values(PlayCase{"FullEnergyStartsTheRecovery", 30, 0, true, "", true},
                                           PlayCase{"BelowFullKeepsTheStamp", 29, 0, true, "", false},
                                           PlayCase{"TooLittleEnergy", 5, 0, false, "NoEnoughEnergy", false},
                                           PlayCase{"TooLittleEnergyOnALockedLevel", 5, 1, false, "NoEnoughEnergy", false},
                                           PlayCase{"LockedLevel", 30, 1, false, "LevelLocked", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The level dialog's panel lies between the HUD's top bar and the plane waiting below it, touching
// neither, at the phone's shape and at a wide window.
TEST_F(BattleScreensTest, TheLevelPanelLiesBetweenTheHudBarAndThePlane) {
    for (const auto& [w, h] : {std::pair{1080, 1920}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // Each shape gets a fresh world, as the boot is run again with another device.
        NewWorld();
        engine::NullRenderDevice device(w, h);
        BootBattle(1, &device);
        Seconds(0.7);  // the dialog's entrance
        LevelDisPlayDialog* dialog = Find<LevelDisPlayDialog>();
        ASSERT_NE(dialog, nullptr);
        const engine::Rect panel = dynamic_cast<engine::RectTransform*>(dialog->transform()->Find("Top/Panel"))->WorldRect();
        auto* bar = dynamic_cast<engine::RectTransform*>(Game::UITopScore::Ins()->transform()->Find("Top"));
        ASSERT_NE(bar, nullptr);
        // Y grows upward: the panel's top edge is its yMax and the bar's bottom edge its yMin.
        // Half a unit is left for rounding.
        EXPECT_LE(panel.yMax(), bar->WorldRect().yMin() + 0.5f) << "the panel starts below the HUD's bar";
        std::vector<engine::SpriteRenderer*> sprites;
        // The plane is made of world sprites while the panel is UI, so each sprite's top is
        // projected to the screen before the two are compared.
        Game::Player::Ins()->gameObject()->GetComponentsInChildren(sprites);
        ASSERT_FALSE(sprites.empty());
        float planeTop = -1e9f;
        for (engine::SpriteRenderer* r : sprites) {
            const engine::Bounds b = r->bounds();
            // A sprite without height covers nothing and must not decide where the plane's top is.
            if (b.size().y <= 0) continue;
            const engine::Vector3 top = engine::Camera::main()->WorldToScreenPoint(b.max());
            planeTop = std::max(planeTop, top.y);
        }
        EXPECT_GE(panel.yMin(), planeTop) << "the panel ends above the plane's top at " << planeTop;
    }
}

// The battle's world counts as seen only inside the game area at every window shape: beyond it the
// bars hide the world, so an enemy there may not be hit (a tall window saw ±6.25 units, and the boss
// was shot down behind the top bar before it had come into view).
TEST_F(BattleScreensTest, OnlyTheGameAreaOfTheBattleCountsAsSeen) {
    // A phone, a taller phone, a wide window and a square one; the expected view is the same for
    // all.
    for (const auto& [w, h] : {std::pair{1080, 1920}, std::pair{1080, 2400}, std::pair{1920, 1080}, std::pair{1200, 1200}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        NewWorld();
        engine::NullRenderDevice device(w, h);
        BootBattle(1, &device);
        Seconds(0.2);
        engine::Camera* cam = engine::Camera::main();
        ASSERT_NE(cam, nullptr);
        const engine::Rect view = cam->ViewRect();
        // Ten units of height at 9:16 make 5.625 units of width. At 1080x2400 that width gives 192
        // pixels a unit, so the full window would span 12.5 units, which is the ±6.25 that must
        // not count.
        EXPECT_NEAR(view.yMin(), -5.0f, 0.01f);
        EXPECT_NEAR(view.yMax(), 5.0f, 0.01f);
        EXPECT_NEAR(view.width, 5.625f, 0.01f);
        // What the view counts is what the player sees: the game area between the bars.
        UI::ScreenFit* fit = UI::ScreenFit::Ins();
        ASSERT_NE(fit, nullptr);
        const engine::Rect area = fit->GameArea->WorldRect();
        // The view's top and right edges, projected to pixels, must meet the edges of the game
        // area; correct numbers in world units alone would not show that the bars are in the right
        // place.
        const engine::Vector3 top = cam->WorldToScreenPoint({0, view.yMax(), 0});
        const engine::Vector3 right = cam->WorldToScreenPoint({view.xMax(), 0, 0});
        EXPECT_NEAR(top.y, area.yMax(), 1.5f);
        EXPECT_NEAR(right.x, area.xMax(), 1.5f);
    }
}

TEST_F(BattleScreensTest, PageOfTenLevelsAroundTheNewestWithTheMarker) {
    BootHome(23);
    GoToBattle();
    Seconds(0.7);
    LevelDisPlayDialog* dialog = Find<LevelDisPlayDialog>();
    // Ten levels and the marker cell after them. Newest level 23 belongs to the page 21 to 30, so
    // it stands at index 2.
    ASSERT_EQ(dialog->levelDatas.size(), 11u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(dialog->levelDatas[i].Level, 21 + i);
    EXPECT_EQ(dialog->levelDatas[10].Level, Game::LevelItemCell::kMarkerLevel);
    EXPECT_EQ(dialog->scroller->NowIndex, 2);
    // The right arrow on the page's last real level.
    for (int i = 0; i < 7; ++i) {
        Tap<LevelDisPlayDialog>("Top/Panel/Right");
        Seconds(0.3);
    }
    // Seven taps from index 2 reach index 9, level 30. The next tap must give the message and stay
    // there, as index 10 is only the marker.
    EXPECT_EQ(dialog->scroller->NowIndex, 9);
    Tap<LevelDisPlayDialog>("Top/Panel/Right");
    EXPECT_EQ(ToastText(), LocalizedUtil::t("CompleteAllMission"));
    EXPECT_EQ(dialog->scroller->NowIndex, 9);
    // Each cell shows its level, a lock above the newest level and the boss mark at multiples of 5.
    int cells = 0;
    tw->world->ForEachObject([&cells](engine::GameObject* go) {
        auto* cell = go->GetComponent<Game::LevelItemCell>();
        // Cells that are not shown are skipped, as their contents need not match a level on view.
        if (!cell || !go->activeInHierarchy()) return;
        const std::string label = cell->levelLabel->text();
        // The marker's label is not a number and std::stoi would throw on it.
        if (label == "???") return;
        const int level = std::stoi(label);
        EXPECT_EQ(cell->bossObj->activeSelf(), level % 5 == 0) << level;
        // A boss level above the newest shows the boss mark and no lock: 24 is locked, 25 has only
        // the mark.
        EXPECT_EQ(cell->lockObj->activeSelf(), level > 23 && level % 5 != 0) << level;
        ++cells;
    });
    // Without this the test would pass if no cell had been found at all.
    EXPECT_GE(cells, 3);
}

TEST_F(BattleScreensTest, DownFingerSteersTowardTheFingerWithinTheField) {
    BootBattle(1);
    PressPlay();
    FlyIn();
    Game::Player* p = Game::Player::Ins();
    // The farthest the plane may go in one frame at 60 frames a second.
    const float step = p->MoveSpeed / 60.0f;
    const engine::Vector3 start = PlanePos();
    MoveTo(ScreenOf({1, -2, 0}));
    EXPECT_NEAR((PlanePos() - start).magnitude(), step, 1e-3f) << "one frame moves at most MoveSpeed x delta";
    Seconds(1);
    // The plane aims 0.8 above the finger, so a finger at y -2 brings it to -1.2.
    EXPECT_NEAR(PlanePos().x, 1.0f, 1e-3f);
    EXPECT_NEAR(PlanePos().y, -1.2f, 1e-3f);
    MoveTo(ScreenOf({3, 4, 0}));
    Seconds(1.5);
    // The finger at (3, 4) asks for (3, 4.8), and the field's limits hold the plane at (2.5, 4.5).
    EXPECT_NEAR(PlanePos().x, 2.5f, 1e-3f);
    EXPECT_NEAR(PlanePos().y, 4.5f, 1e-3f);
}

TEST_F(BattleScreensTest, BankingFollowsTheSidewaysMoveOfOneFrame) {
    BootBattle(1);
    PressPlay();
    FlyIn();
    Game::Player* p = Game::Player::Ins();
    // Lets the plane come to rest at (0, -2), so that each step below starts without a move left
    // over.
    MoveTo(ScreenOf({0, -2.8f, 0}));
    Seconds(1);
    struct Step {
        float dx;
        Game::MoveStatus status;
    };
    // A move of 0.05 is too small to bank and 0.1 is enough. Moving toward positive x gives Left.
    // The last row checks that the plane levels out once the sideways move ends.
    for (const Step s : {Step{0.05f, Game::MoveStatus::Normal}, Step{0.1f, Game::MoveStatus::Left},
                         Step{-0.1f, Game::MoveStatus::Right}, Step{0.0f, Game::MoveStatus::Normal}}) {
        const engine::Vector3 at = PlanePos();
        // Taking 0.8 off the height cancels the plane's offset above the finger, which leaves a
        // purely sideways move.
        MoveTo(ScreenOf({at.x + s.dx, at.y - 0.8f, 0}));
        EXPECT_EQ(p->moveStatus(), s.status) << s.dx;
        EXPECT_EQ(p->normal->activeSelf(), s.status == Game::MoveStatus::Normal);
        EXPECT_EQ(p->left->activeSelf(), s.status == Game::MoveStatus::Left);
        EXPECT_EQ(p->right->activeSelf(), s.status == Game::MoveStatus::Right);
    }
}

TEST_F(BattleScreensTest, FollowFingerKeepsTheOffsetAndIgnoresJitter) {
    GameData* data = BootHome(1);
    // Switches to the mode that keeps the finger's offset; set before the battle scene loads.
    data->MoveFollow = false;
    GoToBattle();
    PressPlay();
    FlyIn();
    // Lift and touch again beside the plane: the plane keeps that offset to the finger.
    PointerAt(heldAt, false);
    // Read after the finger is lifted; all later distances are measured from here.
    const engine::Vector3 start = PlanePos();
    // Beside the plane, clear of the weapon-boost button the pause shows.
    const engine::Vector3 finger = start + engine::Vector3(-0.7f, 0.6f, 0);
    PointerAt(ScreenOf(finger), true);
    Frames(2);
    EXPECT_NEAR((PlanePos() - start).magnitude(), 0.0f, 1e-3f) << "touching down does not move the plane";
    MoveTo(ScreenOf(finger + engine::Vector3(0.03f, 0, 0)));
    Frames(2);
    EXPECT_NEAR((PlanePos() - start).magnitude(), 0.0f, 1e-3f) << "jitter of 0.04 or less is ignored";
    // A drag: the plane follows the finger's moves.
    for (int i = 1; i <= 20; ++i) MoveTo(ScreenOf(finger + engine::Vector3(0.05f * i, 0.025f * i, 0)));
    // Twenty moves of 0.05 across and 0.025 up add up to 1.0 and 0.5. The tolerance of 0.02 is
    // smaller than one sideways move, so not even one may be lost.
    EXPECT_NEAR(PlanePos().x, start.x + 1.0f, 0.02f);
    EXPECT_NEAR(PlanePos().y, start.y + 0.5f, 0.02f);
}

TEST_F(BattleScreensTest, LiftedFingerSlowsTheBattleButNotDuringTheFlyIn) {
    BootBattle(1);
    PressPlay();
    Game::Player* p = Game::Player::Ins();
    // FlyIn is not used here because it returns only after the Fly state, with the finger already
    // held down.
    for (int i = 0; i < 240 && !p->isGameInit; ++i) Frames(1);
    const engine::Vector2 at = ScreenOf(PlanePos());
    PointerAt(at, true);
    PointerAt(at, false);
    ASSERT_EQ(State(), GameState::Fly);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "a finger lifted during the fly-in does not slow the game";
    Seconds(1.6);
    ASSERT_EQ(State(), GameState::Play);
    PointerAt(at, true);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    PointerAt(at, false);
    // The slowed scale is compared as a float, since 0.1 has no exact binary value; full speed
    // must be exactly 1.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    EXPECT_TRUE(GameManager::Ins()->upWeaponOnPause->activeSelf()) << "the weapon boost is offered in the pause";
    PointerAt(at, true);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(GameManager::Ins()->upWeaponOnPause->activeSelf());
}

TEST_F(BattleScreensTest, WeaponItemsAddLevelsAndTheTimeRestartsCountedInSteps) {
    BootBattle(1);
    PressPlay();
    FlyIn();
    Game::PlayerBuffManager* buffs = Game::PlayerBuffManager::Ins();
    ASSERT_NE(buffs, nullptr);
    const int base = WeaponLevel();
    buffs->AddBuffToPlayer(Game::BuffType::Up_Weapon, 1, PlanePos());
    EXPECT_EQ(WeaponLevel(), base + 1);
    EXPECT_TRUE(buffs->isBulletActived);
    // The condition never holds, so this just plays five seconds, 300 frames, with the enemies
    // shot down, and returns false.
    ASSERT_FALSE(PlayUntil([] { return false; }, 5));
    buffs->AddBuffToPlayer(Game::BuffType::Up_Weapon, 1, PlanePos());
    EXPECT_EQ(WeaponLevel(), base + 2);
    // 500 steps of 0.02 s from the second item; a step waits two frames of 1/60 s.
    int frames = 0;
    // The limit of 2000 frames ends the loop if the buff never runs out.
    while (buffs->isBulletActived && frames < 2000) {
        KillBoard();  // the waves go on meanwhile
        Frames(1);
        ++frames;
    }
    // 1/60 s is shorter than 0.02 s, so each step takes two frames and 500 steps take 1000. Had
    // the second item not restarted the time, about 700 would be left; had the times been added,
    // about 1700.
    EXPECT_NEAR(frames, 1000, 2);
    // Both added levels end together, not one by one.
    EXPECT_EQ(WeaponLevel(), base);
    EXPECT_FALSE(buffs->bulletBuffObj->activeSelf());
}

TEST_F(BattleScreensTest, HudShowsTheProgressTruncatedToAPercent) {
    BootBattle(1);
    PressPlay();
    FlyIn();
    Game::UITopScore* hud = Game::UITopScore::Ins();
    ASSERT_NE(hud, nullptr);
    // Rounding to the nearest percent would show 76%, so this value tells truncation from
    // rounding.
    hud->SetSliderProgress(0.755f);
    Seconds(0.3);
    EXPECT_EQ(Text(hud->progressDes), "75%");
}

// The end dialog's level strip once its slide is over: whatever of it is drawn (after its window's
// clipping) lies inside the panel, and the level in the middle of the strip is the one to play next
// (after a win of the newest level) or the one just played (after a loss).
struct StripCase {
    const char* name;
    // Both the newest level in the record and the one that is played.
    int level;
    bool win;
    // The text expected on the label nearest to the panel's middle.
    const char* middle;
};

class EndStripTest : public BattleScreensTest, public ::testing::WithParamInterface<StripCase> {
protected:
    // The part of r inside the clip, or all of r when there is no clip. Without overlap the size
    // is zero, never negative: 0..10 clipped to 20..30 gives x0 = 20, x1 = 10 and so 20..20, which
    // the test then skips as not drawn.
    static engine::Rect Clipped(const engine::Rect& r, const std::optional<engine::Rect>& clip) {
        if (!clip) return r;
        const float x0 = std::max(r.xMin(), clip->xMin()), y0 = std::max(r.yMin(), clip->yMin());
        const float x1 = std::min(r.xMax(), clip->xMax()), y1 = std::min(r.yMax(), clip->yMax());
        return engine::Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
    }
};

TEST_P(EndStripTest, TheStripIsDrawnInsideThePanelWithTheRightLevelInTheMiddle) {
    const StripCase& c = GetParam();
    BootBattle(c.level);
    PressPlay();
    FlyIn();
    if (c.win) {
        GameManager::Ins()->PrepareFinishGame();
    } else {
        // The hit leads to the revive offer first; the end dialog comes only once that is
        // declined.
        Game::Player::Ins()->BeCrushByEnemy(-1e9f);
        GameManager::Ins()->ExplorePlayer();  // the revive offer declined
    }
    ASSERT_TRUE(PlayUntil([this] { return Over() != nullptr; }, 30));
    Seconds(1.5);  // the strip's slide starts half a second after the dialog and lasts half a second
    Game::OverDialog* over = Over();
    ASSERT_EQ(over->isWin(), c.win);
    auto* panel = dynamic_cast<engine::RectTransform*>(over->transform()->Find("Panel"));
    auto* strip = over->transform()->Find("Panel/Strip");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(strip, nullptr);
    const engine::Rect box = panel->WorldRect();
    // The canvas that does the drawing holds the entries with their clip rectangles, which the
    // objects' own rectangles do not show.
    engine::Canvas* canvas = panel->GetComponentInParent<engine::Canvas>()->renderCanvas();
    ASSERT_NE(canvas, nullptr);
    std::string middle;
    float nearest = 1e9f;
    int drawn = 0;
    for (const engine::Canvas::Entry& e : canvas->entries()) {
        engine::Graphic* g = e.graphic.get();
        // Only living, visible graphics below the strip count; the rest of the dialog is on the
        // same canvas.
        if (!g || !e.visible || !g->transform()->IsChildOf(strip)) continue;
        auto* rt = dynamic_cast<engine::RectTransform*>(g->transform());
        const engine::Rect seen = Clipped(rt->WorldRect(), e.clip);
        // Whatever is clipped away to half a unit or less is treated as not drawn, so cells
        // scrolled out of the window cannot fail the check.
        if (seen.width <= 0.5f || seen.height <= 0.5f) continue;
        ++drawn;
        EXPECT_TRUE(seen.xMin() >= box.xMin() - 0.5f && seen.xMax() <= box.xMax() + 0.5f &&
                    seen.yMin() >= box.yMin() - 0.5f && seen.yMax() <= box.yMax() + 0.5f)
            << g->gameObject()->name() << " of " << g->transform()->parent()->gameObject()->name()
            << " is drawn from x " << seen.xMin() << " to " << seen.xMax() << ", the panel from " << box.xMin()
            << " to " << box.xMax();
        if (auto* t = dynamic_cast<engine::Text*>(g); t && !t->text().empty()) {
            // Only the sideways distance matters, as the strip runs horizontally.
            const float off = std::fabs(seen.center().x - box.center().x);
            if (off < nearest) nearest = off, middle = t->text();
        }
    }
    // Guards the loop above, which would check nothing if the strip were empty.
    EXPECT_GT(drawn, 3) << "the strip shows its icons and levels";
    EXPECT_EQ(middle, c.middle);
    // Also fails when no label was found, since nearest then keeps its huge starting value.
    EXPECT_LT(nearest, 20.0f) << "a level stands in the middle of the strip";
}

// A win moves the strip on by one level, 3 to 4, while a loss leaves it on 3. The win of level 1
// covers the start of the levels, where no earlier one exists.
INSTANTIATE_TEST_SUITE_P(Levels, EndStripTest,
                         ::testing::Values(StripCase{"WinOfTheThird", 3, true, "4"},
                                           StripCase{"WinOfTheFirst", 1, true, "2"},
                                           StripCase{"LossOfTheThird", 3, false, "3"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
