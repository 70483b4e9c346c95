#pragma once
// DesktopAdsView: the desktop stand-in's ads drawn over the game, as the phone's ad SDK would show
// them: a rewarded video or interstitial covers the screen (blocking the game's input) with its kind,
// the seconds left, a progress bar and a close button, and it takes the back key (which closes it as
// the close button does), so the game's screens below never see that key; the banner is a strip at the bottom; native
// and floating ads are boxes at the screen fractions the game sent. It reads the stand-in's state
// every frame and draws nothing while another plug-in is installed.
//
// Lives on a child of the client's object (so it survives scene loads); the native module adds it
// when the plug-in is the desktop stand-in. Main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class DesktopNativePlugin;
class GameObject;
class Image;
class Text;
class World;
}  // namespace engine

namespace GameClient {

class DesktopAdsView : public engine::MonoBehaviour {
public:
    static constexpr const char* OBJECT_NAME = "DesktopAds";
    static constexpr int SORTING_ORDER = 32000;  // above every screen of the game

    // Adds the view under `parent` unless it has one; the view of `parent`.
    static DesktopAdsView* Ensure(engine::GameObject* parent);

    // The parts, for tests: the full-screen ad, its close button, the banner and the two boxes.
    engine::GameObject* fullScreen() const { return fullScreen_.get(); }
    engine::GameObject* closeButton() const { return close_.get(); }
    engine::GameObject* banner() const { return banner_.get(); }
    engine::GameObject* nativeBox() const { return native_.get(); }
    engine::GameObject* floatBox() const { return float_.get(); }
    const std::string& titleText() const;
    const std::string& countdownText() const;

    // Left, top, width and height as screen fractions from the top-left corner ("0.4|0.45|0.2|0.1");
    // false for a text that is not four numbers.
    static bool ParseRect(const std::string& text, float out[4]);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Build();
    void ShowBox(engine::GameObject* box, const std::string& rect, std::string& shown);
    // Before the UI's and the screens' turn in the frame.
    void TakeBackKey();
    engine::Ref<engine::GameObject> fullScreen_, close_, banner_, native_, float_;
    engine::Ref<engine::Text> title_, countdown_;
    engine::Ref<engine::Image> progress_;
    int hook_ = -1;
    engine::World* hookedWorld_ = nullptr;
    int shownSeconds_ = -1;
    int shownKind_ = -1;
    std::string nativeShown_, floatShown_;
};

}  // namespace GameClient
