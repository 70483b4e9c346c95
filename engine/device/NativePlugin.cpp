/*
 * Holds the one installed plug-in and reads the loosely typed arguments of its calls. Ins and
 * Install share the pointer in Slot, while the Arg helpers turn a missing or wrongly typed
 * argument into a fallback instead of an error.
 */
#include "engine/device/NativePlugin.h"

#include <fmt/format.h>

#include "engine/device/DesktopNativePlugin.h"

namespace engine {
namespace {
std::unique_ptr<NativePlugin>& Slot() {
    static std::unique_ptr<NativePlugin> plugin;
    return plugin;
}
}  // namespace

NativePlugin& NativePlugin::Ins() {
    auto& s = Slot();
    // Created on first use, so a plug-in installed earlier wins. After Install with null, the next
    // call here makes a fresh desktop one.
    if (!s) s = std::make_unique<DesktopNativePlugin>();
    return *s;
}

// Ownership of the previous plug-in passes to the caller; references obtained from Ins before
// still point to that one.
std::unique_ptr<NativePlugin> NativePlugin::Install(std::unique_ptr<NativePlugin> plugin) {
    auto old = std::move(Slot());
    Slot() = std::move(plugin);
    return old;
}

std::string ArgText(const std::vector<NativeArg>& args, size_t i) {
    if (i >= args.size()) return {};
    if (auto* s = std::get_if<std::string>(&args[i])) return *s;
    return {};
}

int64_t ArgInt(const std::vector<NativeArg>& args, size_t i, int64_t fallback) {
    if (i >= args.size()) return fallback;
    // Both integer widths are accepted and the smaller is widened. Nothing is converted from text:
    // "5" gives the fallback.
    if (auto* v = std::get_if<int32_t>(&args[i])) return *v;
    if (auto* v = std::get_if<int64_t>(&args[i])) return *v;
    return fallback;
}

bool ArgBool(const std::vector<NativeArg>& args, size_t i, bool fallback) {
    if (i >= args.size()) return fallback;
    if (auto* v = std::get_if<bool>(&args[i])) return *v;
    return fallback;
}

NativeReceiver* ArgReceiver(const std::vector<NativeArg>& args, size_t i) {
    if (i >= args.size()) return nullptr;
    if (auto* v = std::get_if<NativeReceiver*>(&args[i])) return *v;
    return nullptr;
}

std::string DescribeCall(std::string_view name, const std::vector<NativeArg>& args) {
    std::string out(name);
    out += '(';
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The bool case must come before the last branch, which would print 1 or 0. A call
                // reads like showVideoAds("shop", 3, 4).
                if constexpr (std::is_same_v<T, std::string>) out += fmt::format("\"{}\"", v);
                else if constexpr (std::is_same_v<T, bool>) out += v ? "true" : "false";
                else if constexpr (std::is_same_v<T, NativeReceiver*>) out += "<receiver>";
                else out += std::to_string(v);
            },
            args[i]);
    }
    out += ')';
    return out;
}

}  // namespace engine
