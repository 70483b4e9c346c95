#pragma once
// Localization: the current language, its culture (which sets the decimal separator of number
// texts, NumberFormat) and its resource folder prefix; and the language the build or the device asks
// for. Process-wide static state for the whole run (the listeners of OnLanguageChanged belong to the
// world, a service of it); main thread only. OnLanguageChanged listeners may
// read the new language but should not call Init again from inside the callback.
#include <string>
#include <string_view>

#include "engine/assets/Application.h"
#include "engine/core/Event.h"
#include "foundation/localization/LanguageEnum.h"

namespace QuibPlugin::Localization {

class Localization {
public:
    // Starts as `unkonwn` (empty folder prefix, culture untouched) until start-up calls Init.
    static LanguageEnum Language();
    // Logs "设置语言:" + name, stores the language, sets the formatting culture (its entry, else
    // "en-US") and with it NumberFormat's decimal separator, then raises OnLanguageChanged(old, new).
    // Setting the same language again does all of this again.
    static void SetLanguage(LanguageEnum language);
    static void Init(LanguageEnum language) { SetLanguage(language); }

    // The language named by the streaming asset "language.txt" when it exists and names one (white
    // space around the name is ignored); otherwise the device language. An unknown name in the file
    // is logged as an error and the device decides.
    static LanguageEnum SystemLang();
    // Device language to the game's: Chinese and simplified Chinese zh, traditional zht, the listed
    // languages theirs, everything else unkonwn.
    static LanguageEnum FromSystemLanguage(engine::SystemLanguage language);

    // "en/" for en; "" for unkonwn.
    static std::string LanguagePath(LanguageEnum language);
    static std::string CurrentPath() { return LanguagePath(Language()); }
    // CurrentPath() + path.
    static std::string ConvertAssetPath(std::string_view path);

    // The culture in force ("zh-TW"); "en-US" after Init of a language without an entry, empty
    // before the first Init.
    static std::string_view CurrentCulture();
    // Digit-group separator of the current culture, for "N" number formats.
    static std::string_view GroupSeparator();

    // (old, new) after every change.
    static engine::Event<LanguageEnum, LanguageEnum>& OnLanguageChanged();
};

}  // namespace QuibPlugin::Localization
