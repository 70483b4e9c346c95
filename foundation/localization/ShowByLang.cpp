/*
 * Switches objects on or off once, by whether the current language is listed, so the language must
 * be set before they awake.
 */
#include "foundation/localization/ShowByLang.h"

#include <algorithm>

#include "foundation/localization/Localization.h"

namespace QuibPlugin::Localization {

void ShowByLang::Awake() {
    const LanguageEnum current = Localization::Language();
    const bool match = std::find(langs.begin(), langs.end(), current) != langs.end();
    // With `langs` holding only en and fr current, `show` true hides and false shows.
    const bool visible = show ? match : !match;
    if (Targets.empty()) {
        gameObject()->SetActive(visible);
        return;
    }
    for (const engine::Ref<engine::GameObject>& target : Targets)
        if (engine::GameObject* go = target.get()) go->SetActive(visible);
}

}  // namespace QuibPlugin::Localization
