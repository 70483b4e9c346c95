#pragma once
// Checker: verifies a generated resource folder against the manifest (files present, PNGs load,
// atlas rectangles inside their images, the expected sprite names, WAV headers, planes that
// differ from each other), and composes contact sheets of atlases for people to look at. Stateless;
// used by the tool's --check and --sheet modes.
#include <string>
#include <vector>

namespace artgen {

class Checker {
public:
    // Every problem found, one line each; empty when the folder is sound.
    static std::vector<std::string> Check(const std::string& dir);
    // All sprites of the atlas at `dir`/`atlasPath` (or, when that is a folder, its single
    // sprites) on a checkered grid, written to `outPng`.
    static bool MakeSheet(const std::string& dir, const std::string& atlasPath, const std::string& outPng);
};

}  // namespace artgen
