// Planes moved by scripted pointer input through the main camera: park, swap, merge, combat places,
// dismantle, fly back; the tutorial's drop rules; the held-plane rule; buying; the board after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <string>
#include <vector>

#include "foundation/localization/LocalizedUtil.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "tests/home/board/BoardTestSupport.h"
#include "tests/support/LogCapture.h"

using engine::Decimal;
using board_test::RecordingWeapon;
using engine::Vector3;

namespace {

// Plays the board as a player does: planes are put on places, then pressed, moved and released
// through the camera, with one frame for each pointer step. Ownership of a place changes in the
// frame of the drop, while movement, looks and merge results need time, so tests call Seconds
// before checking those. The later tests write the stored board text themselves and restart the
// world to see what is restored and when the board may be stored again. Restart replaces `board`,
// `data` and the planes, so pointers taken before it must not be used afterwards.
class PlaneDragTest : public board_test::BoardTest {
protected:
    // Positions come out of tweens and screen-to-world mapping, so they are compared with a small
    // tolerance.
    static bool Near(Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-3f; }
    Vector3 Off() { return {-4.5f, 4.0f, 0}; }  // no place, no bin
};

TEST_F(PlaneDragTest, ParkOnAnEmptyPlace) {
    AirPlane* p = Put(2, 0);
    Press(At(0));
    EXPECT_TRUE(BoardLinks::Get().PlaneIsPress);
    EXPECT_TRUE(p->isPressed());
    // The held plane gets its own sorting order while it is carried, and the resting order returns
    // on release.
    EXPECT_EQ(p->sprites[0]->sortingOrder(), AirPlane::kHeldOrder);
    MoveTo(At(0) + Vector3{1.0f, -0.3f, 0});
    EXPECT_TRUE(Near(p->transform()->position(), At(0) + Vector3{1.0f, -0.3f, 0})) << "the plane follows the pointer";
    MoveTo(At(3) + Vector3{0.2f, 0.1f, 0});
    ReleaseAt(At(3) + Vector3{0.2f, 0.1f, 0});
    EXPECT_FALSE(BoardLinks::Get().PlaneIsPress);
    // The plane belongs to its new place as soon as it is released. Its position catches up within
    // the next 0.3 s.
    EXPECT_EQ(p->parkingPlace.get(), Place(3));
    EXPECT_EQ(Place(3)->GetPlane(), p);
    EXPECT_TRUE(Place(0)->IsEmpty());
    EXPECT_EQ(p->sprites[0]->sortingOrder(), AirPlane::kRestOrder);
    Seconds(0.3);
    EXPECT_TRUE(Near(p->transform()->position(), At(3))) << "settles on the place";
}

TEST_F(PlaneDragTest, DroppedOnNothingOrOwnPlaceItFliesBack) {
    AirPlane* p = Put(2, 1);
    Drag(At(1), Off());
    EXPECT_EQ(p->parkingPlace.get(), Place(1));
    EXPECT_EQ(sounds, std::vector<std::string>{"Unswap"});
    Seconds(0.3);
    EXPECT_TRUE(Near(p->transform()->position(), At(1)));
    // A drop 0.3 from the centre is still on the plane's own place. It counts as a failed drop, so
    // a second sound is played.
    Drag(At(1), At(1) + Vector3{0.3f, 0, 0});
    EXPECT_EQ(Place(1)->GetPlane(), p);
    EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(PlaneDragTest, DifferentLevelsSwapAndSoDoTwoPlanesOfTheHighestLevel) {
    AirPlane* a = Put(2, 0);
    AirPlane* b = Put(3, 1);
    Drag(At(0), At(1));
    EXPECT_EQ(Place(1)->GetPlane(), a);
    EXPECT_EQ(Place(0)->GetPlane(), b);
    Seconds(0.3);
    EXPECT_TRUE(Near(b->transform()->position(), At(0)));

    const int top = PlaneSprite::LevelCount();
    AirPlane* c = Put(top, 5);
    AirPlane* d = Put(top, 6);
    Drag(At(5), At(6));
    // Longer than the 0.4 s a merge takes, so a merge started by mistake would show up in the
    // checks below.
    Seconds(0.6);
    EXPECT_EQ(Place(6)->GetPlane(), c);
    EXPECT_EQ(Place(5)->GetPlane(), d);
    EXPECT_FALSE(c->isMerging());
}

TEST_F(PlaneDragTest, SameLevelsMergeIntoTheNextOnTheTargetPlace) {
    // Level 5 is already unlocked, so the level 4 result is nothing new and must not queue a
    // dialog.
    data->SetUnlockPlaneLevel(5);
    AirPlane* a = Put(3, 0);
    AirPlane* b = Put(3, 4);
    // These references turn false when their planes are destroyed. The raw pointers could not be
    // tested after that.
    engine::Ref<AirPlane> ra(a), rb(b);
    Drag(At(0), At(4));
    EXPECT_TRUE(a->isMerging() && b->isMerging());
    EXPECT_FALSE(b->gameObject()->activeSelf()) << "the target is taken into the dragged plane";
    // The merge task is reported at the drop, before the result exists.
    EXPECT_EQ(tasks, (std::vector<std::pair<int, int>>{{AirPlane::kMergeTask, 1}}));
    Seconds(0.3);
    EXPECT_TRUE(ra && rb) << "the result comes after 0.4 s";
    // Brings the total to 0.5 s, past the merge delay. Both source planes are gone and a new one
    // stands on the target place.
    Seconds(0.2);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
    EXPECT_EQ(LevelAt(4), 4);
    EXPECT_TRUE(Place(0)->IsEmpty()) << "the dragged plane's place is freed";
    EXPECT_EQ(data->UnlockPlaneLevel(), 5);
    EXPECT_TRUE(newPlaneDialogs.empty());
    EXPECT_EQ(sounds.back(), "Merge");
    EXPECT_FALSE(BoardLinks::Get().PlaneIsPress);
}

TEST_F(PlaneDragTest, AMergeToANewHighestLevelUnlocksItAndQueuesTheDialog) {
    // Two planes of level 3 make level 4, one above what is unlocked, so the unlocked level rises
    // and the dialog is asked for.
    data->SetUnlockPlaneLevel(3);
    Put(3, 2);
    Put(3, 7);
    Drag(At(7), At(2));
    Seconds(0.5);
    EXPECT_EQ(LevelAt(2), 4);
    EXPECT_TRUE(Place(7)->IsEmpty());
    EXPECT_EQ(data->UnlockPlaneLevel(), 4);
    EXPECT_EQ(newPlaneDialogs, std::vector<int>{4});
}

TEST_F(PlaneDragTest, OnACombatPlaceThePlaneFightsAndTakesTheCombatLook) {
    AirPlane* p = Put(3, 0);
    RecordingWeapon* w = WeaponOf(11);
    // Makes the driver answer one more than it is asked, so that the asked level and the answered
    // level can be told apart below.
    w->bonus = 1;
    Drag(At(0), At(11));
    EXPECT_EQ(p->parkingPlace.get(), Place(11));
    EXPECT_TRUE(Near(p->transform()->position(), At(11))) << "put in place at once";
    ASSERT_FALSE(w->calls.empty());
    const auto* row = GameConfigLoader::Ins()->BasePlayData.Find(3);
    EXPECT_EQ(w->calls.back().level, 3);
    EXPECT_EQ(w->calls.back().weapon, row->Weaponlevel);
    EXPECT_TRUE(w->running);
    EXPECT_EQ(p->weaponLevel(), row->Weaponlevel + 1) << "the driver's level is the plane's";
    EXPECT_FALSE(Place(11)->pad()->enabled());
    EXPECT_TRUE(Place(0)->pad()->enabled());
    Seconds(0.3);
    EXPECT_NEAR(p->transform()->localScale().x, AirPlane::kCombatScale, 1e-4f);
    EXPECT_TRUE(p->fire->activeSelf());
    EXPECT_TRUE(p->medal->gameObject()->activeSelf());
    EXPECT_TRUE(p->medal->sprite());

    // Speed x2, passed on by the weapon driver through the place: one weapon level more, then back.
    const int level = p->weaponLevel();
    // The level passed on is worked out from the driver's last answer. If the plane were at weapon
    // level 5, starting would ask for 6 and the driver would answer 7, and stopping would then ask
    // for 7 - 1 = 6.
    Place(11)->WeaponSpeedStart();
    EXPECT_EQ(w->calls.back().weapon, level + 1);
    EXPECT_TRUE(w->calls.back().run);
    Place(11)->WeaponSpeedStop();
    EXPECT_EQ(w->calls.back().weapon, level + 1) << "one below the boosted level the driver answered (level + 2)";

    // Picked up again: firing stops and the look goes back; dropped home it parks at 0.6.
    Press(At(11));
    // Firing stops on the press itself, before the plane has left the place.
    EXPECT_FALSE(w->running);
    MoveTo(At(5));
    ReleaseAt(At(5));
    Seconds(0.3);
    EXPECT_EQ(p->parkingPlace.get(), Place(5));
    EXPECT_NEAR(p->transform()->localScale().x, AirPlane::kParkScale, 1e-4f);
    EXPECT_FALSE(p->fire->activeSelf());
    EXPECT_TRUE(Place(11)->pad()->enabled());
}

TEST_F(PlaneDragTest, SpawnedOnACombatPlaceTheLookFollowsAQuarterSecondLater) {
    AirPlane* p = Put(2, 13);
    // Right after spawning the plane still has its parked look.
    EXPECT_FALSE(p->fire->activeSelf());
    Seconds(0.5);
    EXPECT_TRUE(p->fire->activeSelf());
    EXPECT_NEAR(p->transform()->localScale().x, AirPlane::kCombatScale, 1e-4f);
}

TEST_F(PlaneDragTest, DismantledOverTheBinForHalfItsPrice) {
    const Decimal coins = data->GetTotalCoin();
    // Half of the raised price 202 is the 101 checked below. Raising it first shows that the
    // refund follows the current price and not the starting one.
    Vorlash::Utils::SetPrice(1, false);  // 195 -> 202
    engine::Ref<AirPlane> p(Put(2, 3));
    // The drop is about 0.36 from the bin's position, so the bin does not have to be hit exactly.
    Drag(At(3), bin + Vector3{0.3f, -0.2f, 0});
    EXPECT_FALSE(p);
    EXPECT_EQ(data->GetTotalCoin(), coins + Decimal(101));
    EXPECT_EQ(sounds, std::vector<std::string>{"Goal"});
    EXPECT_TRUE(Place(3)->IsEmpty());
    EXPECT_FALSE(BoardLinks::Get().PlaneIsPress);

    // Before the tutorial is done the bin takes nothing.
    data->CombatHelp = false;
    engine::Ref<AirPlane> q(Put(2, 4));
    Drag(At(4), bin);
    EXPECT_TRUE(q);
    EXPECT_EQ(Place(4)->GetPlane(), q.get());
    EXPECT_EQ(data->GetTotalCoin(), coins + Decimal(101));
}

TEST_F(PlaneDragTest, PressesAreIgnoredWhileADialogIsOpen) {
    bool dialog = true;
    // The board asks this link when a press arrives. The lambda reads the local flag by reference,
    // so changing the flag below opens and closes the dialog.
    BoardLinks::Get().isDialogShowed = [&] { return dialog; };
    AirPlane* p = Put(2, 0);
    // The press is not taken, so the moves and the release that follow have no plane to act on.
    Drag(At(0), At(2));
    EXPECT_EQ(Place(0)->GetPlane(), p);
    EXPECT_FALSE(BoardLinks::Get().PlaneIsPress);
    EXPECT_TRUE(sounds.empty()) << "nothing was held, so nothing flies back";
    dialog = false;
    Drag(At(0), At(2));
    EXPECT_EQ(Place(2)->GetPlane(), p);
}

// The tutorial's late steps: in step 2 (merge) a merge only onto places 0 and 1; in step 3
// (combat) only onto an empty combat place; three combat drops finish the tutorial.
TEST_F(PlaneDragTest, TutorialDropRules) {
    // Turns the tutorial's rules on. The fixture starts with the tutorial finished.
    data->CombatHelp = false;
    int step = 2;
    // Replaces the guide's own step, so the test can choose the step by setting the local
    // variable.
    BoardLinks::Get().guideStep = [&] { return step; };
    int guideUpdates = 0;
    BoardLinks::Get().guideUpdateAfter = [&](float delay) {
        EXPECT_FLOAT_EQ(delay, 0.3f);
        ++guideUpdates;
    };
    Put(1, 2);
    Put(1, 3);
    Drag(At(2), At(3));
    Seconds(0.5);
    EXPECT_EQ(LevelAt(2), 1) << "a merge onto place 3 is refused in the merge step";
    EXPECT_EQ(LevelAt(3), 1);
    Drag(At(2), At(5));
    EXPECT_EQ(LevelAt(2), 1) << "no parking either";
    // Gives the refused plane time to fly back, because the next drag presses at the centre of
    // place 2.
    Seconds(0.3);
    Put(1, 1);
    // Place 1 is allowed as a target in this step, so two planes of level 1 become a level 2 plane
    // there.
    Drag(At(2), At(1));
    Seconds(0.5);
    EXPECT_EQ(LevelAt(1), 2);
    EXPECT_TRUE(data->MergePlaneHelp);

    step = 3;
    Drag(At(3), At(6));
    EXPECT_EQ(LevelAt(3), 1) << "the combat step takes only combat places";
    Seconds(0.3);
    const bool* flags[] = {&data->CombatHelp1, &data->CombatHelp2, &data->CombatHelp3};
    // Place 3 holds the level 1 plane left over, place 1 the merged one, and place 0 gets a new
    // plane in the next line. They go to combat places 10, 11 and 12 in that order.
    const int from[] = {3, 1, 0};
    Put(1, 0);
    for (int i = 0; i < 3; ++i) {
        Drag(At(from[i]), At(10 + i));
        EXPECT_TRUE(Place(10 + i)->GetPlane()) << i;
        // Each drop sets one more flag: after the first only CombatHelp1 is true, after the second
        // the first two.
        for (int f = 0; f < 3; ++f) EXPECT_EQ(*flags[f], f <= i) << "drop " << i << " flag " << f;
    }
    // The counter has run since the start of the test, so the refused drops and the merge asked
    // for no guide update.
    EXPECT_EQ(guideUpdates, 3);
    EXPECT_TRUE(Vorlash::Utils::IsGuideDone());
}

// Auto-merge never takes the plane under the finger, so the held flag cannot stick.
TEST_F(PlaneDragTest, AHeldPlaneIsNeverMergedAway) {
    AirPlane* a = Put(2, 0);
    AirPlane* b = Put(2, 1);
    AirPlane* c = Put(2, 2);
    Press(At(0));
    const std::vector<AirPlane*> pairs = board->GetAllMergePlane();
    // Three planes share a level and place 0 would normally come first, but its plane is held, so
    // the pair is made of the other two.
    EXPECT_EQ(pairs, (std::vector<AirPlane*>{b, c}));
    // Merge itself refuses a held plane too, so a caller that did not go through the query cannot
    // take it away.
    a->Merge(b, true);
    EXPECT_FALSE(a->isMerging());
    EXPECT_FALSE(b->isMerging());
    MoveTo(Off());
    ReleaseAt(Off());
    EXPECT_FALSE(BoardLinks::Get().PlaneIsPress);
    // Unlike a dragged merge, which ends on the target's place, an automatic one ends on the place
    // of the plane Merge is called on.
    b->Merge(c, true);
    Seconds(0.7);
    EXPECT_EQ(LevelAt(1), 3) << "an automatic merge lands on the first plane's place";
    EXPECT_TRUE(Place(2)->IsEmpty());
    EXPECT_EQ(LevelAt(0), 2);
}

TEST_F(PlaneDragTest, AHeldPlaneThatLeavesTheBoardLetsGoOfTheScreen) {
    AirPlane* a = Put(2, 0);
    Press(At(0));
    ASSERT_TRUE(BoardLinks::Get().PlaneIsPress);
    // The plane goes without a release ever arriving, so the held flag has to be cleared by the
    // plane's removal. If it stayed set, the board would still count a plane as held.
    engine::Destroy(a->gameObject());
    Frames(1);
    EXPECT_FALSE(BoardLinks::Get().PlaneIsPress);
}

TEST_F(PlaneDragTest, BuyingWithTooFewCoinsSpendsNothing) {
    // Leaves exactly 99 coins, one short of the price of 100.
    ASSERT_TRUE(data->DecreaseCoin(data->GetTotalCoin() - Decimal(99)));
    EXPECT_EQ(board->BuyPlane(0), nullptr);
    EXPECT_EQ(ToastText(), LocalizedUtil::t("CoinNotEnough"));
    EXPECT_EQ(data->GetTotalCoin(), Decimal(99));
    // A refused purchase must not raise the price either.
    EXPECT_EQ(Vorlash::Utils::GetPrice(0), Decimal(100));
    EXPECT_EQ(board->GetEmptyPlace(), Place(0));

    // Once exploring is open the no-money offer stands in for the toast.
    int offers = 0;
    BoardLinks::Get().showNoMoney = [&] { ++offers; };
    data->ExploreHelp = true;
    EXPECT_EQ(board->BuyPlane(0), nullptr);
    EXPECT_EQ(offers, 1);

    // The 100th coin makes the balance equal to the price, which is enough. The balance drops to 0
    // and the next plane costs 104.
    data->AddCoin(Decimal(1));
    AirPlane* p = board->BuyPlane(0);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->parkingPlace.get(), Place(0));
    EXPECT_EQ(data->GetTotalCoin(), Decimal(0));
    EXPECT_EQ(Vorlash::Utils::GetPrice(0), Decimal(104));

    // Fills the other parking places. The combat places stay empty, but a bought plane needs a
    // parking place.
    for (int k = 1; k < 10; ++k) Put(1, k);
    data->AddCoin(Decimal(1000));
    // Clears the earlier message, so the text read below must come from this purchase.
    CommonTip::Ins()->Content->SetText("");
    EXPECT_EQ(board->BuyPlane(0), nullptr);
    EXPECT_EQ(ToastText(), LocalizedUtil::t("NoParkingPlace"));
    EXPECT_EQ(data->GetTotalCoin(), Decimal(1000));
}

TEST_F(PlaneDragTest, TheBoardComesBackAfterARestart) {
    data->SetUnlockPlaneLevel(6);
    Put(2, 0);
    Put(2, 1);
    Put(5, 3);
    Put(1, 9);
    Drag(At(0), At(1));  // merge into a level 3 on place 1
    Drag(At(3), At(12));  // level 5 to a combat place
    Drag(At(9), At(4));  // park
    // The merge has to finish first. Until then the record would not yet show its level 3 result.
    Seconds(0.6);
    const SaveObject before = board->BoardRecord();
    ASSERT_EQ(before.listPlanes.size(), 3u);

    // Sends the pause that stores the board, saves the preferences and builds a new world over the
    // same folder.
    Restart();
    std::vector<std::pair<int, int>> got;
    for (int k = 0; k < 15; ++k)
        if (LevelAt(k)) got.push_back({k, LevelAt(k)});
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{1, 3}, {4, 1}, {12, 5}}));
    EXPECT_FALSE(Place(12)->pad()->enabled()) << "a restored plane hides its combat pad";
    EXPECT_TRUE(WeaponOf(12)->running) << "and its place fires again";
}

