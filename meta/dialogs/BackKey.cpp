/*
 * Polls for an Escape release each frame and hands it to the screen's own close handler when that
 * screen is on top.
 */
#include "meta/dialogs/BackKey.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "ui/framework/ModMenu.h"

namespace Meta {

void BackKey::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    UI::ModMenu* menu = UI::ModMenu::Ins();
    if (!menu || !IsOnTopScreen()) return;
    const int64_t frame = engine::Time::frameCount();
    if (menu->escapeFrame == frame) return;
    // Stamped before the handler runs: onBack may close this screen, and the one beneath could
    // otherwise take the same release as its own.
    menu->escapeFrame = frame;
    onBack.Invoke();
}

bool BackKey::IsOnTopScreen() const {
    UI::ModMenu* menu = UI::ModMenu::Ins();
    QuibUI::UIPage* page = menu ? menu->TopPage() : nullptr;
    QuibUI::UIGroup* group = page ? page->LastGroup() : nullptr;
    if (!group) return false;
    // A group can hold several items, such as a backdrop and a dialog, so each instance is tried.
    for (const QuibUI::UIItem& item : group->Items())
        if (engine::GameObject* ins = item.Instance.get())
            if (transform()->IsChildOf(ins->transform())) return true;
    return false;
}

}  // namespace Meta
