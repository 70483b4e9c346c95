// The remote-control navigation on the real home screen: scene "Main" booted as the binary boots it,
// with the navigation switched on (the game itself leaves it off), driven by the keyboard's arrows and
// Enter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/SdlRenderDevice.h"
#include "home/board/GiftBox.h"
#include "home/board/GiftBoxDialog.h"
#include "home/board/MergePlane.h"
#include "home/board/PackButton.h"
#include "home/audio/MusicButton.h"
#include "home/boosts/OfflineEarning.h"
#include "ui/framework/ModMenu.h"
#include "tests/home/controller/HomeSceneTest.h"
#include "tests/support/KeyTap.h"
#include "ui/focus/FocusItem.h"
#include "ui/focus/FocusManager.h"

namespace {

using engine::KeyCode;
using QuibPlugin::Focus::FocusFinger;
using QuibPlugin::Focus::FocusItem;
using QuibPlugin::Focus::FocusManager;

class FocusHomeTest : public home_scene_test::HomeSceneTest {
protected:
    // The navigation is on before the HUD is built, so its buttons register as they come.
    void BootFocused(engine::RenderDevice* device = nullptr) {
        FocusManager::Ins()->SetEnable(true);
        Boot(device);
        Seconds(0.5);
    }
    void Key(KeyCode k) {
        testing_support::TapKey(input, k, [this] { Step(); });
        Seconds(0.4);  // past the OK key's repeat delay
    }
    static std::string Focused() {
        FocusItem* item = FocusManager::Existing()->CurrentFocusItem.get();
        if (!item) return "none";
        // A grid cell's button by its item index.
        if (auto* cell = dynamic_cast<QuibPlugin::Focus::FocusGridItem*>(item))
            return item->name() + "#" + std::to_string(cell->index);
        // The two video buttons are both "Btn": named by their holder.
        return item->name() == "Btn" ? item->transform()->parent()->gameObject()->name() + "/Btn" : item->name();
    }
};

TEST_F(FocusHomeTest, ArrowsWalkTheHudButtonsAndEnterPressesTheFocusedOne) {
    BootFocused();
    EXPECT_EQ(Focused(), "BuyButton") << "the buy button holds the first focus";
    auto planes = [] {
        int n = 0;
        for (int i = 0; i < 15; ++i) n += LevelAt(i) > 0;
        return n;
    };
    const int before = planes();
    Key(KeyCode::Return);
    EXPECT_EQ(planes(), before + 1) << "Enter bought a plane";
    EXPECT_EQ(Focused(), "BuyButton");

    Key(KeyCode::LeftArrow);
    EXPECT_EQ(Focused(), "PackBtn");
    ASSERT_FALSE(PackButton::Ins()->isOpen());
    Key(KeyCode::Return);
    EXPECT_TRUE(PackButton::Ins()->isOpen()) << "Enter folded the feature buttons out";
    // The buttons that came out joined the navigation.
    std::string path;
    for (KeyCode k : {KeyCode::DownArrow, KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::UpArrow}) {
        Key(k);
        path += Focused() + " ";
    }
    EXPECT_EQ(path, "Shop Sign Shop PackBtn ");
    Key(KeyCode::DownArrow);
    ASSERT_EQ(Focused(), "Shop");

    // The indicator sits on the focused button.
    FocusFinger* finger = FocusFinger::Ins();
    ASSERT_NE(finger, nullptr);
    ASSERT_TRUE(finger->traContent->gameObject()->activeInHierarchy());
    const engine::Vector3 at = finger->traContent->position();
    const engine::Vector3 want = FocusManager::Existing()->CurrentFocusItem->GetFocusPos(false);
    EXPECT_NEAR(at.x, want.x, 2);
    EXPECT_NEAR(at.y, want.y, 2);

    Key(KeyCode::Return);
    EXPECT_TRUE(HomeController::IsDialogShowed()) << "Enter on the shop button opened the shop";
    EXPECT_EQ(Focused(), "PlaneTab") << "the dialog's area outranks the HUD's";
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), "BuffTab");
    Key(KeyCode::DownArrow);
    auto* cell = dynamic_cast<QuibPlugin::Focus::FocusGridItem*>(FocusManager::Existing()->CurrentFocusItem.get());
    ASSERT_NE(cell, nullptr) << "down from the tabs: a plane of the list, now " << Focused();
    const int row = cell->index;
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "Buy#" + std::to_string(row + 1)) << "down again: the next plane";
    CloseDialogs();
    EXPECT_EQ(Focused(), "Shop") << "closed, the focus goes back to the button that opened it";
    Key(KeyCode::UpArrow);
    Key(KeyCode::UpArrow);
    EXPECT_EQ(Focused(), "Rank");
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), "Diamond/Btn");
}

