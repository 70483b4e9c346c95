/*
 * Checks app::ParseArgs on argument lists alone: good flags must land in `options` with an empty
 * `error`, and bad input must be reported through `error`.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

using app::ParseArgs;

TEST(AppOptions, ParsesEveryFlag) {
    auto r = ParseArgs({"--headless", "--frames", "10", "--seconds", "2.5", "--data-dir", "/tmp/d", "--size",
                        "720x1280", "--log-level", "warning", "--script", "s.txt", "--screenshot", "a.png", "--seed", "42"});
    // Stops the test on a parse error, so `seconds` is not dereferenced below when it may hold
    // nothing.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 10);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.width, 720);
    EXPECT_EQ(r.options.height, 1280);
    EXPECT_EQ(r.options.logLevel, engine::LogLevel::Warning);
    EXPECT_EQ(r.options.script, "s.txt");
    EXPECT_EQ(r.options.screenshot, "a.png");
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_FALSE(ParseArgs({}).options.seed.has_value()) << "no seed given: the clock's";
}

TEST(AppOptions, RejectsBadFlagsAndValuesWithAMessage) {
    // "3x" guards against accepting a numeric prefix; "nan" and "10x10" are well formed, so they
    // must fail on their values.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"--frames"}, {"--frames", "-1"}, {"--frames", "3x"}, {"--seconds", "nan"},
        {"--seconds", "-2"}, {"--size", "10x10"}, {"--size", "540"}, {"--log-level", "loud"}, {"--data-dir"},
        {"--seed", "-1"}, {"--seed", "x"}};
    for (const auto& args : bad) {
        auto r = ParseArgs(args);
        EXPECT_FALSE(r.error.empty()) << args[0];
    }
}
