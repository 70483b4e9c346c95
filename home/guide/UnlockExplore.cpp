/*
 * Plays the battle unlock animation and shows the hint at the Battle button, both as overlays of
 * the screen stack. Show passes the callback through the show arguments to OnUIShowArgs, which
 * builds the sequence. Its end, Skip and OnUIClose all meet in Land, where _landed lets the first
 * one through and turns the rest away.
 */
#include "home/guide/UnlockExplore.h"

#include <string>
#include <vector>

#include "data/record/GameData.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "home/board/BoardLinks.h"
#include "home/board/HomeController.h"
#include "ui/framework/ModMenu.h"

void UnlockExplore::Show(std::function<void()> fin) {
    UI::ModMenu* menu = UI::ModMenu::Ins();
    if (!menu || !menu->Overlay(std::vector<std::string>{HomeController::kBackdrop, kTemplate},
                                QuibUI::ShowArgs{QuibUI::ShowArg(std::move(fin))})) {
        engine::Log::Error("guide", "the unlock animation could not open: the battle is unlocked without it");
    }
}

void UnlockExplore::OnUIShowArgs(const std::function<void()>& fin) {
    // Both members are set before anything can call Land: it needs the callback, and a _landed
    // left true would make it return at once.
    _fin = fin;
    _landed = false;
    engine::Transform* t = icon.get();
    HomeController* home = HomeController::Ins();
    engine::GameObject* button = home ? home->exploreBtn.get() : nullptr;
    if (!t) {
        Land(true);
        return;
    }
    // The template scale is read before the icon is reset to 1, since it is the size the first
    // tween grows to. The whole run takes 0.3 + 0.3 + 0.8 = 1.4 s, as the shrinking is joined to
    // the flight. Without a button the target is the icon's own position, so it shrinks on the
    // spot.
    const engine::Vector3 scale = t->localScale();
    const engine::Vector3 to = button ? button->transform()->position() : t->position();
    t->SetLocalScale({1, 1, 1});
    engine::Ref<UnlockExplore> self(this);
    _seq = engine::Sequence::Create();
    _seq.Append(engine::Tween::Scale(t, scale, 0.3f).SetEase(engine::Ease::OutBack))
        .AppendInterval(0.3f)
        .Append(engine::Tween::Move(t, to, 0.8f).SetEase(engine::Ease::InBack))
        .Join(engine::Tween::Scale(t, 1.0f, 0.8f).SetEase(engine::Ease::InCubic))
        .SetLink(this)
        .OnComplete([self] {
            if (UnlockExplore* u = self.get()) u->Land(true);
        });
}

void UnlockExplore::Skip() {
    _seq.Kill();
    Land(true);
}

void UnlockExplore::Land(bool close) {
    if (_landed) return;
    // Set before Back, because closing brings OnUIClose and with it Land(false), which must find
    // the work done. The callback is moved to a local so that it can still run if closing destroys
    // this object.
    _landed = true;
    std::function<void()> fin = std::move(_fin);
    _fin = nullptr;
    if (close)
        if (UI::ModMenu* menu = UI::ModMenu::Ins()) menu->Back(true);
    if (fin) fin();
}

void UnlockExplore::OnUIClose() {
    UIBehaviour::OnUIClose();
    // Closed by anything else: the battle is unlocked all the same.
    _seq.Kill();
    Land(false);
}

void ExploreHelp::Show() {
    UI::ModMenu* menu = UI::ModMenu::Ins();
    if (!menu || !menu->Overlay(std::vector<std::string>{kTemplate})) {
        engine::Log::Error("guide", "the battle hint could not open");
        // OnUIShow, which otherwise sets the flag, does not run when the overlay fails to open, so
        // it is set here.
        if (GameData* data = GameData::Ins()) data->ExploreHelp = true;
    }
}

void ExploreHelp::OnUIShow(const QuibUI::ShowArgs& args) {
    UIBehaviour::OnUIShow(args);
    GameData* data = GameData::Ins();
    if (data) {
        data->ExploreHelp = true;
        data->SaveGame();
    }
    if (engine::Transform* f = finger.get()) {
        HomeController* home = HomeController::Ins();
        if (engine::GameObject* b = home ? home->exploreBtn.get() : nullptr)
            f->SetPosition(b->transform()->position());
        // Starting from 1 makes the finger swing between full size and 0.8, with 0.2 s each way.
        f->SetLocalScale({1, 1, 1});
        engine::Tween::Scale(f, engine::Vector3{0.8f, 0.8f, 0.0f}, 0.2f).SetLoops(-1, engine::LoopType::Yoyo).SetLink(f);
    }
    BoardLinks::SendEvent("新手引导", "引导步骤", "探索解锁引导");
}