// Every home dialog with focus marks, opened over the HUD: the marked button holds the first focus,
// and the arrow keys reach every button that can be focused.
TEST_F(FocusHomeTest, EachDialogStartsOnItsMainButtonAndReachesAllItsButtons) {
    BootFocused();
    struct Case {
        const char* dialog;
        const char* first;
    };
    const Case cases[] = {
        {"UI/ShopDialog", "PlaneTab"},        {"UI/ShopRuby", "Btn"},       {"UI/DailySignDialog", "Sign"},
        {"UI/DailyTaskDialog", "TabTask"},    {"UI/LuckySpinDialog", "Spin"}, {"UI/SavingPotDialog", "Ruby"},
        {"UI/AutoMergeDialog", "Free"},       {"UI/SpeedX2Dialog", "Free"}, {"UI/NoMoneyDialog", "Go"},
        {"UI/OfflineEarning", "Claim"},       {"UI/DisPlayLevelDialog", "Play"},
        {"UI/ChoosePlaneDialog", "Choose"},   {"UI/MergePlane", "Close"},   {"UI/GiftBoxDialog", "Video"},
        {"UI/SettingDialog", "Switch"},       {"UI/CareerDialog", "Close"}, {"UI/BuyStrengthDialog", "Video"},
    };
    FocusManager* m = FocusManager::Existing();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        // The dialogs that take show arguments are opened as the game opens them.
        const std::string d = c.dialog;
        if (d == "UI/OfflineEarning") OfflineEarning::Show(3600, engine::Decimal(120));
        else if (d == "UI/MergePlane") MergePlane::Show(2);
        else if (d == "UI/GiftBoxDialog") GiftBoxDialog::Show(nullptr);
        else ASSERT_TRUE(UI::ModMenu::OpenDialog(c.dialog));
        Seconds(1);
        FocusItem* first = m->CurrentFocusItem.get();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->name(), c.first);
        // Every active item of the dialog's area, and those the four directions reach from the first.
        std::vector<FocusItem*> all, reached{first};
        for (const auto& r : m->CurrentFocusItems())
            if (r && r->IsActive()) all.push_back(r.get());
        for (size_t i = 0; i < reached.size(); ++i)
            for (QuibPlugin::Focus::FocusDirType d : {QuibPlugin::Focus::FocusDirType::Left, QuibPlugin::Focus::FocusDirType::Right,
                                                      QuibPlugin::Focus::FocusDirType::Up, QuibPlugin::Focus::FocusDirType::Down}) {
                const auto& list = m->CurrentFocusItems();
                const bool keep = reached[i]->FirstFocus;
                FocusItem* next = reached[i]->Get(d, &list);
                reached[i]->FirstFocus = keep;
                if (std::find(reached.begin(), reached.end(), next) == reached.end()) reached.push_back(next);
            }
        std::string missing;
        for (FocusItem* i : all)
            if (std::find(reached.begin(), reached.end(), i) == reached.end()) missing += i->name() + " ";
        EXPECT_EQ(missing, "") << "buttons no arrow key reaches";
        CloseDialogs();
    }
}

// The settings dialog opened from the HUD with the remote: its four switches in a column, walked with
// the arrow keys; Enter flips the focused switch; below them the language buttons, right of them the
// career button; the back key leaves the dialog and gives the focus back.
TEST_F(FocusHomeTest, TheSettingsSwitchesAreWalkedWithTheArrowsAndEnterFlipsOne) {
    BootFocused();
    ASSERT_TRUE(UI::ModMenu::OpenDialog("UI/SettingDialog"));
    Seconds(1);
    auto row = [] {
        FocusItem* item = FocusManager::Existing()->CurrentFocusItem.get();
        if (!item) return std::string("none");
        return item->transform()->parent()->gameObject()->name() + "/" + item->name();
    };
    EXPECT_EQ(row(), "Sound/Switch");
    std::string path;
    for (KeyCode k : {KeyCode::DownArrow, KeyCode::DownArrow, KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::UpArrow,
                      KeyCode::UpArrow, KeyCode::UpArrow}) {
        Key(k);
        path += row() + " ";
    }
    EXPECT_EQ(path, "Music/Switch Follow/Switch Tarmac/Switch Follow/Switch Music/Switch Sound/Switch Panel/Close ");
    // Down from the close button (up right, more than 45 degrees off the switches' column): the
    // language button below the switches; up from it, the switches again.
    path.clear();
    for (KeyCode k : {KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::UpArrow}) {
        Key(k);
        path += row() + " ";
    }
    ASSERT_EQ(path, "Langs/Zht Tarmac/Switch Follow/Switch ");
    // Enter on the follow-finger switch flips that setting, and only that one.
    const bool follow = MusicButton::Current(MusicButton::MusicType::FollowFinger);
    const bool music = MusicButton::Current(MusicButton::MusicType::Music);
    Key(KeyCode::Return);
    EXPECT_EQ(MusicButton::Current(MusicButton::MusicType::FollowFinger), !follow);
    EXPECT_EQ(MusicButton::Current(MusicButton::MusicType::Music), music);
    EXPECT_EQ(row(), "Follow/Switch") << "the focus stays on the switch";
    // The languages lie in a row, the career button below them.
    path.clear();
    for (KeyCode k : {KeyCode::DownArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::LeftArrow, KeyCode::DownArrow}) {
        Key(k);
        path += row() + " ";
    }
    EXPECT_EQ(path, "Tarmac/Switch Langs/Zht Langs/Zh Langs/En Panel/Career ");
    CloseDialogs();
    EXPECT_EQ(row(), "Bottom/BuyButton") << "closed, the focus is the HUD's again";
}

