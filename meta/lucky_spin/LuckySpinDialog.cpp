/*
 * Runs one spin from video to prize. AdClick plays the video, TurnWheel draws a sector, fixes the
 * final angle and uses up a try, Update turns the circle frame by frame, and GetReward pays once
 * the time has run out. _currentIndex carries the drawn sector from the draw to the payment, so
 * the animation has no say in the prize. _isStarted locks out a second spin and the close button
 * meanwhile, and _open tells a late video answer whether the dialog is still shown.
 */
#include "meta/lucky_spin/LuckySpinDialog.h"

#include <cmath>
#include <string>

#include "data/economy/Utils.h"
#include "data/events/CurrencyController.h"
#include "data/record/GameData.h"
#include "data/services/Services.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "foundation/json/JObject.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/update/UResources.h"
#include "home/board/BoardLinks.h"
#include "home/boosts/AutoMerge.h"
#include "home/boosts/SpeedX2Controller.h"
#include "meta/dialogs/FeatureDialog.h"
#include "ui/framework/ModMenu.h"
#include "ui/widgets/CommonTip.h"
#include "ui/widgets/GraphicGrey.h"

namespace Meta {

namespace {
constexpr std::string_view kLog = "LuckySpinDialog";
using QuibPlugin::Data::Json::JArrayPtr;
using QuibPlugin::Data::Json::JObject;
using QuibPlugin::Data::Json::JObjectPtr;

// Gives an empty object instead of null for a missing or malformed sector, so callers can chain
// Get and OptInt and land on their defaults: id -1, amount 0, weight 0.
JObjectPtr SectorAt(const JArrayPtr& conf, int i) {
    if (!conf || i < 0 || i >= conf->Count()) return std::make_shared<JObject>();
    auto item = conf->Item(i);
    JObjectPtr o = item ? item->OptObject(nullptr) : nullptr;
    return o ? o : std::make_shared<JObject>();
}

// Smootherstep: 6t^5 - 15t^4 + 10t^3, flat at both ends.
float Ease(float t) { return t * t * t * (t * (6 * t - 15) + 10); }
}  // namespace

void LuckySpinDialog::Show() { FeatureDialog::Open(kTemplate); }

int LuckySpinDialog::SectorOf(const JArrayPtr& conf, int r) {
    if (!conf) return -1;
    int sum = 0;
    for (int i = 0; i < conf->Count(); ++i) {
        const int before = sum;
        // Weights 10, 20 and 70 give the ranges 0-9, 10-29 and 30-99, so r = 10 passes over the
        // first sector and returns 1. A zero weight makes an empty range that no draw hits, and a
        // draw at or beyond the sum of the weights falls through to -1.
        sum += SectorAt(conf, i)->Get("randomV")->OptInt(0);
        if (r >= before && r < sum) return i;
    }
    return -1;
}

std::string LuckySpinDialog::RewardText(const JObjectPtr& sector) {
    const int id = sector->Get("itemId")->OptInt(-1);
    const std::string amount = std::to_string(sector->Get("amount")->OptInt(0));
    if (id == 1) return "+" + amount;
    if (id == 0) return amount + "s";
    return LocalizedUtil::t("MainBaseDialog_Auto");
}

void LuckySpinDialog::OnUIShow(const QuibUI::ShowArgs& args) {
    UIBehaviour::OnUIShow(args);
    _open = true;
    _isStarted = false;
    // Must agree with the upright rotation set below, or the first frame of the next spin would
    // jump.
    _startAngle = 0;
    _currentIndex = -1;
    if (engine::Transform* c = circle.get()) c->SetLocalRotation(engine::Quaternion::Euler(0, 0, 0));
    GameData* data = GameData::Ins();
    luckyConf = data ? data->GetArrConfig(kConfigKey) : nullptr;
    if (!luckyConf) engine::Log::Error(kLog, "no \"{}\" in the game configuration: the wheel shows no prizes", kConfigKey);
    for (size_t i = 0; i < rewardTexts.size(); ++i)
        if (engine::Text* t = rewardTexts[i].get()) t->SetText(RewardText(SectorAt(luckyConf, static_cast<int>(i))));
    for (size_t i = 0; i < rewardIcons.size(); ++i) {
        engine::Image* image = rewardIcons[i].get();
        if (!image) continue;
        const int id = SectorAt(luckyConf, static_cast<int>(i))->Get("itemId")->OptInt(-1);
        // The same id mapping as in RewardText and GetReward; the three must change together.
        image->SetSprite(id == 1 ? diamondSprite : id == 0 ? speedSprite : mergeSprite);
    }
    SetFreeText();
    SetBtnGrey();
    BoardLinks::SendEvent("打开窗口", "类型", "幸运转盘");
    Vorlash::Utils::ShowBanner(true);
}

void LuckySpinDialog::OnUIClose() {
    UIBehaviour::OnUIClose();
    _open = false;
    Vorlash::Utils::ShowBanner(false);
}

void LuckySpinDialog::SetFreeText() {
    if (engine::Text* t = freeText.get())
        t->SetText(LocalizedUtil::t("Common_Free") + " <size=40>" + std::to_string(Services::LuckySpin().AdCount) +
                   "/5</size>");
}

void LuckySpinDialog::SetBtnGrey() {
    // Run on opening and after each counted spin, so the button goes grey as soon as the last try
    // is used.
    if (!Services::LuckySpin().CanAd()) GraphicGrey::SetBtnDisableGrey(adBtn.get(), false);
}

void LuckySpinDialog::AdClick() {
    if (_isStarted || !Services::LuckySpin().CanAd()) return;
    engine::Ref<LuckySpinDialog> self(this);
    // The dialog may be closed or destroyed while the video plays, so the callback holds a Ref and
    // checks both the object and _open before spinning.
    Vorlash::Utils::ShowVideo([self] {
        LuckySpinDialog* d = self.get();
        if (d && d->_open) d->TurnWheel();
    });
}

int LuckySpinDialog::GetRandomValue() const { return SectorOf(luckyConf, engine::Random::Range(0, 100)); }

void LuckySpinDialog::TurnWheel() {
    // One spin at a time, and only while one is left.
    if (_isStarted || !Services::LuckySpin().CanAd()) return;
    _currentLerpRotationTime = 0;
    _currentIndex = GetRandomValue();
    // A weight table that leaves the draw uncovered, or a sector beyond the wheel's six angles,
    // stops here, before the try is counted.
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(_sectorsAngles.size())) {
        _currentIndex = -1;
        CommonTip::Show("配置文件错误");
        return;
    }
    _isStarted = true;
    // Negative is clockwise. For index 2 the target is -(150 + 1800) = -1950 degrees: five full
    // turns and then the sector's 150.
    _finalAngle = -(_sectorsAngles[static_cast<size_t>(_currentIndex)] + 360.0f * TurnNum);
    Services::LuckySpin().DecreaseAdCount();
    SetFreeText();
    SetBtnGrey();
    BoardLinks::SendEvent("幸运转盘", "消耗", "视频");
}

