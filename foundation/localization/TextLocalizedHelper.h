#pragma once
// TextLocalizedHelper: puts the localized text of `Key` into the text element on its own object when
// it is created (for the platforms All and Android; Ios leaves the text as the template has it).
// Placed by screen templates on their fixed labels; acts once, in Awake.
#include <string>

#include "engine/core/Component.h"

namespace QuibPlugin::Localization {

enum class LocalTextPlatform : int { All = 0, Android = 1, Ios = 2 };

class TextLocalizedHelper : public engine::MonoBehaviour {
public:
    std::string Key;
    LocalTextPlatform Platform = LocalTextPlatform::All;

    void Awake() override;
    void setText();
};

}  // namespace QuibPlugin::Localization
