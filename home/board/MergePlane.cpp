#include "home/board/MergePlane.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "foundation/localization/LocalizedUtil.h"
#include "home/board/BoardLinks.h"
#include "home/board/HomeController.h"
#include "data/economy/Utils.h"
#include "data/record/GameData.h"
#include "data/events/CurrencyController.h"
#include "ui/framework/ModMenu.h"
#include "ui/widgets/CommonTip.h"

namespace {

constexpr std::string_view kLog = "MergePlane";

}  // namespace

void MergePlane::Show(int level) {
    UI::ModMenu* menu = UI::ModMenu::Ins();
    if (!menu) {
        engine::Log::Error(kLog, "no main UI module: the new-plane dialog of level {} is not shown", level);
        return;
    }
    menu->Overlay(std::vector<std::string>{kBackdrop, kTemplate}, QuibUI::ShowArgs{QuibUI::ShowArg(level)});
}

void MergePlane::OnUIShowArgs(int shown) {
    _level = shown;
    _open = true;
    BoardLinks::PlaySound("MergeNew");
    if (engine::Text* t = title.get()) t->SetText(LocalizedUtil::t("DialogTitle_NewPlane"));
    if (engine::Text* t = level.get()) t->SetText(LocalizedUtil::t("Level", shown));
    if (engine::Text* t = control.get()) t->SetText(LocalizedUtil::t("FiringRate", shown * kGainPerLevel));
    if (engine::Text* t = harm.get()) t->SetText(LocalizedUtil::t("Harm", shown * kGainPerLevel));
    if (DisplayPlane* display = plane.get()) {
        display->SetPlane(shown);
        display->ShowTop();
    } else {
        engine::Log::Error(kLog, "the dialog has no display plane: level {} is not shown firing", shown);
    }
    FitStage();
    if (HomeController* home = HomeController::Ins()) home->SaveGame();
    if (GameData* data = GameData::Ins()) data->SaveGame();
    BoardLinks::SendEvent(kUnlockEvent, kUnlockKey, std::to_string(shown));
    Vorlash::Utils::ShowBanner(true);
}

void MergePlane::OnUIClose() {
    UIBehaviour::OnUIClose();
    // However it closes (its button, a video, the back key), the tutorial goes on from here.
    if (_open && !Vorlash::Utils::IsGuideDone())
        if (auto& after = BoardLinks::Get().guideUpdateAfter) after(kGuideDelay);
    _open = false;
    Vorlash::Utils::ShowBanner(false);
}

void MergePlane::AdClick() {
    if (!_open) return;
    engine::Ref<MergePlane> self(this);
    Vorlash::Utils::ShowVideo([self] {
        MergePlane* d = self.get();
        // Paid once: the first finish closes the dialog, and a late one finds it closed.
        if (!d || !d->_open) return;
        Game::CurrencyController::ChangeRuby(RubyReward);
        d->Close();
        CommonTip::Show(LocalizedUtil::t("GotDiamondsByFree", RubyReward));
        BoardLinks::SendEvent(kRubyEvent, kRubyKey, static_cast<int64_t>(RubyReward));
    });
}

void MergePlane::CloseDialog() {
    if (!_open) return;
    Close();
}

void MergePlane::Close() {
    if (!_open) return;
    if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
    // Closed by the stack (the close hook ran); without a module, at least stop paying.
    _open = false;
}

void MergePlane::LateUpdate() {
    if (_open) FitStage();
}

void MergePlane::FitStage() {
    engine::RectTransform* window = stage.get();
    engine::Camera* cam = stageCamera.get();
    if (!window || !cam) return;
    // UI space is screen space: the window's rect is the viewport in screen pixels.
    const engine::Rect px = window->WorldRect();
    engine::RenderSystem& rs = engine::RenderSystem::Get();
    const float w = static_cast<float>(rs.ScreenWidth());
    const float h = static_cast<float>(rs.ScreenHeight());
    const engine::Rect view{px.x / w, px.y / h, px.width / w, px.height / h};
    if (view != cam->rect) cam->rect = view;
    // The canvas scales its tree to the screen; the display keeps unit scale.
    engine::Transform* display = cam->transform();
    const engine::Transform* parent = display->parent();
    const engine::Vector3 ps = parent ? parent->lossyScale() : engine::Vector3(1, 1, 1);
    if (ps.x == 0 || ps.y == 0) return;
    const engine::Vector3 unit(1 / ps.x, 1 / ps.y, 1);
    if ((display->localScale() - unit).magnitude() > 1e-5f) display->SetLocalScale(unit);
}