TEST_F(FocusHomeTest, TheNavigationStaysOffInTheGame) {
    Boot();
    Seconds(0.5);
    FocusManager* m = FocusManager::Existing();
    ASSERT_NE(m, nullptr) << "the HUD's focus items made the manager";
    EXPECT_FALSE(m->Enable());
    EXPECT_TRUE(m->Containers.empty());
    EXPECT_FALSE(m->CurrentFocusItem);
    EXPECT_FALSE(FocusFinger::Ins()->gameObject()->activeSelf()) << "no indicator is shown";
    const std::string levels = Levels();
    Key(KeyCode::Return);
    Key(KeyCode::LeftArrow);
    EXPECT_EQ(Levels(), levels) << "Enter does nothing";
    EXPECT_FALSE(m->CurrentFocusItem);
}

TEST_F(FocusHomeTest, TheIndicatorIsDrawnOnTheFocusedButton) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    auto device = engine::SdlRenderDevice::CreateOffscreen(540, 960);
    ASSERT_TRUE(device) << "no offscreen device";
    tw.reset();
    NewWorld();
    BootFocused(device.get());
    Key(KeyCode::LeftArrow);
    Key(KeyCode::Return);
    Key(KeyCode::DownArrow);
    ASSERT_EQ(Focused(), "Shop");
    std::vector<uint32_t> withFinger;
    int w = 0, h = 0;
    ASSERT_TRUE(device->ReadPixels(withFinger, w, h));
    const std::string file = (dir / "focus.png").string();
    tw->world->Service<engine::RenderSystem>().RequestScreenshot(file);
    Frames(1);
    EXPECT_TRUE(std::filesystem::exists(file));
    // SKY_FOCUS_PICTURES names a folder to keep the pictures in.
    const char* keep = std::getenv("SKY_FOCUS_PICTURES");
    if (keep) std::filesystem::copy_file(file, std::filesystem::path(keep) / "focus-hud.png",
                                         std::filesystem::copy_options::overwrite_existing);
    // The frame is drawn around the button, and not over its middle.
    FocusFinger::Ins()->gameObject()->SetActive(false);
    Frames(1);
    std::vector<uint32_t> without;
    ASSERT_TRUE(device->ReadPixels(without, w, h));
    const engine::Vector3 c = FocusManager::Existing()->CurrentFocusItem->GetFocusPos(false);
    int ring = 0, middle = 0;
    for (int dy = -50; dy <= 50; ++dy)
        for (int dx = -50; dx <= 50; ++dx) {
            const int x = static_cast<int>(c.x) + dx, y = h - 1 - (static_cast<int>(c.y) + dy);
            if (x < 0 || y < 0 || x >= w || y >= h) continue;
            const bool differs = withFinger[static_cast<size_t>(y) * w + x] != without[static_cast<size_t>(y) * w + x];
            (dx * dx + dy * dy < 20 * 20 ? middle : ring) += differs;
        }
    EXPECT_GT(ring, 500) << "the indicator is drawn around the focused button";
    const engine::Vector2 frame = FocusFinger::Ins()->traContent->sizeDelta();
    const engine::Vector2 button = static_cast<engine::RectTransform*>(
        FocusManager::Existing()->CurrentFocusItem->transform())->rect().size();
    EXPECT_NEAR(frame.x, button.x + FocusFinger::kFrameMargin, 1) << "the frame fits the button";
    EXPECT_NEAR(frame.y, button.y + FocusFinger::kFrameMargin, 1);
    EXPECT_EQ(middle, 0) << "the button's face stays visible";

    FocusFinger::Ins()->gameObject()->SetActive(true);
    Key(KeyCode::Return);
    Key(KeyCode::DownArrow);
    Key(KeyCode::DownArrow);
    const std::string shop = (dir / "focus-shop.png").string();
    tw->world->Service<engine::RenderSystem>().RequestScreenshot(shop);
    Frames(1);
    EXPECT_TRUE(std::filesystem::exists(shop));
    if (keep) std::filesystem::copy_file(shop, std::filesystem::path(keep) / "focus-shop.png",
                                         std::filesystem::copy_options::overwrite_existing);
    tw.reset();
}

}  // namespace
