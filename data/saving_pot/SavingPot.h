#pragma once
// SavingPot: the coin piggy bank of the home screen, filled by the crossing enemies that reach the
// bottom wall and capped by the rank table's Bank. The cap follows the rank only when the pot is
// emptied (TakeOut), so a rank change shows in the next filling. Scene singleton of the home scene.
// The pot button, its glow and the automatic dialog follow the two events: `changed` (the amount
// moved) and `filled` (a pay-in reached the cap while the full pot had not opened its dialog yet).
//
// Stored state (encrypted preferences): "UpperLimit" (default: Bank of rank row 1) and
// "SavingPotNowAmount" (default 0), read when the component starts, written by SaveData once read.
// Main thread only; AddMoney may come from a contact callback.
#include <cstdint>

#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"

class SavingPot : public Singleton<SavingPot> {
public:
    static constexpr const char* kUpperLimitKey = "UpperLimit";
    static constexpr const char* kNowAmountKey = "SavingPotNowAmount";

    int64_t NowAmount = 0;
    // The pot dialog is open.
    bool DialogIsShow = false;

    engine::Event<> changed;
    engine::Event<> filled;

    // Adds `add` coins; the pot never holds more than its cap.
    void AddMoney(int64_t add);
    // Pays the pot into the coin balance (twice its amount when `isDouble`), empties it and takes the
    // current rank's Bank as the new cap. Returns the coins paid.
    int64_t TakeOut(bool isDouble);
    bool IsFull() const { return NowAmount >= _upperLimit; }
    // NowAmount / cap in floating point; 1 with no cap.
    float Ratio() const {
        return _upperLimit > 0 ? static_cast<float>(NowAmount) / static_cast<float>(_upperLimit) : 1.0f;
    }
    int64_t upperLimit() const { return _upperLimit; }
    void SaveData() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int64_t _upperLimit = 0;
    bool _isLoaded = false;
    engine::Event<>::Id _saveId = 0;
};
