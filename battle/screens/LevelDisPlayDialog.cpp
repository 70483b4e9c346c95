/*
 * Shows one page of levels around the player's progress, starts the chosen one, and recovers
 * energy against a time stamp kept in PlayerPrefs. Opening the dialog or resuming the app works
 * out the points earned since the stamp, then a routine ticking once a second counts down to the
 * next one. Both paths rewrite the stamp when points fall due, so they measure from a shared
 * moment. Starting a level checks energy and progress, hands the level to the battle session,
 * slides the panels out and closes the dialog.
 */
#include "battle/screens/LevelDisPlayDialog.h"

#include <charconv>
#include <fmt/core.h>

#include <string>

#include "battle/player/Player.h"
#include "battle/screens/ChoosePlaneDialog.h"
#include "battle/screens/PlayHelpDialog.h"
#include "battle/session/GameManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "foundation/core/Timer.h"
#include "foundation/localization/LocalizedUtil.h"
#include "data/tables/GameConfigLoader.h"
#include "data/record/GameData.h"
#include "data/events/EventManager.h"
#include "data/economy/Utils.h"
#include "ui/framework/ModMenu.h"
#include "ui/widgets/CommonTip.h"

namespace Game {

namespace {
constexpr std::string_view kLog = "LevelDialog";
// Ticks (100 ns) from year 1 to the Unix epoch.
constexpr int64_t kEpochTicks = 621355968000000000LL;
constexpr int64_t kTicksPerSecond = 10000000LL;
constexpr int kPlayGameTask = 1003;
const engine::Color kGrey(0.45f, 0.45f, 0.45f, 1);

// Accepts the text only if all of it is a number. For "12a" from_chars has already written 12 to
// `out`, so `out` may be used only when the result is true.
bool ParseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

void SetShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* g = o.get()) g->SetActive(shown);
}
}  // namespace

// ---- Energy ----

int64_t LevelDisPlayDialog::NowTicks() {
    // The time zone offset is included, so ticks are local time and must be compared only with
    // other values from this method.
    const int64_t local = engine::Time::UnixSeconds() + engine::Time::TimezoneOffsetSeconds();
    return kEpochTicks + local * kTicksPerSecond;
}

// A stamp never saved reads as "0", which is year 1, so the elapsed time becomes huge and Recover
// caps it.
int64_t LevelDisPlayDialog::StampTicks() {
    const std::string text = engine::PlayerPrefs::GetString(kStampKey, "0");
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < 0) {
        engine::Log::Warning(kLog, "recovery stamp \"{}\" is not a tick count: counted as 0", text);
        return 0;
    }
    return v;
}

void LevelDisPlayDialog::SetStampNow() { engine::PlayerPrefs::SetString(kStampKey, std::to_string(NowTicks())); }

// Computes without touching the record or the stamp; the caller applies the result. With energy 3,
// maximum 10, interval 300 and 700 s elapsed: 700 / 300 = 2 points, energy 5, and 300 - 100 = 200
// s to the next point.
LevelDisPlayDialog::Recovery LevelDisPlayDialog::Recover(int energy, int64_t elapsedSeconds, int maximum,
                                                         int intervalSeconds) {
    // A clock set back gives no negative time: nothing is taken, no countdown beyond one interval.
    if (elapsedSeconds < 0) elapsedSeconds = 0;
    // Tames the span from a stamp of 0: at a 300 s interval the cap still gives 7158278 points,
    // which the clamp below cuts to the maximum.
    if (elapsedSeconds > INT32_MAX) elapsedSeconds = INT32_MAX;
    // Keeps the division and the remainder below from dividing by zero.
    const int64_t interval = intervalSeconds > 0 ? intervalSeconds : 1;
    const int64_t points = elapsedSeconds / interval;
    Recovery r{energy, points > 0, 0};
    // Energy already at or above the maximum is left alone, so 15 of 10 stays 15 instead of being
    // clamped down.
    if (energy <= maximum - 1)
        r.energy = static_cast<int>(std::clamp<int64_t>(energy + points, 0, maximum));
    // The result lies between 1 and the interval, since an exact multiple gives a full interval. A
    // secondsToNext of 0 therefore means that energy is full.
    if (r.energy <= maximum - 1) r.secondsToNext = static_cast<int>(interval - elapsedSeconds % interval);
    return r;
}

// Minutes are not folded into hours: 200 gives "03:20" and 3700 gives "61:40".
std::string LevelDisPlayDialog::Countdown(int seconds) {
    return fmt::format("{:02d}:{:02d}", seconds / 60, seconds % 60);
}

