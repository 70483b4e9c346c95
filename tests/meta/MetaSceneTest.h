#pragma once
// The meta-game screens in the home scene as the game runs it (HomeSceneTest): the tutorial over,
// rewarded videos answered by a scripted ads link (each request kept until the test answers it),
// and taps on HUD and dialog objects where they are drawn.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/economy/Utils.h"
#include "data/record/GameData.h"
#include "engine/core/GameObject.h"
#include "foundation/json/JObject.h"
#include "home/board/HomeController.h"
#include "platform/modules/AnalyticsSdk.h"
#include "tests/home/controller/HomeSceneTest.h"
#include "ui/framework/ModMenu.h"

namespace meta_scene_test {

class MetaSceneTest : public home_scene_test::HomeSceneTest {
protected:
    // The tutorial is over and videos are scripted.
    void Script() {
        GameData* data = GameData::Ins();
        ASSERT_NE(data, nullptr);
        data->CombatHelp = true;
        data->BuyHelp2 = true;
        data->BuyHelp1 = true;
        data->GameHelp = true;
        Vorlash::Utils::Hooks& ads = Vorlash::Utils::Links();
        ads.isVideoReady = [](std::string_view) { return true; };
        ads.showVideo = [this](std::string_view, std::function<void()> start, Vorlash::Utils::AdFinish finish) {
            if (start) start();
            videos.push_back(std::move(finish));
        };
    }
    // The game closed and started again at `unixSeconds` (the tutorial still over, videos scripted anew).
    void RestartAt(int64_t unixSeconds) {
        tw->world->SendApplicationPause(true);
        ASSERT_TRUE(engine::PlayerPrefs::Save());
        NewWorld();
        tw->wallClock->Set(unixSeconds * 1000);
        nullDevice.reset();
        Boot();
        videos.clear();
        answered = 0;
        Script();
    }
    // Answers the oldest unanswered video.
    void Watch(bool complete = true) {
        ASSERT_LT(answered, videos.size());
        videos[answered++](QuibPlugin::Data::Json::JObject::OptParse(complete ? R"({"Status":true})" : R"({"Status":false})"));
        Frames(2);
    }

    // The active component T of the screen object `name`, or null.
    template <class T>
    static T* Screen(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        T* c = go ? go->GetComponent<T>() : nullptr;
        return c && c->isActiveAndEnabled() ? c : nullptr;
    }
    // A tap on the object at `path` under `root`.
    void TapAt(engine::Component* root, const char* path) {
        ASSERT_NE(root, nullptr) << path;
        engine::Transform* t = root->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        ASSERT_TRUE(t->gameObject()->activeInHierarchy()) << path;
        TapUI(t);
    }
    void TapHud(const char* path) { TapAt(HomeController::Ins(), path); }
    void Escape() {
        input.BeginFrame();
        input.SetKey(engine::KeyCode::Escape, true);
        Step();
        input.BeginFrame();
        input.SetKey(engine::KeyCode::Escape, false);
        Step();
    }
    static int TopGroups() {
        QuibUI::UIPage* page = UI::ModMenu::Ins()->TopPage();
        return page ? page->GroupCount() : 0;
    }
    static int Events(const std::string& name, const std::string& key = "", const std::string& value = "") {
        int n = 0;
        auto& sdk = static_cast<GameClient::MemoryAnalyticsSdk&>(GameClient::AnalyticsSdk::Ins());
        for (const auto& e : sdk.events) {
            if (e.name != name) continue;
            if (key.empty()) {
                ++n;
                continue;
            }
            for (const auto& [k, v] : e.values)
                if (const auto* s = std::get_if<std::string>(&v); k == key && s && (value.empty() || *s == value)) ++n;
        }
        return n;
    }

    std::vector<Vorlash::Utils::AdFinish> videos;
    size_t answered = 0;
};

}  // namespace meta_scene_test
