// The balance tables: the real tables from resources/ with row values checked against their XML and
// the coverage that readers rely on; the row rules on small fixture tables; broken and missing tables.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Application.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "foundation/update/FoundationUpdateTypes.h"
#include "foundation/update/ResManager.h"
#include "data/tables/ConfigController.h"
#include "data/tables/GameConfigLoader.h"
#include "data/tables/HomeDataTypes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace fs = std::filesystem;
using engine::Decimal;
using engine::GameObject;
using testing_support::ExpectErrors;
using testing_support::LogContains;

namespace {

// Builds the path without creating it. The process id keeps test runs going on at the same time
// out of each other's folders, and `what` separates the tests within one process.
fs::path ScratchFolder(const std::string& what) {
    return fs::temp_directory_path() / ("tables2-home-" + std::to_string(::getpid()) + "-" + what);
}

// The parent folders are made first because an output stream does not create them. Binary mode and
// a write by length put exactly the given bytes on disk, zero bytes included; the "binary" case
// and the byte count in the bundle header depend on that.
void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A fresh world whose resources come from `resourceRoot`, with a scratch data folder (the resource
// manager creates its update folder there).
struct TablesWorld {
    // The member `tw` is constructed before this body runs, so the types, the resource root and
    // the data folder are set up with the test world already in place. All of it has to be done
    // before CreateLoader, because the tables are read while the loader is being created.
    explicit TablesWorld(const std::string& resourceRoot, const fs::path& dataFolder) {
        RegisterFoundationUpdateTypes();
        RegisterHomeDataTypes();
        engine::Resources::SetRoots({resourceRoot});
        engine::Application::SetPersistentDataPath(dataFolder.string());
    }
    // The tables are loaded by the time this returns: the tests read them at once, without
    // stepping the world. The loader sits on a game object of this world, so the pointer must not
    // be used after the world is reset.
    GameConfigLoader* CreateLoader() { return GameObject::Create("Tables")->AddComponent<GameConfigLoader>(); }
    testing_support::TestWorld tw;
};

// ---- The real tables ----

class RealTablesTest : public ::testing::Test {
protected:
    // The root is joined by the preprocessor from two adjacent literals, so SKY_SOURCE_DIR must be
    // a string literal. `data` has its value already, from its member initializer.
    void SetUp() override {
        world = std::make_unique<TablesWorld>(SKY_SOURCE_DIR "/resources", data);
        loader = world->CreateLoader();
    }
    // The world goes first, so that nothing in it still uses the data folder when that is deleted.
    // The error_code overload keeps a failed clean-up from throwing out of the teardown.
    void TearDown() override {
        world.reset();
        std::error_code ec;
        fs::remove_all(data, ec);
    }
    fs::path data = ScratchFolder("real");
    std::unique_ptr<TablesWorld> world;
    GameConfigLoader* loader = nullptr;
};

// In a table that keeps the first row of a key, the size counts distinct keys and not rows: 84
// bosses means 84 different levels. Adding or removing rows in the shipped tables means changing
// these numbers too.
TEST_F(RealTablesTest, EveryTableLoadsWithItsRowCount) {
    ASSERT_EQ(GameConfigLoader::Ins(), loader);
    EXPECT_EQ(loader->EnemyConfig.size(), 12u);
    EXPECT_EQ(loader->BossDatasConfig.size(), 84u);
    EXPECT_EQ(loader->LevelMapConfig.size(), 420u);
    EXPECT_EQ(loader->PlaneDatasConfig.size(), 41u);
    EXPECT_EQ(loader->LevelEnemySpawnDatasConfig.size(), 420u);
    EXPECT_EQ(loader->TaskInfos.size(), 5u);
    EXPECT_EQ(loader->AchievementInfos.size(), 42u);
    EXPECT_EQ(loader->BasePlayData.size(), 41u);
    EXPECT_EQ(loader->RankData.size(), 300u);
    EXPECT_EQ(loader->BaseEnemyData.size(), 12u);
    EXPECT_EQ(loader->PlaneData.size(), 41u);
}

TEST_F(RealTablesTest, RowValuesMatchTheXml) {
    // <Row id="1" life="508" level="5" score="600" usingWeapons="1001,10;1003,10" movespeed="3" shootrate="1.49" />
    const GameClient::BossData* boss = loader->BossDatasConfig.Find(5);
    // Bosses are found by level, not by id: the row with id 1 is under key 5.
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->id, 1);
    EXPECT_FLOAT_EQ(boss->life, 508);
    EXPECT_EQ(boss->score, 600);
    EXPECT_EQ(boss->usingWeapons, "1001,10;1003,10");
    EXPECT_FLOAT_EQ(boss->shootrate, 1.49f);
    // Prefab is not an attribute of the row. It is made from the id, so id 1 at level 5 gives
    // "Boss/Boss_1".
    EXPECT_EQ(boss->Prefab, "Boss/Boss_1");
    EXPECT_EQ(loader->BossDatasConfig.Find(4), nullptr);

    // <Row id="2" movespeed="1.8" inPath="0" inTroop="0" life="50" score="15" damage="12" ShootRate="0.5" />
    const GameClient::EnemyData& enemy = loader->EnemyConfig[1];
    // EnemyConfig is a list in file order, so index 1 is the second row, which has id 2.
    EXPECT_EQ(enemy.id, 2);
    EXPECT_FLOAT_EQ(enemy.movespeed, 1.8f);
    EXPECT_EQ(enemy.life, 50);
    EXPECT_EQ(enemy.damage, 12);
    EXPECT_FLOAT_EQ(enemy.ShootRate, 0.5f);
    EXPECT_EQ(enemy.Prefab, "Enemies/Enemy_2");
    EXPECT_EQ(loader->BaseEnemyData[0].Prefab, "Enemies/Enemy_1");

    // <Row damage="22" shootrate="0.297" arms="2001" lelver="3" id="3" CombatEffectiveness="20"
    //      Weaponlevel="1" MoveSpeed="9.15" life="110" />
    const GameClient::PlayerData* plane = loader->GetTargetPlayerData(3);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->damage, 22);
    EXPECT_FLOAT_EQ(plane->shootrate, 0.297f);
    EXPECT_EQ(plane->arms, 2001);
    EXPECT_FLOAT_EQ(plane->MoveSpeed, 9.15f);
    EXPECT_FLOAT_EQ(plane->life, 110);
    // Plane levels run from 1 to 41. The levels just outside, 0 and 42, give null, so a caller has
    // to check the result before using it.
    EXPECT_EQ(loader->GetTargetPlayerData(0), nullptr);
    EXPECT_EQ(loader->GetTargetPlayerData(42), nullptr);

