/*
 * Keeps the shown rank, the highest rank earned and the kill bar in step with the rank table, and
 * pays out a rank-up. Start restores the three stored numbers and joins the save event, so
 * SaveData runs with the game's own save. Changes to the rank clear the bar, look up the new row
 * through SetRow and then raise `changed`, so listeners of that event read a matching level, row
 * and bar.
 */
#include "data/rank/RankManager.h"

#include <algorithm>

#include "data/events/CurrencyController.h"
#include "data/record/GameData.h"
#include "data/tables/GameConfigLoader.h"
#include "data/tables/RankData.h"
#include "data/tasks/DailyTask.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/json/JArray.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "platform/client/Client.h"
#include "platform/modules/StatEvent.h"

using QuibPlugin::PlayerPrefsAES;

namespace {
constexpr std::string_view kLog = "rank";

void Send(const std::string& id, const std::string& key, const std::string& value) {
    GameClient::StatEvent::Send(id, {{key, value}});
}
void Send(const std::string& id, const std::string& key, int64_t value) { GameClient::StatEvent::Send(id, {{key, value}}); }
}  // namespace

void RankManager::Start() {
    RankLevel = PlayerPrefsAES::GetInt(kRankLevelKey, 1);
    _realRankLevel = std::max(1, PlayerPrefsAES::GetInt(kRealRankLevelKey, 1));
    _progress = std::max(0, PlayerPrefsAES::GetInt(kProgressKey, 0));
    NowRankData = GetRankData(RankLevel);
    if (!NowRankData) {
        engine::Log::Error(kLog, "no RankData row for stored rank {}; back to rank 1", RankLevel);
        RankLevel = 1;
        NowRankData = GetRankData(1);
    }
    // From here on SaveData may write; before this the fields hold their initial 1, 1 and 0, which
    // would replace the stored rank.
    _isLoaded = true;
    engine::Log::Debug("rank", "rank restored: level {} progress {}", RankLevel, _progress);
    _saveId = GameData::OnSaveGame().Subscribe([this] { SaveData(); });
    changed.Emit();
}

void RankManager::OnDestroy() { GameData::OnSaveGame().Unsubscribe(_saveId); }

const RankData* RankManager::GetRankData(int level) const {
    GameConfigLoader* loader = GameConfigLoader::Ins();
    return loader ? loader->RankData.Find(level) : nullptr;
}

int RankManager::RowCount() const {
    GameConfigLoader* loader = GameConfigLoader::Ins();
    return loader ? static_cast<int>(loader->RankData.size()) : 0;
}

void RankManager::SetRow() {
    NowRankData = GetRankData(RankLevel);
    if (!NowRankData) engine::Log::Error(kLog, "no RankData row for rank {}", RankLevel);
}

// A refused level also empties the bar and raises `changed`; the return value is what tells the
// two outcomes apart.
bool RankManager::SetRankLevel(int level) {
    _progress = 0;
    const bool ok = GetRankData(level) != nullptr;
    RankLevel = ok ? level : _realRankLevel;
    SetRow();
    changed.Emit();
    return ok;
}

bool RankManager::IsComplete() const { return NowRankData && _progress >= NowRankData->Count; }

// The bar may hold more than Count, hence the clamp: 12 kills of 10 give 1.0. A row whose Count is
// 0 reads as full, because 0 >= 0 satisfies IsComplete; without a row the result is 0.
float RankManager::Ratio() const {
    if (!NowRankData || NowRankData->Count <= 0) return IsComplete() ? 1.0f : 0.0f;
    return std::clamp(static_cast<float>(_progress) / static_cast<float>(NowRankData->Count), 0.0f, 1.0f);
}

void RankManager::AddProgress(int amount) {
    if (!NowRankData) return;
    // Taken before the step is added, so the filling kill does not count as a kill on a full bar.
    // With Count 10 and progress 9, a kill of 1 raises `changed`, and the next kill raises
    // `fullKill`.
    const bool wasFull = IsComplete();
    // One step per kill, even when the step passes the count: the kill that fills the bar only fills it.
    if (_progress < NowRankData->Count) {
        _progress += amount;
        changed.Emit();
    }
    if (wasFull) fullKill.Emit();
}

// IsComplete is not tested here, so the caller decides when a rank-up is due. Example: a player
// demoted from 7 to 5 returns to 7 and is paid for row 5.
const RankData* RankManager::UpgradeLevel() {
    const RankData* completed = NowRankData;
    if (!completed) return nullptr;
    if (GameData* data = GameData::Ins()) data->AlreadyShowCombatDialog = false;
    // On the last row the earned rank still grows by one, then stops. With 10 rows, 10 becomes 11
    // while RankLevel is held at 10; the next call finds 10 and 11 unequal and leaves 11.
    if (RankLevel == _realRankLevel) ++_realRankLevel;
    RankLevel = std::max(1, std::min(_realRankLevel, RowCount()));
    _progress = 0;
    // Rewards come from `completed`, since NowRankData moves on in SetRow below.
    if (GameData* data = GameData::Ins()) data->SetRestStrength(data->RestStrength() + completed->RestStrength);
    Game::CurrencyController::ChangeRuby(completed->Diamonds);
    SetRow();
    DailyTask::AddTask(TaskType::RankUpgrade, 1);
    Send("段位", "操作", "升高段位");
    Send("钻石产出途径", "段位升级", static_cast<int64_t>(completed->Diamonds));
    changed.Emit();
    return completed;
}

void RankManager::LowerLevel() {
    if (GameData* data = GameData::Ins()) data->AlreadyShowCombatDialog = false;
    _progress = 0;
    RankLevel = std::max(RankLevel - 1, 1);
    SetRow();
    Send("段位", "操作", "降低段位");
    changed.Emit();
}

int RankManager::EnemyId() const {
    if (!NowRankData || !NowRankData->EnemyArray) return -1;
    const auto& items = NowRankData->EnemyArray->Items();
    if (items.empty()) return -1;
    // The draw relies on Range leaving out its upper bound, as size() would index past the end.
    const auto& item = items[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
    const std::optional<int32_t> id = item ? item->GetInt() : std::nullopt;
    return id ? *id : -1;
}

std::string RankManager::RankName(int level) const {
    const RankData* row = GetRankData(level);
    // The suffix is joined to the text key before the translation, so each theme needs its own
    // entry in the language table.
    return row ? LocalizedUtil::t(row->Name + GameData::Config().OtherVer.value_or("")) : std::string();
}

void RankManager::SaveData() const {
    if (!_isLoaded) return;
    PlayerPrefsAES::SetInt(kRankLevelKey, RankLevel);
    PlayerPrefsAES::SetInt(kRealRankLevelKey, _realRankLevel);
    PlayerPrefsAES::SetInt(kProgressKey, _progress);
    engine::Log::Debug("rank", "rank saved: level {} progress {}", RankLevel, _progress);
}