TEST_F(PlaneDragTest, RestoringSkipsBadEntriesAndKeepsBoxesItCannotShow) {
    // Place 0 is named twice, place 15 is one past the last id, and place 14 is valid. The box
    // sits on place 5.
    QuibPlugin::PlayerPrefsAES::SetString(
        "saved_list_planes",
        R"({"listPlanes":[{"level":3,"parkId":0},{"level":4,"parkId":0},{"level":2,"parkId":15},)"
        R"({"level":6,"parkId":14}],"listBoxes":[{"planeLevel":2,"parkId":5,"higherBox":true}]})");
    // Restarts without saving first, so the current board cannot replace the text just written.
    Restart(/*saveBoardFirst=*/false);
    // The first entry for a place wins, so level 4 is the one dropped.
    EXPECT_EQ(LevelAt(0), 3);
    EXPECT_EQ(LevelAt(14), 6);
    EXPECT_TRUE(testing_support::LogContains("place 0 skipped"));
    EXPECT_TRUE(testing_support::LogContains("place 15 skipped"));
    EXPECT_FALSE(board->boardUnreadable());  // duplicates and foreign ids are the record's own faults
    const SaveObject saved = board->BoardRecord();
    ASSERT_EQ(saved.listBoxes.size(), 1u) << "a box stays stored until a gift-box feature shows it";
    EXPECT_EQ(saved.listBoxes[0].parkId, 5);
    EXPECT_TRUE(saved.listBoxes[0].higherBox);
}