    // <Row damage="110573323" ... arms="2012" lelver="41" id="41" CombatEffectiveness="7000377" Weaponlevel="3" />
    const GameClient::BasePlayerData* top = loader->BasePlayData.Find(41);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->damage, 110573323);
    EXPECT_EQ(top->arms, 2012);
    EXPECT_EQ(top->CombatEffectiveness, 7000377);
    EXPECT_EQ(top->Weaponlevel, 3);

    // <Row Level="41" Price="39937829124217" />
    ASSERT_NE(loader->PlaneData.Find(41), nullptr);
    // The price does not fit in 32 bits. Comparing it with a Decimal parsed from the same digits
    // also shows that no digit was lost on the way.
    EXPECT_EQ(loader->PlaneData.Find(41)->Price, Decimal::Parse("39937829124217"));
    EXPECT_EQ(loader->PlaneData.Find(2)->Price, Decimal(195));

    // <Row ID="2" Level="2" ... Aggressivity="1.01" ... OfflineEarning="70.67" Enemys="[1,2]" />
    const RankData* rank = loader->RankData.Find(2);
    ASSERT_NE(rank, nullptr);
    EXPECT_FLOAT_EQ(rank->Aggressivity, 1.01f);
    // Comparing the text checks the exact decimal value; a binary float could hold only something
    // close to 70.67.
    EXPECT_EQ(rank->OfflineEarning.ToString(), "70.67");
    ASSERT_NE(rank->EnemyArray, nullptr);
    // EnemyArray is the parsed form of the Enemys text: "[1,2]" gives two elements.
    EXPECT_EQ(rank->EnemyArray->Count(), 2);
    // <Row ID="300" ... Bank="72226262253600" ... OfflineEarning="120377103756" Enemys="[10,11,6,12]" />
    const RankData* last = loader->RankData.Find(300);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Bank, 72226262253600LL);
    EXPECT_EQ(last->Name, "RankName_14");
    EXPECT_EQ(last->EnemyArray->Count(), 4);

    // <Row id="1" count="20" cdmin="2" cdmax="3.5" wavemin="2" wavemax="4" EnemyType="1,2" />
    const LevelEnemySpawnData* spawn = loader->GetTargetLevelEnemySpawnData(1);
    ASSERT_NE(spawn, nullptr);
    EXPECT_FLOAT_EQ(spawn->cdmax, 3.5f);
    EXPECT_EQ(spawn->EnemyType, "1,2");
    EXPECT_EQ(loader->LevelMapConfig[0].MapIndex, 1);

    // <Row Type="1001" Target="50" RewardType="1" RewardAmount="10" />
    ASSERT_NE(loader->TaskInfos.Find(1001), nullptr);
    // Find returns a pointer to the stored entry, which is itself a pointer to the row, hence the
    // two dereferences. The assertion before it guards the outer one.
    EXPECT_EQ((*loader->TaskInfos.Find(1001))->Target, 50);
    EXPECT_EQ((*loader->TaskInfos.Find(1001))->RewardAmount, Decimal(10));
    // The first achievement row, Type 1002 Param 0, is "10020", and the table keeps file order.
    ASSERT_FALSE(loader->AchievementInfos.empty());
    // The key is Type followed directly by Param, as text: "1002" and "0" give "10020". The table
    // also holds "100141", which would sort before "10020" as text, so finding "10020" at the
    // front shows that the rows are not sorted by key.
    EXPECT_EQ(loader->AchievementInfos.entries().front().first, "10020");
    EXPECT_EQ(loader->AchievementInfos.entries().front().second->Targets, "[1,5,10,20,50,100,200,500]");
    EXPECT_NE(loader->AchievementInfos.Find("100141"), nullptr);
}

