#pragma once
// Checks of template and scene files without instantiating them for real: each is built sleeping
// (no creation hook runs) under an inactive holder, its fields set, and then destroyed. Every problem
// is reported, and none is logged as an error: unknown key, component or field, a value of the wrong
// type, a reference that does not resolve or names an object without the wanted component, a missing
// asset or nested template, a template that contains itself, ambiguous sibling names. Each problem
// reads "<file>: <node path>: <what>". Needs a current world; main thread only, outside a build.
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace engine {

std::vector<std::string> ValidateTemplate(std::string_view path);
std::vector<std::string> ValidateTemplateJson(const json::JsonValue& doc, std::string_view file);
// Every .json resource under `folder` ("" for all) whose top member is "template".
std::vector<std::string> ValidateAllTemplates(std::string_view folder = {});
// The scene file of scene `name`.
std::vector<std::string> ValidateScene(std::string_view name);

}  // namespace engine
