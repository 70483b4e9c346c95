#include "foundation/localization/TextLocalizedHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"

namespace QuibPlugin::Localization {

void TextLocalizedHelper::Awake() {
    if (Platform == LocalTextPlatform::All || Platform == LocalTextPlatform::Android) setText();
}

void TextLocalizedHelper::setText() {
    engine::Text* text = GetComponent<engine::Text>();
    if (!text) {
        engine::Log::Error("TextLocalizedHelper", "没有找到Text组件");
        return;
    }
    text->SetText(LocalizedUtil::ToLocalized(Key));
}

}  // namespace QuibPlugin::Localization
