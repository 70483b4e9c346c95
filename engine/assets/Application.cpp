/*
 * Holds the application's environment: folders, device language, product details, quit request,
 * focus and the opening of web addresses. The values live in one ApplicationState service of the
 * current World, and the static Application methods read and write it, so a World must be current
 * before they are used. When the state is built it takes its locale from environment variables,
 * derives the language from that, and picks a default data folder. Setters override these values,
 * while the asset paths fall back to the first resource root as long as they are empty.
 */
#include "engine/assets/Application.h"

#include <cctype>
#include <cstdlib>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Unset and empty variables look the same to callers. The text is copied because the buffer from
// getenv may change with later environment calls.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string DeviceLocale() {
    // LANGUAGE is a list ("zh_CN:en"); its first entry leads.
    std::string list = Env("LANGUAGE");
    if (!list.empty()) {
        std::string first = list.substr(0, list.find(':'));
        if (!first.empty()) return first;
    }
    // The order follows the usual precedence: LC_ALL overrides LC_MESSAGES, and LANG is the
    // general fallback. A LANGUAGE such as ":en" has an empty first entry and also ends up here.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string v = Env(name);
        if (!v.empty()) return v;
    }
    return {};
}

std::string DefaultPersistentPath(const std::string& product) {
    std::string xdg = Env("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored in favour of HOME. With neither usable the result is an
    // empty path.
    if (!xdg.empty() && xdg.front() == '/') return xdg + "/" + product;
    std::string home = Env("HOME");
    if (!home.empty()) return home + "/.local/share/" + product;
    return {};
}

std::string FirstRoot() {
    const auto& roots = Resources::Roots();
    return roots.empty() ? std::string() : roots.front();
}
}  // namespace

std::string_view SystemLanguageName(SystemLanguage l) {
    switch (l) {
        case SystemLanguage::Unknown: return "Unknown";
        case SystemLanguage::English: return "English";
        case SystemLanguage::Chinese: return "Chinese";
        case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
        case SystemLanguage::French: return "French";
        case SystemLanguage::Vietnamese: return "Vietnamese";
        case SystemLanguage::Japanese: return "Japanese";
        case SystemLanguage::Korean: return "Korean";
        case SystemLanguage::German: return "German";
        case SystemLanguage::Russian: return "Russian";
        case SystemLanguage::Portuguese: return "Portuguese";
        case SystemLanguage::Spanish: return "Spanish";
        case SystemLanguage::Italian: return "Italian";
        case SystemLanguage::Dutch: return "Dutch";
    }
    // Reached by a value outside the enumerators, for example one cast from an int.
    return "Unknown";
}

