// Parse, and its one-pass path, must accept and refuse exactly what the token reader does, give the same values (number text,
// its views bit for bit, member order, repeated keys) and the same errors, over a table of tricky texts,
// thousands of deterministic mutations of them and the benchmark's documents. The outcomes of the
// whole corpus are also pinned by a digest taken from the parser as it was before it was tuned.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "bench/JsonBenchDocs.h"
#include "engine/json/Json.h"
#include "engine/json/JsonDetail.h"

namespace json = engine::json;

namespace {

// Writes a string between quotes, with the quote, the percent sign and each byte outside printable
// ASCII as % and two hex digits. Byte 0xC3 becomes %c3 and a literal percent sign becomes %25, so
// different strings cannot give the same text.
void AppendBytes(std::string& out, const std::string& s) {
    static const char* hex = "0123456789abcdef";
    out += '"';
    for (const char c : s) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and the
        // shift below would index before the table.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F && c != '"' && c != '%') {
            out += c;
        } else {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 15];
        }
    }
    out += '"';
}

// Everything a caller can see of a parsed value.
void Describe(const json::JsonValue& v, std::string& out) {
    // Each kind of value opens with its own character: n, t, f, a quote, #, [ or {. None is E,
    // which ErrorText uses, so the first character of an outcome tells acceptance from refusal.
    switch (v.type()) {
        case json::JsonType::Null: out += 'n'; break;
        case json::JsonType::Bool: out += v.AsBool() ? 't' : 'f'; break;
        case json::JsonType::String: AppendBytes(out, v.AsString()); break;
        case json::JsonType::Number: {
            const double d = v.AsDouble();
            // Comparing bits instead of a printed double catches a difference in the last place
            // and tells -0.0 from 0.0.
            uint64_t bits = 0;
            std::memcpy(&bits, &d, sizeof bits);
            // 1.0 becomes "#1.0 r 1 1 4607182418800017408": the source text, the integer flag, the
            // int64 and int views, then the double's bits as a decimal number.
            out += "#" + v.NumberText() + (v.IsInteger() ? " i " : " r ") + std::to_string(v.AsInt64()) + " " +
                   std::to_string(v.AsInt()) + " " + std::to_string(bits);
            break;
        }
        case json::JsonType::Array:
            out += '[';
            for (const auto& item : v.Items()) {
                Describe(item, out);
                out += ',';
            }
            out += ']';
            break;
        case json::JsonType::Object:
            out += '{';
            // Members are written in stored order, so a parser with the right values but a moved
            // key still shows a difference.
            for (const auto& [key, value] : v.Members()) {
                AppendBytes(out, key);
                out += ':';
                Describe(value, out);
                out += ',';
            }
            out += '}';
            break;
    }
}

// Both the byte offset and the described message go in, so two refusals match only if they agree
// on place and wording.
std::string ErrorText(const json::ParseError& e) {
    return "E " + std::to_string(e.offset) + " " + e.Describe();
}

struct Mode {
    json::ReadOptions options;
    int maxDepth;
};
// The third mode is strict with a depth limit of 3, so that seeds with four or more nested
// containers reach the nesting error.
const Mode kModes[] = {{{}, 512}, {{.comments = true, .singleQuotes = true}, 512}, {{}, 3}};

// Reduces success or failure of Parse to one string, which lets the two parsers be compared by
// plain string equality.
std::string Outcome(const std::string& text, const Mode& mode) {
    json::ParseError err;
    const std::optional<json::JsonValue> v = json::Parse(text, mode.options, &err, mode.maxDepth);
    if (!v) return ErrorText(err);
    std::string out;
    Describe(*v, out);
    return out;
}

// The token reader folded into the same description: strings, names and number text as the reader
// gives them, repeated keys resolved as documented (the last value in the first key's place).
struct Node {
    // For a container this is its start token, by which add tells objects from arrays.
    json::Token token;
    std::string text;
    bool b = false;
    std::vector<std::pair<std::string, Node>> children;  // arrays: empty names
};

