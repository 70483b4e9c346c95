#pragma once
// Five generated JSON documents for the parse benchmarks, the same bytes in every run and program:
//   records  ~1 MB of game-data records (numbers of every kind, short and non-ASCII strings, nesting)
//   numbers  ~1 MB mostly numbers: small and negative integers, 64-bit and bigger integers, doubles at
//            full precision, with and without exponents
//   strings  ~1 MB mostly text: non-ASCII UTF-8 (2, 3 and 4-byte sequences), every escape including
//            \uXXXX and surrogate pairs, long strings with and without escapes
//   wide     ~1 MB of objects of 50 to 200 members each
//   record   a few KB shaped like the player's saved record (the record object, the board, the task
//            and achievement states)
// Each benchmark names the document it parses after the slash: BM_Parse_Engine/numbers.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace bench_json {

namespace detail {

// A small deterministic generator: the documents never depend on the standard library's engines.
struct Lcg {
    uint32_t seed;
    uint32_t operator()() { return seed = seed * 1664525u + 1013904223u; }
    uint64_t Wide() { return (static_cast<uint64_t>((*this)()) << 32) | (*this)(); }
};

inline std::string RecordsText() {
    engine::json::JsonWriter w;
    w.ArrayStart();
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 0; w.str().size() < 1'000'000; ++i) {
        w.ObjectStart();
        w.PropertyName("id").Int(i);
        w.PropertyName("name").String("plane-" + std::to_string(i));
        w.PropertyName("title").String("\xE9\xA3\x9E\xE6\x9C\xBA \"No. " + std::to_string(i % 40) + "\"\n");
        w.PropertyName("level").Int(static_cast<int64_t>(next() % 50));
        w.PropertyName("price").NumberText("9.90");
        w.PropertyName("speed").Double(static_cast<double>(next() % 100000) / 997.0);
        w.PropertyName("coins").Int(static_cast<int64_t>(next()) * 100003);
        w.PropertyName("owned").Bool(next() % 2 == 0);
        w.PropertyName("boost").Null();
        w.PropertyName("pos").ObjectStart().PropertyName("x").Double(i * 0.25).PropertyName("y").Double(-i * 1.5e-3).ObjectEnd();
        w.PropertyName("tags").ArrayStart().String("air").String("fast").Int(i % 7).ArrayEnd();
        w.ObjectEnd();
    }
    w.ArrayEnd();
    return w.Take();
}