TEST_F(RealTablesTest, EveryPlaneLevelAndEveryRankIsCovered) {
    // The plane atlas holder does not exist yet: the count comes from the default of 41.
    EXPECT_EQ(GameConfigLoader::MaxPlaneCount(), GameConfigLoader::kDefaultMaxPlaneCount);
    std::vector<std::string> gaps = loader->CoverageProblems(GameConfigLoader::MaxPlaneCount());
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(gaps.empty()) << gaps.front();
    for (int level = 1; level <= GameConfigLoader::MaxPlaneCount(); ++level) {
        EXPECT_NE(loader->PlaneData.Find(level), nullptr) << level;
        EXPECT_NE(loader->BasePlayData.Find(level), nullptr) << level;
        EXPECT_NE(loader->GetTargetPlayerData(level), nullptr) << level;
    }
    for (int rank = 1; rank <= 300; ++rank) EXPECT_NE(loader->RankData.Find(rank), nullptr) << rank;
    // This looks at what loading itself logged: it makes the same coverage check and must have
    // found nothing to report.
    EXPECT_FALSE(LogContains("gap(s)"));

    // One more plane level than the tables hold shows as a gap in each plane table.
    GameConfigLoader::SetMaxPlaneCountProvider([] { return 42; });
    gaps = loader->CoverageProblems(GameConfigLoader::MaxPlaneCount());
    GameConfigLoader::SetMaxPlaneCountProvider(nullptr);
    EXPECT_EQ(gaps, (std::vector<std::string>{"PlaneData has no Level 42", "BasePlayData has no lelver 42",
                                              "PlaneDatas has no lelver 42"}));
}

