#pragma once
// JsonLiteDB: a read-only table store over one JSON document. Each member of the document is a table:
// an object with "Columes" (the column names) and "Values" (the rows, each an array of cells in column
// order). A load that meets a malformed table raises the JSON model's exception and leaves the store
// empty (never half loaded). Tables and readers share the document's rows; main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"

namespace QuibPlugin::Data::JsonLiteDB {

namespace Json = QuibPlugin::Data::Json;

class JsonLiteDB {
public:
    class TableReader;

    class Table {
    public:
        int RowsCount() const { return static_cast<int>(values.size()); }
        // The column's index, or -1.
        int GetColumeOrdinal(std::string_view columeName) const;
        // The cell, or null when the row or column is out of range or the row is shorter.
        Json::JTokenPtr GetValue(int row, int colume) const;
        Json::JArrayPtr GetRow(int row) const;
        TableReader GetReader() const;

        std::unordered_map<std::string, int> columes;
        std::vector<Json::JArrayPtr> values;
    };

    // Walks a table's rows: Read() first, then the cells of the current row by column name.
    class TableReader {
    public:
        explicit TableReader(const Table* table) : table(table) {}
        bool Read();
        Json::JTokenPtr operator[](std::string_view columeName) const;
        // The current row as compact JSON ("" without a current row).
        std::string ToString() const;

        const Table* table;
        int index = -1;
    };

    // Parses `json` and loads it as below; raises the model's exceptions on a text that is not an object.
    void Load(std::string_view json);
    void Load(const Json::JObjectPtr& jobj);
    void Reset();
    // The table, or null before a load or for an unknown name.
    const Table* operator[](std::string_view tableName) const;
    bool inited() const { return inited_; }

private:
    std::unordered_map<std::string, std::unique_ptr<Table>> tables_;
    bool inited_ = false;
};

}  // namespace QuibPlugin::Data::JsonLiteDB