// Brings energy up to date from the stamp, then either hides the countdown (energy full) or
// restarts it with the remaining seconds. It can be called repeatedly, as on opening and on each
// resume.
void LevelDisPlayDialog::SetStrengthInfo() {
    GameData* data = GameData::Ins();
    if (!data) return;
    const int64_t elapsed = (NowTicks() - StampTicks()) / kTicksPerSecond;
    const Recovery r = Recover(data->RestStrength(), elapsed, dailyStrength, TimeRecoverOneStrength * 60);
    if (r.restamp) SetStampNow();
    if (r.energy != data->RestStrength()) data->SetRestStrength(r.energy);
    RefreshLabel();
    if (r.secondsToNext <= 0) {
        if (engine::Text* t = desLabel.get()) t->SetText("");
        SetShown(energyDesLabel, false);
        StopCoroutine(_countdown);
        return;
    }
    restSecondsToRecover = r.secondsToNext;
    SetShown(energyDesLabel, true);
    // The old routine must stop first: two running at once would both decrement
    // restSecondsToRecover and count at double speed.
    StopCoroutine(_countdown);
    _countdown = StartCoroutine(CountdownRoutine());
}

void LevelDisPlayDialog::RefreshLabel() {
    const GameData* data = GameData::Ins();
    if (engine::Text* t = restStrenthLabel.get())
        t->SetText(std::to_string(data ? data->RestStrength() : 0) + "/" + std::to_string(dailyStrength));
}

// Shows the time left, waits a second, and grants a point when the count drops below 1. It goes on
// with a full interval until energy reaches dailyStrength or the record is gone.
engine::Routine LevelDisPlayDialog::CountdownRoutine() {
    for (bool first = true;; first = false) {
        // The first pass shows the starting value without decrementing it: from 3 the label reads
        // 3, 2, 1, one second each, and then the point is granted.
        if (!first) --restSecondsToRecover;
        if (restSecondsToRecover < 1) {
            GameData* data = GameData::Ins();
            if (data) data->SetRestStrength(data->RestStrength() + 1);
            SetStampNow();
            if (!data || data->RestStrength() >= dailyStrength) {
                if (engine::Text* t = desLabel.get()) t->SetText("");
                SetShown(energyDesLabel, false);
                co_return;
            }
            restSecondsToRecover = TimeRecoverOneStrength * 60;
        }
        if (engine::Text* t = desLabel.get()) t->SetText(Countdown(restSecondsToRecover));
        co_await engine::WaitForSeconds(1);
    }
}

// Energy can also change outside the countdown; once it reaches dailyStrength there is nothing
// left to count, so the routine is stopped.
void LevelDisPlayDialog::OnStrength(const GameClient::ClientEvent&, GameClient::EventArgs) {
    RefreshLabel();
    const GameData* data = GameData::Ins();
    if (data && data->RestStrength() >= dailyStrength) {
        if (engine::Text* t = desLabel.get()) t->SetText("");
        SetShown(energyDesLabel, false);
        StopCoroutine(_countdown);
    }
}

// ---- Showing ----

void LevelDisPlayDialog::Show() {
    UI::ModMenu* menu = UI::ModMenu::Ins();
    if (!menu) {
        engine::Log::Error(kLog, "no main UI module: the level dialog is not shown");
        return;
    }
    menu->Overlay(std::vector<std::string>{kTemplate});
}