void LuckySpinDialog::Update() {
    if (!_isStarted) return;
    _currentLerpRotationTime += engine::Time::deltaTime();
    engine::Transform* c = circle.get();
    if (_currentLerpRotationTime <= maxLerpRotationTime) {
        const float t = std::clamp(_currentLerpRotationTime / maxLerpRotationTime, 0.0f, 1.0f);
        if (c) c->SetLocalRotation(engine::Quaternion::Euler(0, 0, _startAngle + (_finalAngle - _startAngle) * Ease(t)));
        return;
    }
    _isStarted = false;
    // Sets the exact angle, since the last animated frame usually stops a little short of it.
    if (c) c->SetLocalRotation(engine::Quaternion::Euler(0, 0, _finalAngle));
    // Keeps the resting angle within one turn: -1950 becomes -150, the same picture, so the next
    // spin begins where the circle stands and does not unwind the old turns.
    _startAngle = std::fmod(_finalAngle, 360.0f);
    GetReward();
}

void LuckySpinDialog::GetReward() {
    const JObjectPtr sector = SectorAt(luckyConf, _currentIndex);
    const int id = sector->Get("itemId")->OptInt(-1);
    const int amount = sector->Get("amount")->OptInt(0);
    if (id == 1) {
        Game::CurrencyController::ChangeRuby(amount);
        CommonTip::Show(LocalizedUtil::t("GotDiamondsByFree", amount));
        BoardLinks::SendEvent("钻石产出途径", "大转盘", static_cast<int64_t>(amount));
    } else if (id == 0) {
        if (SpeedX2Controller* speed = SpeedX2Controller::Ins()) speed->AddTime(amount);
        else engine::Log::Error(kLog, "no speed-x2 controller: {} s of speed x2 not granted", amount);
        CommonTip::Show(LocalizedUtil::t("GotSpeedX2", amount));
    } else {
        // A run already going is left as it is; the toast is shown all the same.
        if (AutoMerge* merge = AutoMerge::Ins()) merge->AddMergeTime(kAutoMergeSeconds);
        else engine::Log::Error(kLog, "no auto-merge: its prize not granted");
        CommonTip::Show(LocalizedUtil::t("AutoOpen"));
    }
    // Parented to the dialog, so the effect goes away with it.
    if (auto effect = UResources::Load<engine::Template>(kEffect)) engine::Instantiate(*effect, transform());
}

void LuckySpinDialog::CloseClick() {
    if (_isStarted || !_open) return;
    if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
}

}  // namespace Meta
