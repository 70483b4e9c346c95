/*
 * Keeps open screens as a list of pages, each a list of groups, with the last group of the last
 * page on top. Overlay adds a group to the top page and leaves the one beneath active; Cover
 * pauses and deactivates the top page and starts a new one. Both finish in Enter, which takes the
 * group off again through Withdraw if it cannot be shown. Back and BackTo undo these steps with
 * the matching resume hooks. Hooks may change the stack, so groups and pages are held by shared
 * pointers and looked up again afterwards.
 */
#include "ui/framework/UIStack.h"

#include <algorithm>
#include <cxxabi.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"
#include "foundation/core/TemplateInstantiator.h"

namespace QuibUI {

namespace {

// Prefers the registered name; an unregistered class falls back to its demangled C++ name, or the
// raw one if demangling fails.
std::string ClassName(const engine::Component& c) {
    if (const engine::TypeInfo* t = c.typeInfo()) return t->name;
    int status = 0;
    char* d = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
    std::string out = (status == 0 && d) ? d : typeid(c).name();
    std::free(d);
    return out;
}

// The elements are shared pointers, so the copy also keeps a group alive when a hook takes it off
// the page; groups added meanwhile are not visited.
template <class Container, class Fn>
void ForEachSnapshot(const Container& c, Fn&& fn) {
    Container copy = c;  // hooks may change the original
    for (auto& e : copy) fn(*e);
}

}  // namespace

// ---- UIGroup ----

UIGroup::UIGroup(UIStack& stack, const std::vector<std::shared_ptr<engine::Template>>& templates)
    : stack_(&stack) {
    if (stack.CreateGroupObject) {
        engine::GameObject* go = engine::CreateUIObject("Group", stack.transform());
        if (auto* rt = dynamic_cast<engine::RectTransform*>(go->transform())) {
            rt->SetAnchors({0, 0}, {1, 1});
            rt->SetPivot({0.5f, 0.5f});
            rt->SetOffsetMin({0, 0});
            rt->SetOffsetMax({0, 0});
        }
        go->transform()->SetAsLastSibling();
        groupObject_ = go;
    }
    items_.reserve(templates.size());
    for (const auto& tpl : templates) {
        if (!tpl) continue;
        engine::GameObject* ins = stack.Spawn(tpl);
        // A template that fails to build is left out; if no item remains, Enter sees the empty
        // group and withdraws it.
        if (!ins) continue;
        if (engine::GameObject* holder = groupObject_.get()) ins->transform()->SetParent(holder->transform(), true);
        UIItem item;
        item.Template = tpl;
        item.Instance = ins;
        // Only components on the instance's root are gathered, so a stack hook on a child object
        // is not called from here.
        for (auto& c : ins->components())
            if (c->IsAlive())
                if (auto* b = dynamic_cast<IUIStackBehaviour*>(c.get())) item.UiStackBehaviours.push_back({c.get(), b});
        items_.push_back(std::move(item));
    }
    stack.OnUIGroupCreated(*this);
}

UIStack* UIGroup::Stack() const { return static_cast<UIStack*>(stack_.get()); }

// Calls OnUIShow and then, if one is registered for the component's most derived type, the typed
// argument handler. A refusal stops everything after it: with behaviours a, b, c and b refusing, c
// gets neither call, though the OnUIClose sent on withdrawal is meant for c too.
bool UIGroup::SendEnterStack(const ShowArgs& args) {
    bool ok = true;
    for (size_t i = 0; i < items_.size() && ok; ++i) {
        const UIItem& item = items_[i];
        item.ForEachBehaviour([&](IUIStackBehaviour& b, engine::Component* c) {
            if (!ok) return;
            // OnUIShow may destroy its own component; the reference then reads null and the
            // handler is skipped.
            engine::Ref<engine::Component> keep(c);
            b.OnUIShow(args);
            engine::Component* live = keep.get();
            if (!live) return;
            const ShowArgsRegistry::Entry* entry = ShowArgsRegistry::Find(std::type_index(typeid(*live)));
            if (!entry) return;
            std::string why;
            if (!(*entry)(b, args, why)) {
                engine::Log::Error("ui", "screen \"{}\": OnUIShowArgs of {} does not take the show arguments ({}); "
                                         "the screen is closed again",
                                   item.Template ? VelUtility::TemplateInstantiator::TemplateName(*item.Template)
                                                 : std::string("?"),
                                   ClassName(*live), why);
                ok = false;
            }
        });
    }
    return ok;
}

// The false passed here and in SendDeOverlay marks an overlay; UIPage passes true for a cover.
void UIGroup::SendBeenOverlay() {
    for (size_t i = 0; i < items_.size(); ++i)
        items_[i].ForEachBehaviour([](IUIStackBehaviour& b, engine::Component*) { b.OnUIPause(false); });
}

void UIGroup::SendDeOverlay() {
    for (size_t i = 0; i < items_.size(); ++i)
        items_[i].ForEachBehaviour([](IUIStackBehaviour& b, engine::Component*) { b.OnUIResume(false); });
}

void UIGroup::SendLeaveStack() {
    for (size_t i = 0; i < items_.size(); ++i)
        items_[i].ForEachBehaviour([](IUIStackBehaviour& b, engine::Component*) { b.OnUIClose(); });
}

void UIGroup::SetInstancesActive(bool active) {
    for (size_t i = 0; i < items_.size(); ++i)
        if (engine::GameObject* go = items_[i].Instance.get()) go->SetActive(active);
}

// With the stack gone there is no pool to return to, so the instances are destroyed whatever
// destroy says.
void UIGroup::Release(bool destroy) {
    UIStack* stack = Stack();
    for (size_t i = 0; i < items_.size(); ++i) {
        engine::GameObject* go = items_[i].Instance.get();
        if (!go) continue;
        if (stack) stack->Despawn(go, destroy);
        else engine::Destroy(go);
    }
    // Comes after the loop because Despawn moves kept instances back under the pool, so they are
    // no longer children of the holder.
    if (engine::GameObject* holder = groupObject_.get()) engine::Destroy(holder);
    groupObject_.reset();
}

// ---- UIPage ----

void UIPage::SendBeenCover() {
    ForEachSnapshot(groups_, [](UIGroup& g) {
        for (const UIItem& item : g.Items())
            item.ForEachBehaviour([](IUIStackBehaviour& b, engine::Component*) { b.OnUIPause(true); });
    });
}

void UIPage::SendDeCover() {
    ForEachSnapshot(groups_, [](UIGroup& g) {
        for (const UIItem& item : g.Items())
            item.ForEachBehaviour([](IUIStackBehaviour& b, engine::Component*) { b.OnUIResume(true); });
    });
}

void UIPage::SetInstancesActive(bool active) {
    ForEachSnapshot(groups_, [active](UIGroup& g) { g.SetInstancesActive(active); });
}

// ---- UIStack ----

void UIStack::Awake() {
    UIPool::Awake();
    ThisCanvas = GetComponent<engine::Canvas>();
}

void UIStack::OnUIGroupCreated(UIGroup&) {}

bool UIStack::AnyTemplate(const std::vector<std::shared_ptr<engine::Template>>& templates) {
    return std::any_of(templates.begin(), templates.end(), [](const auto& t) { return t != nullptr; });
}

UIGroupPtr UIStack::Overlay(const std::vector<std::shared_ptr<engine::Template>>& templates, const ShowArgs& args) {
    // Checked before any pause hook runs, so a call with nothing to open leaves the stack as it
    // was.
    if (!AnyTemplate(templates)) {
        engine::Log::Error("ui", "Overlay: no screen template to open");
        return nullptr;
    }
    if (pages_.empty()) pages_.push_back(std::make_shared<UIPage>());
    if (UIPagePtr page = pages_.back(); !page->groups_.empty()) {
        UIGroupPtr beneath = page->groups_.back();
        beneath->SendBeenOverlay();
    }
    auto group = std::make_shared<UIGroup>(*this, templates);
    if (pages_.empty()) pages_.push_back(std::make_shared<UIPage>());  // a pause hook emptied the stack
    pages_.back()->groups_.push_back(group);
    return Enter(group, args);
}

UIGroupPtr UIStack::Cover(const std::vector<std::shared_ptr<engine::Template>>& templates, bool /*destroyBefore*/,
                          const ShowArgs& args) {
    if (!AnyTemplate(templates)) {
        engine::Log::Error("ui", "Cover: no screen template to open");
        return nullptr;
    }
    if (!pages_.empty()) {
        UIPagePtr page = pages_.back();
        // Pause hooks run while the page is still active; Back mirrors this by activating before
        // it resumes.
        page->SendBeenCover();
        page->SetInstancesActive(false);
    }
    auto page = std::make_shared<UIPage>();
    pages_.push_back(page);
    auto group = std::make_shared<UIGroup>(*this, templates);
    page->groups_.push_back(group);
    // The new page was on the stack empty while its group was built, so a hook calling Back would
    // have popped it; it is put back here.
    if (std::find(pages_.begin(), pages_.end(), page) == pages_.end()) pages_.push_back(page);
    return Enter(group, args);
}

std::string UIStack::Names(const UIGroup& group) {
    std::string out;
    for (const UIItem& item : group.Items())
        if (engine::GameObject* ins = item.Instance.get()) out += (out.empty() ? "" : ", ") + ins->name();
    return out;
}

UIGroupPtr UIStack::Enter(const UIGroupPtr& group, const ShowArgs& args) {
    if (group->Items().empty()) {
        engine::Log::Error("ui", "no screen of the group could be built; nothing is opened");
        Withdraw(group);
        return nullptr;
    }
    if (!group->SendEnterStack(args)) {
        Withdraw(group);
        return nullptr;
    }
    if (engine::Log::Enabled(engine::LogLevel::Debug)) engine::Log::Debug("ui", "screens opened: {}", Names(*group));
    return group;
}

// Takes out a group that could not be shown, wherever it is now, as hooks may have opened others
// over it. A group already closed is not found and nothing happens.
void UIStack::Withdraw(const UIGroupPtr& group) {
    for (size_t p = 0; p < pages_.size(); ++p) {
        UIPagePtr page = pages_[p];
        auto it = std::find(page->groups_.begin(), page->groups_.end(), group);
        if (it == page->groups_.end()) continue;
        if (p + 1 == pages_.size() && it + 1 == page->groups_.end()) {
            // For the top group Back does the job, including the resume that balances the pause
            // sent when opening.
            Back(true);
            return;
        }
        page->groups_.erase(it);
        group->SendLeaveStack();
        group->Release(true);
        if (page->groups_.empty()) {
            auto pit = std::find(pages_.begin(), pages_.end(), page);
            if (pit != pages_.end()) pages_.erase(pit);
        }
        return;
    }
}

void UIStack::Back(bool destroy) {
    if (pages_.empty()) {
        engine::Log::Error("ui", "没有任何界面可以回退");
        return;
    }
    UIPagePtr page = pages_.back();
    if (page->groups_.empty()) {  // only a hook in the middle of an operation can leave this
        pages_.pop_back();
        return;
    }
    UIGroupPtr group = page->groups_.back();
    // Popped before the hooks, so a Back called from OnUIClose acts on the next group and not on
    // this one again.
    page->groups_.pop_back();
    if (engine::Log::Enabled(engine::LogLevel::Debug)) engine::Log::Debug("ui", "screens closed: {}", Names(*group));
    group->SendLeaveStack();
    group->Release(destroy);
    if (!page->groups_.empty()) {
        UIGroupPtr last = page->groups_.back();
        last->SendDeOverlay();
        return;
    }
    auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it == pages_.end()) return;
    // When a close hook has opened a page over this one, the page below remains covered and gets
    // no resume.
    bool wasTop = it + 1 == pages_.end();
    pages_.erase(it);
    if (!wasTop || pages_.empty()) return;
    UIPagePtr below = pages_.back();
    below->SetInstancesActive(true);
    below->SendDeCover();
}

