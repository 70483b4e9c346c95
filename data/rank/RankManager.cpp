#include "data/rank/RankManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/json/JArray.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "data/tables/GameConfigLoader.h"
#include "data/tables/RankData.h"

using QuibPlugin::PlayerPrefsAES;

void RankManager::Start() {
    RankLevel = PlayerPrefsAES::GetInt(kRankLevelKey, 1);
    _realRankLevel = PlayerPrefsAES::GetInt(kRealRankLevelKey, 1);
    _progress = std::max(0, PlayerPrefsAES::GetInt(kProgressKey, 0));
    NowRankData = GetRankData(RankLevel);
    if (!NowRankData) {
        engine::Log::Error("rank", "no RankData row for stored rank {}; back to rank 1", RankLevel);
        RankLevel = 1;
        NowRankData = GetRankData(1);
    }
    _isLoaded = true;
    engine::Log::Debug("rank", "rank restored: level {} progress {}", RankLevel, _progress);
}

const RankData* RankManager::GetRankData(int level) const {
    GameConfigLoader* loader = GameConfigLoader::Ins();
    return loader ? loader->RankData.Find(level) : nullptr;
}

void RankManager::SetRankLevel(int level) {
    GameConfigLoader* loader = GameConfigLoader::Ins();
    const int rows = loader ? static_cast<int>(loader->RankData.size()) : 1;
    RankLevel = std::clamp(level, 1, std::max(rows, 1));
    _realRankLevel = std::max(_realRankLevel, RankLevel);
    _progress = 0;
    NowRankData = GetRankData(RankLevel);
    if (!NowRankData) engine::Log::Error("rank", "no RankData row for rank {}", RankLevel);
}

bool RankManager::IsComplete() const { return NowRankData && _progress >= NowRankData->Count; }

void RankManager::AddProgress(int amount) {
    if (!NowRankData) return;
    if (_progress < NowRankData->Count) _progress += amount;
}

int RankManager::EnemyId() const {
    if (!NowRankData || !NowRankData->EnemyArray) return -1;
    const auto& items = NowRankData->EnemyArray->Items();
    if (items.empty()) return -1;
    const auto& item = items[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
    const std::optional<int32_t> id = item ? item->GetInt() : std::nullopt;
    return id ? *id : -1;
}

void RankManager::SaveData() const {
    if (!_isLoaded) return;
    PlayerPrefsAES::SetInt(kRankLevelKey, RankLevel);
    PlayerPrefsAES::SetInt(kRealRankLevelKey, _realRankLevel);
    PlayerPrefsAES::SetInt(kProgressKey, _progress);
    engine::Log::Debug("rank", "rank saved: level {} progress {}", RankLevel, _progress);
}
