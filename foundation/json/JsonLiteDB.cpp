/*
 * Turns a JSON document into tables and hands out cells by row and column. Load fills a local map
 * and moves it into the store at the end; lookups go from store to table to reader, and a miss
 * comes back as null or -1 instead of an exception. Readers hold a plain pointer to their table,
 * so Load and Reset, which destroy the tables, end the use of readers taken earlier.
 */
#include "foundation/json/JsonLiteDB.h"

#include "foundation/json/JsonException.h"

namespace QuibPlugin::Data::JsonLiteDB {

int JsonLiteDB::Table::GetColumeOrdinal(std::string_view columeName) const {
    auto it = columes.find(std::string(columeName));
    return it == columes.end() ? -1 : it->second;
}

Json::JTokenPtr JsonLiteDB::Table::GetValue(int row, int colume) const {
    Json::JArrayPtr r = GetRow(row);
    if (!r || colume < 0 || colume >= r->Count()) return nullptr;
    return r->Item(colume);
}

Json::JArrayPtr JsonLiteDB::Table::GetRow(int row) const {
    if (row < 0 || row >= RowsCount()) return nullptr;
    return values[static_cast<size_t>(row)];
}

JsonLiteDB::TableReader JsonLiteDB::Table::GetReader() const { return TableReader(this); }

// The index starts at -1, so the first call lands on row 0. With two rows the calls give true,
// true, false; the index then rests at 2, where the cell lookups find no row.
bool JsonLiteDB::TableReader::Read() {
    if (!table || index >= table->RowsCount()) return false;
    ++index;
    return index < table->RowsCount();
}

Json::JTokenPtr JsonLiteDB::TableReader::operator[](std::string_view columeName) const {
    if (!table) return nullptr;
    const int c = table->GetColumeOrdinal(columeName);
    if (c < 0) return nullptr;
    return table->GetValue(index, c);
}

std::string JsonLiteDB::TableReader::ToString() const {
    Json::JArrayPtr row = table ? table->GetRow(index) : nullptr;
    return row ? row->ToString() : std::string();
}

void JsonLiteDB::Load(std::string_view json) {
    // Clearing before the parse means that text which fails to parse also leaves the store empty.
    Reset();
    Json::JObjectPtr obj = Json::JToken::Parse(json)->AsObject();
    Load(obj);
}

void JsonLiteDB::Load(const Json::JObjectPtr& jobj) {
    Reset();
    if (!jobj) throw Json::JInvalidTypeException("JsonLiteDB: no document to load");
    std::unordered_map<std::string, std::unique_ptr<Table>> loaded;
    for (const auto& [name, token] : *jobj) {
        // AsObject and AsArray raise the model's type error for a malformed table.
        Json::JObjectPtr t = token->AsObject();
        Json::JArrayPtr columes = t->Item("Columes")->AsArray();
        Json::JArrayPtr values = t->Item("Values")->AsArray();
        auto table = std::make_unique<Table>();
        for (int i = 0; i < columes->Count(); ++i) {
            // emplace refuses a name already present, which keeps each column name tied to one
            // index.
            if (!table->columes.emplace(columes->Item(i)->AsString(), i).second)
                throw Json::JsonException("JsonLiteDB: table \"" + name + "\" repeats the column \"" +
                                          columes->Item(i)->AsString() + "\"");
        }
        table->values.reserve(static_cast<size_t>(values->Count()));
        for (int i = 0; i < values->Count(); ++i) table->values.push_back(values->Item(i)->AsArray());
        loaded[name] = std::move(table);
    }
    // Reached with no exception raised; until here tables_ stays empty and inited_ false.
    tables_ = std::move(loaded);
    inited_ = true;
}

void JsonLiteDB::Reset() {
    tables_.clear();
    inited_ = false;
}

const JsonLiteDB::Table* JsonLiteDB::operator[](std::string_view tableName) const {
    if (!inited_) return nullptr;
    auto it = tables_.find(std::string(tableName));
    return it == tables_.end() ? nullptr : it->second.get();
}

}  // namespace QuibPlugin::Data::JsonLiteDB
