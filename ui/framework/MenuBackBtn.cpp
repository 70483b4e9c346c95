/*
 * Turns a click or an Escape release into a Back call on the screen module. A click goes straight
 * through, while the key is polled in Update and must also find this button on the top screen and
 * the release not yet used.
 */
#include "ui/framework/MenuBackBtn.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "ui/framework/ModMenu.h"

namespace UI {

void MenuBackBtn::OnPointerClick(engine::PointerEventData&) { Back(); }

void MenuBackBtn::Update() {
    if (dontRespondToEscapeKey || !engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    ModMenu* menu = ModMenu::Ins();
    if (!menu || !IsOnTopScreen()) return;
    int64_t frame = engine::Time::frameCount();
    if (menu->escapeFrame == frame) return;
    // Stamped before Back runs: closing this screen can put another back button on top, and its
    // Update may still come in this frame.
    menu->escapeFrame = frame;
    Back();
}

bool MenuBackBtn::IsOnTopScreen() const {
    ModMenu* menu = ModMenu::Ins();
    QuibUI::UIPage* page = menu ? menu->TopPage() : nullptr;
    QuibUI::UIGroup* group = page ? page->LastGroup() : nullptr;
    if (!group) return false;
    for (const QuibUI::UIItem& item : group->Items())
        if (engine::GameObject* ins = item.Instance.get())
            if (transform()->IsChildOf(ins->transform())) return true;
    return false;
}

void MenuBackBtn::Back() {
    if (ModMenu* menu = ModMenu::Ins()) menu->Back(destroy);
    else engine::Log::Error("ui", "back button \"{}\": no screen module", gameObject()->name());
}

}  // namespace UI
