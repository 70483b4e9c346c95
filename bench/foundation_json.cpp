// The game's JSON model: parse and print of a ~1 MB document, beside nlohmann-json and RapidJSON on
// the same text. Numbers are classified and printed by the model's rules (floats to 7 digits), so
// its printed text is not byte-equal to the others'.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>

#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JsonTextWriter.h"

namespace qj = QuibPlugin::Data::Json;

namespace {

// Records shaped like saved game data: integers, floats, long numbers, short and non-ASCII texts,
// nesting.
const std::string& Document() {
    static const std::string text = [] {
        qj::JsonTextWriter w;
        w.ArrayStart();
        uint32_t seed = 12345;
        auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
        for (int i = 0; w.str().size() < 1'000'000; ++i) {
            w.ObjectStart();
            w.PropertyName("id");
            w.Int(i);
            w.PropertyName("name");
            w.String("plane-" + std::to_string(i));
            w.PropertyName("title");
            w.String("\xE9\xA3\x9E\xE6\x9C\xBA \"No. " + std::to_string(i % 40) + "\"\n");
            w.PropertyName("level");
            w.Int(next() % 50);
            w.PropertyName("speed");
            w.Float(static_cast<float>(next() % 100000) / 997.0f);
            w.PropertyName("coins");
            w.Int(static_cast<int64_t>(next()) * 100003);
            w.PropertyName("owned");
            w.Bool(next() % 2 == 0);
            w.PropertyName("boost");
            w.Null();
            w.PropertyName("pos");
            w.ObjectStart();
            w.PropertyName("x");
            w.Double(i * 0.25);
            w.PropertyName("y");
            w.Double(-i * 1.5e-3);
            w.ObjectEnd();
            w.PropertyName("tags");
            w.ArrayStart();
            w.String("air");
            w.String("fast");
            w.Int(i % 7);
            w.ArrayEnd();
            w.ObjectEnd();
        }
        w.ArrayEnd();
        return w.Take();
    }();
    return text;
}

void BM_Parse_Model(benchmark::State& state) {
    const std::string& doc = Document();
    for (auto _ : state) {
        qj::JArrayPtr a = qj::JArray::Parse(doc);
        if (!a) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(a);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
}
BENCHMARK(BM_Parse_Model)->Unit(benchmark::kMillisecond);

void BM_Parse_Nlohmann(benchmark::State& state) {
    const std::string& doc = Document();
    for (auto _ : state) {
        auto j = nlohmann::json::parse(doc);
        benchmark::DoNotOptimize(j);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
}
BENCHMARK(BM_Parse_Nlohmann)->Unit(benchmark::kMillisecond);

void BM_Parse_RapidJson(benchmark::State& state) {
    const std::string& doc = Document();
    for (auto _ : state) {
        rapidjson::Document d;
        d.Parse<rapidjson::kParseFullPrecisionFlag | rapidjson::kParseValidateEncodingFlag>(doc.c_str(), doc.size());
        if (d.HasParseError()) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(d);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
}
BENCHMARK(BM_Parse_RapidJson)->Unit(benchmark::kMillisecond);

void BM_Print_Model(benchmark::State& state) {
    qj::JArrayPtr a = qj::JArray::Parse(Document());
    size_t bytes = 0;
    for (auto _ : state) {
        std::string s = a->ToString();
        bytes = s.size();
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Print_Model)->Unit(benchmark::kMillisecond);

void BM_PrintPretty_Model(benchmark::State& state) {
    qj::JArrayPtr a = qj::JArray::Parse(Document());
    size_t bytes = 0;
    for (auto _ : state) {
        std::string s = a->ToFormatString();
        bytes = s.size();
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_PrintPretty_Model)->Unit(benchmark::kMillisecond);

void BM_Print_Nlohmann(benchmark::State& state) {
    auto j = nlohmann::json::parse(Document());
    size_t bytes = 0;
    for (auto _ : state) {
        // Non-ASCII escaped, as the model does.
        std::string s = j.dump(-1, ' ', true);
        bytes = s.size();
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Print_Nlohmann)->Unit(benchmark::kMillisecond);

void BM_Print_RapidJson(benchmark::State& state) {
    rapidjson::Document d;
    d.Parse(Document().c_str(), Document().size());
    size_t bytes = 0;
    for (auto _ : state) {
        rapidjson::StringBuffer buf;
        rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::ASCII<>> w(buf);
        d.Accept(w);
        bytes = buf.GetSize();
        benchmark::DoNotOptimize(buf.GetString());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Print_RapidJson)->Unit(benchmark::kMillisecond);

// Reading members of a parsed record, the game's common path (found and missing names).
void BM_Access_Model(benchmark::State& state) {
    qj::JArrayPtr a = qj::JArray::Parse(Document());
    for (auto _ : state) {
        int64_t sum = 0;
        for (const qj::JTokenPtr& t : *a) {
            sum += t->Item("level")->OptInt(0) + t->Item("missing")->OptInt(1);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Access_Model)->Unit(benchmark::kMillisecond);

}  // namespace
