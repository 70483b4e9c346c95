#pragma once
// BuyStrengthDialog: the energy shop "UI/BuyStrengthDialog" of the battle's level choice: five
// tiers of energy for diamonds, and 35 energy for a completed rewarded video (no daily limit).
// Opened over the dimmed backdrop; owned by the screen stack. Main thread only.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBehaviour.h"

namespace Meta {

class BuyStrengthDialog : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/BuyStrengthDialog";
    static constexpr int AdGetCount = 35;

    engine::Ref<engine::Text> adCount;
    std::vector<engine::Ref<engine::Text>> energyLabels;
    std::vector<engine::Ref<engine::Text>> diamondLabels;
    std::array<int, 5> diamonds{5, 9, 28, 45, 88};
    std::array<int, 5> energys{5, 10, 30, 50, 100};

    static void Show();
    void OnUIShow(const QuibUI::ShowArgs& args) override;
    void OnUIClose() override;
    void OnClickBuyDiamondIndex(int index);
    void AdClick();
    void CloseClick();

private:
    bool _open = false;
};

}  // namespace Meta