void LevelDisPlayDialog::OnUIShow(const QuibUI::ShowArgs& args) {
    UIBehaviour::OnUIShow(args);
    // Re-arms OnPlayClick for this opening; the flag stays set after a start.
    startInitGame = false;
    // The flag keeps a repeated show from registering the listener twice; OnUIClose removes it and
    // clears the flag.
    if (!_listening) {
        _listener = GameClient::EventListener::Bind(this, &LevelDisPlayDialog::OnStrength);
        EventManager::PlayerStrenthChanged().Register(_listener);
        _listening = true;
    }
    const GameData* data = GameData::Ins();
    const int playLevel = data ? data->PlayLevel : 1;
    const GameConfigLoader* loader = GameConfigLoader::Ins();
    levelDatas.clear();
    int current = 0;
    if (loader && !loader->LevelMapConfig.empty()) {
        const auto& table = loader->LevelMapConfig;
        // Near the end of the table the last full page is shown.
        size_t start = static_cast<size_t>((playLevel - 1) / kPageSize * kPageSize);
        // With pages of 10, level 21 starts at row 20; in a table of 23 rows that page would
        // overrun, so it starts at 13 and shows rows 13 to 22. A table shorter than one page
        // starts at 0.
        if (start + kPageSize > table.size()) start = table.size() >= kPageSize ? table.size() - kPageSize : 0;
        for (size_t i = start; i < start + kPageSize && i < table.size(); ++i) {
            if (table[i].Level == playLevel) current = static_cast<int>(levelDatas.size());
            levelDatas.push_back(table[i]);
        }
        LevelData marker;
        marker.Level = LevelItemCell::kMarkerLevel;
        marker.MapIndex = start + kPageSize < table.size() ? table[start + kPageSize].MapIndex : table.back().MapIndex;
        levelDatas.push_back(marker);
    } else {
        engine::Log::Error(kLog, "no level table: the level list is empty");
    }
    if (LevelChooseScroller* s = scroller.get()) {
        std::vector<std::any> items(levelDatas.begin(), levelDatas.end());
        s->SetDatas(std::move(items));
        s->ScrollTo(current, 0.5f, 0.5f);
        // Set directly because Settle reads the index only after a start or a drag, and
        // RefreshArrows needs it now.
        s->NowIndex = current;
        s->RefreshArrows();
    }
    SetStrengthInfo();
    // Holds back the plane and energy dialogs until the help dialog has had its turn; if either
    // help flag is already set, they open at once.
    _canShowDialog = false;
    if (data && (data->CombatHelp || data->PlayHelp)) {
        _canShowDialog = true;
    } else {
        // The dialog may be closed or destroyed within the 0.3 s, hence the Ref and the active
        // check before help is shown.
        engine::Ref<LevelDisPlayDialog> self(this);
        Timer::Schedule(this, 0.3f, [self] {
            LevelDisPlayDialog* d = self.get();
            if (!d || !d->isActiveAndEnabled()) return;
            if (!PlayHelpDialog::IsShow()) PlayHelpDialog::Show();
            d->_canShowDialog = true;
        });
    }
}

void LevelDisPlayDialog::OnUIClose() {
    UIBehaviour::OnUIClose();
    if (_listening) EventManager::PlayerStrenthChanged().Remove(_listener);
    _listening = false;
    // Ends the countdown too; the next opening works out the missed time from the stamp.
    StopAllCoroutines();
}

void LevelDisPlayDialog::OnApplicationPause(bool paused) {
    // Recomputes from the stamp on resume, so time spent paused counts towards recovery.
    if (!paused && gameObject()->activeInHierarchy()) SetStrengthInfo();
}

// ---- Buttons ----

void LevelDisPlayDialog::OnPlayClick() {
    GameData* data = GameData::Ins();
    if (!data) return;
    // Pressing play marks the help as seen and closes it first, so that the later Back closes this
    // dialog. This happens even if a check below then refuses the start.
    if (PlayHelpDialog::IsShow()) {
        data->PlayHelp = true;
        if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
    }
    if (data->RestStrength() < costStrengthOneTime) {
        CommonTip::Show(LocalizedUtil::t("NoEnoughEnergy"));
        return;
    }
    LevelChooseScroller* s = scroller.get();
    const int index = s ? s->NowIndex : 0;
    if (index < 0 || index >= static_cast<int>(levelDatas.size())) return;
    int level = levelDatas[static_cast<size_t>(index)].Level;
    if (data->PlayLevel < level) {
        CommonTip::Show(LocalizedUtil::t("LevelLocked"));
        return;
    }
    const int energy = data->RestStrength();
    // Starts the recovery clock only when this cost takes energy from full to below full. With
    // maximum 10 and cost 5, going from 10 to 5 stamps now; 20 to 15 is still full, and 8 to 3
    // keeps the running stamp.
    if (energy > dailyStrength - 1 && energy - costStrengthOneTime <= dailyStrength - 1) SetStampNow();
    // Ignores further taps while the panels slide out, which would otherwise start the level and
    // charge energy again.
    if (startInitGame) return;
    startInitGame = true;
    if (Player* p = Player::Ins()) p->StopDisPlayPlane();
    int v = 0;
    if (engine::InputField* f = GMTextLevel.get(); f && ParseInt(f->text(), v)) level = v;
    // Written before InitGame, so a plane entered here is already in the record when the session
    // starts.
    if (engine::InputField* f = GMTextPlane.get(); f && ParseInt(f->text(), v)) data->UsingPlane = v;
    if (GameManager* g = GameManager::Ins()) g->InitGame(level);
    else engine::Log::Error(kLog, "no battle session in the scene: level {} not started", level);
    if (engine::GameObject* top = topArea.get()) engine::Tween::LocalMoveY(top->transform(), 1200, 0.5f).SetLink(top);
    // The dialog closes when the bottom panel's slide ends; the top one takes the same 0.5 s.
    // Without a bottom panel there is no slide to wait for, so it closes at once.
    if (engine::GameObject* bottom = bottomArea.get()) {
        engine::Tween::LocalMoveY(bottom->transform(), -1200, 0.5f).SetLink(bottom).OnComplete([] {
            if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
        });
    } else if (UI::ModMenu* menu = UI::ModMenu::Ins()) {
        menu->Back(true);
    }
    data->SetRestStrength(energy - costStrengthOneTime);
    // The task hook is optional; an empty one is skipped.
    if (const auto& add = Vorlash::Utils::Links().addTask) add(kPlayGameTask, 1);
}

