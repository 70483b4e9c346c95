/*
 * Fills the plane list when the dialog opens, keeps the buttons in step with the centred cell, and
 * turns a choice into a change of the record or a trial plane. List indices start at 0 and plane
 * levels at 1, so index i stands for row i + 1 wherever the two meet. Refresh runs on opening,
 * then again 0.2 s after the list starts or a drag ends.
 */
#include "battle/screens/ChoosePlaneDialog.h"

#include <string>
#include <vector>

#include "battle/player/Player.h"
#include "battle/session/BattleLinks.h"
#include "battle/session/GameManager.h"
#include "engine/core/Log.h"
#include "foundation/localization/LocalizedUtil.h"
#include "data/economy/Utils.h"
#include "data/tables/GameConfigLoader.h"
#include "data/record/GameData.h"
#include "ui/framework/ModMenu.h"
#include "ui/widgets/CommonTip.h"

namespace Game {

namespace {
constexpr std::string_view kLog = "ChoosePlane";
const engine::Color kGrey(0.45f, 0.45f, 0.45f, 1);

// Null when the config loader is absent; callers treat a null row as locked or do nothing.
const GameClient::PlayerData* RowAt(int index) {
    const GameConfigLoader* loader = GameConfigLoader::Ins();
    return loader ? loader->GetTargetPlayerData(index + 1) : nullptr;
}
}  // namespace

// Integer division opens one plane per ten levels: PlayLevel 10 gives 9 / 10 + 1 = 1, 11 gives 2,
// 25 gives 3. Without a record, PlayLevel counts as 1.
int ChoosePlaneDialog::UnlockLimit() {
    const GameData* data = GameData::Ins();
    return ((data ? data->PlayLevel : 1) - 1) / 10 + 1;
}

void ChoosePlaneDialog::Show() {
    UI::ModMenu* menu = UI::ModMenu::Ins();
    if (!menu) {
        engine::Log::Error(kLog, "no main UI module: the plane chooser is not shown");
        return;
    }
    menu->Overlay(std::vector<std::string>{"UI/AlphaBG", kTemplate});
}

void ChoosePlaneDialog::OnUIShow(const QuibUI::ShowArgs& args) {
    UIBehaviour::OnUIShow(args);
    const GameData* data = GameData::Ins();
    if (PlaneChooseScroller* s = scroller.get()) {
        // Each item must hold exactly a PlaneInfo, since UpdateCell casts to that type and leaves
        // the cell untouched on a mismatch.
        std::vector<std::any> items;
        if (data)
            for (const PlaneInfo& p : data->GetPlaneInfoByLevel(999)) items.emplace_back(p);
        s->SetDatas(std::move(items));
        s->ScrollTo((data ? data->UsingPlane : 1) - 1, 0.5f, 0.5f);
        s->Refresh();
    }
    BattleLinks::SendEvent("打开窗口", "类型", "选择飞机");
    Vorlash::Utils::ShowBanner(true);
}

void ChoosePlaneDialog::OnUIClose() {
    UIBehaviour::OnUIClose();
    Vorlash::Utils::ShowBanner(false);
}

void ChoosePlaneDialog::Close() {
    if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
}

void ChoosePlaneDialog::ChooseClick() {
    PlaneChooseScroller* s = scroller.get();
    const GameClient::PlayerData* row = RowAt(s ? s->CurrentIndex() : 0);
    if (!row) return;
    // Checked again here because Refresh lags a drag by 0.2 s, so the choose button can still be
    // showing for the previous plane.
    if (row->lelver > UnlockLimit()) {
        CommonTip::Show(LocalizedUtil::t("CannotUsePlane" + GameData::Config().OtherVer.value_or("")));
        return;
    }
    if (GameData* data = GameData::Ins()) data->UsingPlane = row->lelver;
    if (Player* p = Player::Ins()) p->DisPlayPlane(*row);
    // Drops a trial level set earlier by OnVideoSuccessed, so the chosen plane takes its place.
    GameManager::tryPlaneLevel() = -1;
    Close();
}

void ChoosePlaneDialog::OnTryBtnClick() {
    // The video may end after the dialog is gone; the Ref then yields null and the callback does
    // nothing.
    engine::Ref<ChoosePlaneDialog> self(this);
    Vorlash::Utils::ShowVideo([self] {
        if (ChoosePlaneDialog* d = self.get()) d->OnVideoSuccessed();
    });
}

// Reads the centred row when the video ends, not when it was clicked. UsingPlane stays as it is,
// so the trial leaves the recorded choice alone.
void ChoosePlaneDialog::OnVideoSuccessed() {
    PlaneChooseScroller* s = scroller.get();
    const GameClient::PlayerData* row = RowAt(s ? s->CurrentIndex() : 0);
    if (!row) return;
    if (Player* p = Player::Ins()) p->DisPlayPlane(*row);
    GameManager::tryPlaneLevel() = row->lelver;
    Close();
}

int PlaneChooseScroller::CurrentIndex() const {
    const engine::GridSnapper* s = snapper.get();
    return s ? s->CurrentIndex() : GetItemIndexNearest(0.5f, 0.5f);
}

void PlaneChooseScroller::Start() {
    SimpleScroller::Start();
    StartCoroutine(RefreshLater());
}

void PlaneChooseScroller::OnEndDrag(engine::PointerEventData& e) {
    SimpleScroller::OnEndDrag(e);
    StartCoroutine(RefreshLater());
}

engine::Routine PlaneChooseScroller::RefreshLater() {
    co_await engine::WaitForSeconds(0.2f);
    Refresh();
}

void PlaneChooseScroller::Refresh() {
    const int i = CurrentIndex();
    if (engine::Text* t = desLabel.get()) {
        // The first plane needs no progress, so its label is hidden. Index 2 (level 3) shows 20,
        // matching UnlockLimit, which reaches 3 at PlayLevel 21.
        t->gameObject()->SetActive(i > 0);
        t->SetText(LocalizedUtil::t("UnlockPassLevel", i * 10));
    }
    if (!tryBtn.get()) return;
    const GameClient::PlayerData* row = RowAt(i);
    // A missing row counts as locked. The two buttons get opposite states, so one replaces the
    // other.
    const bool unlocked = row && row->lelver <= ChoosePlaneDialog::UnlockLimit();
    if (engine::GameObject* c = chooseBtn.get()) c->SetActive(unlocked);
    if (engine::GameObject* t = tryBtn.get()) t->SetActive(!unlocked);
}

void ChoosePlaneItem::UpdateCell(SimpleViewHolder&, const std::any& data) {
    const PlaneInfo* p = std::any_cast<PlaneInfo>(&data);
    if (!p) return;
    if (engine::Image* img = plane.get()) {
        img->SetSprite(Player::PlaneSpriteOf(p->Level()));
        img->SetColor(p->Level() > ChoosePlaneDialog::UnlockLimit() ? kGrey : engine::Color::white());
    }
    if (engine::Text* t = level.get()) t->SetText(LocalizedUtil::t("Level", p->Level()));
    const std::string boost = "+" + std::to_string(p->Level() * 10) + "%";
    if (engine::Text* t = control.get()) t->SetText(boost);
    if (engine::Text* t = harm.get()) t->SetText(boost);
}

}  // namespace Game