// "zh_Hant_TW.UTF-8" is cut to "zh_hant_tw", split into zh, hant and tw, and gives
// ChineseTraditional at the second part. For languages other than Chinese the region is ignored,
// so "pt_BR" gives Portuguese.
SystemLanguage LanguageFromLocale(std::string_view locale) {
    // Drop ".UTF-8" and "@modifier"; split "zh_Hant_TW" / "zh-Hans" into parts.
    std::string text(locale.substr(0, locale.find_first_of(".@")));
    // The cast matters because tolower is undefined for negative char values.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A device with no locale set counts as English, unlike an unlisted language such as "pl",
    // which gives Unknown.
    if (text.empty() || text == "c" || text == "posix") return SystemLanguage::English;
    std::vector<std::string> parts;
    size_t start = 0;
    // At the last part end is the text's size, so start becomes size + 1 and the loop stops.
    // Non-empty text gives at least one part, which makes parts[0] valid below.
    while (start <= text.size()) {
        size_t end = text.find_first_of("_-", start);
        if (end == std::string::npos) end = text.size();
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    const std::string& lang = parts[0];
    if (lang == "zh") {
        // The first part that decides wins: "zh_Hans_HK" is simplified because hans is met before
        // hk. A bare "zh" decides nothing and stays Chinese.
        for (size_t i = 1; i < parts.size(); ++i) {
            const std::string& p = parts[i];
            if (p == "hant" || p == "tw" || p == "hk" || p == "mo") return SystemLanguage::ChineseTraditional;
            if (p == "hans" || p == "cn" || p == "sg") return SystemLanguage::ChineseSimplified;
        }
        return SystemLanguage::Chinese;
    }
    static const std::pair<const char*, SystemLanguage> table[] = {
        {"en", SystemLanguage::English},    {"fr", SystemLanguage::French},     {"vi", SystemLanguage::Vietnamese},
        {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},     {"de", SystemLanguage::German},
        {"ru", SystemLanguage::Russian},    {"pt", SystemLanguage::Portuguese}, {"es", SystemLanguage::Spanish},
        {"it", SystemLanguage::Italian},    {"nl", SystemLanguage::Dutch},
    };
    for (auto& [code, l] : table)
        if (lang == code) return l;
    return SystemLanguage::Unknown;
}

// The order matters: the language is derived from the locale just stored, and the path from
// productName, which was initialised before this body runs.
ApplicationState::ApplicationState() {
    locale = DeviceLocale();
    systemLanguage = LanguageFromLocale(locale);
    persistentDataPath = DefaultPersistentPath(productName);
}

ApplicationState& Application::State() { return World::Current()->Service<ApplicationState>(); }

// The reference points into the shared state, so a later SetPersistentDataPath changes what its
// holder sees; copy it to keep the old value.
const std::string& Application::persistentDataPath() { return State().persistentDataPath; }
void Application::SetPersistentDataPath(std::string path) { State().persistentDataPath = std::move(path); }

// The fallback is worked out on each call, so it follows a change of the resource roots until a
// path is set.
std::string Application::streamingAssetsPath() {
    const std::string& set = State().streamingAssetsPath;
    return set.empty() ? FirstRoot() + "/StreamingAssets" : set;
}
void Application::SetStreamingAssetsPath(std::string path) { State().streamingAssetsPath = std::move(path); }

std::string Application::dataPath() {
    const std::string& set = State().dataPath;
    return set.empty() ? FirstRoot() : set;
}
void Application::SetDataPath(std::string path) { State().dataPath = std::move(path); }

SystemLanguage Application::systemLanguage() { return State().systemLanguage; }
// Changes the language alone; systemLocale still reports what the device gave.
void Application::SetSystemLanguage(SystemLanguage language) { State().systemLanguage = language; }
const std::string& Application::systemLocale() { return State().locale; }

const std::string& Application::platform() { return State().platform; }
const std::string& Application::version() { return State().version; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }
const std::string& Application::identifier() { return State().identifier; }
void Application::SetIdentifier(std::string identifier) { State().identifier = std::move(identifier); }
const std::string& Application::productName() { return State().productName; }
// With HOME at /home/me, renaming A to B moves /home/me/.local/share/A to /home/me/.local/share/B,
// while a custom path stays. The comparison needs the old name, so productName is replaced last.
void Application::SetProductName(std::string name) {
    ApplicationState& s = State();
    // The default data folder follows the product's name until the app sets one itself.
    if (s.persistentDataPath == DefaultPersistentPath(s.productName)) s.persistentDataPath = DefaultPersistentPath(name);
    s.productName = std::move(name);
}

// Records the request and returns; ending the program is up to whoever checks quitRequested. A
// second call replaces the exit code.
void Application::Quit(int exitCode) {
    ApplicationState& s = State();
    s.quitRequested = true;
    s.exitCode = exitCode;
    Log::Info("app", "quit requested (exit code {})", exitCode);
}
bool Application::quitRequested() { return State().quitRequested; }
int Application::exitCode() { return State().exitCode; }

void Application::OpenURL(std::string_view url) {
    ApplicationState& s = State();
    // Recorded before any opening is tried, so the list also holds addresses that failed or had no
    // opener.
    s.openedUrls.emplace_back(url);
    if (!s.urlOpener) {
        // Without its query: an address may carry an account's token.
        Log::Info("app", "OpenURL {}", url.substr(0, url.find_first_of("?#")));
        return;
    }
    std::string error;
    // The opener reports failure by returning false and may explain it in error; the caller of
    // OpenURL is not told.
    if (!s.urlOpener(url, &error)) Log::Warning("app", "the address could not be opened: {}", error);
}

// Passing an empty function removes the opener, after which OpenURL just records and logs.
void Application::SetUrlOpener(std::function<bool(std::string_view url, std::string* error)> opener) {
    State().urlOpener = std::move(opener);
}

bool Application::isFocused() { return State().focused; }
void Application::SetFocused(bool focused) { State().focused = focused; }

}  // namespace engine
