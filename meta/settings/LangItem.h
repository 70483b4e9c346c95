#pragma once
// LangItem: a language button of the settings dialog. Its tick shows while its language is the
// current one. A press on another language stores the choice ("lang"), saves the board, the player
// record and the services, reloads the text tables in the new language and rebuilds the home
// screen from its templates (the screen pool cleaned, the HUD covered anew), then says so in a toast.
// Owned by the settings dialog, which the rebuild destroys: nothing of the button is touched after.
// Main thread only.
#include "engine/core/GameObject.h"
#include "foundation/localization/LanguageEnum.h"

namespace Meta {

class LangItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kLangKey = "lang";

    engine::Ref<engine::GameObject> tick;
    QuibPlugin::Localization::LanguageEnum langEnum = QuibPlugin::Localization::LanguageEnum::en;

    void Start() override;
    void OnClick();
    bool isOn() const { return _isOn; }

private:
    bool _isOn = false;
};

}  // namespace Meta
