#pragma once
// EnumCodec: field codecs for the render module's enums that read either the number or the name
// ("Sliced", "Circle", "World", "Destroy"; any case) from data files, and write the name.
#include "engine/core/TypeRegistry.h"

#include <array>
#include <cctype>
#include <string_view>

namespace engine::detail {

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

template <class E, std::size_t N>
struct NamedEnumCodec {
    static bool FromText(std::string_view t, E& out, const std::array<std::string_view, N>& names) {
        for (std::size_t i = 0; i < N; ++i)
            if (EqualsIgnoreCase(t, names[i])) {
                out = static_cast<E>(i);
                return true;
            }
        return false;
    }
    static bool Read(const json::JsonValue& v, E& out, const std::array<std::string_view, N>& names) {
        if (v.IsString()) return FromText(v.AsString(), out, names);
        if (!v.IsNumber() || v.AsInt64() < 0 || v.AsInt64() >= static_cast<int64_t>(N)) return false;
        out = static_cast<E>(v.AsInt64());
        return true;
    }
    static json::JsonValue Write(E v, const std::array<std::string_view, N>& names) {
        const auto i = static_cast<std::size_t>(v);
        return i < N ? json::JsonValue(names[i]) : json::JsonValue(static_cast<int64_t>(i));
    }
};

}  // namespace engine::detail

namespace engine {
// Base of a codec for enum E named by `Names::values` (a static constexpr std::array, enum order).
template <class E, class Names>
struct NamedEnumFieldCodec {
    using C = detail::NamedEnumCodec<E, Names::values.size()>;
    static bool Read(const json::JsonValue& v, E& out, BindContext&) { return C::Read(v, out, Names::values); }
    static json::JsonValue Write(const E& v) { return C::Write(v, Names::values); }
    static bool Parse(std::string_view t, E& out, BindContext&) {
        int64_t i;
        if (detail::ParseInt64(t, i)) return C::Read(json::JsonValue(i), out, Names::values);
        return C::FromText(t, out, Names::values);
    }
};

// The names of enum E in enum order, for SKY_NAMED_ENUM.
template <class E>
struct EnumNames;
namespace detail {
template <class... A>
constexpr std::array<std::string_view, sizeof...(A)> NameList(A... names) {
    return {std::string_view(names)...};
}
}  // namespace detail
}  // namespace engine

// Declares enum E's names in enum order and its field codec: SKY_NAMED_ENUM(Image::Type, "Simple", ...).
// Use at namespace engine scope.
#define SKY_NAMED_ENUM(E, ...)                                                \
    template <>                                                               \
    struct EnumNames<E> {                                                     \
        static constexpr auto values = detail::NameList(__VA_ARGS__);         \
    };                                                                        \
    template <>                                                               \
    struct FieldCodec<E> : NamedEnumFieldCodec<E, EnumNames<E>> {};
