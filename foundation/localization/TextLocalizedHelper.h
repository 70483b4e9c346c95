#pragma once
// TextLocalizedHelper: puts the localized text of `Key` into the text element of its own object when
// it is created (templates place it on labels, so a screen built after a language change shows the
// new language). Acts once, in Awake; main thread only.
#include <string>

#include "engine/core/GameObject.h"
#include "foundation/localization/LocalTextPlatform.h"

namespace QuibPlugin::Localization {

class TextLocalizedHelper : public engine::MonoBehaviour {
public:
    std::string Key;
    LocalTextPlatform Platform = LocalTextPlatform::All;

    // All or Android: the text element shows LocalizedUtil::ToLocalized(Key); without a text element
    // "没有找到Text组件" is logged. Ios: nothing.
    void setText();

protected:
    void Awake() override { setText(); }
};

}  // namespace QuibPlugin::Localization
