#pragma once
// TutorialStep: which step of the tutorial comes next, from the player record's flags and the
// bought-plane counter; the guide shows it, and the buy button is handed back only by the two buy
// steps and by the end of the tutorial. Pure functions of their arguments; no state.
class GameData;

enum class TutorialStep {
    FirstBuy,      // "第一次购买飞龙"
    Merge,         // "合成飞龙"
    FirstCombat,   // "第一次上阵飞龙"
    Done,          // buying released, no more hints
    SecondCombat,  // "第二次上阵飞龙"
    SecondBuy,     // "第二次购买飞龙" (the counter starts again from 0)
};

// The first row of the guide's table that holds.
TutorialStep NextTutorialStep(const GameData& data, int boughtPlanes);
// Whether the step gives the buy button back.
inline bool TutorialStepBuys(TutorialStep step) {
    return step == TutorialStep::FirstBuy || step == TutorialStep::SecondBuy || step == TutorialStep::Done;
}
