// The read-only JSON table store (tables, cells, readers, malformed documents) and the typed stored
// value over the encrypted preferences.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/Resources.h"
#include "foundation/json/JsonException.h"
#include "foundation/json/JsonLiteDB.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "foundation/security/StoredValue.h"
#include "tests/support/TestWorld.h"

namespace qj = QuibPlugin::Data::Json;
using QuibPlugin::Data::JsonLiteDB::JsonLiteDB;

namespace {

constexpr const char* kDoc = R"({
  "Planes": {"Columes": ["id", "name"], "Values": [[1, "a"], [2]]},
  "Empty": {"Columes": [], "Values": []}
})";

TEST(JsonLiteDB, TablesCellsAndReaders) {
    JsonLiteDB db;
    EXPECT_EQ(db["Planes"], nullptr);  // before the load, even a name that will exist
    db.Load(kDoc);
    ASSERT_TRUE(db.inited());
    const JsonLiteDB::Table* t = db["Planes"];
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(db["Nope"], nullptr);
    EXPECT_EQ(t->RowsCount(), 2);
    EXPECT_EQ(t->GetColumeOrdinal("id"), 0);
    EXPECT_EQ(t->GetColumeOrdinal("name"), 1);
    EXPECT_EQ(t->GetColumeOrdinal("missing"), -1);
    EXPECT_EQ(t->GetValue(0, 1)->AsString(), "a");
    EXPECT_EQ(t->GetValue(1, 0)->AsInt(), 2);
    // The second row is short; out-of-range rows and columns give null too.
    for (auto [row, col] : {std::pair{1, 1}, {2, 0}, {-1, 0}, {0, 2}, {0, -1}})
        EXPECT_EQ(t->GetValue(row, col), nullptr) << row << "," << col;
    EXPECT_EQ(t->GetRow(5), nullptr);

    JsonLiteDB::TableReader r = t->GetReader();
    EXPECT_EQ(r["id"], nullptr);  // no current row yet
    EXPECT_EQ(r.ToString(), "");
    ASSERT_TRUE(r.Read());
    EXPECT_EQ(r["name"]->AsString(), "a");
    EXPECT_EQ(r.ToString(), R"([1,"a"])");
    ASSERT_TRUE(r.Read());
    EXPECT_EQ(r["id"]->AsInt(), 2);
    EXPECT_EQ(r["name"], nullptr);
    EXPECT_EQ(r["unknown"], nullptr);
    EXPECT_FALSE(r.Read());
    EXPECT_FALSE(r.Read());  // stays at the end
    EXPECT_EQ(r["id"], nullptr);

    EXPECT_EQ(db["Empty"]->RowsCount(), 0);
    EXPECT_FALSE(db["Empty"]->GetReader().Read());

    db.Reset();
    EXPECT_FALSE(db.inited());
    EXPECT_EQ(db["Planes"], nullptr);
}

TEST(JsonLiteDB, MalformedDocumentsRaiseAndLeaveTheStoreEmpty) {
    const char* bad[] = {
        R"({"T": 3})",                                            // a table that is no object
        R"({"T": {"Values": []}})",                               // no columns
        R"({"T": {"Columes": ["a"], "Values": {}}})",             // rows not an array
        R"({"T": {"Columes": ["a", "a"], "Values": []}})",        // a repeated column
        R"({"T": {"Columes": ["a"], "Values": [[1], 2]}})",       // a row that is no array
        R"([1, 2])",                                              // no object at all
    };
    for (const char* text : bad) {
        JsonLiteDB db;
        db.Load(kDoc);
        EXPECT_THROW(db.Load(text), qj::JsonException) << text;
        EXPECT_FALSE(db.inited()) << text;
        EXPECT_EQ(db["Planes"], nullptr) << text;  // the earlier load is gone, nothing half-loaded
    }
}

class StoredValueTest : public ::testing::Test {
protected:
    testing_support::TestWorld tw;  // a fresh preference store
    void SetUp() override {
        engine::RegisterAssetTypes();
        engine::Resources::SetRoots({std::string(SKY_SOURCE_DIR) + "/resources"});  // the AES key asset
    }
};

TEST_F(StoredValueTest, IntReadsDefaultsChangesNotifyAndSetsDoNot) {
    QuibPlugin::StoredValue<int> v("k", 5);
    int calls = 0;
    v.onValueChanged = [&] { ++calls; };
    EXPECT_EQ(v.GetValue(), 5);
    v.ChangeValue(3);
    EXPECT_EQ(v.GetValue(), 8);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(QuibPlugin::PlayerPrefsAES::GetInt("k", 0), 8);  // in the encrypted store, under its key
    v.SetValue(1);
    EXPECT_EQ(v.GetValue(), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(StoredValueTest, FloatAndDoubleUseTheirOwnTexts) {
    QuibPlugin::StoredValue<float> f("f", 0.5f);
    QuibPlugin::StoredValue<double> d("d", 0.25);
    f.ChangeValue(1.25f);
    d.ChangeValue(0.125);
    EXPECT_FLOAT_EQ(f.GetValue(), 1.75f);
    EXPECT_DOUBLE_EQ(d.GetValue(), 0.375);
    EXPECT_DOUBLE_EQ(QuibPlugin::PlayerPrefsAES::GetDouble("d", 0), 0.375);
    // A type with no setter of its own stores nothing, yet still notifies.
    QuibPlugin::StoredValue<long long> l("l", 7);
    int calls = 0;
    l.onValueChanged = [&] { ++calls; };
    l.ChangeValue(1);
    EXPECT_EQ(l.GetValue(), 7);
    EXPECT_EQ(calls, 1);
}

}  // namespace
