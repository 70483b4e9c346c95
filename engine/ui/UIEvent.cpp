/*
 * Turns event bindings read from templates into directly callable calls, and keeps the listener
 * list steady while an event runs. ReadUIEventBindings hands each object in the array to
 * ResolveOne, which looks up target, component and method once, so UIPersistentCall::Invoke only
 * follows stored pointers. Removing a listener just sets its id to 0; EndInvoke erases such
 * entries once the outermost Invoke has finished. WriteUIEventBindings gives back the text kept
 * from the template.
 */
#include "engine/ui/UIEvent.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

void UIPersistentCall::Invoke(const void* eventArg) const {
    // Copies first: the call may rebind the event (SetPersistentCalls), destroying this entry.
    Object* o = object.get();
    if (!o) return;
    if (auto* f0 = call0) {
        // Registered no-argument methods take the component's address, as GameObject::SendMessage passes it.
        if (auto* c = dynamic_cast<Component*>(o)) (*f0)(c);
        return;
    }
    // The constant wins over the event's value; with neither, as for an event without arguments,
    // nothing is called.
    if (auto* f1 = call1) {
        // Shares ownership, so the argument outlives this entry if the method replaces the event's
        // bindings.
        std::shared_ptr<const void> held = constant;
        const void* arg = held ? held.get() : eventArg;
        if (arg) f1->call(o, arg);
    }
}

// Entries with id 0 may still sit in the list during an Invoke, so its size could count too many.
int UIEventBase::listenerCount() const {
    return static_cast<int>(std::count_if(listeners_.begin(), listeners_.end(), [](const auto& e) { return e->id != 0; }));
}

UIEventBase::ListenerId UIEventBase::Add(std::unique_ptr<EntryBase> e) {
    // Id 0 marks a removed entry, so the counter skips it on wrapping: after 4294967295 comes 1.
    if (++nextId_ == 0) ++nextId_;
    e->id = nextId_;
    listeners_.push_back(std::move(e));
    return nextId_;
}

void UIEventBase::RemoveListener(ListenerId id) {
    if (id == 0) return;
    for (auto& e : listeners_)
        if (e->id == id) {
            // Only marked, not erased: Invoke walks a count taken beforehand, and erasing here
            // would shift entries and destroy a listener that may be running.
            e->id = 0;
            dirty_ = true;
        }
    // Outside an Invoke the purge happens at once; EndInvoke leaves a depth of 0 as it is.
    if (depth_ == 0) EndInvoke();
}

void UIEventBase::RemoveAllListeners() {
    for (auto& e : listeners_) e->id = 0;
    dirty_ = true;
    if (depth_ == 0) EndInvoke();
}

void UIEventBase::InvokePersistent(const void* eventArg) const {
    // By index: a call may change the list while it runs.
    for (size_t i = 0; i < persistent_.size(); ++i) persistent_[i].Invoke(eventArg);
}

// When a listener invokes its own event, the depth reaches 2: the inner end lowers it to 1 and
// returns, the outer end reaches 0 and erases.
void UIEventBase::EndInvoke() {
    if (depth_ > 0) --depth_;
    if (depth_ > 0 || !dirty_) return;
    std::erase_if(listeners_, [](const std::unique_ptr<EntryBase>& e) { return e->id == 0; });
    dirty_ = false;
}

