#include "foundation/localization/TextLocalizedHelper.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"

namespace QuibPlugin::Localization {

void TextLocalizedHelper::setText() {
    if (Platform == LocalTextPlatform::Ios) return;
    engine::Text* text = gameObject()->GetComponent<engine::Text>();
    if (!text) {
        engine::Log::Error("Localization", "没有找到Text组件 ({})", gameObject()->name());
        return;
    }
    text->SetText(LocalizedUtil::ToLocalized(Key));
}

}  // namespace QuibPlugin::Localization
