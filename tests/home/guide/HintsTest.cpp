// The one-shot hints around the tutorial: the rank hint overlay in the home scene (HomeSceneTest.h)
// and the generic hint component with its stored "done" flag.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "home/guide/Guide.h"
#include "home/guide/RankHelp.h"
#include "tests/home/controller/HomeSceneTest.h"

namespace {

// Exercises two kinds of hint in a booted home scene. RankHelp is opened and queried through
// static calls, while a Guide shows and hides a content object and records per type that it is
// done. The static Guide calls and the component work on the same stored flag, so the second test
// must clear the flags it sets before it tries the component.
class HintsTest : public home_scene_test::HomeSceneTest {};

TEST_F(HintsTest, TheRankHintShowsItsPulsingFingerUntilTheBackKeyClosesIt) {
    Boot();
    GameData::Ins()->CombatHelp = true;
    Seconds(0.5);
    ASSERT_FALSE(RankHelp::IsShow());
    RankHelp::Show();
    Frames(2);
    ASSERT_TRUE(RankHelp::IsShow());
    engine::GameObject* go = engine::GameObject::Find("RankHelp");
    ASSERT_NE(go, nullptr);
    RankHelp* hint = go->GetComponent<RankHelp>();
    ASSERT_TRUE(hint && hint->finger);
    Seconds(0.1);
    // A finger resting at scale 1 would fail this bound.
    EXPECT_LT(hint->finger->localScale().x, 0.99f) << "the finger pulses";
    CloseDialogs();
    EXPECT_FALSE(RankHelp::IsShow());
}

TEST_F(HintsTest, AGuideIsDoneUnderItsOwnKeyAndHidesItselfWhenTimed) {
    Boot();
    struct KeyCase {
        Guide::Type type;
        const char* key;
    };
    for (const KeyCase& c : {KeyCase{Guide::Type::SwitchBalls, "is_guide_SwitchBalls_done"},
                             KeyCase{Guide::Type::TipSkipBall, "is_guide_TipSkipBall_done"},
                             KeyCase{Guide::Type::TipSwitchBalls, "is_guide_TipSwitchBalls_done"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Guide::Key(c.type), c.key);
        EXPECT_FALSE(Guide::IsDone(c.type));
        Guide::SetDone(c.type, true);
        // Reading the store directly shows that the flag is saved under this very key, not just
        // reported back by IsDone.
        EXPECT_TRUE(QuibPlugin::PlayerPrefsAES::GetBool(c.key, false));
        EXPECT_TRUE(Guide::IsDone(c.type));
        // The component checks below expect their types to start as not done.
        Guide::SetDone(c.type, false);
    }

    auto* holder = engine::GameObject::Create("GuideHolder");
    auto* content = engine::GameObject::Create("GuideContent");
    content->SetActive(false);
    Guide* timed = holder->AddComponent<Guide>();
    timed->type = Guide::Type::TipSkipBall;
    timed->content = content;
    timed->autoHideAfterTime = 0.5f;
    Frames(1);
    timed->Show();
    EXPECT_TRUE(content->activeSelf());
    Seconds(0.3);
    EXPECT_TRUE(content->activeSelf());
    EXPECT_FALSE(Guide::IsDone(Guide::Type::TipSkipBall));
    // Together with the 0.3 seconds before, 0.7 have passed, beyond the limit of 0.5.
    Seconds(0.4);
    EXPECT_FALSE(content->activeSelf());
    EXPECT_TRUE(Guide::IsDone(Guide::Type::TipSkipBall));

    // Without a time it stays until Done.
    timed->autoHideAfterTime = -1;
    // TipSkipBall is already done by now, so a type with a clear flag is needed to see Done set
    // it.
    timed->type = Guide::Type::SwitchBalls;
    timed->Show();
    // Four times the earlier limit, so a timer still running from the first Show would be noticed.
    Seconds(2.0);
    EXPECT_TRUE(content->activeSelf());
    EXPECT_FALSE(Guide::IsDone(Guide::Type::SwitchBalls));
    timed->Done();
    EXPECT_FALSE(content->activeSelf());
    EXPECT_TRUE(Guide::IsDone(Guide::Type::SwitchBalls));
}

}  // namespace
