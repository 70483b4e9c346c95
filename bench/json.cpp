// JSON parse of five generated documents (bench/JsonBenchDocs.h) and print of the ~1 MB one: our parser
// beside RapidJSON and nlohmann-json.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>
#include <string>

#include "bench/JsonBenchDocs.h"
#include "bench/Profile.h"
#include "engine/json/Json.h"

namespace json = engine::json;

namespace {

// Runs one parser over one document until the library has enough iterations. The parse function
// reports success as a bool, which lets parsers with different result types share this loop.
template <class ParseFn>
void ParseLoop(benchmark::State& state, const std::string& doc, ParseFn parse) {
    SKY_PROFILE_START();
    for (auto _ : state) {
        if (!parse(doc)) {
            // SkipWithError only marks the run as failed and does not leave the loop, hence the
            // break.
            state.SkipWithError("parse failed");
            break;
        }
    }
    SKY_PROFILE_STOP();
    // Input bytes, so the reported rate is document text consumed per second.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}

// The parsed value is destroyed on return, so the time covers building the tree and freeing it.
// The two peers below work the same way.
bool ParseEngine(const std::string& doc) {
    auto v = json::Parse(doc);
    benchmark::DoNotOptimize(v);
    return v.has_value();
}

bool ParseNlohmann(const std::string& doc) {
    // No callback, and false turns exceptions off: bad text yields a discarded value, which the
    // return line turns into false.
    auto v = nlohmann::json::parse(doc, nullptr, false);
    benchmark::DoNotOptimize(v);
    return !v.is_discarded();
}

bool ParseRapidJson(const std::string& doc) {
    // A new Document for each call, so no memory from an earlier parse is reused.
    rapidjson::Document d;
    // Full precision, as ours and nlohmann's are; validated UTF-8, as ours is.
    d.Parse<rapidjson::kParseFullPrecisionFlag | rapidjson::kParseValidateEncodingFlag>(doc.c_str(), doc.size());
    benchmark::DoNotOptimize(d);
    return !d.HasParseError();
}

// Per document, ours and the peers one after the other, so that their ratios come from the same load.
[[maybe_unused]] const bool kRegistered = [] {
    // Runs during static initialization, before main, so the benchmarks are registered by the time
    // the library looks for them.
    for (const bench_json::Doc& doc : bench_json::kDocs) {
        // Picks the unit by comparing function addresses: the player record is shown in
        // microseconds, the other documents in milliseconds.
        const auto unit = doc.text == &bench_json::PlayerRecord ? benchmark::kMicrosecond : benchmark::kMillisecond;
        struct Peer {
            const char* name;
            bool (*parse)(const std::string&);
        };
        for (const Peer peer : {Peer{"BM_Parse_Engine/", &ParseEngine}, Peer{"BM_Parse_RapidJSON/", &ParseRapidJson},
                                Peer{"BM_Parse_Nlohmann/", &ParseNlohmann}}) {
            // The name joins parser and document around a slash, so a filter can select either.
            // The lambda copies both function pointers, because doc and peer are gone when it
            // runs.
            benchmark::RegisterBenchmark((std::string(peer.name) + doc.name).c_str(),
                                         [text = doc.text, parse = peer.parse](benchmark::State& state) {
                                             // text() is called when the benchmark runs, not at
                                             // registration, so start-up does not ask for the
                                             // documents.
                                             ParseLoop(state, text(), parse);
                                         })
                ->Unit(unit);
        }
    }
    // The value itself means nothing; initializing the constant is what makes the lambda run.
    return true;
}();

const std::string& Document() { return bench_json::Records(); }

// Tokens only: what a model built on the reader pays before building anything.
void BM_Tokens_Engine(benchmark::State& state) {
    const std::string& doc = Document();
    for (auto _ : state) {
        // A reader goes through the text once, so each iteration needs a new one. Error ends the
        // loop below just as End does.
        json::JsonReader r(doc);
        json::Token t;
        size_t n = 0;
        while ((t = r.Read()) != json::Token::End && t != json::Token::Error) ++n;
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_Tokens_Engine)->Unit(benchmark::kMillisecond);

void BM_Print_Engine(benchmark::State& state) {
    // Parsed once, outside the timing. Dereferencing v below relies on the document being valid
    // JSON.
    const auto v = json::Parse(Document());
    size_t bytes = 0;
    for (auto _ : state) {
        std::string out = json::Write(*v);
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    // Printed bytes, not input bytes. The value never changes, so the size from the last iteration
    // holds for all of them.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Print_Engine)->Unit(benchmark::kMillisecond);

// The added whitespace counts as output, so compare time per iteration with the compact print
// rather than bytes per second.
void BM_PrintPretty_Engine(benchmark::State& state) {
    const auto v = json::Parse(Document());
    size_t bytes = 0;
    for (auto _ : state) {
        std::string out = json::Write(*v, {.pretty = true});
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_PrintPretty_Engine)->Unit(benchmark::kMillisecond);

void BM_Print_Nlohmann(benchmark::State& state) {
    // Unlike ParseNlohmann, this form throws on bad text.
    const auto v = nlohmann::json::parse(Document());
    size_t bytes = 0;
    for (auto _ : state) {
        std::string out = v.dump();
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Print_Nlohmann)->Unit(benchmark::kMillisecond);

void BM_Print_RapidJSON(benchmark::State& state) {
    rapidjson::Document d;
    d.Parse<rapidjson::kParseFullPrecisionFlag>(Document().c_str());
    size_t bytes = 0;
    for (auto _ : state) {
        // Buffer and writer are made anew each time, so growing the output is measured, as it is
        // for the printers that return a new string.
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        d.Accept(writer);
        // The size leaves out the terminating null that GetString adds.
        bytes = buffer.GetSize();
        benchmark::DoNotOptimize(buffer.GetString());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Print_RapidJSON)->Unit(benchmark::kMillisecond);

}  // namespace
