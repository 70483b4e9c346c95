/*
 * Builds a scratch folder tree before each test, points the engine's resource, data and streaming
 * paths into it, and deletes it afterwards. Tests fill the tree through Resource and Streaming,
 * which share WriteFile. A fixture that overrides SetUp has to call this one first, since root and
 * the paths are set only here.
 */
#pragma once
// A world with its own resources, streaming assets and data folder in a scratch folder, and the
// process-wide language state put back after each test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Application.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Resources.h"
#include "foundation/json/NumberFormat.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedDict.h"
#include "foundation/localization/TextFontReassign.h"
#include "foundation/update/FoundationUpdateTypes.h"
#include "tests/support/TestWorld.h"

namespace loc_test {

namespace fs = std::filesystem;

// Parent folders are created on the way, so "zh/UI/A.txt" can be written directly. Binary mode
// keeps line ends such as \r\n as given.
inline void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class LocalizationTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        engine::RegisterAssetTypes();
        RegisterFoundationUpdateTypes();
        // The process id and test name keep test processes running at the same time out of each
        // other's folders.
        root = fs::temp_directory_path() / ("loc-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "res");
        fs::create_directories(root / "streaming");
        engine::Resources::SetRoots({(root / "res").string()});
        engine::Application::SetPersistentDataPath((root / "data").string());
        engine::Application::SetStreamingAssetsPath((root / "streaming").string());
        LocalizedDict::UnLoad();
    }
    void TearDown() override {
        LocalizedDict::UnLoad();
        QuibPlugin::Localization::Localization::SetLanguage(QuibPlugin::Localization::LanguageEnum::unkonwn);
        // A test that ends in German would otherwise leave the comma in force for later tests in
        // the same process.
        QuibPlugin::NumberFormat::SetDecimalSeparator('.');
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    void Resource(const std::string& relative, std::string_view bytes) {
        WriteFile(root / "res" / relative, bytes);
        engine::Resources::Refresh();
    }
    void Streaming(const std::string& relative, std::string_view bytes) { WriteFile(root / "streaming" / relative, bytes); }

    fs::path root;
};

}  // namespace loc_test
