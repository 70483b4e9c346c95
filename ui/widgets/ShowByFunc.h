#pragma once
// UI::ShowByFunc: when created, shows or hides objects by a named no-argument query on another
// component (a "has reward" test on a controller): visible exactly when the query's result equals
// Show; with no Targets its own object is shown or hidden, else every target is.
//
// C++ has no reflection, so component classes register their boolean queries by name
// (ShowByFunc::RegisterQuery); a query is found on the target's class or any registered base. A
// registered no-argument method that returns nothing (TypeRegistry::Method) is called and reported
// as not returning a bool. Registration happens at start-up on the main thread.
// Owned by its GameObject.
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace UI {

class ShowByFunc : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Component> InvokeTarget;
    std::string FuncName;
    bool Show = true;
    std::vector<engine::Ref<engine::GameObject>> Targets;

    void Awake() override;
    // Runs the query and applies the result (what Awake does).
    void Apply();

    using Query = std::function<bool(engine::Component&)>;
    template <class T>
    static void RegisterQuery(std::string name, bool (T::*query)() const) {
        AddQuery(std::type_index(typeid(T)), std::move(name),
                 [query](engine::Component& c) { return (static_cast<T&>(c).*query)(); });
    }
    template <class T>
    static void RegisterQuery(std::string name, bool (T::*query)()) {
        AddQuery(std::type_index(typeid(T)), std::move(name),
                 [query](engine::Component& c) { return (static_cast<T&>(c).*query)(); });
    }
    static void AddQuery(std::type_index type, std::string name, Query query);
    // The query `name` of `target`'s class or of a registered base; null when none.
    static const Query* FindQuery(const engine::Component& target, std::string_view name);
};

}  // namespace UI
