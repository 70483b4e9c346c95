#pragma once
// The data layer's registration: the table rows and their loader, the start-up object's components
// (GameMaster, GameData, Services) and the feature state that scenes name (RankManager, SavingPot,
// DailyTask, DailySign, LuckySpinService). Called by the composition root after the layers below;
// calling it again is harmless.
void RegisterDataTypes();
