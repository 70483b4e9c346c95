#pragma once
// UIMod: a screen stack that opens screens by resource path ("UI/ShopDialog"), loading each template
// through the language-aware loader (the current language's folder first). UIMod<> (= UIMod<void>)
// is that stack; UIMod<T> adds the one
// module instance of type T (T derives from UIMod<T>): Ins() is the newest module of that type, set
// when it is created, null once it is destroyed.
//
// A name that does not load is logged and left out of the group; when none loads nothing is opened
// and nothing on the stack changes (no pause, no empty page). Owned by its object (a scene's UI root);
// its pages and pool go with it.
#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/UIStack.h"

namespace QuibUI {

template <class T = void>
class UIMod;

template <>
class UIMod<void> : public UIStack {
public:
    std::string Current;  // nothing reads it

    // The template at `name`, or null (logged).
    static std::shared_ptr<engine::Template> GetTemplate(std::string_view name);

    using UIStack::Cover;
    using UIStack::Overlay;
    using UIPool::Spawn;
    engine::GameObject* Spawn(std::string_view name);
    UIGroupPtr Overlay(const std::vector<std::string>& names, const ShowArgs& args = {});
    UIGroupPtr Cover(const std::vector<std::string>& names, bool destroyBefore = false, const ShowArgs& args = {});

private:
    static std::vector<std::shared_ptr<engine::Template>> Load(const std::vector<std::string>& names);
};

template <class T>
class UIMod : public UIMod<void> {
public:
    static T* Ins() { return instance_.get(); }

protected:
    // The creation hook of the module; Ins() is already this module.
    virtual void OnAwake() {}
    // Subclasses that override it call the base.
    void OnDestroy() override {
        // Only this module clears the instance: a newer module of the type keeps it.
        if (instance_.id() == id()) instance_.reset();
    }

private:
    void Awake() final {
        UIStack::Awake();
        T* self = dynamic_cast<T*>(this);
        assert(self && "UIMod<T> must be derived by T itself");
        instance_ = self;
        OnAwake();
    }
    static inline engine::Ref<T> instance_;
};

}  // namespace QuibUI
