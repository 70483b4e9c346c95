#pragma once
// Field annotations for editing tools: how a tool shows a field. They carry data only and change
// nothing at run time; a tool reads them from a class's annotation table.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Math.h"

// A field shown under another label, in a label colour (white by default).
struct RenameAttr {
    explicit RenameAttr(std::string showName_, engine::Color color_ = engine::Color::white())
        : showName(std::move(showName_)), color(color_) {}
    std::string showName;
    engine::Color color;
};

// A field watched under a list of names.
struct WatchAttr {
    explicit WatchAttr(std::vector<std::string> ws_) : ws(std::move(ws_)) {}
    std::vector<std::string> ws;
};

// A text field that names a resource below one of the update folders.
struct CheckResourceAttr {
    static constexpr std::string_view skillPath = "update/skill/";
    static constexpr std::string_view effectPath = "update/effect/";
    static constexpr std::string_view hudPath = "update/hud/";
    static constexpr std::string_view heroPath = "update/hero/";
    explicit CheckResourceAttr(std::string path_) : path(std::move(path_)) {}
    std::string path;
};

// An enumeration field shown as a set of flags.
struct EnumFlagAttribute {};
