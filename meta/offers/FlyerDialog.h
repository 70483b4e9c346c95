#pragma once
// FlyerDialog: the flyer reward "UI/FlyerDialog", opened by tapping the gift that flies across the
// home screen: one of three prizes drawn when it opens (40 % two planes of three levels below the
// highest, 30 % the five-fold earnings boost, 30 % five minutes of offline earnings), paid for a
// completed video. While it is open the free boxes and the flyer stand still; every way out lets
// them go on and schedules the next flyer. A video finished after the dialog closed still pays its
// prize but closes nothing. Owned by the screen stack. Main thread only.
#include <vector>

#include "engine/core/Decimal.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBehaviour.h"

namespace Meta {

enum class FlyerType : int { TwoPlane = 0, FiveRate = 1, Coins = 2 };

class FlyerDialog : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/FlyerDialog";

    engine::Ref<engine::GameObject> fiveRateObj;
    engine::Ref<engine::GameObject> twoPlaneObj;
    engine::Ref<engine::GameObject> coinsObj;
    std::vector<engine::Ref<engine::Image>> planes;
    engine::Ref<engine::Text> coinsAmountText;

    // The prize of a draw `r` (0..99) over the table TwoPlane 40, FiveRate 30, Coins 30.
    static FlyerType TypeOf(int r);

    void OnUIShow(const QuibUI::ShowArgs& args) override;
    void OnUIClose() override;
    void AdClick();
    void CloseDialog();
    FlyerType RandomType() const;
    void GetReward();

    FlyerType type() const { return _type; }

private:
    // Pays the prize of `type` (static: it may run after the dialog is gone).
    static void Pay(FlyerType type, int planeIndex, const engine::Decimal& coins, const std::string& coinsText);

    FlyerType _type = FlyerType::Coins;
    int _planeIndex = 0;
    engine::Decimal _coinsAmount;
    bool _open = false;
};

}  // namespace Meta
