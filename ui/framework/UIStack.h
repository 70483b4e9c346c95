#pragma once
// UIStack: the screen stack. A stack of pages; a page holds an ordered list of groups (the last is
// the topmost overlay); a group is the set of screen instances opened by one call, one item per
// template, under a full-stretch holder object "Group".
//   Overlay  pauses the current top group (OnUIPause(false)) and opens a group on the current page;
//   Cover    pauses every group of the current page (OnUIPause(true)), hides its instances, and
//            opens a group on a new page; it destroys nothing;
//   Back     closes the topmost group (OnUIClose, then OnUIDespawn) and resumes the group beneath
//            (OnUIResume(false)) or, when its page is now empty, shows the page beneath again and
//            resumes it (OnUIResume(true));
//   BackTo   closes groups from the top until a given group is the topmost one.
// An opened group's behaviours get OnUISpawned (each item), then per behaviour OnUIShow(args) and,
// when its class registered one (ShowArgsRegistry), OnUIShowArgs(...). Arguments that do not fit the
// typed entry log an error naming the screen, and the group is closed again (destroyed) so that no
// half-opened screen stays; Overlay and Cover then give null.
//
// The stack owns its pages and groups (groups are shared so a caller may keep one for BackTo); the
// pool (its base) holds the instances. Every pass over items skips instances already destroyed (the
// pool may be cleaned with the instances destroyed while groups still name them). Hooks may call the
// stack again: a screen opening another from its OnUIShow finds its own group already on the page.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "ui/framework/IUIStackBehaviour.h"
#include "ui/framework/UIPool.h"

namespace engine {
class Canvas;
}

namespace QuibUI {

class UIStack;

// One screen instance of a group and its hook behaviours, collected once when the item is made.
class UIItem {
public:
    struct Hook {
        engine::Ref<engine::Component> component;
        IUIStackBehaviour* behaviour = nullptr;  // valid while `component` resolves
    };
    std::shared_ptr<engine::Template> Template;
    engine::Ref<engine::GameObject> Instance;
    engine::Ref<engine::Canvas> InstanceCanvas;  // always none: nothing sets or reads it
    std::vector<Hook> UiStackBehaviours;

    // Calls `fn` on each live hook behaviour, in order, while the instance lives.
    template <class F>
    void ForEachBehaviour(F&& fn) const {
        for (size_t i = 0; i < UiStackBehaviours.size(); ++i) {
            if (!Instance) return;
            if (UiStackBehaviours[i].component) fn(*UiStackBehaviours[i].behaviour, UiStackBehaviours[i].component.get());
        }
    }
};

class UIGroup {
public:
    UIGroup(UIStack& stack, const std::vector<std::shared_ptr<engine::Template>>& templates);
    UIGroup(const UIGroup&) = delete;
    UIGroup& operator=(const UIGroup&) = delete;

    const std::vector<UIItem>& Items() const { return items_; }
    engine::GameObject* groupObject() const { return groupObject_.get(); }
    UIStack* Stack() const;

    // OnUIShow then OnUIShowArgs per behaviour; false when a typed entry refused the arguments (the
    // rest is then not entered).
    bool SendEnterStack(const ShowArgs& args);
    void SendBeenOverlay();
    void SendDeOverlay();
    void SendLeaveStack();
    // Activates or deactivates every live instance.
    void SetInstancesActive(bool active);
    // Despawns every item's instance (in item order) and destroys the holder object.
    void Release(bool destroy);

private:
    std::vector<UIItem> items_;
    engine::Ref<engine::GameObject> groupObject_;
    engine::Ref<engine::Component> stack_;
};

using UIGroupPtr = std::shared_ptr<UIGroup>;

class UIPage {
public:
    const std::vector<UIGroupPtr>& Groups() const { return groups_; }
    UIGroup* LastGroup() const { return groups_.empty() ? nullptr : groups_.back().get(); }
    int GroupCount() const { return static_cast<int>(groups_.size()); }

    void SendBeenCover();
    void SendDeCover();
    void SetInstancesActive(bool active);

private:
    friend class UIStack;
    std::vector<UIGroupPtr> groups_;
};

using UIPagePtr = std::shared_ptr<UIPage>;

class UIStack : public UIPool {
public:
    bool CreateGroupObject = true;
    int32_t CanvasSortOffset = 20;
    engine::Ref<engine::Canvas> ThisCanvas;

    // Top = back().
    const std::vector<UIPagePtr>& Pages() const { return pages_; }
    UIPage* TopPage() const { return pages_.empty() ? nullptr : pages_.back().get(); }

    // Null templates are left out; with none left nothing changes and the result is null.
    UIGroupPtr Overlay(const std::vector<std::shared_ptr<engine::Template>>& templates, const ShowArgs& args = {});
    // `destroyBefore` is not read: covering destroys nothing.
    UIGroupPtr Cover(const std::vector<std::shared_ptr<engine::Template>>& templates, bool destroyBefore = false,
                     const ShowArgs& args = {});
    void Back(bool destroy);
    void BackTo(const UIGroup* group, bool destroy);

protected:
    void Awake() override;
    // Runs after a group was built, before it is entered.
    virtual void OnUIGroupCreated(UIGroup& group);

private:
    friend class UIGroup;
    static bool AnyTemplate(const std::vector<std::shared_ptr<engine::Template>>& templates);
    UIGroupPtr Enter(const UIGroupPtr& group, const ShowArgs& args);
    // The names of a group's screens, for the debug log.
    static std::string Names(const UIGroup& group);
    // Takes `group` off whatever page holds it, closing it; the page beneath is uncovered when its
    // page became empty and was on top.
    void Withdraw(const UIGroupPtr& group);
    std::vector<UIPagePtr> pages_;
};

}  // namespace QuibUI
