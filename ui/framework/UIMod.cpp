/*
 * Turns resource names into templates and passes them to the template-based Spawn, Overlay and
 * Cover of the base classes. Names go through GetTemplate, which logs a miss, and Load keeps the
 * hits in the order given, so two names of which one is missing give a group of one screen.
 */
#include "ui/framework/UIMod.h"

#include "engine/core/Log.h"
#include "foundation/localization/LResources.h"

namespace QuibUI {

std::shared_ptr<engine::Template> UIMod<void>::GetTemplate(std::string_view name) {
    std::shared_ptr<engine::Template> tpl = QuibPlugin::Localization::LResources::Load<engine::Template>(name);
    if (!tpl) engine::Log::Error("ui", "screen template \"{}\" not found", name);
    return tpl;
}

std::vector<std::shared_ptr<engine::Template>> UIMod<void>::Load(const std::vector<std::string>& names) {
    std::vector<std::shared_ptr<engine::Template>> out;
    out.reserve(names.size());
    for (const auto& n : names)
        if (auto tpl = GetTemplate(n)) out.push_back(std::move(tpl));
    return out;
}

engine::GameObject* UIMod<void>::Spawn(std::string_view name) {
    auto tpl = GetTemplate(name);
    return tpl ? UIPool::Spawn(tpl) : nullptr;
}

UIGroupPtr UIMod<void>::Overlay(const std::vector<std::string>& names, const ShowArgs& args) {
    auto templates = Load(names);
    // Stopping here keeps the base Overlay from being reached with nothing to open, so no second
    // error is logged.
    if (templates.empty()) return nullptr;
    return UIStack::Overlay(templates, args);
}

UIGroupPtr UIMod<void>::Cover(const std::vector<std::string>& names, bool destroyBefore, const ShowArgs& args) {
    auto templates = Load(names);
    if (templates.empty()) return nullptr;
    return UIStack::Cover(templates, destroyBefore, args);
}

}  // namespace QuibUI
