/*
 * Defines the event constants and the one way they leave the game. Trigger passes a constant's
 * text to Send, which looks the client up afresh on each call and hands text and values to its
 * analytics module. Nothing is queued here, so an event that finds no client is not sent later.
 * The constants are built during static initialisation, so static initialisers in other source
 * files must not rely on them.
 */
#include "platform/modules/StatEvent.h"

#include "engine/core/Log.h"
#include "platform/client/Client.h"

namespace GameClient {

// The text is the id that reaches the analytics module: editing it changes the event that is
// reported, while renaming the C++ constant does not.
const StatEvent StatEvent::RankTier("段位");
const StatEvent StatEvent::SavingPotTaken("提取存钱罐");
const StatEvent StatEvent::BuyEnergy("购买体力");
const StatEvent StatEvent::DailyTaskReward("每日任务");
const StatEvent StatEvent::LuckySpin("幸运转盘");
const StatEvent StatEvent::SignIn("签到");
const StatEvent StatEvent::Explore("探索");
const StatEvent StatEvent::LevelEnd("关卡等级");
const StatEvent StatEvent::Achievement("成就");
const StatEvent StatEvent::PurchaseChosen("内购统计");
const StatEvent StatEvent::SpeedX2("双倍火力");
const StatEvent StatEvent::PremiumBox("高级箱子");
const StatEvent StatEvent::FreeUpgrade("免费升级");
const StatEvent StatEvent::AutoMerge("自动合成");
const StatEvent StatEvent::QuickBuy("快速购买");
const StatEvent StatEvent::PlaneRecycled("飞机回收");
const StatEvent StatEvent::SwitchMode("切换模式");
const StatEvent StatEvent::HideGrid("隐藏格子");
const StatEvent StatEvent::MusicSwitch("设置音乐开关");
const StatEvent StatEvent::SoundSwitch("设置音效开关");
const StatEvent StatEvent::PlaneUnlocked("解锁飞机等级");
const StatEvent StatEvent::ReviveAnswered("点击复活");
const StatEvent StatEvent::Diamond("钻石");
const StatEvent StatEvent::DiamondSink("钻石消耗途径");
const StatEvent StatEvent::DiamondSource("钻石产出途径");
const StatEvent StatEvent::OfflineReward("离线奖励");
const StatEvent StatEvent::WindowOpened("打开窗口");
const StatEvent StatEvent::FlyerReward("飞行物奖励");
const StatEvent StatEvent::HomeVideo("首页激励");
const StatEvent StatEvent::Guide("新手引导");

const std::array<const StatEvent*, 30>& StatEvent::All() {
    // The size is part of the type: a thirty-first entry does not compile, but leaving one out
    // does and puts a null pointer at the end, so keep this list in step with the header.
    static const std::array<const StatEvent*, 30> all{
        &RankTier,    &SavingPotTaken, &BuyEnergy,     &DailyTaskReward, &LuckySpin,     &SignIn,
        &Explore,     &LevelEnd,       &Achievement,   &PurchaseChosen,  &SpeedX2,       &PremiumBox,
        &FreeUpgrade, &AutoMerge,      &QuickBuy,      &PlaneRecycled,   &SwitchMode,    &HideGrid,
        &MusicSwitch, &SoundSwitch,    &PlaneUnlocked, &ReviveAnswered,  &Diamond,       &DiamondSink,
        &DiamondSource, &OfflineReward, &WindowOpened, &FlyerReward,     &HomeVideo,     &Guide};
    return all;
}

void StatEvent::Send(const std::string& id, const StatParams& param) {
    Client* client = Client::Ins();
    if (!client || !client->Analytcs) {
        engine::Log::Debug("analytics", "event \"{}\" dropped: no client yet", id);
        return;
    }
    client->Analytcs->Event(id, "", &param);
}

}  // namespace GameClient
