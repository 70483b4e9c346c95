#pragma once
// Application: the static facade for facts about the running program (data folders, device language,
// platform, version) and requests to it (quit, open a URL). The values live in the current world's
// ApplicationState service; the app sets them at start-up, tests set what they need in their world.
// Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SystemLanguage {
    Unknown,
    English,
    Chinese,  // no script or region given
    ChineseSimplified,
    ChineseTraditional,
    French,
    Vietnamese,
    Japanese,
    Korean,
    German,
    Russian,
    Portuguese,
    Spanish,
    Italian,
    Dutch,
};

// "ChineseSimplified", for logs.
std::string_view SystemLanguageName(SystemLanguage language);
// From a POSIX locale or language tag: "zh_CN.UTF-8", "zh_SG" and "zh-Hans" give ChineseSimplified;
// "zh_TW", "zh_HK", "zh_MO" and "zh-Hant" ChineseTraditional; plain "zh" Chinese; "C", "POSIX" and
// "" English; a language not listed above Unknown.
SystemLanguage LanguageFromLocale(std::string_view locale);

struct ApplicationState {
    ApplicationState();
    std::string persistentDataPath;   // default: $XDG_DATA_HOME/<productName> or ~/.local/share/<productName>
    std::string streamingAssetsPath;  // empty: first resource root + "/StreamingAssets"
    std::string dataPath;             // empty: the first resource root
    std::string locale;               // the locale text the language came from ("zh_CN.UTF-8")
    SystemLanguage systemLanguage = SystemLanguage::English;
    std::string platform = "Linux";
    std::string version = "1.0";
    std::string identifier = "com.example.game";
    std::string productName = "game";
    bool quitRequested = false;
    int exitCode = 0;
    bool focused = true;
    std::vector<std::string> openedUrls;
    // Hands an address to the desktop (the window's run installs one); none: logged only.
    std::function<bool(std::string_view url, std::string* error)> urlOpener;
};

class Application {
public:
    static ApplicationState& State();

    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static std::string streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);
    static std::string dataPath();
    static void SetDataPath(std::string path);

    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    // The locale text the device language was read from (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
    static const std::string& systemLocale();

    static const std::string& platform();
    static const std::string& version();
    static void SetVersion(std::string version);
    static const std::string& identifier();
    static void SetIdentifier(std::string identifier);
    static const std::string& productName();
    static void SetProductName(std::string name);

    // Asks the app loop to stop after this frame (it reads quitRequested).
    static void Quit(int exitCode = 0);
    static bool quitRequested();
    static int exitCode();

    // The URL is remembered (tests read openedUrls) and handed to the installed opener, if any; the
    // opener's refusal is logged. Without one it is only logged.
    static void OpenURL(std::string_view url);
    static void SetUrlOpener(std::function<bool(std::string_view url, std::string* error)> opener);

    static bool isFocused();
    static void SetFocused(bool focused);
};

}  // namespace engine