inline std::string NumbersText() {
    Lcg rnd{777};
    std::string out = "[";
    char buf[64];
    for (int row = 0; out.size() < 1'000'000; ++row) {
        if (row > 0) out += ',';
        out += '[';
        for (int k = 0; k < 16; ++k) {
            if (k > 0) out += ',';
            const uint32_t r = rnd();
            switch (k % 8) {
                case 0:  // small counts
                    out += std::to_string(r % 1000);
                    break;
                case 1:  // negatives
                    out += std::to_string(-static_cast<int64_t>(r % 1'000'000) - 1);
                    break;
                case 2:  // the 64-bit range, both signs
                    out += std::to_string(static_cast<int64_t>(rnd.Wide()));
                    break;
                case 3: {  // integers beyond 64 bits
                    out += std::to_string(rnd.Wide() % 1'000'000'000'000'000'000ull + 1);
                    std::snprintf(buf, sizeof buf, "%09u", r % 1'000'000'000u);
                    out += buf;
                    break;
                }
                case 4:  // a double at full precision (shortest round-trip text, up to 17 digits)
                    out += engine::json::FormatDouble(static_cast<double>(rnd.Wide()) / 18446744073709551616.0 *
                                                      (r % 2 ? 1000.0 : -1.0));
                    break;
                case 5: {  // exponents, large and small, in both cases and with both signs
                    const int e = static_cast<int>(r % 600) - 300;
                    std::snprintf(buf, sizeof buf, "%s%u.%016llu%c%s%d", r % 3 ? "" : "-", 1 + r % 9,
                                  static_cast<unsigned long long>(rnd.Wide() % 10'000'000'000'000'000ull),
                                  r % 5 ? 'e' : 'E', e >= 0 && r % 2 ? "+" : "", e);
                    out += buf;
                    break;
                }
                case 6:  // short decimals: prices, ratios
                    std::snprintf(buf, sizeof buf, "%u.%02u", r % 10000, (r >> 16) % 100);
                    out += buf;
                    break;
                default:  // full 53-bit mantissas from 2^-113 to 2^60
                    out += engine::json::FormatDouble(
                        std::ldexp(static_cast<double>(rnd.Wide() >> 11), static_cast<int>(r % 174) - 166));
                    break;
            }
        }
        out += ']';
    }
    out += ']';
    return out;
}

inline std::string StringsText() {
    // Pieces written as JSON text: plain words, non-ASCII text and escapes of every kind.
    static constexpr std::array<std::string_view, 16> kPieces = {
        "plane ",
        "\xE9\xA3\x9E\xE6\x9C\xBA\xE5\x90\x88\xE6\x88\x90 ",      // 3-byte sequences
        "\xD0\xA1\xD0\xB0\xD0\xBC\xD0\xBE\xD0\xBB\xD1\x91\xD1\x82 ",  // 2-byte sequences
        "\xF0\x9F\x9A\x80\xF0\x9F\x8E\x81 ",                      // 4-byte sequences
        "\\\"quoted\\\" ",
        "back\\\\slash ",
        "a\\/b ",
        "\\b\\f\\n\\r\\t",
        "\\u00e9t\\u00e9 ",
        "\\u4E2D\\u6587 ",
        "\\ud83d\\ude80 ",  // a surrogate pair
        "\\u0000\\u001f ",
        "caf\xC3\xA9 cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e ",
        "coins x2 ",
        "\xE3\x83\x97\xE3\x83\xAC\xE3\x82\xA4 ",
        "\\u20AC100 ",
    };
    Lcg rnd{4242};
    std::string out = "[";
    for (int i = 0; out.size() < 1'000'000; ++i) {
        if (i > 0) out += ',';
        out += "{\"id\":" + std::to_string(i) + ",\"label\":\"";
        for (int k = 0, n = 1 + static_cast<int>(rnd() % 6); k < n; ++k) out += kPieces[rnd() % kPieces.size()];
        out += "\",\"text\":\"";
        // Every eighth record carries a long text (a few KB); the others a sentence or two.
        const int pieces = i % 8 == 0 ? 200 + static_cast<int>(rnd() % 200) : 4 + static_cast<int>(rnd() % 12);
        for (int k = 0; k < pieces; ++k) out += kPieces[rnd() % kPieces.size()];
        out += "\",\"plain\":\"";
        // A long run without escapes or non-ASCII bytes.
        for (int k = 0, n = 2 + static_cast<int>(rnd() % 30); k < n; ++k) out += "the quick brown fox jumps ";
        out += "\"}";
    }
    out += ']';
    return out;
}

inline std::string WideText() {
    static constexpr std::array<std::string_view, 8> kStems = {"level", "coins", "plane_speed", "reward",
                                                               "unlocked", "x", "TaskStatus", "cost_per_level"};
    Lcg rnd{99};
    engine::json::JsonWriter w;
    w.ArrayStart();
    for (int i = 0; w.str().size() < 1'000'000; ++i) {
        w.ObjectStart();
        const int members = 50 + static_cast<int>(rnd() % 151);
        for (int k = 0; k < members; ++k) {
            w.PropertyName(std::string(kStems[static_cast<size_t>(k) % kStems.size()]) + "_" + std::to_string(k));
            const uint32_t r = rnd();
            switch (r % 5) {
                case 0: w.Int(static_cast<int64_t>(r % 100000)); break;
                case 1: w.Double(static_cast<double>(r % 100000) / 64.0); break;
                case 2: w.String("v" + std::to_string(r % 1000)); break;
                case 3: w.Bool(r % 2 == 0); break;
                default: w.Null(); break;
            }
        }
        w.ObjectEnd();
    }
    w.ArrayEnd();
    return w.Take();
}

inline std::string PlayerRecordText() {
    engine::json::JsonWriter w;
    w.ObjectStart();
    w.PropertyName("DataJson").ObjectStart();
    w.PropertyName("TotalCoin").String("123456789012345678901234");
    w.PropertyName("OfflineTime").Int(1767225600);
    w.PropertyName("MoveFollow").Bool(true);
    w.PropertyName("PlayLevel").Int(12);
    w.PropertyName("unlocked_plane").Int(23);
    w.PropertyName("FreeUpgradeAdTime").Int(1767222000);
    for (const char* help : {"GameHelp", "CombatHelp", "CombatHelp1", "CombatHelp2", "CombatHelp3", "MergePlaneHelp",
                             "RankHelp", "RankHelp2", "RankHelp1", "ExploreHelp", "AutoMergeHelp", "SpeedX2Help",
                             "PlayHelp", "PushRepeat", "FirstLuckyPrize", "HideTarmac"}) {
        w.PropertyName(help).Bool(help[0] != 'P');
    }
    w.PropertyName("UsingPlane").Int(3);
    w.PropertyName("curr_plane_index").Int(22);
    w.PropertyName("RestStrengthCount").Int(4);
    w.ObjectEnd();
    w.PropertyName("saved_list_planes").ObjectStart();
    w.PropertyName("listPlanes").ArrayStart();
    for (int park = 0; park < 12; ++park) {
        w.ObjectStart().PropertyName("level").Int(8 + park % 9).PropertyName("parkId").Int(park).ObjectEnd();
    }
    w.ArrayEnd();
    w.PropertyName("listBoxes").ArrayStart();
    for (int park = 12; park < 15; ++park) {
        w.ObjectStart().PropertyName("planeLevel").Int(park - 4).PropertyName("parkId").Int(park);
        w.PropertyName("higherBox").Bool(park == 14).ObjectEnd();
    }
    w.ArrayEnd();
    w.ObjectEnd();
    w.PropertyName("TaskStatus").ObjectStart();
    for (int type = 1; type <= 12; ++type) {
        w.PropertyName(std::to_string(type)).ObjectStart().PropertyName("Progress").Int(type * 7 % 30);
        w.PropertyName("IsReceive").Bool(type % 3 == 0).ObjectEnd();
    }
    w.ObjectEnd();
    w.PropertyName("AchievementStatus").ObjectStart();
    for (int type = 1; type <= 12; ++type) {
        for (int param = 1; param <= 4; ++param) {
            w.PropertyName(std::to_string(type) + std::to_string(param)).ObjectStart();
            w.PropertyName("Progress").Int(type * 1000 + param * 37);
            w.PropertyName("Receives").ArrayStart();
            for (int r = 0; r < param; ++r) w.Bool(r % 2 == 0);
            w.ArrayEnd().ObjectEnd();
        }
    }
    w.ObjectEnd();
    w.PropertyName("RankProgress").Double(0.62);
    w.PropertyName("RankLevel").Int(5);
    w.PropertyName("SavingPotNowAmount").String("98765432100");
    w.PropertyName("LastSignTime").Int(1767139200);
    w.PropertyName("SignDayNum").Int(3);
    w.PropertyName("LuckyAdCount").Int(2);
    w.PropertyName("AutoMergeTime").Double(41.5);
    w.PropertyName("UDID").String("5f0c3a9e-8d2b-4c71-9e36-0b7f1a2d4c58");
    w.ObjectEnd();
    return w.Take();
}

}  // namespace detail

struct Doc {
    const char* name;
    const std::string& (*text)();
};

inline const std::string& Records() {
    static const std::string text = detail::RecordsText();
    return text;
}
inline const std::string& Numbers() {
    static const std::string text = detail::NumbersText();
    return text;
}
inline const std::string& Strings() {
    static const std::string text = detail::StringsText();
    return text;
}
inline const std::string& Wide() {
    static const std::string text = detail::WideText();
    return text;
}
inline const std::string& PlayerRecord() {
    static const std::string text = detail::PlayerRecordText();
    return text;
}

inline constexpr std::array<Doc, 5> kDocs = {{
    {"records", &Records},
    {"numbers", &Numbers},
    {"strings", &Strings},
    {"wide", &Wide},
    {"record", &PlayerRecord},
}};

}  // namespace bench_json
