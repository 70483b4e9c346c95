/*
 * Picks the tutorial step by testing conditions in order; the first match wins, so later flags
 * don't matter until the earlier ones are set.
 */
#include "home/board/TutorialStep.h"

#include "data/record/GameData.h"

TutorialStep NextTutorialStep(const GameData& data, int boughtPlanes) {
    if (boughtPlanes < 2) return TutorialStep::FirstBuy;
    if (!data.MergePlaneHelp) return TutorialStep::Merge;
    if (!data.CombatHelp1) return TutorialStep::FirstCombat;
    if (data.BuyHelp2 && data.CombatHelp3) return TutorialStep::Done;
    if (data.BuyHelp2) return TutorialStep::SecondCombat;
    return TutorialStep::SecondBuy;
}
