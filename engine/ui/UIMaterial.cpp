/*
 * Holds the two shared materials and the grey conversion that Apply uses for the grey one.
 */
#include "engine/ui/UIMaterial.h"

namespace engine {

UIMaterial::UIMaterial(std::string name, bool grey) : name_(std::move(name)), grey_(grey) { SetPath(name_); }

const std::shared_ptr<UIMaterial>& UIMaterial::Default() {
    static const std::shared_ptr<UIMaterial> m = std::make_shared<UIMaterial>("UI/Default", false);
    return m;
}

const std::shared_ptr<UIMaterial>& UIMaterial::Grey() {
    static const std::shared_ptr<UIMaterial> m = std::make_shared<UIMaterial>("UI/Default-Grey", true);
    return m;
}

// Hands out the shared instances, which IsDefault relies on because it compares addresses.
std::shared_ptr<UIMaterial> UIMaterial::Find(std::string_view name) {
    if (name == Default()->name()) return Default();
    if (name == Grey()->name()) return Grey();
    return nullptr;
}

// Pure red (1, 0, 0) becomes 0.299 in all three channels.
Color UIMaterial::Desaturate(Color c) {
    float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {l, l, l, c.a};
}

Color UIMaterial::Apply(Color c) const { return grey_ ? Desaturate(c) : c; }

}  // namespace engine
