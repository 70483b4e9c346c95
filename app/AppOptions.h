#pragma once
// Command-line options of the game binary. Parse() never exits: it returns an error text for unknown
// flags and bad values (the caller prints it and exits with code 2).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace app {

struct AppOptions {
    bool headless = false;
    std::optional<long> frames;      // run this many frames, then quit
    std::optional<double> seconds;   // run this much game time (headless) or real time, then quit
    std::string dataDir;             // empty: the default user data folder
    std::string resources;           // empty: next to the binary's source tree
    std::string screenshot;          // PNG of the last frame
    std::string script;              // scripted input file
    std::string scene = "Main";      // the start scene
    std::optional<uint64_t> seed;    // the world's random seed (default: from the clock), for a repeatable run
    int width = 540;   // the window; headless, the frame when sizeGiven (else the design size)
    int height = 960;
    bool sizeGiven = false;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    std::string gameCenterUrl;       // empty: the built-in game-centre address
    std::string publisherUrl;        // empty: no user centre and no ad feed
    bool help = false;
};

struct ParseResult {
    AppOptions options;
    std::string error;  // empty when the arguments were good
};

ParseResult ParseArgs(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
