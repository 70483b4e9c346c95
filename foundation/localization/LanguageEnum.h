#pragma once
// LanguageEnum: the game's languages. The names are also the per-language resource folders and the
// stored form of the player's choice ("lang"). Plain values and free functions; no state.
#include <cstdint>
#include <optional>
#include <string_view>

namespace QuibPlugin::Localization {

enum class LanguageEnum : int32_t {
    unkonwn = 0,
    zh = 1000,
    zht = 1001,
    en = 2000,
    fr = 3000,
    vi = 4000,
    jp = 5000,
    kr = 6000,
    de = 7000,
    ru = 8000,
    pt = 9000,
    es = 10000,
    it = 20000,
    nl = 30000,
};

// Every value, in declaration order.
inline constexpr LanguageEnum kAllLanguages[] = {
    LanguageEnum::unkonwn, LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en, LanguageEnum::fr,
    LanguageEnum::vi,      LanguageEnum::jp, LanguageEnum::kr,  LanguageEnum::de, LanguageEnum::ru,
    LanguageEnum::pt,      LanguageEnum::es, LanguageEnum::it,  LanguageEnum::nl,
};

// The name ("zht"); a value outside the enumeration (only a cast makes one) gives "unkonwn".
std::string_view LanguageName(LanguageEnum language);

// Parses a name exactly as written ("zht"; not "ZHT"). Nothing for any other text.
std::optional<LanguageEnum> ParseLanguageExact(std::string_view text);
// Parses a name in any letter case, or the decimal number of a defined value ("FR", "fr", "3000"),
// white space around allowed. Nothing for any other text.
std::optional<LanguageEnum> ParseLanguage(std::string_view text);

// The culture name ("zh-TW"); empty for `unkonwn`, which has no entry. `vi` shares "fr-FR".
std::string_view CultureName(LanguageEnum language);
// The decimal separator of a culture name ("de-DE" -> ','); "." for an empty or unknown name.
char CultureDecimalSeparator(std::string_view culture);

}  // namespace QuibPlugin::Localization
