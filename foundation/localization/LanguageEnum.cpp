/*
 * Translates between language values, their names and their cultures by scanning one constant
 * table. Lookups by value share a helper, while the parsers compare names or numbers row by row.
 * The views handed out point at string literals, so they stay valid for the whole run.
 */
#include "foundation/localization/LanguageEnum.h"

#include <charconv>
#include <string>

#include "foundation/json/NumberFormat.h"

namespace QuibPlugin::Localization {

namespace {

struct LanguageRow {
    LanguageEnum value;
    std::string_view name;
    std::string_view culture;
};

// Each enumeration value needs one row: a value without one is named "unkonwn", has no culture and
// cannot be parsed.
constexpr LanguageRow kRows[] = {
    {LanguageEnum::unkonwn, "unkonwn", ""},  {LanguageEnum::zh, "zh", "zh-CN"}, {LanguageEnum::zht, "zht", "zh-TW"},
    {LanguageEnum::en, "en", "en-US"},       {LanguageEnum::fr, "fr", "fr-FR"}, {LanguageEnum::vi, "vi", "fr-FR"},
    {LanguageEnum::jp, "jp", "ja-JP"},       {LanguageEnum::kr, "kr", "ko-KR"}, {LanguageEnum::de, "de", "de-DE"},
    {LanguageEnum::ru, "ru", "ru-RU"},       {LanguageEnum::pt, "pt", "pt-PT"}, {LanguageEnum::es, "es", "es-ES"},
    {LanguageEnum::it, "it", "it-IT"},       {LanguageEnum::nl, "nl", "nl-NL"},
};

// Folds ASCII letters only and ignores the C locale, which suffices for the table's names.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

const LanguageRow* Row(LanguageEnum language) {
    for (const LanguageRow& r : kRows)
        if (r.value == language) return &r;
    return nullptr;
}

}  // namespace

std::string_view LanguageName(LanguageEnum language) {
    const LanguageRow* r = Row(language);
    return r ? r->name : std::string_view("unkonwn");
}

// "unkonwn" has a row too, so it parses successfully; callers must not take a result as proof of a
// real language.
std::optional<LanguageEnum> ParseLanguageExact(std::string_view text) {
    for (const LanguageRow& r : kRows)
        if (r.name == text) return r.value;
    return std::nullopt;
}

std::optional<LanguageEnum> ParseLanguage(std::string_view text) {
    text = NumberFormat::TrimSpace(text);
    for (const LanguageRow& r : kRows)
        if (EqualIgnoreCase(r.name, text)) return r.value;
    // Names are tried before numbers. " FR " is trimmed and matches fr by name; "3000" matches no
    // name, parses as 3000 and gives fr; "3001" equals no row and gives nothing.
    if (std::optional<int32_t> n = NumberFormat::ParseInt(text))
        for (const LanguageRow& r : kRows)
            if (static_cast<int32_t>(r.value) == *n) return r.value;
    return std::nullopt;
}

std::string_view CultureName(LanguageEnum language) {
    const LanguageRow* r = Row(language);
    return r ? r->culture : std::string_view();
}

// The comparison is exact, so a culture spelled differently from the table gets the point.
char CultureDecimalSeparator(std::string_view culture) {
    // The decimal-comma cultures among the game's languages.
    static constexpr std::string_view kComma[] = {"fr-FR", "de-DE", "ru-RU", "pt-PT", "es-ES", "it-IT", "nl-NL"};
    for (std::string_view c : kComma)
        if (c == culture) return ',';
    return '.';
}

}  // namespace QuibPlugin::Localization