TEST_F(RealTablesTest, UnloadEmptiesTheBattleTablesOnly) {
    // GetTargetPlayerData reads one of the battle tables, so after the unload it gives null even
    // for level 3, which exists in the file. PlaneData is kept with all its 41 rows.
    loader->OnUnload();
    EXPECT_TRUE(loader->EnemyConfig.empty());
    EXPECT_TRUE(loader->PlaneDatasConfig.empty());
    EXPECT_TRUE(loader->LevelEnemySpawnDatasConfig.empty());
    EXPECT_EQ(loader->PlaneData.size(), 41u);
    EXPECT_EQ(loader->GetTargetPlayerData(3), nullptr);
}

// ---- Fixture tables ----

std::string Table(std::string_view rows) {
    // The root element has to be called "Table"; the reader refuses a document with another root
    // and logs an error.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Table>\n" + std::string(rows) + "</Table>\n";
}

// Every table but the ones a case replaces, small and complete for 2 plane levels and 2 ranks.
std::map<std::string, std::string> SmallTables() {
    // The keys are the table names, and Load writes each text to a file of that name with ".xml"
    // added. A replacement must use exactly the same name: a misspelt one would add an extra file
    // and leave the small table in force.
    return {
        {"Enemies", Table(R"(<Row id="1" movespeed="2" life="30" score="10" damage="10" ShootRate="0.5" />)")},
        {"Boss", Table(R"(<Row id="1" life="508" level="5" usingWeapons="1001,10" />)")},
        {"LevelDatas", Table(R"(<Row ID="1" Level="1" MapIndex="1" />)")},
        {"PlaneDatas", Table(R"(<Row lelver="1" damage="10" /><Row lelver="2" damage="15" />)")},
        {"EnemySpawnDatas", Table(R"(<Row id="1" count="20" EnemyType="1" />)")},
        {"TaskInfos", Table(R"(<Row Type="1001" Target="50" RewardType="1" RewardAmount="10" />)")},
        {"AchievementInfos", Table(R"(<Row Type="1002" Param="0" Targets="[1]" Rewards="[10]" />)")},
        {"BasePlayData", Table(R"(<Row lelver="1" damage="10" /><Row lelver="2" damage="15" />)")},
        {"RankData", Table(R"(<Row ID="1" Level="1" Enemys="[1]" /><Row ID="2" Level="2" Enemys="[1,2]" />)")},
        {"BaseEnemyData", Table(R"(<Row id="1" movespeed="2" />)")},
        {"PlaneData", Table(R"(<Row Level="1" Price="100" /><Row Level="2" Price="195" />)")},
    };
}

