// Faults the table fuzzer (fuzz/tables_fuzz.cpp) found in the balance-table reader, kept as tests.
//
// 1. A "RankData" row with a huge Level made loading run out of memory: the coverage report listed
//    every missing rank from 1 up to the highest Level, one text each. The fuzzer's input was
//    <Row Level="9901483592465" />, a number too large for an int that the field reads as a large
//    positive int; a patch table with a typo in one Level would stop the game at start-up. The
//    report must stay small whatever the values in the table are.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Application.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "foundation/update/FoundationUpdateTypes.h"
#include "data/tables/GameConfigLoader.h"
#include "data/tables/HomeDataTypes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace {

class FuzzRegression : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFoundationUpdateTypes();
        RegisterHomeDataTypes();
        // The shipped tables, wherever the test is started from.
        engine::Resources::SetRoots({std::string(SKY_SOURCE_DIR) + "/resources"});
        // The resource manager makes its update folder in the data folder: a scratch one.
        engine::Application::SetPersistentDataPath(data.string());
        loader = engine::GameObject::Create("Tables")->AddComponent<GameConfigLoader>();
    }
    void TearDown() override {
        tw.world.reset();
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("tables-fuzz-regression-" + std::to_string(::getpid()));
    testing_support::TestWorld tw;
    GameConfigLoader* loader = nullptr;
};

TEST_F(FuzzRegression, CoverageReportOfAFarRankLevelStaysSmall) {
    // A million is enough to show the fault quickly; the fuzzer's value ran out of memory.
    // On top of the shipped tables (complete): one far rank.
    RankData row;
    row.Level = 1000000;
    loader->OnReadRankData(std::move(row));
    ASSERT_TRUE(loader->RankData.Contains(1000000));
    const std::vector<std::string> problems = loader->CoverageProblems(0);
    EXPECT_FALSE(problems.empty());  // the gap is still reported
    EXPECT_LE(problems.size(), 10u) << "one entry per missing rank level";
}

}  // namespace
