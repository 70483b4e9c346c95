// Throughput of Decimal arithmetic and text, on coin-like values (a few to 20 digits, scales 0..4)
// and on full-width values that force the rounding paths.
#include "engine/core/Decimal.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::Decimal;

// The masked index wraps like a remainder: with 1024 values, 1025 & 1023 is 1. Another size must
// stay a power of two, and every input list below must hold exactly this many values.
constexpr std::size_t kCount = 1024;  // power of two: index with a mask

// Steps a linear congruential generator whose modulus is 2^64 through unsigned wrap-around, so a
// seed fixes the whole sequence. The shift drops the 11 lowest bits, which repeat after short
// periods (the lowest just alternates) and would show in the callers' small remainders such as %
// 4.
std::uint64_t Next(std::uint64_t& state) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return state >> 11;
}

// Coin amounts: up to 15 integer digits, scale 0..4.
std::vector<Decimal> CoinValues(std::uint64_t seed) {
    std::vector<Decimal> v;
    std::uint64_t s = seed;
    for (std::size_t i = 0; i < kCount; ++i) {
        auto m = static_cast<std::uint32_t>(Next(s));
        // Staying below 100000 keeps the 15-digit limit: the largest value is 99999 * 2^32 +
        // 4294967295 = 429496729599999.
        auto hiPart = static_cast<std::uint32_t>(Next(s) % 100000);
        v.push_back(Decimal::FromParts(m, hiPart, 0, Next(s) % 4 == 0, static_cast<int>(Next(s) % 5)));
    }
    return v;
}

// Near full width (28-29 digits) and larger scales, so results must be rounded back into 96 bits.
std::vector<Decimal> WideValues(std::uint64_t seed) {
    std::vector<Decimal> v;
    std::uint64_t s = seed;
    for (std::size_t i = 0; i < kCount; ++i) {
        // The | 1u keeps the high word from being zero, so each value needs more than 64 bits. The
        // scale runs from 10 + 0 to 10 + 18 = 28.
        v.push_back(Decimal::FromParts(static_cast<std::uint32_t>(Next(s)), static_cast<std::uint32_t>(Next(s)),
                                       static_cast<std::uint32_t>(Next(s)) | 1u, Next(s) % 2 == 0,
                                       10 + static_cast<int>(Next(s) % 19)));
    }
    return v;
}

// Times op on pairs from two lists of kCount values. The callers build the lists as arguments,
// before the loop starts, so making them is not measured. The returned flag is kept but not
// checked: an op that returns false counts as an item like the others.
template <class Op>
void RunBinary(benchmark::State& state, const std::vector<Decimal>& a, const std::vector<Decimal>& b, Op op) {
    std::size_t i = 0;
    for (auto _ : state) {
        Decimal r;
        // The step 7 is odd, so it shares no factor with 1024 and every b value is used once per
        // 1024 rounds, paired with a different a value. For i = 0 the pair is a[0], b[3]; for i =
        // 146 it is a[146], b[1], as 1025 wraps to 1.
        bool ok = op(a[i & (kCount - 1)], b[(i * 7 + 3) & (kCount - 1)], r);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(r);
        ++i;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void BM_AddCoins(benchmark::State& state) {
    RunBinary(state, CoinValues(1), CoinValues(2), Decimal::TryAdd);
}
// The second operand is a coin value on purpose of contrast: scales 10..28 meet scales 0..4, so
// the two differ by at least 6 places.
void BM_AddWide(benchmark::State& state) {
    RunBinary(state, WideValues(1), CoinValues(2), Decimal::TryAdd);
}
void BM_MultiplyCoins(benchmark::State& state) {
    RunBinary(state, CoinValues(3), CoinValues(4), Decimal::TryMultiply);
}
void BM_MultiplyWide(benchmark::State& state) {
    RunBinary(state, WideValues(3), WideValues(4), Decimal::TryMultiply);
}
void BM_DivideCoins(benchmark::State& state) {
    RunBinary(state, CoinValues(5), CoinValues(6), Decimal::TryDivide);
}
void BM_DivideWide(benchmark::State& state) {
    RunBinary(state, WideValues(5), WideValues(6), Decimal::TryDivide);
}
// Has its own loop because Compare returns its result directly, where RunBinary needs an op that
// fills a third argument. The index pattern is the same.
void BM_CompareMixedScale(benchmark::State& state) {
    auto a = CoinValues(7), b = CoinValues(8);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Decimal::Compare(a[i & (kCount - 1)], b[(i * 7 + 3) & (kCount - 1)]));
        ++i;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void BM_ToString(benchmark::State& state) {
    auto v = CoinValues(9);
    std::size_t i = 0;
    for (auto _ : state) {
        std::string s = v[i++ & (kCount - 1)].ToString();
        benchmark::DoNotOptimize(s.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

// The allocation-free form a per-frame label would use.
void BM_AppendFixedToReusedBuffer(benchmark::State& state) {
    auto v = CoinValues(10);
    std::string buffer;
    // Reserved before timing starts; a coin value with sign, separators and two decimals stays
    // well under 64 characters.
    buffer.reserve(64);
    std::size_t i = 0;
    for (auto _ : state) {
        // AppendFixedTo adds to what is there, so without this the text would grow with each
        // round. Clearing keeps the capacity.
        buffer.clear();
        v[i++ & (kCount - 1)].AppendFixedTo(buffer, 2, ",");
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void BM_Parse(benchmark::State& state) {
    std::vector<std::string> texts;
    // Formatting happens here, outside the timed loop, and yields kCount texts, as the mask below
    // requires.
    for (const Decimal& d : CoinValues(11)) texts.push_back(d.ToString());
    std::size_t i = 0;
    for (auto _ : state) {
        Decimal d;
        benchmark::DoNotOptimize(Decimal::TryParse(texts[i++ & (kCount - 1)], d));
        benchmark::DoNotOptimize(d);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

BENCHMARK(BM_AddCoins);
BENCHMARK(BM_AddWide);
BENCHMARK(BM_MultiplyCoins);
BENCHMARK(BM_MultiplyWide);
BENCHMARK(BM_DivideCoins);
BENCHMARK(BM_DivideWide);
BENCHMARK(BM_CompareMixedScale);
BENCHMARK(BM_ToString);
BENCHMARK(BM_AppendFixedToReusedBuffer);
BENCHMARK(BM_Parse);

}  // namespace