// Has to write the same format as Describe, character for character; a change to one needs the
// same change in the other.
void DescribeNode(const Node& n, std::string& out) {
    switch (n.token) {
        case json::Token::Null: out += 'n'; break;
        case json::Token::Boolean: out += n.b ? 't' : 'f'; break;
        case json::Token::String: AppendBytes(out, n.text); break;
        case json::Token::Int:
        case json::Token::Double: {
            // The views come from the value model itself, built from the reader's literal text.
            const json::JsonValue v = json::JsonValue::FromNumberText(n.text);
            Describe(v, out);
            break;
        }
        case json::Token::ArrayStart:
            out += '[';
            for (const auto& [name, child] : n.children) {
                DescribeNode(child, out);
                out += ',';
            }
            out += ']';
            break;
        // What remains is ObjectStart: ReaderOutcome makes nodes from values and container starts,
        // never from names or end tokens.
        default:
            out += '{';
            for (const auto& [name, child] : n.children) {
                AppendBytes(out, name);
                out += ':';
                DescribeNode(child, out);
                out += ',';
            }
            out += '}';
            break;
    }
}

// Builds the tree without recursion: an open container waits on the stack until its end token,
// then goes to add as a finished value of the container around it.
std::string ReaderOutcome(const std::string& text, const Mode& mode) {
    json::JsonReader r(text, mode.maxDepth, mode.options);
    std::vector<Node> stack;
    // Runs parallel to stack, with one slot for each open container holding the property name read
    // last; for an array the slot stays empty.
    std::vector<std::string> names;
    std::optional<Node> root;
    // Attaches a finished value to the innermost open container, or makes it the root when none is
    // open, as for a text that is a single number.
    auto add = [&](Node n) {
        if (stack.empty()) {
            root = std::move(n);
            return;
        }
        Node& parent = stack.back();
        // The name is used once, so it can be moved out; the next PropertyName token fills the
        // slot again.
        std::string name = parent.token == json::Token::ObjectStart ? std::move(names.back()) : std::string();
        if (parent.token == json::Token::ObjectStart) {
            // A repeat overwrites the node found and returns before the append:
            // {"a":1,"b":2,"a":3} keeps a before b and gives it the value 3.
            for (auto& [k, child] : parent.children) {
                if (k == name) {
                    child = std::move(n);
                    return;
                }
            }
        }
        parent.children.emplace_back(std::move(name), std::move(n));
    };
    for (;;) {
        const json::Token t = r.Read();
        switch (t) {
            case json::Token::ObjectStart:
            case json::Token::ArrayStart:
                stack.push_back(Node{t, {}, false, {}});
                names.emplace_back();
                break;
            case json::Token::PropertyName: names.back() = r.text(); break;
            case json::Token::ObjectEnd:
            case json::Token::ArrayEnd: {
                Node done = std::move(stack.back());
                // Both stacks are popped before add runs, so that it finds the parent and the
                // parent's pending name. Otherwise the back of the stack would still be the
                // container just closed.
                stack.pop_back();
                names.pop_back();
                add(std::move(done));
                break;
            }
            // root is set by now: End follows a complete value, while a text without one, such as
            // the empty seed, ends in Error.
            case json::Token::End: {
                std::string out;
                DescribeNode(*root, out);
                return out;
            }
            // The partly built tree is dropped; a refused text is described by its error alone.
            case json::Token::Error: return ErrorText(r.error());
            default: add(Node{t, r.text(), r.boolValue(), {}}); break;
        }
    }
}

