#pragma once
// TemplateBuilder: builds template and scene nodes into live objects in two passes. Build/BuildScene
// create every object and component (call them inside a World::BuildScope so nothing wakes); Finish
// sets the plain field values, then the references, then tells the built components that want it
// (TemplateValidated), then the active flags. The caller then closes
// the scope and runs World::AwakeSubtree on each root. One builder serves one Instantiate or scene
// load; it holds raw pointers to what it built only for that call.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateNode.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"

namespace engine {

class Component;
class GameObject;
class Template;
class TemplateValidated;
class Transform;
struct FieldInfo;
struct TypeInfo;

class TemplateBuilder {
public:
    // The objects that reference paths start from: one template root, or a scene's roots (the
    // path's first part names the root).
    struct Scope {
        GameObject* root = nullptr;
        const std::vector<GameObject*>* sceneRoots = nullptr;
    };

    // Builds `t` under `parent`; null when its root could not be built.
    GameObject* Build(const Template& t, Transform* parent);
    // Builds scene nodes as roots of the active scene, appending them to `roots` (which must outlive
    // Finish: references resolve against it).
    void BuildScene(const std::vector<TemplateNode>& nodes, std::vector<GameObject*>& roots);
    void Finish();
    int errors() const { return errors_; }

    static GameObject* Resolve(const Scope& scope, std::string_view path);

private:
    struct Pending {
        void* object;
        const TypeInfo* type;
        const FieldInfo* field;
        const json::JsonValue* value;
        Scope scope;
        const std::string* where;
    };
    GameObject* BuildNode(const TemplateNode& n, Transform* parent, Scope scope, int depth);
    GameObject* BuildNested(const TemplateNode& n, Transform* parent, Scope outer, int depth);
    void AddComponents(const TemplateNode& n, GameObject* go, Scope scope, bool first);
    void ApplyOverride(const TemplateNode& n, const TemplateOverride& o, GameObject* nestedRoot, Scope outer);
    void Record(Component* c, const TypeInfo* type, const std::string& field, const json::JsonValue& v, Scope scope,
                const std::string& where);
    template <class... A>
    void Error(const std::string& where, fmt::format_string<A...> f, A&&... a);

    std::vector<Pending> plain_;
    std::vector<Pending> refs_;
    std::vector<TemplateValidated*> validated_;
    std::vector<std::pair<GameObject*, bool>> active_;
    std::vector<const Template*> stack_;
    std::vector<std::shared_ptr<Template>> held_;
    std::deque<std::string> wheres_;  // stable texts for override messages
    int errors_ = 0;
};

}  // namespace engine