// A board that could not be fully restored (planes of levels the game no longer has, a damaged
// text, elements it cannot read) is never written back: the stored text stays as it was.
TEST_F(PlaneDragTest, ABoardNotFullyRestoredIsNeverWrittenBack) {
    // Level 99 does not exist, level "x" is not a number, and the last text lacks its closing
    // brackets. Each text also names a plane for place 0.
    const std::string texts[] = {
        R"({"listPlanes":[{"level":3,"parkId":0},{"level":99,"parkId":2}],"listBoxes":[]})",
        R"({"listPlanes":[{"level":3,"parkId":0},{"level":"x","parkId":2}],"listBoxes":[]})",
        R"({"listPlanes":[{"level":3,"parkId":0})",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        QuibPlugin::PlayerPrefsAES::SetString("saved_list_planes", text);
        // Must be in place before the restart, since the error is logged while the board is
        // loaded.
        testing_support::ExpectErrors guard;
        Restart(/*saveBoardFirst=*/false);
        EXPECT_TRUE(board->boardUnreadable());
        EXPECT_TRUE(testing_support::LogContains("could not be fully restored", engine::LogLevel::Error));
        ASSERT_NE(board->GetEmptyPlace(), nullptr);
        // Changes the board, so that there is something new to store. The timed save, the direct
        // call and the pause must then all leave the text as it was.
        board->SpawnAPlane(0, board->GetEmptyPlace(), false);
        Seconds(1);  // a changed board would be stored by now
        board->SaveBoard();
        tw->world->SendApplicationPause(true);
        EXPECT_EQ(QuibPlugin::PlayerPrefsAES::GetString("saved_list_planes", ""), text);
    }
}