namespace {
const char* ArgName(std::type_index t) {
    if (t == std::type_index(typeid(bool))) return "bool";
    if (t == std::type_index(typeid(int))) return "int";
    if (t == std::type_index(typeid(float))) return "float";
    if (t == std::type_index(typeid(std::string))) return "string";
    return t.name();
}

// Logs an error and returns false at the first problem, and the caller then drops the half-filled
// call. On success exactly one of call0 and call1 is set.
bool ResolveOne(const json::JsonValue& b, size_t index, UIPersistentCall& call, BindContext& ctx,
                std::type_index eventArgType) {
    const json::JsonValue* target = b.Find("target");
    const json::JsonValue* type = b.Find("type");
    const json::JsonValue* method = b.Find("method");
    if (!target || !target->IsString() || !type || !type->IsString() || !method || !method->IsString()) {
        ctx.Error("event binding {}: needs \"target\", \"type\" and \"method\" as text", index);
        return false;
    }
    call.target = target->AsString();
    call.type = type->AsString();
    call.method = method->AsString();
    if (const json::JsonValue* arg = b.Find("argument")) {
        call.hasArgument = true;
        call.argument = *arg;
    }
    // Rejecting stray keys catches a misspelled "argument", which would otherwise bind the call
    // without its constant.
    for (const auto& m : b.Members())
        if (m.first != "target" && m.first != "type" && m.first != "method" && m.first != "argument") {
            ctx.Error("event binding {}: unknown key \"{}\"", index, m.first);
            return false;
        }

    GameObject* go = ctx.resolveObject ? ctx.resolveObject(call.target) : nullptr;
    if (!go) {
        ctx.Error("event binding {}: target \"{}\" not found", index, call.target);
        return false;
    }
    const TypeInfo* info = nullptr;
    Object* object = go;
    // For the object itself info stays null, so only UIMethodRegistry's "GameObject" entries can
    // match.
    if (call.type != "GameObject") {
        info = TypeRegistry::Get().Find(call.type);
        if (!info) {
            ctx.Error("event binding {}: unknown class \"{}\"", index, call.type);
            return false;
        }
        Component* c = go->GetComponent(*info);
        if (!c) {
            ctx.Error("event binding {}: \"{}\" has no component \"{}\"", index, call.target, call.type);
            return false;
        }
        object = c;
    }
    call.object = object;
    const UIMethodRegistry::Method* one =
        info ? UIMethodRegistry::Find(*info, call.method) : UIMethodRegistry::Find("GameObject", call.method);
    const std::function<void(void*)>* none = info ? info->FindMethod(call.method) : nullptr;

    if (call.hasArgument) {
        if (!one) {
            if (none) ctx.Error("event binding {}: {}.{} takes no argument", index, call.type, call.method);
            else ctx.Error("event binding {}: {} has no method \"{}\" taking an argument", index, call.type, call.method);
            return false;
        }
        BindContext quiet = ctx;
        // Read once here; later invocations pass the same stored value.
        call.constant = one->read(call.argument, quiet);
        if (!call.constant) {
            ctx.Error("event binding {}: argument {} does not fit {}.{}({})", index, json::Write(call.argument),
                      call.type, call.method, one->argTypeName);
            return false;
        }
        call.call1 = one;
        return true;
    }
    if (none) {
        call.call0 = none;
        return true;
    }
    // Types must match exactly, with no conversion: a float event reaches a float method but not
    // an int one.
    if (one && one->argType == eventArgType) {
        call.call1 = one;  // forwards the event's value
        return true;
    }
    if (one)
        ctx.Error("event binding {}: {}.{} takes a {} argument{}", index, call.type, call.method, one->argTypeName,
                  eventArgType == std::type_index(typeid(void))
                      ? std::string("; give it an \"argument\"")
                      : fmt::format(" and this event passes {}; give it an \"argument\"", ArgName(eventArgType)));
    else ctx.Error("event binding {}: {} has no registered method \"{}\"", index, call.type, call.method);
    return false;
}
}  // namespace

// Null clears the list and succeeds; any other non-array value fails, with the list also cleared.
// A bad element costs only itself.
bool ReadUIEventBindings(const json::JsonValue& v, std::vector<UIPersistentCall>& out, BindContext& ctx,
                         std::type_index eventArgType) {
    out.clear();
    if (v.IsNull()) return true;
    if (!v.IsArray()) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].IsObject()) {
            ctx.Error("event binding {}: expected an object", i);
            continue;
        }
        UIPersistentCall call;
        if (ResolveOne(v[i], i, call, ctx, eventArgType)) out.push_back(std::move(call));
    }
    return true;
}

json::JsonValue WriteUIEventBindings(const std::vector<UIPersistentCall>& calls) {
    json::JsonValue a = json::JsonValue::MakeArray();
    for (const UIPersistentCall& c : calls) {
        json::JsonValue o = json::JsonValue::MakeObject();
        o.Set("target", json::JsonValue(c.target));
        o.Set("type", json::JsonValue(c.type));
        o.Set("method", json::JsonValue(c.method));
        // Written only if it was given, so reading it back takes the same branch of ResolveOne.
        if (c.hasArgument) o.Set("argument", c.argument);
        a.Append(std::move(o));
    }
    return a;
}

}  // namespace engine
