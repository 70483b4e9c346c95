#pragma once
// The phone's native plug-in as the engine presents it: an object whose methods are called by name with
// plain arguments, answering later through a receiver (callback id + JSON text) and raising named
// events. On the desktop a stand-in plays the plug-in (DesktopNativePlugin); tests install a recording
// one. Calls and answers happen on the main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The callback object handed over by "setCallback".
class NativeReceiver {
public:
    virtual ~NativeReceiver() = default;
    virtual void OnCallback(int id, const std::string& content) = 0;
    virtual void OnEvent(const std::string& evt, const std::string& content) = 0;
};

using NativeArg = std::variant<std::string, int32_t, int64_t, bool, NativeReceiver*>;

// What a method returns: nothing, a bool or a text.
struct NativeResult {
    std::variant<std::monostate, bool, std::string> value;
    bool AsBool(bool fallback = false) const {
        const bool* b = std::get_if<bool>(&value);
        return b ? *b : fallback;
    }
    std::string AsString() const {
        const std::string* s = std::get_if<std::string>(&value);
        return s ? *s : std::string();
    }
};

class NativePlugin {
public:
    virtual ~NativePlugin() = default;
    // Calls method `name`. An unknown method logs an error and returns nothing.
    virtual NativeResult Call(std::string_view name, const std::vector<NativeArg>& args) = 0;

    // The plug-in object of this run ("ins"): the one installed, else a desktop stand-in created on
    // first use. Install replaces it (tests); the previous one is returned.
    static NativePlugin& Ins();
    static std::unique_ptr<NativePlugin> Install(std::unique_ptr<NativePlugin> plugin);
};

// Argument helpers for stand-ins.
std::string ArgText(const std::vector<NativeArg>& args, size_t i);
int64_t ArgInt(const std::vector<NativeArg>& args, size_t i, int64_t fallback = -1);
bool ArgBool(const std::vector<NativeArg>& args, size_t i, bool fallback = false);
NativeReceiver* ArgReceiver(const std::vector<NativeArg>& args, size_t i);
// "name(arg, arg)" for logs and recorded calls; texts quoted.
std::string DescribeCall(std::string_view name, const std::vector<NativeArg>& args);

}  // namespace engine
