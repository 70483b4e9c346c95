#pragma once
// ShowByLang: shows or hides objects by the current language when it is created. `show` true shows
// the targets in the listed languages and hides them in the others; false does the opposite. With
// no targets it acts on its own object. Placed by screen templates; acts once, in Awake.
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/localization/LanguageEnum.h"

namespace QuibPlugin::Localization {

class ShowByLang : public engine::MonoBehaviour {
public:
    std::vector<LanguageEnum> langs;
    bool show = true;
    std::vector<engine::Ref<engine::GameObject>> Targets;

    void Awake() override;
};

}  // namespace QuibPlugin::Localization
