// The game's JSON model: parse of the five benchmark documents (bench/JsonBenchDocs.h) beside
// RapidJSON (full-precision numbers and validated UTF-8, as the model reads them) and nlohmann-json,
// each document's three runs one after the other so that their ratios come from the same load;
// print and member access on the ~1 MB records document. Numbers are classified and printed by the
// model's rules (floats to 7 digits), so its printed text is not byte-equal to the others'.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>

#include "bench/JsonBenchDocs.h"
#include "bench/Profile.h"
#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JsonTextWriter.h"

namespace qj = QuibPlugin::Data::Json;

namespace {

template <class ParseFn>
void ParseLoop(benchmark::State& state, const std::string& doc, ParseFn parse) {
    SKY_PROFILE_START();
    for (auto _ : state) {
        if (!parse(doc)) {
            state.SkipWithError("parse failed");
            break;
        }
    }
    SKY_PROFILE_STOP();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
}

bool ParseModel(const std::string& doc) {
    qj::JTokenPtr t = qj::JToken::Parse(doc);
    benchmark::DoNotOptimize(t);
    return t != nullptr;
}

bool ParseRapidJson(const std::string& doc) {
    rapidjson::Document d;
    d.Parse<rapidjson::kParseFullPrecisionFlag | rapidjson::kParseValidateEncodingFlag>(doc.c_str(), doc.size());
    benchmark::DoNotOptimize(d);
    return !d.HasParseError();
}

bool ParseNlohmann(const std::string& doc) {
    auto j = nlohmann::json::parse(doc, nullptr, false);
    benchmark::DoNotOptimize(j);
    return !j.is_discarded();
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const bench_json::Doc& doc : bench_json::kDocs) {
        const auto unit = doc.text == &bench_json::PlayerRecord ? benchmark::kMicrosecond : benchmark::kMillisecond;
        struct Peer {
            const char* name;
            bool (*parse)(const std::string&);
        };
        for (const Peer peer : {Peer{"BM_Parse_Model/", &ParseModel}, Peer{"BM_Parse_RapidJSON/", &ParseRapidJson},
                                Peer{"BM_Parse_Nlohmann/", &ParseNlohmann}}) {
            benchmark::RegisterBenchmark((std::string(peer.name) + doc.name).c_str(),
                                         [text = doc.text, parse = peer.parse](benchmark::State& state) {
                                             ParseLoop(state, text(), parse);
                                         })
                ->Unit(unit);
        }
    }
    return true;
}();

const std::string& Document() { return bench_json::Records(); }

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
