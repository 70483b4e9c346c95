#pragma once
// A headless world with the recording plug-in and an in-memory analytics SDK installed, the source
// tree's resources, and the process-wide caches of the platform layer cleared. Restores the previous
// plug-in and SDK when done.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/assets/Application.h"
#include "engine/assets/Resources.h"
#include "engine/device/RecordingNativePlugin.h"
#include "platform/client/Client.h"
#include "platform/modules/AnalyticsSdk.h"
#include "platform/native/NativeModule.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace platform_test {

// The answer of a plug-in's "init".
inline constexpr const char* kInitReply =
    R"({"Config":{"TypeName":"phone","CanAutoLogin":true,"SupportPay":true,"SupportQuit":false,)"
    R"("SupportReview":true,"UseKesto":false,"IsRovuvuru":false,"KestoAppID":"K1"},"LoginData":{"uid":"7"}})";

class PlatformTest : public ::testing::Test {
protected:
    PlatformTest() {
        engine::Resources::SetRoots({std::string(SKY_SOURCE_DIR) + "/resources"});
        auto rec = std::make_unique<engine::RecordingNativePlugin>();
        plugin = rec.get();
        oldPlugin_ = engine::NativePlugin::Install(std::move(rec));
        auto sdk = std::make_unique<GameClient::MemoryAnalyticsSdk>();
        analytics = sdk.get();
        oldSdk_ = GameClient::AnalyticsSdk::Install(std::move(sdk));
        GameClient::NativeModule::ClearCachedDeviceID();
    }
    ~PlatformTest() override {
        tw.world.reset();
        GameClient::NativeModule::ClearCachedDeviceID();
        engine::NativePlugin::Install(std::move(oldPlugin_));
        GameClient::AnalyticsSdk::Install(std::move(oldSdk_));
    }

    void Step(int frames = 1) { tw.Step(frames); }
    // Client::Create, Init, and the plug-in's init answered.
    GameClient::Client* StartClient(std::function<void()> cb = {}) {
        GameClient::Client* c = GameClient::Client::Create();
        c->Init(std::move(cb));
        plugin->Answer(1, kInitReply);
        return c;
    }

    testing_support::TestWorld tw;
    engine::RecordingNativePlugin* plugin = nullptr;
    GameClient::MemoryAnalyticsSdk* analytics = nullptr;

private:
    std::unique_ptr<engine::NativePlugin> oldPlugin_;
    std::unique_ptr<GameClient::AnalyticsSdk> oldSdk_;
};

// A scratch folder of this test process, removed at the end.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& tag)
        : dir_(std::filesystem::temp_directory_path() / ("platform-" + tag + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    std::string path() const { return dir_.string(); }

private:
    std::filesystem::path dir_;
};

}  // namespace platform_test
