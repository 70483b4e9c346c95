#pragma once
// StatEvent: the catalogue of the game's thirty named analytics events, each a name as the SDK
// receives it. Trigger sends the event with its values through the client's analytics module; before
// the client (or its analytics module) exists, or after it has gone, the event is dropped with a
// debug line. The instances are constants made once. Main thread only.
#include <array>
#include <string>

#include "platform/modules/AnalytcsModule.h"

namespace GameClient {

class StatEvent {
public:
    explicit StatEvent(const char* id) : id_(id) {}
    const std::string& id() const { return id_; }
    void Trigger(const StatParams& param) const { Send(id_, param); }
    // The same for an event named at run time.
    static void Send(const std::string& id, const StatParams& param);

    static const StatEvent RankTier;          // 段位
    static const StatEvent SavingPotTaken;    // 提取存钱罐
    static const StatEvent BuyEnergy;         // 购买体力
    static const StatEvent DailyTaskReward;   // 每日任务
    static const StatEvent LuckySpin;         // 幸运转盘
    static const StatEvent SignIn;            // 签到
    static const StatEvent Explore;           // 探索
    static const StatEvent LevelEnd;          // 关卡等级
    static const StatEvent Achievement;       // 成就
    static const StatEvent PurchaseChosen;    // 内购统计
    static const StatEvent SpeedX2;           // 双倍火力
    static const StatEvent PremiumBox;        // 高级箱子
    static const StatEvent FreeUpgrade;       // 免费升级
    static const StatEvent AutoMerge;         // 自动合成
    static const StatEvent QuickBuy;          // 快速购买
    static const StatEvent PlaneRecycled;     // 飞机回收
    static const StatEvent SwitchMode;        // 切换模式
    static const StatEvent HideGrid;          // 隐藏格子
    static const StatEvent MusicSwitch;       // 设置音乐开关
    static const StatEvent SoundSwitch;       // 设置音效开关
    static const StatEvent PlaneUnlocked;     // 解锁飞机等级
    static const StatEvent ReviveAnswered;    // 点击复活
    static const StatEvent Diamond;           // 钻石
    static const StatEvent DiamondSink;       // 钻石消耗途径
    static const StatEvent DiamondSource;     // 钻石产出途径
    static const StatEvent OfflineReward;     // 离线奖励
    static const StatEvent WindowOpened;      // 打开窗口
    static const StatEvent FlyerReward;       // 飞行物奖励
    static const StatEvent HomeVideo;         // 首页激励
    static const StatEvent Guide;             // 新手引导

    // All thirty, in declaration order.
    static const std::array<const StatEvent*, 30>& All();

private:
    std::string id_;
};

}  // namespace GameClient