void LevelDisPlayDialog::OnChoosePlaneClick() {
    if (_canShowDialog) ChoosePlaneDialog::Show();
}

void LevelDisPlayDialog::OnBuyEnergyClick() {
    if (!_canShowDialog) return;
    UI::ModMenu* menu = UI::ModMenu::Ins();
    if (!menu || !engine::Resources::Exists<engine::Template>("UI/BuyStrengthDialog")) {
        engine::Log::Warning(kLog, "no energy shop \"UI/BuyStrengthDialog\"");
        return;
    }
    menu->Overlay(std::vector<std::string>{"UI/AlphaBG", "UI/BuyStrengthDialog"});
}

void LevelDisPlayDialog::OnBackClick() { engine::SceneManager::LoadScene("Main"); }

// ---- List ----

void LevelChooseScroller::Start() {
    SimpleScroller::Start();
    StartCoroutine(Settle());
}

void LevelChooseScroller::OnEndDrag(engine::PointerEventData& e) {
    SimpleScroller::OnEndDrag(e);
    StartCoroutine(Settle());
}

// Waits for the list to come to rest before reading the snapped index. Without a snapper, NowIndex
// keeps its last value.
engine::Routine LevelChooseScroller::Settle() {
    co_await engine::WaitForSeconds(kSettleSeconds);
    if (engine::GridSnapper* s = snapper.get()) NowIndex = s->CurrentIndex();
    RefreshArrows();
}

void LevelChooseScroller::RefreshArrows() {
    engine::Log::Debug(kLog, "level list index {}", NowIndex);
    if (engine::GameObject* l = leftObj.get()) l->SetActive(NowIndex > 0);
}

// Blocks both arrows for kColdSeconds so that a new step doesn't begin during the cooldown. The
// Ref covers a list destroyed before the timer fires.
void LevelChooseScroller::Cool() {
    inCold = true;
    engine::Ref<LevelChooseScroller> self(this);
    Timer::Schedule(this, kColdSeconds, [self] {
        if (LevelChooseScroller* s = self.get()) s->inCold = false;
    });
}

void LevelChooseScroller::OnLeftClick() {
    if (NowIndex <= 0 || inCold) return;
    Cool();
    SmoothScrollTo(NowIndex - 1, 0.1f, 0.5f, 0.5f);
    NowIndex -= 1;
    RefreshArrows();
}

void LevelChooseScroller::OnRightClick() {
    if (NowIndex >= GetItemsCount() - 2) {
        CommonTip::Show(LocalizedUtil::t("CompleteAllMission"));
        return;
    }
    if (inCold) return;
    Cool();
    // The index moves at once, without waiting for the scroll, because Settle follows drags and
    // not arrow clicks.
    NowIndex += 1;
    SmoothScrollTo(NowIndex, 0.1f, 0.5f, 0.5f);
    RefreshArrows();
}

// ---- Cell ----

void LevelItemCell::UpdateCell(SimpleViewHolder&, const std::any& data) {
    const LevelData* row = std::any_cast<LevelData>(&data);
    if (!row) return;
    const GameData* record = GameData::Ins();
    const int playLevel = record ? record->PlayLevel : 1;
    if (engine::Image* i = icon.get())
        i->SetSprite(engine::Resources::Load<engine::Sprite>(fmt::format("MapIcon/{}", row->MapIndex)));
    if (engine::Text* t = levelLabel.get())
        t->SetText(row->Level > kMarkerLevel - 1 ? std::string("???") : std::to_string(row->Level));
    // Every fifth level below the marker is a boss level, and its badge replaces the lock. At
    // PlayLevel 12, level 13 is grey with a lock, while level 15 is grey with the boss badge and
    // no lock.
    const bool boss = row->Level % 5 == 0 && row->Level < kMarkerLevel;
    if (engine::GameObject* l = lockObj.get()) l->SetActive(playLevel < row->Level && !boss);
    if (engine::GameObject* b = bossObj.get()) b->SetActive(boss);
    const bool locked = playLevel < row->Level;
    if (engine::Image* i = icon.get()) i->SetColor(locked ? kGrey : engine::Color::white());
    if (engine::Image* c = circleFrame.get()) c->SetColor(locked ? kGrey : engine::Color::white());
}

}  // namespace Game
