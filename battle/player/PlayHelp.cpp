/*
 * Places the touch hint near the plane once, on tall screens, and then shows or hides its content
 * from the battle state. Placement and visibility are independent: a screen too wide for the move
 * still gets the hint.
 */
#include "battle/player/PlayHelp.h"

#include "battle/player/Player.h"
#include "battle/session/BattleLinks.h"
#include "battle/session/GameManager.h"
#include "engine/render/Screen.h"
#include "ui/framework/HudSpace.h"

namespace Game {

// Integer division drops the fraction: 1080 x 1920 gives 1, 1080 x 2400 gives 2.
int PlayHelp::Ratio(int width, int height) { return width > 0 ? height / width : 0; }

void PlayHelp::Start() {
    const int ratio = Ratio(engine::Screen::width(), engine::Screen::height());
    if (ratio < 2) return;
    Player* player = Player::Ins();
    if (!player) return;
    // The taller the screen, the smaller the lift: 2.25 units at ratio 2, 1.25 at ratio 3.
    const engine::Vector3 at = player->transform()->position() + engine::Vector3(0, 4.25f - static_cast<float>(ratio), 0);
    transform()->SetPosition(UI::WorldToHud(at));
    BattleLinks::SendEvent("新手引导", "引导步骤", "长按飞龙开始游戏引导");
}

void PlayHelp::Update() {
    engine::GameObject* c = content.get();
    if (!c) return;
    const Player* player = Player::Ins();
    const GameManager* game = GameManager::Ins();
    const bool waiting = player && player->isGameInit && game && game->gameState == GameState::Wait;
    // Compared first so that SetActive is called on a change and not each frame.
    if (c->activeSelf() != waiting) c->SetActive(waiting);
}

}  // namespace Game
