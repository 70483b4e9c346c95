/*
 * Registers the grid and scroll widgets once, after the engine's grid types that SimpleScroller
 * builds on. Fields and methods go to the type registry, while methods taking an int go to the UI
 * method registry. The codec at the top lets SnapScrollRect's scaleItem field be read from and
 * written to JSON as an object.
 */
#include "ui/widgets/GridListWidgets.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/GridSnapper.h"
#include "engine/ui/UIMethodRegistry.h"
#include "ui/widgets/MyCell.h"
#include "ui/widgets/MyController.h"
#include "ui/widgets/ScrollViewContent.h"
#include "ui/widgets/SimpleCellView.h"
#include "ui/widgets/SimpleScroller.h"
#include "ui/widgets/SnapScrollRect.h"

// Has to stand before the registration below: registering the scaleItem field uses this codec, and
// a specialization must be declared before its first use.
template <>
struct engine::FieldCodec<ScaleItem> {
    static bool Read(const json::JsonValue& v, ScaleItem& out, BindContext& c) {
        if (!v.IsObject()) return false;
        // Works on a copy that starts from the present values, so members left out keep them and a
        // failed read leaves `out` untouched. With scaleNormal 1 and scaleTo 1.5, reading
        // {"scaleTo": 2} gives 1 and 2.
        ScaleItem s = out;
        for (const auto& m : v.Members()) {
            bool ok = true;
            if (m.first == "enabled") ok = FieldCodec<bool>::Read(m.second, s.enabled, c);
            else if (m.first == "scaleNormal") ok = FieldCodec<float>::Read(m.second, s.scaleNormal, c);
            else if (m.first == "scaleTo") ok = FieldCodec<float>::Read(m.second, s.scaleTo, c);
            else if (m.first == "time") ok = FieldCodec<float>::Read(m.second, s.time, c);
            else {
                // An unknown member is reported and skipped, and the rest is still read; a known
                // member with a bad value fails the whole object at the check below.
                c.Error("unknown member \"{}\" of scaleItem", m.first);
                continue;
            }
            if (!ok) return false;
        }
        out = s;
        return true;
    }
    // Writes all four members under the names Read accepts, so the output can be read back; a
    // member added to one side must be added to the other.
    static json::JsonValue Write(const ScaleItem& s) {
        json::JsonValue o = json::JsonValue::MakeObject();
        o.Set("enabled", json::JsonValue(s.enabled));
        o.Set("scaleNormal", json::JsonValue(static_cast<double>(s.scaleNormal)));
        o.Set("scaleTo", json::JsonValue(static_cast<double>(s.scaleTo)));
        o.Set("time", json::JsonValue(static_cast<double>(s.time)));
        return o;
    }
    // There is no plain-text form of a ScaleItem, so text input is refused and `out` stays as it
    // was.
    static bool Parse(std::string_view, ScaleItem&, BindContext&) { return false; }
};

void RegisterGridListWidgets() {
    static bool done = false;
    if (done) return;
    done = true;
    // Comes first because SimpleScroller names engine::GridAdapter as its base.
    engine::RegisterGridTypes();
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    using engine::MonoBehaviour;

    // The registered name "__AUTO_ITEM_SIZE" differs from the member autoItemSize; data must use
    // the former.
    r.Class<SimpleScroller>("SimpleScroller")
        .Base<engine::GridAdapter>()
        .Field("__AUTO_ITEM_SIZE", &SimpleScroller::autoItemSize)
        .Method("ClearActive", &SimpleScroller::ClearActive);
    r.Class<SimpleCellView>("SimpleCellView").Base<MonoBehaviour>();
    r.Class<SnapScrollRect>("SnapScrollRect")
        .Base<MonoBehaviour>()
        .Field("screens", &SnapScrollRect::screens)
        .Field("points", &SnapScrollRect::points)
        .Field("speed", &SnapScrollRect::speed)
        .Field("stepSize", &SnapScrollRect::stepSize)
        .Field("scroll", &SnapScrollRect::scroll)
        .Field("lerp", &SnapScrollRect::lerp)
        .Field("target", &SnapScrollRect::target)
        .Field("index", &SnapScrollRect::index)
        .Field("indicators", &SnapScrollRect::indicators)
        .Field("tabName", &SnapScrollRect::tabName)
        .Field("tabNamePrefix", &SnapScrollRect::tabNamePrefix)
        .Field("scaleItem", &SnapScrollRect::scaleItem)
        .Field("onPageChanged", &SnapScrollRect::onPageChanged)
        .Field("beginDragTimer", &SnapScrollRect::beginDragTimer)
        .Field("direction", &SnapScrollRect::direction)
        .Method("NextPage", &SnapScrollRect::NextPage)
        .Method("PreviousPage", &SnapScrollRect::PreviousPage)
        .Method("UpdateIndicator", &SnapScrollRect::UpdateIndicator);
    r.Class<ScrollViewContent>("ScrollViewContent")
        .Base<MonoBehaviour>()
        .Field("snapScroll", &ScrollViewContent::snapScroll)
        .Field("numItems", &ScrollViewContent::numItems);
    r.Class<MyCell>("MyCell")
        .Base<MonoBehaviour>()
        .Field("titleText", &MyCell::titleText)
        .Field("backgroundImage", &MyCell::backgroundImage);
    r.Class<MyController>("MyController").Base<MonoBehaviour>().Field("count", &MyController::count);

    using M = engine::UIMethodRegistry;
    // These take one int32_t, spelled out in the template arguments, and are found by the pair of
    // class and method name, so both strings must match what the bindings say.
    M::Register<SnapScrollRect, int32_t>("SnapScrollRect", "MoveToPage", &SnapScrollRect::MoveToPage);
    M::Register<SnapScrollRect, int32_t>("SnapScrollRect", "SetPage", &SnapScrollRect::SetPage);
    M::Register<SnapScrollRect, int32_t>("SnapScrollRect", "InitPoints", &SnapScrollRect::InitPoints);
}
