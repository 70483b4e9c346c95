#pragma once
// The folders a game keeps its files in: the user data folder (preferences, saved state), the
// persistent data folder (the same folder; downloaded patches live below it) and the read-only
// streaming assets inside the installed resources. A plain value, resolved once at start-up and
// owned by the engine context.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFolders {
public:
    // Reads an environment variable; the default reads the process environment.
    using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;
    static std::optional<std::string> ProcessEnv(std::string_view name);

    // The user data folder for `gameName` (a plain folder name): `overrideFolder` when not empty,
    // else $XDG_DATA_HOME/<game> (when set to an absolute path), else $HOME/.local/share/<game>
    // (the account's home from the user database when $HOME is unset). No trailing "/".
    // Empty only when no home folder can be found at all.
    static std::string ResolveUserData(std::string_view gameName, std::string_view overrideFolder = {},
                                       const EnvLookup& env = ProcessEnv);

    // Resolves the folders and creates the user data folder (with its parents). False, with an
    // error log line, when it cannot be created; the paths are still set where known.
    bool Init(std::string_view gameName, std::string_view resourcesRoot, std::string_view overrideFolder = {},
              const EnvLookup& env = ProcessEnv);

    const std::string& userData() const { return userData_; }
    const std::string& persistentData() const { return userData_; }
    // "<resources root>/StreamingAssets"; read only, and it need not exist.
    const std::string& streamingAssets() const { return streamingAssets_; }
    // The preference store's file in the user data folder.
    std::string PrefsFile() const;

    // Creates `folder` and its parents; true when it exists as a folder afterwards. Logs failures.
    static bool EnsureFolder(const std::string& folder);

private:
    std::string userData_;
    std::string streamingAssets_;
};

}  // namespace engine
