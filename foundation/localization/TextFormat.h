#pragma once
// TextFormat: composite formatting of localized texts: "{0}", "{1,5}", "{0:N0}", "{0:F2}", with "{{"
// and "}}" for braces. Numbers follow the current culture (Localization): its decimal separator, and
// its group separator for "N". TextArg holds one argument (an integer, a floating-point number, a
// decimal or a text). Stateless; main thread only (it reads the current culture).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/Decimal.h"

namespace QuibPlugin::Localization {

class TextArg {
public:
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    TextArg(T v) : value_(static_cast<int64_t>(v)) {}  // NOLINT
    TextArg(bool v) : value_(std::string(v ? "True" : "False")) {}  // NOLINT
    TextArg(float v) : value_(static_cast<double>(v)), isFloat_(true) {}  // NOLINT
    TextArg(double v) : value_(v) {}  // NOLINT
    TextArg(const engine::Decimal& v) : value_(v) {}  // NOLINT
    TextArg(const char* v) : value_(std::string(v ? v : "")) {}  // NOLINT
    TextArg(std::string_view v) : value_(std::string(v)) {}  // NOLINT
    TextArg(const std::string& v) : value_(v) {}  // NOLINT
    TextArg(std::string&& v) : value_(std::move(v)) {}  // NOLINT

    // The argument's text with a format string ("", "N0", "F2", "D3"; an unknown one is ignored).
    std::string Text(std::string_view format) const;

private:
    std::variant<int64_t, double, engine::Decimal, std::string> value_;
    bool isFloat_ = false;
};

class TextFormat {
public:
    // Formats `format` with `args` into `out`. False for a malformed format (an unmatched brace, a
    // bad item, an index beyond the arguments): `error` says why and `out` is unspecified.
    static bool Format(std::string_view format, std::span<const TextArg> args, std::string& out, std::string& error);
};

}  // namespace QuibPlugin::Localization