// A damaged plane template: no plane can be restored or bought, so the board is not written back
// (a run with the template mended finds the planes again) and nothing is charged.
TEST_F(PlaneDragTest, ADamagedPlaneTemplateCostsNeitherTheBoardNorCoins) {
    // SpawnAPlane counts levels from 0, so these are planes of level 3 and level 5.
    board->SpawnAPlane(2, board->GetPlace(0), false);
    board->SpawnAPlane(4, board->GetPlace(11), false);
    // Stores both planes while the template is still good. The last two checks depend on this
    // text.
    Restart();
    ASSERT_EQ(LevelAt(0), 3);

    const std::filesystem::path damaged = dir / "damaged-resources";
    std::filesystem::create_directories(damaged / "UI");
    std::ofstream(damaged / "UI" / "Plane.json") << "{\"broken\": ";
    // This folder is searched before the game's own, so its cut-off Plane.json hides the good one
    // while other resources are still found.
    firstRoot = damaged.string();
    {
        testing_support::ExpectErrors guard;
        Restart(/*saveBoardFirst=*/false);
        EXPECT_EQ(LevelAt(0), 0);
        EXPECT_TRUE(board->boardUnreadable());
        const engine::Decimal coins = data->GetTotalCoin();
        // No plane can be made from the template, so the purchase fails and the coins must stay as
        // they were.
        EXPECT_EQ(board->BuyPlane(0), nullptr);
        EXPECT_EQ(data->GetTotalCoin(), coins);
        // Covers the timed save, then the pause and the quit. If one of them wrote the empty
        // board, both planes would be lost.
        Seconds(3);
        tw->world->SendApplicationPause(true);
        tw->world->SendApplicationQuit();
    }
    // Brings the good template back. Both planes return from the stored text, which shows that the
    // damaged run left it alone.
    firstRoot.clear();
    Restart(/*saveBoardFirst=*/false);
    EXPECT_EQ(LevelAt(0), 3);
    EXPECT_EQ(LevelAt(11), 5);
}

TEST_F(PlaneDragTest, NothingIsSavedBeforeTheBoardIsRestored) {
    QuibPlugin::PlayerPrefsAES::SetString("saved_list_planes", R"({"listPlanes":[{"level":7,"parkId":3}],"listBoxes":[]})");
    engine::GameObject* go = engine::Instantiate(std::string_view("Home/Board"));
    ParkingManager* fresh = go->GetComponent<ParkingManager>();
    // This second board has its places but LoadBoard was not called on it. Saving it now would
    // replace the stored plane with an empty list, so SaveBoard must do nothing.
    fresh->SpawnPlaces();
    fresh->SaveBoard();
    EXPECT_EQ(QuibPlugin::PlayerPrefsAES::GetString("saved_list_planes", ""),
              R"({"listPlanes":[{"level":7,"parkId":3}],"listBoxes":[]})");
}

}  // namespace