// Texts that reach every branch of the grammar, the decoder and the duplicate-key handling.
std::vector<std::string> Seeds() {
    std::vector<std::string> seeds = {
        R"({"a":[1,-2.5,3e10,-0,0.0,1E-5,true,false,null,"x"],"b":{"c":{}},"d":[]})",
        " \t\r\n[ 1 , [ 2 , [ 3 ] ] , { \"k\" : \"v\" } ] \n",
        R"({"a":1,"b":2,"a":3,"c":{"a":1,"a":[2]},"b":null})",
        R"(["\"\\\/\b\f\n\r\t","\u00e9\u00E9\u4e2d","\ud83d\ude00","\ud800","\udc00x","\ud800\u0041","\u0000"])",
        "[\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x80\xF4\x8F\xBF\xBF\",\"\x7F\",\"plain ascii text that runs on\"]",
        "\xEF\xBB\xBF{\"bom\":true}",
        "[0,-0,1,-1,9223372036854775807,-9223372036854775808,9223372036854775808,18446744073709551615,"
        "18446744073709551616,-9223372036854775809,123456789012345678901234567890]",
        "[0.1,1.0,1e2,1E+2,1e-2,-2.75,1e400,-1e400,1e-400,4.9e-324,2.2250738585072014e-308,"
        "1.7976931348623157e308,0.30000000000000004,-0.0,123.456e-7,1" + std::string(30, '0') + "e-25]",
        "// lead\n{'single': 'it\\'s', /* mid */ \"n\": [1, /**/ 2] // tail\n}",
        "[[[[[1]]]],{\"a\":{\"b\":{\"c\":{}}}}]",
        R"({"k0":0,"k1":1,"k2":2,"k3":3,"k4":4,"k5":5,"k6":6,"k7":7,"k8":8,"k9":9,"k10":10,"k11":11,"k12":12,"k13":13,"k14":14,"k15":15,"k16":16,"k5":"five","k16":[16],"k0":{"z":0},"new":1})",
        "{\"\":1,\"\xE9\xA3\x9E\":2,\"\\u00e9\":3,\"\xC3\xA9\":4}",
        "\"a lone string with \\\"escapes\\\" and \xE4\xB8\xAD\xE6\x96\x87\"",
        "  42  ",
        "true",
        "null",
        "[1,]",
        R"({"a":1,})",
        "{\"a\" 1}",
        "[1 2]",
        "[\n1,\n  @]",
        "\"\xC3\x28\xED\xA0\x80\xC0\xAF\xF4\x90\x80\x80\"",
        "[\"\\x\",\"\\u12G4\"]",
        "01",
        "-",
        "1.e5",
        "[tru]",
        "{\"a\":\"b\"}x",
        "/* open",
        "",
    };
    // 60 members share 45 names, so key0 to key14 come twice: key0 is first 0 and ends as 45,
    // still in first place. Counting the object, the arrays under "last" reach 22 levels, past the
    // limit of 3 in the third mode.
    std::string wide = "{";
    for (int i = 0; i < 60; ++i) wide += "\"key" + std::to_string(i % 45) + "\":" + std::to_string(i) + ",";
    wide += "\"last\":[" + std::string(20, '[') + std::string(20, ']') + "]}";
    seeds.push_back(wide);
    return seeds;
}

// Deterministic mutations: bytes dropped, doubled, replaced by structural or awkward bytes, and cuts.
std::vector<std::string> Mutations(const std::vector<std::string>& seeds, int perSeed) {
    // The array has no added terminator, so sizeof is the number of entries, and the zero byte
    // among them can be drawn like the others.
    static const char kBytes[] = {'"', '\\', '{', '}', '[', ']', ',', ':', '0', '9', '-', '+', 'e', 'E', '.', 'u',
                                  '/', '*', '\'', '\n', ' ', 't', 'n', 'd', 'D', '\x80', '\xC3', '\xED', '\xF4',
                                  '\xFF', '\0', '\x1F'};
    // A fixed start and unsigned arithmetic that wraps give the same sequence on every run.
    uint32_t seed = 2027;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    std::vector<std::string> out;
    for (const std::string& s : seeds) {
        for (int m = 0; m < perSeed; ++m) {
            std::string t = s;
            // Makes one to three edits. The order of the draws shapes the corpus: one call to next
            // more or less changes later mutations, and with them the pinned digest.
            for (int k = 0, edits = 1 + static_cast<int>(next() % 3); k < edits; ++k) {
                // The position may equal the size, one past the last byte. An insert then appends,
                // the cases that need an existing byte do nothing, and a cut keeps the whole text.
                const size_t at = t.empty() ? 0 : next() % (t.size() + 1);
                switch (next() % 5) {
                    case 0:
                        if (at < t.size()) t.erase(at, 1);
                        break;
                    case 1:
                        if (at < t.size()) t.insert(at, 1, t[at]);
                        break;
                    case 2: t.insert(at, 1, kBytes[next() % sizeof kBytes]); break;
                    case 3:
                        if (at < t.size()) t[at] = kBytes[next() % sizeof kBytes];
                        break;
                    default: t.resize(at); break;
                }
            }
            out.push_back(std::move(t));
        }
    }
    return out;
}

