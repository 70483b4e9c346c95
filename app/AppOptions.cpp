/*
 * Turns the words of the command line into an AppOptions and holds the help text for them.
 * ParseArgs walks the list once, left to right: a flag that needs a value takes the word after it,
 * and the number helpers decide whether a numeric one is acceptable. The first bad word ends the
 * walk with an error text and leaves the options filled only as far as it got, so a caller must
 * look at the error before using them. A repeated flag overwrites its earlier value.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>

namespace app {
namespace {
// Accepts the text only when all of it is one decimal number that fits a long. from_chars stops at
// the first character it cannot use, so the end pointer test is what refuses "12abc", where it
// stops after 12. Empty text, a leading space and a leading plus sign fail as well.
bool ParseLong(const std::string& s, long& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
bool ParseDouble(const std::string& s, double& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars also reads "inf" and "nan", so isfinite has to refuse them; a NaN would otherwise
    // get past the s < 0 test of --seconds.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}
}  // namespace

std::string Usage() {
    return "Usage: skymerge [flags]\n"
           "  --headless          no window and no audio device\n"
           "  --frames N          run N frames, then quit as a player closing the game would\n"
           "  --seconds S         run S seconds (game time when headless), then quit\n"
           "  --data-dir DIR      the player's data folder (default $XDG_DATA_HOME/skymerge,\n"
           "                      else ~/.local/share/skymerge)\n"
           "  --screenshot FILE   write the last frame to a PNG (with or without a window)\n"
           "  --script FILE       scripted input (one event per line: \"<frame> down|move|up X Y\",\n"
           "                      \"<frame> key down|up NAME\", \"<frame> screenshot FILE\", \"<frame> quit\";\n"
           "                      X Y in the 1080x1920 design space, y down, on any window size)\n"
           "  --size WxH          window size (default 540x960); headless, the frame's size\n"
           "                      (default 1080x1920)\n"
           "  --scene NAME        start scene (default Main)\n"
           "  --seed N            the random seed, so that a scripted run plays the same way each time\n"
           "  --resources DIR     the game's resources folder\n"
           "  --log-level LEVEL   debug, info, warning, error or off (default info)\n"
           "  --game-center-url U the game-centre service (update checks, patches), http(s)://host[:port]\n"
           "  --publisher-url U   the publisher's user centre, its pages and its ad feed, http(s)://host[:port]\n"
           "  --help              this text\n";
}

ParseResult ParseArgs(const std::vector<std::string>& args) {
    ParseResult r;
    AppOptions& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the next word, so that the loop does not read it again as a flag. That word
        // is taken whatever it looks like, leading dashes included. The reference a still names
        // the flag afterwards.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad flag later in the list still gives an error.
            o.help = true;
        } else if (a == "--frames") {
            if (!value(v)) return r;
            long n;
            if (!ParseLong(v, n) || n < 0) {
                r.error = "--frames takes a whole number >= 0, not \"" + v + "\"";
                return r;
            }
            // Zero is kept as a value, distinct from no flag at all: the optional is then set, and
            // the frame budget is spent from the start.
            o.frames = n;
        } else if (a == "--seconds") {
            if (!value(v)) return r;
            double s;
            if (!ParseDouble(v, s) || s < 0) {
                r.error = "--seconds takes a number of seconds >= 0, not \"" + v + "\"";
                return r;
            }
            o.seconds = s;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return r;
        } else if (a == "--resources") {
            if (!value(o.resources)) return r;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return r;
        } else if (a == "--script") {
            if (!value(o.script)) return r;
        } else if (a == "--seed") {
            if (!value(v)) return r;
            // Read as an unsigned 64-bit number instead of through ParseLong, so that the whole
            // range of the seed can be given. For an unsigned type from_chars takes no minus sign,
            // so "-1" is refused.
            uint64_t seed = 0;
            auto res = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (res.ec != std::errc() || res.ptr != v.data() + v.size()) {
                r.error = "--seed takes a whole number >= 0, not \"" + v + "\"";
                return r;
            }
            o.seed = seed;
        } else if (a == "--scene") {
            if (!value(o.scene)) return r;
        } else if (a == "--size") {
            if (!value(v)) return r;
            size_t x = v.find('x');
            long w = 0, h = 0;
            // For "540x960" the x is at index 3, which gives 540 and 960; in "540x960x2" the
            // second part is "960x2" and fails. The tests run left to right, so the text is not
            // split when there is no x, and the limits are compared only after both numbers were
            // read. The upper limit of 8192 keeps the casts to int below lossless.
            if (x == std::string::npos || !ParseLong(v.substr(0, x), w) || !ParseLong(v.substr(x + 1), h) || w < 90 ||
                h < 160 || w > 8192 || h > 8192) {
                r.error = "--size takes WIDTHxHEIGHT (at least 90x160), not \"" + v + "\"";
                return r;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
            o.sizeGiven = true;
        } else if (a == "--game-center-url") {
            if (!value(v)) return r;
            while (!v.empty() && v.back() == '/') v.pop_back();
            if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0) {
                r.error = "--game-center-url takes an http:// or https:// address, not \"" + v + "\"";
                return r;
            }
            o.gameCenterUrl = v;
        } else if (a == "--publisher-url") {
            if (!value(v)) return r;
            while (!v.empty() && v.back() == '/') v.pop_back();
            if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0) {
                r.error = "--publisher-url takes an http:// or https:// address, not \"" + v + "\"";
                return r;
            }
            o.publisherUrl = v;
        } else if (a == "--log-level") {
            if (!value(v)) return r;
            if (!engine::Log::ParseLevel(v, o.logLevel)) {
                r.error = "--log-level takes debug, info, warning, error or off, not \"" + v + "\"";
                return r;
            }
        } else {
            r.error = "unknown flag \"" + a + "\"";
            return r;
        }
    }
    return r;
}

}  // namespace app
