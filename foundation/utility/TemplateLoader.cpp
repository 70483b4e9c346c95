/*
 * Instantiates two lists of templates in one pass during Awake, the direct references before the
 * resource paths, and keeps a reference to each result.
 */
#include "foundation/utility/TemplateLoader.h"

#include "engine/core/Log.h"
#include "foundation/update/UResources.h"

namespace {
constexpr std::string_view kCat = "utility";
}

void TemplateLoader::Awake() {
    for (size_t i = 0; i < Templates.size(); ++i) {
        if (!Templates[i]) {
            engine::Log::Error(kCat, "TemplateLoader on \"{}\": template {} is missing", name(), i);
            continue;
        }
        Build(*Templates[i]);
    }
    for (const std::string& path : TemplatesInRes) {
        // This pointer holds the template just until its instance is built.
        std::shared_ptr<engine::Template> tpl = UResources::Load<engine::Template>(path);
        if (!tpl) {
            engine::Log::Error(kCat, "TemplateLoader on \"{}\": no template at \"{}\"", name(), path);
            continue;
        }
        Build(*tpl);
    }
}

void TemplateLoader::Build(const engine::Template& tpl) {
    // Under this object the template's local values stand; at the root they are world values.
    engine::GameObject* go = engine::Instantiate(tpl, asParent ? transform() : nullptr);
    // Null results are not recorded, so an index here may differ from the one in Templates.
    if (go) instances_.emplace_back(go);
}
