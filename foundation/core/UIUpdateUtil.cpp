/*
 * Walks up a path from its end to the nearest matching folder and returns the text below it, with
 * or without the extension.
 */
#include "foundation/core/UIUpdateUtil.h"

#include <algorithm>

namespace QuibPlugin::UI {

std::optional<std::string> UIUpdateUtil::GetResourcePath(std::string_view path, bool withExt) {
    std::string p(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    constexpr std::string_view kResources = "Resources";
    // Walk up the folders: each step drops the last path component.
    size_t end = p.size();
    size_t folderEnd = std::string::npos;
    for (int level = 0; level < 100; ++level) {
        // Searches left of the previous cut: "Game/Resources/UI/AlphaBG.bytes" is cut at 17, then
        // at 14, where the folder matches.
        size_t slash = p.rfind('/', end == 0 ? 0 : end - 1);
        if (slash == std::string::npos || (slash == 0 && end == 0)) break;
        end = slash;
        std::string_view folder(p.data(), end);
        // Only the ending is compared, so a folder named "MyResources" matches too.
        if (folder.size() >= kResources.size() && folder.substr(folder.size() - kResources.size()) == kResources) {
            folderEnd = end;
            break;
        }
        if (end == 0) break;
    }
    if (folderEnd == std::string::npos) return std::nullopt;
    // folderEnd is the index of a slash, so the start never passes the end of p; a path ending in
    // that slash gives an empty rest.
    std::string rest = p.substr(folderEnd + 1);
    if (!withExt) {
        size_t nameStart = rest.rfind('/');
        nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
        size_t dot = rest.rfind('.');
        if (dot != std::string::npos && dot >= nameStart) rest.erase(dot);
    }
    return rest;
}

}  // namespace QuibPlugin::UI
