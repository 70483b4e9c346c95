#pragma once
// LocalizedDict: the one key-to-text dictionary that every screen and toast reads; all loaded text
// tables merge into it. One shared instance for the whole process, created on first use; main
// thread only. Texts are kept as stored, with "$$$" standing for a line break.
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/localization/TextFormat.h"

class LocalizedDict {
public:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    using Map = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

    static LocalizedDict& Ins();

    // Merges the text table `dictionaryPath` (a JSON object of key to text, loaded through
    // LResources so that the language's folder wins). Missing table: "没有找到当前语言对应的资源" +
    // path. A table that is not valid JSON, or not an object, logs an error naming it and loads
    // nothing of it; members that are not texts are skipped with one error line. A key already present
    // logs "发现重复的key{0},将替换该key对应的值" and takes the new text. True when a table was merged.
    static bool Load(std::string_view dictionaryPath);
    // Merges a table from its JSON text (the same rules; `name` names it in logs).
    static bool LoadText(std::string_view json, std::string_view name);
    static void UnLoad();

    // The text of `key`: formatted with `args` when there are any ({0}, {1}, ...), then every "$$$"
    // replaced by "\r\n". A key that is absent or whose text is empty logs
    // "没有找到相应的本地化字符串:" + key and gives the key itself. A text whose format does not fit
    // the arguments logs an error and is given unformatted (line breaks still restored).
    static std::string Localized(std::string_view key, std::span<const QuibPlugin::Localization::TextArg> args = {});

    Map Dict;
};