// Closes groups from the top until the wanted one is last on the top page; a pointer that matches
// no group closes everything. With pages [A, B] and [C], going back to A closes C and B, then A
// gets OnUIResume(true) for the lifted cover and OnUIResume(false) for the lifted overlay. Going
// back to B closes C, and B gets the true call alone.
void UIStack::BackTo(const UIGroup* group, bool destroy) {
    if (pages_.empty()) {
        engine::Log::Error("ui", "fail");
        return;
    }
    if (pages_.back()->LastGroup() == group) return;
    bool uncovered = false;
    bool lastEmptiedPage = false;
    while (!pages_.empty()) {
        UIPagePtr page = pages_.back();
        if (page->groups_.empty()) {
            pages_.pop_back();
            continue;
        }
        UIGroupPtr top = page->groups_.back();
        if (top.get() == group) break;
        top->SendLeaveStack();
        top->Release(destroy);
        // The group stays on the page during its hooks, which may have removed it already or put
        // others above it.
        auto it = std::find(page->groups_.begin(), page->groups_.end(), top);
        if (it != page->groups_.end()) page->groups_.erase(it);
        lastEmptiedPage = false;
        if (page->groups_.empty()) {
            auto pit = std::find(pages_.begin(), pages_.end(), page);
            if (pit != pages_.end()) pages_.erase(pit);
            if (pages_.empty()) return;
            uncovered = true;
            lastEmptiedPage = true;
        }
    }
    if (pages_.empty()) return;
    if (uncovered) {
        UIPagePtr page = pages_.back();
        page->SetInstancesActive(true);
        page->SendDeCover();
    }
    if (!lastEmptiedPage) {
        // `group` is the top page's last group now; resolve it there rather than through the pointer.
        if (UIPagePtr page = pages_.back(); !page->groups_.empty() && page->groups_.back().get() == group) {
            UIGroupPtr target = page->groups_.back();
            target->SendDeOverlay();
        }
    }
}

}  // namespace QuibUI
