/*
 * Shows the highest unlocked plane and the total of earned coins in the career dialog.
 * CareerDialog fills the panel through UpdateInfo each time it is shown; after that StatsInfo
 * keeps only the total current, by way of the coin event. The plane picture therefore changes only
 * when the dialog is shown again.
 */
#include "meta/settings/CareerDialog.h"

#include "data/economy/Utils.h"
#include "data/events/EventManager.h"
#include "data/record/GameData.h"
#include "home/board/PlaneSprite.h"
#include "meta/dialogs/FeatureDialog.h"
#include "ui/framework/ModMenu.h"

namespace Meta {

void StatsInfo::Start() {
    // The listeners are kept as members because OnDestroy has to hand the same ones to Remove.
    speedStart_ = GameClient::EventListener::Bind(this, &StatsInfo::OnSpeedStart);
    speedStop_ = GameClient::EventListener::Bind(this, &StatsInfo::OnSpeedStop);
    coinChanged_ = GameClient::EventListener::Bind(this, &StatsInfo::CoinChanged);
    Game::EventManager::SpeedStart().Register(speedStart_);
    Game::EventManager::SpeedStop().Register(speedStop_);
    Game::EventManager::CoinChanged().Register(coinChanged_);
    listening_ = true;
}

void StatsInfo::OnDestroy() {
    // A panel destroyed before its Start has registered nothing and has nothing to remove.
    if (!listening_) return;
    Game::EventManager::SpeedStart().Remove(speedStart_);
    Game::EventManager::SpeedStop().Remove(speedStop_);
    Game::EventManager::CoinChanged().Remove(coinChanged_);
    listening_ = false;
}

void StatsInfo::UpdateInfo() {
    GameData* data = GameData::Ins();
    PlaneSprite* sprites = PlaneSprite::Ins();
    if (engine::Image* image = unlockedPlane.get(); image && data && sprites) {
        // Plane levels count from 1 and sprite indexes from 0, so level 1 takes sprite 0.
        image->SetSprite(sprites->GetSpriteByIndex(data->UnlockPlaneLevel() - 1));
        image->SetNativeSize();
    }
    ShowTotal();
}

void StatsInfo::CoinChanged(const GameClient::ClientEvent&, GameClient::EventArgs) { ShowTotal(); }

void StatsInfo::ShowTotal() {
    GameData* data = GameData::Ins();
    // Without a player record the text keeps its last value.
    if (data) Vorlash::Utils::FormatCoin(totalEarningTxt.get(), data->GetTotalCoin(), 2);
}

void CareerDialog::Show() { FeatureDialog::Open(kTemplate); }

void CareerDialog::OnUIShow(const QuibUI::ShowArgs& args) {
    UIBehaviour::OnUIShow(args);
    if (StatsInfo* s = statsInfo.get()) s->UpdateInfo();
    Vorlash::Utils::ShowBanner(true);
}

void CareerDialog::OnUIClose() {
    UIBehaviour::OnUIClose();
    Vorlash::Utils::ShowBanner(false);
}

void CareerDialog::CloseClick() {
    if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
}

}  // namespace Meta
