/*
 * Keeps the game's texts in one map and turns a key into display text. Load finds a table for the
 * current language and passes its content to LoadText, which parses it and merges it into the
 * shared map. Localized then looks up, formats and restores line breaks, in that order. Problems
 * are logged and answered with a fallback, so a caller still has something to show.
 */
#include "foundation/localization/LocalizedDict.h"

#include <memory>

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "foundation/json/JObject.h"
#include "foundation/localization/LResources.h"
#include "foundation/localization/LocalizedUtil.h"

namespace json = QuibPlugin::Data::Json;
using QuibPlugin::Localization::LResources;

LocalizedDict& LocalizedDict::Ins() {
    static LocalizedDict ins;
    return ins;
}

bool LocalizedDict::Load(std::string_view dictionaryPath) {
    std::shared_ptr<engine::TextAsset> asset = LResources::Load<engine::TextAsset>(dictionaryPath);
    if (!asset) {
        engine::Log::Error("Localization", "没有找到当前语言对应的资源{}", dictionaryPath);
        return false;
    }
    return LoadText(asset->text(), dictionaryPath);
}

// The whole text is parsed before the map is touched, so a syntax error halfway through leaves no
// partial merge. True means the table was read, even if it was empty or some members were skipped.
bool LocalizedDict::LoadText(std::string_view text, std::string_view name) {
    json::JObjectPtr table;
    try {
        table = json::JObject::Parse(text);
    } catch (const json::JsonException& e) {
        // A bad (perhaps downloaded) table must not stop the game: the dictionary keeps what it had.
        engine::Log::Error("Localization", "text table \"{}\" is not valid JSON ({}); nothing of it is loaded", name,
                           e.what());
        return false;
    }
    if (!table) {
        engine::Log::Error("Localization", "text table \"{}\" holds no JSON object; nothing of it is loaded", name);
        return false;
    }
    Map& dict = Ins().Dict;
    int skipped = 0;
    for (const auto& [key, token] : *table) {
        std::optional<std::string> value = token ? token->GetString() : std::nullopt;
        if (!value) {
            ++skipped;
            continue;
        }
        // The map is shared by all tables, so a match may come from an earlier one; the last table
        // loaded wins.
        auto it = dict.find(key);
        if (it != dict.end()) {
            engine::Log::Error("Localization", "发现重复的key{},将替换该key对应的值", key);
            it->second = std::move(*value);
        } else {
            dict.emplace(key, std::move(*value));
        }
    }
    if (skipped > 0)
        engine::Log::Error("Localization", "text table \"{}\": {} member(s) are not texts and were skipped", name, skipped);
    return true;
}

// Loading only adds or replaces entries, so keys missing from a new language's table keep their
// old text unless the map is cleared first.
void LocalizedDict::UnLoad() { Ins().Dict.clear(); }

std::string LocalizedDict::Localized(std::string_view key, std::span<const QuibPlugin::Localization::TextArg> args) {
    const Map& dict = Ins().Dict;
    auto it = dict.find(key);
    // An empty text counts as missing, so an untranslated entry shows its key instead of a blank.
    if (it == dict.end() || it->second.empty()) {
        engine::Log::Error("Localization", "没有找到相应的本地化字符串:{}", key);
        return std::string(key);
    }
    // Without arguments the formatter is not run, so "{0}" in the text stays as written.
    if (args.empty()) return LocalizedUtil::RecoverNewLine(it->second);
    std::string formatted;
    std::string error;
    if (!QuibPlugin::Localization::TextFormat::Format(it->second, args, formatted, error)) {
        engine::Log::Error("Localization", "text \"{}\" does not fit its arguments: {}", key, error);
        return LocalizedUtil::RecoverNewLine(it->second);
    }
    // Markers are restored after formatting: "Lv {0}$$$Go" with 5 becomes "Lv 5$$$Go", then "Lv
    // 5\r\nGo". A marker inside an argument therefore becomes a line break too.
    return LocalizedUtil::RecoverNewLine(formatted);
}