// Folds one string into a running FNV-1a hash, wrapping at 64 bits. The closing 0xFF step marks
// the string's end, so "ab" then "c" hashes differently from "a" then "bc".
uint64_t Fnv(uint64_t h, const std::string& s) {
    for (const char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return (h ^ 0xFF) * 1099511628211ull;
}

}  // namespace

TEST(JsonParseAgreement, ParseMatchesTheReaderOnTrickyAndMutatedTexts) {
    std::vector<std::string> corpus = Seeds();
    // 31 seeds with 120 mutations each make 3751 texts together with the seeds themselves, or
    // 11253 outcomes over the three modes.
    const std::vector<std::string> mutated = Mutations(corpus, 120);
    corpus.insert(corpus.end(), mutated.begin(), mutated.end());

    uint64_t digest = 14695981039346656037ull;
    int accepted = 0;
    int refused = 0;
    for (const std::string& text : corpus) {
        for (const Mode& mode : kModes) {
            const std::string got = Outcome(text, mode);
            const std::string want = ReaderOutcome(text, mode);
            ASSERT_EQ(got, want) << "text: " << text << "\nmaxDepth " << mode.maxDepth
                                 << (mode.options.comments ? " lenient" : " strict");
            // The one-pass path itself takes every text the reader takes (Parse would hide a refusal).
            json::JsonValue direct;
            // Only acceptance is compared here; the values were compared above through Parse.
            ASSERT_EQ(json::detail::ParseDirect(text, mode.options, mode.maxDepth, direct), got[0] != 'E')
                << "text: " << text;
            digest = Fnv(digest, got);
            (got[0] == 'E' ? refused : accepted) += 1;
        }
    }
    // Both outcomes must be well represented for the corpus to mean anything.
    EXPECT_GT(accepted, 1000);
    EXPECT_GT(refused, 1000);
    // The value depends on each outcome and on their order, so a new seed, another mutation count
    // or a reworded error changes it even while both parsers agree.
    EXPECT_EQ(digest, 9184639553669398708ull) << "the outcomes differ from the untuned parser's";
}

TEST(JsonParseAgreement, BenchmarkDocumentsReadTheSameThroughBothPaths) {
    uint64_t digest = 14695981039346656037ull;
    for (const bench_json::Doc& doc : bench_json::kDocs) {
        SCOPED_TRACE(doc.name);
        // kModes[0] is strict with depth 512, the same settings that ParseDirect gets below.
        const std::string got = Outcome(doc.text(), kModes[0]);
        // Two matching errors would pass the comparison below, so acceptance is required first.
        ASSERT_NE(got[0], 'E') << got;
        EXPECT_EQ(got, ReaderOutcome(doc.text(), kModes[0]));
        json::JsonValue direct;
        EXPECT_TRUE(json::detail::ParseDirect(doc.text(), {}, 512, direct));
        digest = Fnv(digest, got);
    }
    // Catches a change that affects both paths alike, which comparing them with each other cannot
    // show.
    EXPECT_EQ(digest, 1728062476619858557ull) << "the documents read differently from the untuned parser";
}
