#pragma once
// LuckySpinDialog: the lucky spin "UI/LuckySpinDialog": a wheel of six prizes from the game
// configuration ("LuckySpin": "itemId" 1 diamonds, 0 speed-x2 seconds, else auto-merge; "amount";
// "randomV" the weight in percent). A spin costs one completed rewarded video, five a day (the
// registry's LuckySpin counter); the prize is drawn by weight from the world's random source, the
// wheel turns five turns plus the prize's sector clockwise in 4 s of game time, and then pays.
//
// Opened by Show over the dimmed backdrop; owned by the screen stack. Its close button and the back
// key close it only while the wheel stands, so a drawn prize is always paid. A video answer that
// comes after the dialog closed pays and counts nothing. Main thread only.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/json/JArray.h"
#include "ui/framework/UIBehaviour.h"

namespace Meta {

class LuckySpinDialog : public QuibUI::UIBehaviour {
public:
    static constexpr const char* kTemplate = "UI/LuckySpinDialog";
    static constexpr const char* kEffect = "UI/LuckyEffect";
    static constexpr const char* kConfigKey = "LuckySpin";
    static constexpr float maxLerpRotationTime = 4.0f;
    static constexpr int TurnNum = 5;
    static constexpr int kAutoMergeSeconds = 180;

    engine::Ref<engine::Button> adBtn;
    engine::Ref<engine::Transform> circle;
    std::vector<engine::Ref<engine::Text>> rewardTexts;
    engine::Ref<engine::Text> freeText;
    // Each sector's picture, by its prize: diamonds, speed x2 or auto-merge.
    std::vector<engine::Ref<engine::Image>> rewardIcons;
    engine::SpritePtr diamondSprite;
    engine::SpritePtr speedSprite;
    engine::SpritePtr mergeSprite;

    static void Show();
    // The sector whose weight range [sum before, sum after) holds `r` (0..99), or -1.
    static int SectorOf(const QuibPlugin::Data::Json::JArrayPtr& conf, int r);
    // The sector's label: "+amount" for diamonds, "amounts" for speed x2, the auto-merge text else.
    static std::string RewardText(const QuibPlugin::Data::Json::JObjectPtr& sector);

    void OnUIShow(const QuibUI::ShowArgs& args) override;
    void OnUIClose() override;
    void Update() override;

    void AdClick();
    void CloseClick();
    void TurnWheel();
    int GetRandomValue() const;
    void GetReward();
    void SetFreeText();
    void SetBtnGrey();

    bool isStarted() const { return _isStarted; }
    int currentIndex() const { return _currentIndex; }
    float finalAngle() const { return _finalAngle; }

private:
    bool _isStarted = false;
    bool _open = false;
    float _finalAngle = 0;
    float _startAngle = 0;
    float _currentLerpRotationTime = 0;
    QuibPlugin::Data::Json::JArrayPtr luckyConf;
    std::array<float, 6> _sectorsAngles{30, 90, 150, 210, 270, 330};
    int _currentIndex = -1;
};

}  // namespace Meta
