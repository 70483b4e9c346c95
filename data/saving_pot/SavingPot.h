#pragma once
// SavingPot: the coin piggy bank of the home screen, filled by the crossing enemies that reach the
// bottom wall and capped by the rank table's Bank. Scene singleton of the home scene. This class
// holds the pot's amount, its cap and the pay-in; the pot button, its glow and the take-out dialog
// are added by the pot's screens.
//
// Stored state (encrypted preferences): "UpperLimit" (default: Bank of rank row 1) and
// "SavingPotNowAmount" (default 0), read when the component starts, written by SaveData once read.
// Main thread only; AddMoney may come from a contact callback.
#include <cstdint>

#include "foundation/core/Singleton.h"

class SavingPot : public Singleton<SavingPot> {
public:
    static constexpr const char* kUpperLimitKey = "UpperLimit";
    static constexpr const char* kNowAmountKey = "SavingPotNowAmount";

    int64_t NowAmount = 0;

    // Adds `add` coins; the pot never holds more than its cap.
    void AddMoney(int64_t add);
    bool IsFull() const { return NowAmount >= _upperLimit; }
    float Ratio() const { return _upperLimit > 0 ? static_cast<float>(NowAmount) / static_cast<float>(_upperLimit) : 1.0f; }
    int64_t upperLimit() const { return _upperLimit; }
    void SaveData() const;

protected:
    void Start() override;

private:
    int64_t _upperLimit = 0;
    bool _isLoaded = false;
};
