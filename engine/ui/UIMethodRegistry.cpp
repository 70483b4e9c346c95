/*
 * Stores bindable one-argument methods in a single table under "Class.Method" keys, built the same
 * way for Add and Find.
 */
#include "engine/ui/UIMethodRegistry.h"

namespace engine {
namespace {
// An unordered_map keeps its elements in place when it rehashes, so returned pointers survive
// later additions.
std::unordered_map<std::string, UIMethodRegistry::Method>& Table() {
    static std::unordered_map<std::string, UIMethodRegistry::Method> table;
    return table;
}
std::string Key(std::string_view cls, std::string_view method) {
    std::string k;
    k.reserve(cls.size() + method.size() + 1);
    k.append(cls).push_back('.');
    k.append(method);
    return k;
}
}  // namespace

void UIMethodRegistry::Add(Method m) {
    std::string key = Key(m.className, m.name);
    // Re-registration replaces in place, so pointers held by bindings stay valid.
    auto [it, inserted] = Table().try_emplace(std::move(key), m);
    if (!inserted) it->second = std::move(m);
}

const UIMethodRegistry::Method* UIMethodRegistry::Find(std::string_view className, std::string_view method) {
    auto it = Table().find(Key(className, method));
    return it == Table().end() ? nullptr : &it->second;
}

// Image.SetColor, for example, misses under Image and MaskableGraphic and is found under Graphic;
// a class's own entry hides its base's.
const UIMethodRegistry::Method* UIMethodRegistry::Find(const TypeInfo& type, std::string_view method) {
    for (const TypeInfo* t = &type; t; t = t->base)
        if (const Method* m = Find(t->name, method)) return m;
    return nullptr;
}

}  // namespace engine
