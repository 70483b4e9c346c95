// JSON parse and print of a ~1 MB generated document: our parser beside nlohmann-json and RapidJSON.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>
#include <string>

#include "engine/json/Json.h"

namespace json = engine::json;

namespace {

// Records shaped like game data: numbers of every kind, short and non-ASCII strings, nesting.
const std::string& Document() {
    static const std::string text = [] {
        json::JsonWriter w;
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
    }();
    return text;
}

void BM_Parse_Engine(benchmark::State& state) {
    const std::string& doc = Document();
    for (auto _ : state) {
        auto v = json::Parse(doc);
        if (!v) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_Parse_Engine)->Unit(benchmark::kMillisecond);

void BM_Parse_Nlohmann(benchmark::State& state) {
    const std::string& doc = Document();
    for (auto _ : state) {
        auto v = nlohmann::json::parse(doc, nullptr, false);
        if (v.is_discarded()) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_Parse_Nlohmann)->Unit(benchmark::kMillisecond);

void BM_Parse_RapidJSON(benchmark::State& state) {
    const std::string& doc = Document();
    for (auto _ : state) {
        rapidjson::Document d;
        // Full precision, as ours and nlohmann's are; validated UTF-8, as ours is.
        d.Parse<rapidjson::kParseFullPrecisionFlag | rapidjson::kParseValidateEncodingFlag>(doc.c_str(), doc.size());
        if (d.HasParseError()) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(d);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_Parse_RapidJSON)->Unit(benchmark::kMillisecond);

// Tokens only: what a model built on the reader pays before building anything.
void BM_Tokens_Engine(benchmark::State& state) {
    const std::string& doc = Document();
    for (auto _ : state) {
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
    const auto v = json::Parse(Document());
    size_t bytes = 0;
    for (auto _ : state) {
        std::string out = json::Write(*v);
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Print_Engine)->Unit(benchmark::kMillisecond);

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
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        d.Accept(writer);
        bytes = buffer.GetSize();
        benchmark::DoNotOptimize(buffer.GetString());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Print_RapidJSON)->Unit(benchmark::kMillisecond);

}  // namespace
