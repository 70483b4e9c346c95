/*
 * Works out where a game's files live and makes sure the writable folder exists. Init resolves
 * both paths first and then creates the user data folder; the streaming assets path is only put
 * together as text. ResolveUserData touches no object state and takes its environment through a
 * callback. An empty user data path means that no home was found, and Init then returns before
 * creating anything.
 */
#include "engine/storage/DataFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cassert>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/PrefStore.h"

namespace engine {

namespace {

constexpr std::string_view kCategory = "storage";

// Keeps a lone "/" so that the root stays a valid path: "/data//" gives "/data" and "//" gives
// "/".
std::string WithoutTrailingSlash(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    return std::string(path);
}

std::string AccountHome() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when the system sets no limit; 16384 bytes are used then.
    std::vector<char> buf(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd pw{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) != 0 || !found || !found->pw_dir) return {};
    // pw_dir points into buf, so the text has to be copied into the returned string before buf
    // goes away.
    return found->pw_dir;
}

}  // namespace

std::optional<std::string> DataFolders::ProcessEnv(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

std::string DataFolders::ResolveUserData(std::string_view gameName, std::string_view overrideFolder,
                                         const EnvLookup& env) {
    assert(!gameName.empty() && gameName != "." && gameName != ".." &&
           gameName.find('/') == std::string_view::npos && "the game name is a plain folder name");
    // The override is the complete folder: the game name is not appended to it.
    if (!overrideFolder.empty()) return WithoutTrailingSlash(overrideFolder);
    // Relative values are invalid by the XDG base directory rules and are ignored.
    if (auto xdg = env("XDG_DATA_HOME"); xdg && !xdg->empty() && xdg->front() == '/') {
        return WithoutTrailingSlash(*xdg) + "/" + std::string(gameName);
    }
    std::string home;
    if (auto h = env("HOME"); h && !h->empty()) {
        home = *h;
    } else {
        home = AccountHome();
    }
    if (home.empty()) return {};
    home = WithoutTrailingSlash(home);
    // With "/" as home the result is "/.local/share/<game>", without a doubled slash at the front.
    if (home == "/") home.clear();
    return home + "/.local/share/" + std::string(gameName);
}

bool DataFolders::EnsureFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error(kCategory, "cannot create the folder '{}': {}", folder, ec.message());
        return false;
    }
    if (!std::filesystem::is_directory(folder, ec)) {
        Log::Error(kCategory, "'{}' exists but is not a folder", folder);
        return false;
    }
    return true;
}

bool DataFolders::Init(std::string_view gameName, std::string_view resourcesRoot, std::string_view overrideFolder,
                       const EnvLookup& env) {
    userData_ = ResolveUserData(gameName, overrideFolder, env);
    const std::string root = WithoutTrailingSlash(resourcesRoot.empty() ? std::string_view(".") : resourcesRoot);
    // A root of "/" gives "/StreamingAssets"; an empty one gives "./StreamingAssets".
    streamingAssets_ = (root == "/" ? std::string() : root) + "/StreamingAssets";
    if (userData_.empty()) {
        Log::Error(kCategory, "no home folder is known ($HOME is unset and the account has none); "
                   "cannot place the data folder of '{}'", gameName);
        return false;
    }
    return EnsureFolder(userData_);
}

std::string DataFolders::PrefsFile() const { return PrefStore::PathIn(userData_); }

}  // namespace engine
