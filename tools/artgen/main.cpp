// artgen: draws the game's sprites and atlases and synthesises its sounds into a resource folder.
//   artgen OUT_DIR                      generate everything into OUT_DIR
//   artgen --check DIR                  verify a generated folder; exit 1 on any problem
//   artgen --sheet DIR PATH OUT.png     contact sheet of an atlas ("Atlas/UpPlane") or of the
//                                       single sprites in a folder ("Sprites/UI")
//   artgen --sprite LEVEL OUT.png       one plane, for looking at while drawing
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <chrono>
#include <string>

#include "tools/artgen/Checker.h"
#include "tools/artgen/Generator.h"
#include "tools/artgen/PlaneArt.h"
#include "tools/artgen/ResourceWriter.h"

namespace {

int Usage() {
    fmt::print(stderr,
               "usage: artgen OUT_DIR | --check DIR | --sheet DIR ATLAS OUT.png | --sprite LEVEL OUT.png\n");
    return 2;
}

int Run(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string mode = argv[1];
    if (mode == "--check") {
        if (argc != 3) return Usage();
        const auto problems = artgen::Checker::Check(argv[2]);
        for (const std::string& p : problems) fmt::print(stderr, "artgen: {}\n", p);
        if (!problems.empty()) {
            fmt::print(stderr, "artgen: {} problem(s) in {}\n", problems.size(), argv[2]);
            return 1;
        }
        fmt::print("artgen: {} is complete\n", argv[2]);
        return 0;
    }
    if (mode == "--sheet") {
        if (argc != 5) return Usage();
        return artgen::Checker::MakeSheet(argv[2], argv[3], argv[4]) ? 0 : 1;
    }
    if (mode == "--sprite") {
        if (argc != 4) return Usage();
        const int level = std::atoi(argv[2]);
        if (level < 1 || level > 41) return Usage();
        return artgen::PlaneArt::Draw(level).SavePng(argv[3]) ? 0 : 1;
    }
    if (mode.starts_with("--") || argc != 2) return Usage();
    const auto start = std::chrono::steady_clock::now();
    artgen::ResourceWriter out(mode);
    artgen::Generator::Generate(out);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!out.ok()) {
        fmt::print(stderr, "artgen: generation into {} failed\n", mode);
        return 1;
    }
    fmt::print("artgen: {} resources into {} in {:.2f} s\n", out.written().size(), mode, seconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // PNG support only; no window or audio device is opened.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        fmt::print(stderr, "artgen: IMG_Init failed: {}\n", IMG_GetError());
        return 1;
    }
    const int rc = Run(argc, argv);
    IMG_Quit();
    return rc;
}
