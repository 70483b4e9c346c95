/*
 * Holds the current language and culture, and works out which language to start with. SetLanguage
 * is the one place that changes the two, and it keeps NumberFormat's decimal separator in step
 * with them. Resource paths and group separators are derived from this state on each call, so they
 * follow a change at once. SystemLang only reports a choice; the caller must pass it to
 * SetLanguage for it to take effect.
 */
#include "foundation/localization/Localization.h"

#include "engine/core/World.h"
#include "engine/core/Log.h"
#include "foundation/json/NumberFormat.h"
#include "foundation/update/UResources.h"

namespace QuibPlugin::Localization {

namespace {

LanguageEnum gLanguage = LanguageEnum::unkonwn;
// Views a string literal, so nothing has to own the text.
std::string_view gCulture;

}  // namespace

LanguageEnum Localization::Language() { return gLanguage; }

// State, culture and separator are all updated before the event is raised, so a listener that
// formats numbers or loads resources already gets the new language.
void Localization::SetLanguage(LanguageEnum language) {
    engine::Log::Info("Localization", "设置语言:{}", LanguageName(language));
    LanguageEnum old = gLanguage;
    gLanguage = language;
    std::string_view culture = CultureName(language);
    // For `unkonwn` the table's culture is empty, so "en-US" is stored and the decimal separator
    // becomes a point.
    gCulture = culture.empty() ? std::string_view("en-US") : culture;
    NumberFormat::SetDecimalSeparator(CultureDecimalSeparator(gCulture));
    // The listeners belong to the world; a language set before any world has none.
    if (engine::World::Current()) OnLanguageChanged().Emit(old, language);
}

LanguageEnum Localization::FromSystemLanguage(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    // There is no default case: a value without a case falls out of the switch and gives
    // `unkonwn`, as Unknown does.
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: return LanguageEnum::zh;
        case SystemLanguage::ChineseTraditional: return LanguageEnum::zht;
        case SystemLanguage::English: return LanguageEnum::en;
        case SystemLanguage::French: return LanguageEnum::fr;
        case SystemLanguage::Vietnamese: return LanguageEnum::vi;
        case SystemLanguage::Japanese: return LanguageEnum::jp;
        case SystemLanguage::Korean: return LanguageEnum::kr;
        case SystemLanguage::German: return LanguageEnum::de;
        case SystemLanguage::Russian: return LanguageEnum::ru;
        case SystemLanguage::Portuguese: return LanguageEnum::pt;
        case SystemLanguage::Spanish: return LanguageEnum::es;
        case SystemLanguage::Italian: return LanguageEnum::it;
        case SystemLanguage::Dutch: return LanguageEnum::nl;
        case SystemLanguage::Unknown: break;
    }
    return LanguageEnum::unkonwn;
}

// The build's file outranks the device. The name must match exactly: "zht" is taken, while "ZHT"
// is logged as an error and the device decides. The text "unkonwn" is a valid name and is returned
// without asking the device.
LanguageEnum Localization::SystemLang() {
    ResWebRequest request = UResources::LoadStreamingAsset("language.txt");
    if (request.ok()) {
        // Files often end in a line break: the name is what counts.
        std::string_view name = NumberFormat::TrimSpace(request.text());
        if (std::optional<LanguageEnum> lang = ParseLanguageExact(name)) {
            engine::Log::Info("Localization", "使用StreamingAsset中的语言:{} => {}", name, LanguageName(*lang));
            return *lang;
        }
        // A build fault; the device still gives a usable language.
        engine::Log::Error("Localization", "language.txt names no language: \"{}\"; the device language decides",
                           name);
    }
    engine::SystemLanguage device = engine::Application::systemLanguage();
    LanguageEnum lang = FromSystemLanguage(device);
    engine::Log::Info("Localization", "没有找到StreamingAsset中的语言,使用系统语言:{} => {}",
                      engine::SystemLanguageName(device), LanguageName(lang));
    return lang;
}

// `unkonwn` gives no prefix instead of "unkonwn/", so converted paths then equal the plain ones.
std::string Localization::LanguagePath(LanguageEnum language) {
    if (language == LanguageEnum::unkonwn) return {};
    return std::string(LanguageName(language)) + "/";
}

std::string Localization::ConvertAssetPath(std::string_view path) { return CurrentPath() + std::string(path); }

std::string_view Localization::CurrentCulture() { return gCulture; }

// Must agree with CultureDecimalSeparator so that the two marks never coincide: de-DE groups with
// a point and uses a decimal comma, as in 1.234,5. The result is a string because the non-breaking
// space takes two bytes in UTF-8. An empty culture falls through to the comma.
std::string_view Localization::GroupSeparator() {
    if (gCulture == "de-DE" || gCulture == "es-ES" || gCulture == "it-IT" || gCulture == "nl-NL") return ".";
    // Non-breaking space (fr-FR, ru-RU, pt-PT), as those cultures group digits.
    if (gCulture == "fr-FR" || gCulture == "ru-RU" || gCulture == "pt-PT") return "\xC2\xA0";
    return ",";
}

namespace {
// A type of its own gives the event a distinct key among the world's services.
struct LanguageChanged {
    engine::Event<LanguageEnum, LanguageEnum> event;
};
}  // namespace

// Needs a current world, since the pointer is used unchecked; SetLanguage tests for one before
// calling.
engine::Event<LanguageEnum, LanguageEnum>& Localization::OnLanguageChanged() {
    return engine::World::Current()->Service<LanguageChanged>().event;
}

}  // namespace QuibPlugin::Localization
