#pragma once
// UIUpdateUtil: a tool function that turns a project file path into a resource path (the part below
// the nearest enclosing folder whose path ends with "Resources"). Stateless, pure text.
#include <optional>
#include <string>
#include <string_view>

namespace QuibPlugin::UI {

class UIUpdateUtil {
public:
    // "Game/Resources/UI/AlphaBG.bytes" -> "UI/AlphaBG" ("UI/AlphaBG.bytes" with `withExt`). "\" is
    // read as "/". Without such a folder within 100 levels: nullopt. The extension is cut from the
    // last "." of the file name only (a dot in a folder name stays).
    static std::optional<std::string> GetResourcePath(std::string_view path, bool withExt);
};

}  // namespace QuibPlugin::UI
