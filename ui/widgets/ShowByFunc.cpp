/*
 * Decides the visibility of objects from a registered boolean query. Registration fills a table
 * keyed by class and name; Apply looks the query up, runs it on the target and switches the
 * objects. Awake applies it once, so a later change in the result shows only after another Apply.
 */
#include "ui/widgets/ShowByFunc.h"

#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace UI {

namespace {
using Key = std::pair<std::type_index, std::string>;
// Created on first use, so queries can be registered during static initialisation in any order.
std::map<Key, ShowByFunc::Query, std::less<>>& Queries() {
    static std::map<Key, ShowByFunc::Query, std::less<>> queries;
    return queries;
}
const ShowByFunc::Query* Lookup(std::type_index type, std::string_view name) {
    auto& q = Queries();
    auto it = q.find(Key{type, std::string(name)});
    return it == q.end() ? nullptr : &it->second;
}
std::string ClassName(const engine::Component& c) {
    if (const engine::TypeInfo* t = c.typeInfo()) return t->name;
    return typeid(c).name();
}
}  // namespace

void ShowByFunc::AddQuery(std::type_index type, std::string name, Query query) {
    // Registering the same class and name again replaces the earlier query.
    Queries()[Key{type, std::move(name)}] = std::move(query);
}

const ShowByFunc::Query* ShowByFunc::FindQuery(const engine::Component& target, std::string_view name) {
    // The exact runtime class comes first, which needs no type info; then the registered chain is
    // walked from derived to base, so the nearest query wins. A match is therefore for the
    // target's class or a base, as the cast in RegisterQuery requires.
    if (const Query* q = Lookup(std::type_index(typeid(target)), name)) return q;
    for (const engine::TypeInfo* t = target.typeInfo(); t; t = t->base)
        if (const Query* q = Lookup(t->type, name)) return q;
    return nullptr;
}

void ShowByFunc::Awake() { Apply(); }

void ShowByFunc::Apply() {
    if (!InvokeTarget || FuncName.empty()) return;
    engine::Component& target = *InvokeTarget;
    const Query* query = FindQuery(target, FuncName);
    if (!query) {
        const engine::TypeInfo* t = target.typeInfo();
        const std::function<void(void*)>* method = t ? t->FindMethod(FuncName) : nullptr;
        if (!method) {
            engine::Log::Error("ui", "ShowByFunc: {}.{} not found!", ClassName(target), FuncName);
            return;
        }
        // The name is taken before the call, so the message does not depend on the target
        // afterwards.
        std::string className = ClassName(target);
        (*method)(&target);
        engine::Log::Error("ui", "ShowByFunc: {}.{} should return bool!", className, FuncName);
        return;
    }
    Query run = *query;  // the query may register others
    // With Show false the test is inverted: a false result makes the objects visible.
    bool visible = run(target) == Show;
    if (Targets.empty()) {
        gameObject()->SetActive(visible);
        return;
    }
    for (auto& t : Targets)
        if (t) t->SetActive(visible);
}

}  // namespace UI
