#include "data/saving_pot/SavingPot.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "data/tables/GameConfigLoader.h"
#include "data/tables/RankData.h"

using QuibPlugin::PlayerPrefsAES;

void SavingPot::Start() {
    int64_t firstBank = 0;
    GameConfigLoader* loader = GameConfigLoader::Ins();
    const RankData* first = loader ? loader->RankData.Find(1) : nullptr;
    if (first) firstBank = first->Bank;
    else engine::Log::Error("savingpot", "no RankData row 1: the pot's default cap is 0");
    _upperLimit = PlayerPrefsAES::GetLong(kUpperLimitKey, firstBank);
    NowAmount = std::clamp<int64_t>(PlayerPrefsAES::GetLong(kNowAmountKey, 0), 0, std::max<int64_t>(_upperLimit, 0));
    _isLoaded = true;
}

void SavingPot::AddMoney(int64_t add) {
    NowAmount += add;
    if (NowAmount >= _upperLimit) NowAmount = _upperLimit;
}

void SavingPot::SaveData() const {
    if (!_isLoaded) return;
    PlayerPrefsAES::SetLong(kUpperLimitKey, _upperLimit);
    PlayerPrefsAES::SetLong(kNowAmountKey, NowAmount);
}
