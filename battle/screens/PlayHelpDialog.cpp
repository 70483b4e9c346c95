#include "battle/screens/PlayHelpDialog.h"

#include "battle/screens/LevelDisPlayDialog.h"
#include "battle/session/BattleLinks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

void PlayHelpDialog::OnUIShow(const QuibUI::ShowArgs& args) {
    // The finger and the window go onto the play button before the pulse starts from scale 1.
    // The open level dialog (a screen's group object may carry the screen's name too).
    Game::LevelDisPlayDialog* level = nullptr;
    engine::World::Current()->ForEachObject([&level](engine::GameObject* go) {
        if (!level && go->activeInHierarchy())
            if (auto* d = go->GetComponent<Game::LevelDisPlayDialog>()) level = d;
    });
    engine::Transform* play = level ? level->transform()->Find(kPlayButton) : nullptr;
    auto* button = dynamic_cast<engine::RectTransform*>(play);
    if (button) {
        if (engine::Transform* f = finger.get()) f->SetPosition(button->position());
        if (RaycastHole* b = blocker.get()) {
            if (engine::RectTransform* hole = b->hole.get()) {
                hole->SetPosition(button->position());
                hole->SetSizeDelta(button->sizeDelta());
            }
        }
    } else {
        engine::Log::Warning("PlayHelpDialog", "no level dialog play button: the hint stays where its template put it");
    }
    HelpOverlay::OnUIShow(args);
    Game::BattleLinks::SendEvent("新手引导", "引导步骤", "探索中点击开始游戏");
}
