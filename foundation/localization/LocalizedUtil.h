#pragma once
// LocalizedUtil: the short calls through which the game reads localized texts (`t`), and the
// line-break marker helpers. Static; main thread only.
#include <array>
#include <string>
#include <string_view>

#include "foundation/localization/LocalizedDict.h"

class LocalizedUtil {
public:
    static constexpr std::string_view NEWLINE_PLACEHOLDER = "$$$";

    static std::string t(std::string_view str) { return LocalizedDict::Localized(str); }
    static std::string T(std::string_view str) { return LocalizedDict::Localized(str); }
    static std::string ToLocalized(std::string_view str) { return LocalizedDict::Localized(str); }
    template <class... A>
        requires(sizeof...(A) > 0)
    static std::string t(std::string_view str, const A&... p) {
        const std::array<QuibPlugin::Localization::TextArg, sizeof...(A)> args{QuibPlugin::Localization::TextArg(p)...};
        return LocalizedDict::Localized(str, args);
    }
    template <class... A>
        requires(sizeof...(A) > 0)
    static std::string ToLocalized(std::string_view str, const A&... p) {
        return t(str, p...);
    }

    // Every "$$$" replaced by "\r\n".
    static std::string RecoverNewLine(std::string_view str);
    // "\r\n", then "\r", then "\n", each replaced by "$$$".
    static std::string ReplaceNewLine(std::string_view str);
    // True when `str` holds a CJK unified ideograph from U+4E00 to U+9FA5.
    static bool ContainChinese(std::string_view str);
};
