/*
 * Runs the pot through its filling cycle. Start restores cap and amount and only then hooks
 * SaveData to the record's save; AddMoney raises the amount up to the cap; TakeOut pays it into
 * GameData and begins the next filling. The flag AlreadyShowSavingDialog in GameData silences
 * `filled` until TakeOut clears it.
 */
#include "data/saving_pot/SavingPot.h"

#include <algorithm>
#include <string>

#include "data/rank/RankManager.h"
#include "data/record/GameData.h"
#include "data/tables/GameConfigLoader.h"
#include "data/tables/RankData.h"
#include "engine/core/Log.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "platform/client/Client.h"
#include "platform/modules/StatEvent.h"

using QuibPlugin::PlayerPrefsAES;

namespace {
constexpr std::string_view kLog = "savingpot";
}

void SavingPot::Start() {
    int64_t firstBank = 0;
    GameConfigLoader* loader = GameConfigLoader::Ins();
    const RankData* first = loader ? loader->RankData.Find(1) : nullptr;
    if (first) firstBank = first->Bank;
    else engine::Log::Error(kLog, "no RankData row 1: the pot's default cap is 0");
    _upperLimit = PlayerPrefsAES::GetLong(kUpperLimitKey, firstBank);
    if (_upperLimit <= 0) {
        engine::Log::Warning(kLog, "stored cap {} is not above 0: the cap of rank 1 is used", _upperLimit);
        _upperLimit = firstBank;
    }
    // std::clamp needs a low bound not above the high one, hence the inner max. A stored 900 under
    // a cap of 500 becomes 500.
    NowAmount = std::clamp<int64_t>(PlayerPrefsAES::GetLong(kNowAmountKey, 0), 0, std::max<int64_t>(_upperLimit, 0));
    _isLoaded = true;
    _saveId = GameData::OnSaveGame().Subscribe([this] { SaveData(); });
    changed.Emit();
}

// The event outlives this component and its listener captures `this`, so a listener left behind
// would be called on a destroyed object.
void SavingPot::OnDestroy() { GameData::OnSaveGame().Unsubscribe(_saveId); }

void SavingPot::AddMoney(int64_t add) {
    if (add <= 0) return;
    // Compares with the room left rather than summing first, so a huge `add` cannot overflow. With
    // cap 500 and amount 450, adding 80 gives 500 and adding 30 gives 480.
    NowAmount = add > _upperLimit - NowAmount ? _upperLimit : NowAmount + add;
    changed.Emit();
    if (!IsFull()) return;
    GameData* data = GameData::Ins();
    if (DialogIsShow || (data && data->AlreadyShowSavingDialog)) {
        if (data) data->AlreadyShowSavingDialog = true;
        return;
    }
    filled.Emit();
}

int64_t SavingPot::TakeOut(bool isDouble) {
    const int64_t paid = isDouble ? NowAmount * 2 : NowAmount;
    GameData* data = GameData::Ins();
    if (data) data->AddCoin(engine::Decimal(paid));
    NowAmount = 0;
    const RankManager* rank = RankManager::Ins();
    // Without a rank row or a positive Bank the old cap stays; a cap of 0 would make the emptied
    // pot count as full.
    if (rank && rank->NowRankData && rank->NowRankData->Bank > 0) _upperLimit = rank->NowRankData->Bank;
    if (data) data->AlreadyShowSavingDialog = false;
    changed.Emit();
    GameClient::StatEvent::SavingPotTaken.Trigger({{"段位等级", std::to_string(rank ? rank->RankLevel : 1)}});
    return paid;
}

void SavingPot::SaveData() const {
    if (!_isLoaded) return;
    PlayerPrefsAES::SetLong(kUpperLimitKey, _upperLimit);
    PlayerPrefsAES::SetLong(kNowAmountKey, NowAmount);
}
