/*
 * Enters the focus components in the engine's type registry, each under a string name with its
 * base class and, where it has any, the members a template can fill. The work sits in one guarded
 * function that registers the engine's UI types first and the focus classes after them. FocusItem
 * goes in ahead of the classes that name it as their base, and its long field list is bound by a
 * separate helper. Nothing here creates a component.
 */
#include "ui/focus/FocusTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/UIModule.h"
#include "ui/focus/FocusInputListener.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusManager.h"
#include "ui/widgets/SimpleScroller.h"

namespace {

using namespace QuibPlugin::Focus;

// T is the class being built, while the member pointers stay FocusItem's own. The single call
// passes FocusItem's builder; the variants state FocusItem as their base instead of repeating this
// list.
template <class T>
void ItemFields(engine::ClassBuilder<T>& c) {
    // The string is the registered field name and is independent of the C++ identifier. A member
    // can be renamed freely as long as its string stays the same.
    c.Field("ForceFirstFocus", &FocusItem::ForceFirstFocus)
        .Field("FirstFocus", &FocusItem::FirstFocus)
        .Field("TraceFirstFocus", &FocusItem::TraceFirstFocus)
        .Field("Root", &FocusItem::Root)
        .Field("OffsetPos", &FocusItem::OffsetPos)
        .Field("ForceFocusPos", &FocusItem::ForceFocusPos)
        .Field("IsShowEffect", &FocusItem::IsShowEffect)
        .Field("UseLerpEffect", &FocusItem::UseLerpEffect)
        .Field("IgnoreAlpha", &FocusItem::IgnoreAlpha)
        .Field("DisWeight", &FocusItem::DisWeight)
        .Field("AngleWeight", &FocusItem::AngleWeight)
        .Field("RootWeight", &FocusItem::RootWeight)
        .Field("Dot", &FocusItem::Dot)
        .Field("DisableLeft", &FocusItem::DisableLeft)
        .Field("DisableRight", &FocusItem::DisableRight)
        .Field("DisableUp", &FocusItem::DisableUp)
        .Field("DisableDown", &FocusItem::DisableDown)
        .Field("Left", &FocusItem::Left)
        .Field("Right", &FocusItem::Right)
        .Field("Up", &FocusItem::Up)
        .Field("Down", &FocusItem::Down);
}

}  // namespace

void RegisterFocusTypes() {
    // Set before any registration starts, so a nested call returns at once as well. It is a plain
    // bool without a lock, which relies on the calls coming from one thread.
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterUITypes();
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    using engine::MonoBehaviour;

    r.Class<FocusRoot>("FocusRoot")
        .Base<MonoBehaviour>()
        .Field("PriorityLevel", &FocusRoot::PriorityLevel)
        .Field("RootLayer", &FocusRoot::RootLayer);
    r.Class<FocusInputListener>("FocusInputListener").Base<MonoBehaviour>();
    r.Class<FocusManager>("FocusManager").Base<MonoBehaviour>();
    r.Class<FocusFinger>("FocusFinger").Base<MonoBehaviour>().Field("traContent", &FocusFinger::traContent);
    r.Class<FocusCancelItem>("FocusCancelItem").Base<MonoBehaviour>().Field("Root", &FocusCancelItem::Root);
    r.Class<FocusShieldCancelItem>("FocusShieldCancelItem").Base<MonoBehaviour>();
    r.Class<FocusMenuItem>("FocusMenuItem").Base<MonoBehaviour>();
    r.Class<FocusHomeItem>("FocusHomeItem").Base<MonoBehaviour>();
    r.Class<DisableOnFocusable>("DisableOnFocusable").Base<MonoBehaviour>();
    r.Class<EnableOnFocusable>("EnableOnFocusable").Base<MonoBehaviour>();

    // ItemFields takes the builder by non-const reference, so it gets a name here instead of
    // staying in one chain.
    auto item = r.Class<FocusItem>("FocusItem").Base<MonoBehaviour>();
    ItemFields(item);
    // Binds just the four lists this variant adds; Left, Right, Up and Down belong to the
    // FocusItem base.
    auto multi = r.Class<FocusItemMulti>("FocusItemMulti").Base<FocusItem>();
    multi.Field("Lefts", &FocusItemMulti::Lefts)
        .Field("Rights", &FocusItemMulti::Rights)
        .Field("Ups", &FocusItemMulti::Ups)
        .Field("Downs", &FocusItemMulti::Downs);
    r.Class<FocusItemWithExcept>("FocusItemWithExcept")
        .Base<FocusItem>()
        .Field("LeftExcept", &FocusItemWithExcept::LeftExcept)
        .Field("RightExcept", &FocusItemWithExcept::RightExcept)
        .Field("UpExcept", &FocusItemWithExcept::UpExcept)
        .Field("DownExcept", &FocusItemWithExcept::DownExcept);
    r.Class<FocusItemPress>("FocusItemPress")
        .Base<FocusItem>()
        .Field("needWaitforSec", &FocusItemPress::needWaitforSec)
        .Field("perSec", &FocusItemPress::perSec);
    r.Class<FocusGuideItem>("FocusGuideItem").Base<FocusItem>();
    r.Class<FocusInputItem>("FocusInputItem").Base<FocusItem>().Field("inputItem", &FocusInputItem::inputItem);
    // Based on MonoBehaviour, not FocusItem, so it has none of the navigation fields;
    // FocusScrollViewButton below is the scroll-view class that is a FocusItem.
    r.Class<FocusScrollViewItem>("FocusScrollViewItem")
        .Base<MonoBehaviour>()
        .Field("mRect", &FocusScrollViewItem::mRect)
        .Field("mViewRect", &FocusScrollViewItem::mViewRect)
        .Field("mView", &FocusScrollViewItem::mView)
        .Field("mViewFix", &FocusScrollViewItem::mViewFix);
    r.Class<FocusScrollViewFix>("FocusScrollViewFix").Base<MonoBehaviour>().Field("mRect", &FocusScrollViewFix::mRect);
    r.Class<FocusScrollViewButton>("FocusScrollViewButton").Base<FocusItem>().Field("mItem", &FocusScrollViewButton::mItem);
    r.Class<FocusGridItem>("FocusGridItem").Base<FocusItem>();
}