// Load may be called several times in one test. Each call throws away the previous world and
// folder, so a loader or row pointer from an earlier call is no longer valid.
class FixtureTablesTest : public ::testing::Test {
protected:
    void TearDown() override {
        world.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // Writes the tables (a null text leaves the table out) and creates the loader in a fresh world.
    GameConfigLoader* Load(const std::map<std::string, std::string>& replace) {
        // The old world is closed before its folder is removed, and the folder is emptied so that
        // a table left out this time cannot be found as a file from the call before.
        world.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
        std::map<std::string, std::string> tables = SmallTables();
        // Replaces the small table of that name, or adds one if the name is new.
        for (auto& [name, text] : replace) tables[name] = text;
        for (auto& [name, text] : tables)
            if (text != kMissing) WriteFile(root / "res" / (name + ".xml"), text);
        // WriteFile has made this folder already if it wrote at least one table. This line covers
        // a call that leaves all of them out, so that the resource root exists even then.
        fs::create_directories(root / "res");
        // The data folder lies beside the resource root, not inside it, which keeps downloaded
        // tables apart from the built-in ones.
        world = std::make_unique<TablesWorld>((root / "res").string(), root / "data");
        return world->CreateLoader();
    }
    // A text equal to this marker makes Load write no file for the table. It must therefore stay
    // different from every text that a case wants to have on disk.
    static inline const std::string kMissing = "<missing>";
    // The fixture object is constructed anew for each test while that test is the current one, so
    // its name is available here and every test gets a folder of its own.
    fs::path root = ScratchFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<TablesWorld> world;
};

TEST_F(FixtureTablesTest, AttributesSetTheFieldOfTheSameNameOnly) {
    // The rows are deliberately out of order, 1, 3, 2, so that finding level 3 shows a lookup by
    // the lelver field and not by position. The attribute "nothing" matches no field and is passed
    // over without losing the row.
    GameConfigLoader* loader = Load({
        {"PlaneDatas", Table(R"(<Row lelver="1" /><Row lelver="3" nothing="7" Damage="9" />)"
                             R"(<Row lelver="2" />)")},
    });
    const GameClient::PlayerData* row = loader->GetTargetPlayerData(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->lelver, 3);
    EXPECT_EQ(row->damage, 0);  // "Damage" is not "damage"
    EXPECT_EQ(row->id, 0);
    EXPECT_EQ(row->planeSprite, nullptr);
}

TEST_F(FixtureTablesTest, ATextThatIsNotANumberReadsAsZero) {
    GameConfigLoader* loader = Load({
        {"Enemies", Table(R"(<Row id="4" life="abc" score="12" movespeed="1,5" />)")},
    });
    // One unreadable field does not cost the row: life becomes 0, while score is still read as 12.
    ASSERT_EQ(loader->EnemyConfig.size(), 1u);
    EXPECT_EQ(loader->EnemyConfig[0].life, 0);
    EXPECT_EQ(loader->EnemyConfig[0].score, 12);
    // "1,5" gives neither 1.5 nor the 1 before the comma; the whole text has to be a number.
    EXPECT_FLOAT_EQ(loader->EnemyConfig[0].movespeed, 0);  // a comma is never a decimal point here
    // The row number in the warning is its position counted from 1, not its id, which is 4 here.
    EXPECT_TRUE(LogContains("Enemies: row 1: field life cannot take the text \"abc\"", engine::LogLevel::Warning));
}

TEST_F(FixtureTablesTest, KeyedTablesKeepTheFirstRowOfAKey) {
    GameConfigLoader* loader = Load({
        {"PlaneData", Table(R"(<Row Level="1" Price="100" /><Row Level="5" Price="500" />)"
                            R"(<Row Level="2" Price="195" /><Row Level="5" Price="9" />)")},
        {"Boss", Table(R"(<Row id="2" level="5" /><Row id="3" level="5" />)")},
        {"AchievementInfos", Table(R"(<Row Type="1002" Param="0" Name="first" />)"
                                   R"(<Row Type="1001" Param="5" />)"
                                   R"(<Row Type="1002" Param="0" Name="second" />)")},
        {"Enemies", Table(R"(<Row id="1" /><Row id="1" />)")},
    });
    // Four rows with the keys 1, 5, 2 and 5 leave three entries. The second row for level 5 is
    // dropped, so its price of 9 must not replace 500.
    EXPECT_EQ(loader->PlaneData.size(), 3u);
    EXPECT_EQ(loader->PlaneData.Find(5)->Price, Decimal(500));
    EXPECT_EQ(loader->BossDatasConfig.Find(5)->id, 2);
    // The key is the level and the prefab comes from the id of the row that was kept: level 5, id
    // 2.
    EXPECT_EQ(loader->BossDatasConfig.Find(5)->Prefab, "Boss/Boss_2");
    ASSERT_EQ(loader->AchievementInfos.size(), 2u);
    EXPECT_EQ((*loader->AchievementInfos.Find("10020"))->Name, "first");
    EXPECT_NE(loader->AchievementInfos.Find("10015"), nullptr);
    // "10015" would come before "10020" if the entries were sorted.
    EXPECT_EQ(loader->AchievementInfos.entries()[0].first, "10020");  // file order, not key order
    EXPECT_EQ(loader->EnemyConfig.size(), 2u);                        // lists keep every row
}

TEST_F(FixtureTablesTest, EnemysThatIsNotAJsonArrayGivesAnEmptyArray) {
    // Three ways to have no usable list: text that is not JSON, valid JSON that is an object, and
    // no attribute at all. The quotes inside the attribute are written as &quot; because a plain
    // quote would end it; the XML reader turns them back into {"a":1}.
    GameConfigLoader* loader = Load({
        {"RankData", Table(R"(<Row Level="1" Enemys="not json" /><Row Level="2" Enemys="{&quot;a&quot;:1}" />)"
                           R"(<Row Level="3" />)")},
    });
    for (int level = 1; level <= 3; ++level) {
        const RankData* r = loader->RankData.Find(level);
        ASSERT_NE(r, nullptr);
        // Even for bad input the array exists and is empty, so readers can ask for its count
        // without a null check.
        ASSERT_NE(r->EnemyArray, nullptr) << level;
        EXPECT_EQ(r->EnemyArray->Count(), 0) << level;
    }
}

TEST_F(FixtureTablesTest, AFieldOfAnUnsupportedTypeIsLeftAloneWithAnError) {
    // Placed before Load because the error is logged during loading.
    ExpectErrors guard;
    GameConfigLoader* loader =
        Load({{"PlaneDatas", Table(R"(<Row lelver="1" planeSprite="Atlas/UpPlane" /><Row lelver="2" />)")}});
    // The row itself survives: it is still found by level 1, and the sprite field keeps its null.
    EXPECT_EQ(loader->GetTargetPlayerData(1)->planeSprite, nullptr);
    EXPECT_TRUE(LogContains("Unsupported config type std::shared_ptr<engine::Sprite>", engine::LogLevel::Error));
}

TEST_F(FixtureTablesTest, CoverageGapsAreReportedAtLoadAndByLevel) {
    GameConfigLoader* loader = Load({
        {"RankData", Table(R"(<Row Level="1" /><Row Level="3" />)")},
        {"BasePlayData", Table(R"(<Row lelver="2" />)")},
    });
    // BasePlayData holds only level 2, so level 1 is missing. RankData holds 1 and 3, so 2 is the
    // hole below its highest level. The other plane tables come from SmallTables, are complete for
    // two levels and add no entry.
    EXPECT_EQ(loader->CoverageProblems(2),
              (std::vector<std::string>{"BasePlayData has no lelver 1", "RankData has no Level 2"}));
    EXPECT_TRUE(LogContains("the tables have", engine::LogLevel::Warning));
}

TEST_F(FixtureTablesTest, AMissingOrBrokenTableIsLoggedByNameAndLeftEmpty) {
    struct Case {
        const char* what;
        std::string text;
        const char* log;
    };
    // All cases replace the Boss table. The binary text is given with its length of 4 because it
    // begins with a zero byte, where a plain C string would end. The last case is well-formed XML
    // and fails only on the name of its root, so it has a message of its own.
    const Case cases[] = {
        {"missing", kMissing, "Failed to load config from Boss"},
        {"empty file", "", "Failed to read xml from Boss. ("},
        {"not XML", "level=5, id=1", "Failed to read xml from Boss. ("},
        {"unclosed element", "<Table><Row id=\"1\" level=\"5\" ", "Failed to read xml from Boss. ("},
        {"mismatched tags", "<Table><Row id=\"1\" level=\"5\"></Table></Row>", "Failed to read xml from Boss. ("},
        {"bad attribute", "<Table><Row id=1 level=\"5\" /></Table>", "Failed to read xml from Boss. ("},
        {"binary", std::string("\x00\x01\xff\xfe", 4), "Failed to read xml from Boss. ("},
        {"another root", "<Rows><Row id=\"1\" level=\"5\" /></Rows>", "no root element \"Table\""},
    };
    for (const Case& c : cases) {
        ExpectErrors guard;
        // Several cases expect the same message, so the log is emptied each time; otherwise an
        // error left by an earlier case could satisfy this one.
        testing_support::ClearCapturedLogs();
        GameConfigLoader* loader = Load({{"Boss", c.text}});
        EXPECT_TRUE(loader->BossDatasConfig.empty()) << c.what;
        EXPECT_TRUE(LogContains(c.log, engine::LogLevel::Error)) << c.what;
        // The other tables still load.
        EXPECT_EQ(loader->PlaneData.size(), 2u) << c.what;
        EXPECT_EQ(loader->RankData.size(), 2u) << c.what;
    }
}

TEST_F(FixtureTablesTest, OtherElementsAndAnEmptyTableGiveNoRows) {
    GameConfigLoader* loader = Load({
        {"Boss", Table(R"(<!-- note --><Other level="5" /><row level="6" /><Row level="7" id="1"><Row level="8" /></Row>)")},
        {"LevelDatas", Table("")},
    });
    // Of the elements in Boss only the Row with level 7 counts. The comment, the element with
    // another name, the lower-case "row" and the Row nested inside another give nothing, so only
    // direct children named exactly "Row" are read.
    EXPECT_EQ(loader->BossDatasConfig.size(), 1u);
    EXPECT_NE(loader->BossDatasConfig.Find(7), nullptr);
    EXPECT_TRUE(loader->LevelMapConfig.empty());
}

TEST_F(FixtureTablesTest, ATableFromTheUpdateFolderReplacesTheBuiltInOne) {
    // A downloaded "PlaneData" bundle: the loader reads tables through the patch-aware loader.
    std::string bundle = "SKYBUNDLE 1\n";
    std::string xml = Table(R"(<Row Level="1" Price="1" /><Row Level="2" Price="2" />)");
    // The asset line gives the size of the XML in bytes, then its file name. The size must match
    // the text that follows, so it is computed and not written by hand.
    bundle += "asset " + std::to_string(xml.size()) + " PlaneData.xml\n" + xml + "\n";
    GameConfigLoader* loader = Load({});
    EXPECT_EQ(loader->PlaneData.Find(2)->Price, Decimal(195));
    // This has to come after Load, which deletes the whole scratch folder first. The file lies in
    // the Update folder of the data folder and carries the bare table name, without an extension.
    WriteFile(root / "data/Update/PlaneData", bundle);
    // The resource manager was already running when the file appeared, so it is told to read the
    // folder again before the tables are reloaded.
    ResManager::Ins()->ReadDownloadDir();
    loader->OnLoad();
    // Within one load the first row of a key wins, but a reload starts afresh: the price goes from
    // 195 to 2 and the old row does not stay.
    EXPECT_EQ(loader->PlaneData.Find(2)->Price, Decimal(2));
}

// ---- ConfigController ----

TEST(ConfigControllerTest, ConfigComesFromTheLatestControllerAndFromData) {
    testing_support::TestWorld tw;
    // There is no fixture here, so the test registers the types itself; the type lookup further
    // down depends on it.
    RegisterHomeDataTypes();
    EXPECT_EQ(ConfigController::KeyPref(), "game_config");
    // With no controller, Config() still returns a usable configuration with default values and
    // logs a warning.
    EXPECT_EQ(ConfigController::Config().rewardedVideoAmount, 0);
    EXPECT_TRUE(LogContains("no ConfigController exists", engine::LogLevel::Warning));

    auto* c = GameObject::Create("Config")->AddComponent<ConfigController>();
    auto json = engine::json::Parse(R"({"rewardedVideoAmount": 3, "iosAppID": "id42", "offlineEarningRate": 20})");
    ASSERT_TRUE(json.has_value());
    engine::BindContext ctx;
    const engine::TypeInfo* type = engine::TypeRegistry::Get().Of<ConfigController>();
    ASSERT_NE(type, nullptr);
    // The configuration is filled by field name through the type registry, the way stored data is
    // bound to a component, and not by assigning the members directly. The whole JSON object goes
    // into the one field "config".
    EXPECT_TRUE(engine::TypeRegistry::Get().SetField(*type, c, "config", *json, ctx));
    EXPECT_EQ(ConfigController::instance(), c);
    EXPECT_EQ(ConfigController::Config().rewardedVideoAmount, 3);
    EXPECT_EQ(ConfigController::Config().iosAppID, "id42");
    // A whole number in the JSON is accepted for a float field.
    EXPECT_FLOAT_EQ(ConfigController::Config().offlineEarningRate, 20);
    engine::Destroy(c->gameObject());
    // The check waits for one step after Destroy, so it does not require the instance to be
    // cleared within the Destroy call itself. From here on `c` must not be dereferenced.
    tw.Step();
    EXPECT_EQ(ConfigController::instance(), nullptr);
}

}  // namespace
