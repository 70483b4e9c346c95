#pragma once
// The key-value preference store: string values under string names, with int and float accessors
// that store their values as text. The whole store is one JSON object (name -> text) in a file that
// Save() replaces atomically (temporary file, flush, fsync, rename, fsync of the folder), so a
// crash at any moment leaves either the old or the new store on disk. A damaged file is moved
// aside with an error log line and the store starts empty.
//
// Owned by whoever opens it (the engine context holds the game's one store); main thread only.
// Names and values are UTF-8 text; bytes that are not UTF-8 are saved as U+FFFD.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PrefStore {
public:
    static constexpr std::string_view kFileName = "prefs.json";

    // `filePath` is the store's file; nothing is read until Load().
    explicit PrefStore(std::string filePath);
    // The store's file inside a data folder: "<folder>/prefs.json".
    static std::string PathIn(std::string_view folder);

    const std::string& path() const { return path_; }

    // Replaces the contents with the file's. A missing file is an empty store (true). A damaged file
    // is moved aside to "<path>.corrupt-<unix time>" and the store starts empty (false); an unreadable
    // file leaves the store empty too (false). Both log an error naming the file.
    bool Load();
    // Writes the store when it changed since the last Load or Save; true when the file on disk now
    // holds the contents. On failure logs an error, keeps the old file, and stays dirty.
    bool Save();
    bool dirty() const { return dirty_; }

    // `fallback` when the key is absent.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string_view key, std::string_view value);
    // Decimal text; `fallback` when absent or when the text is not an int (surrounding white space
    // and a sign are allowed).
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetInt(std::string_view key, int value);
    // Shortest round-trip text with "." as the decimal point, whatever the locale.
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    void SetFloat(std::string_view key, float value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // In byte order of the names.
    std::vector<std::string> Keys() const;
    size_t size() const { return values_.size(); }

    // The text Save() writes: a pretty JSON object of the entries in name order.
    std::string ToJson() const;

private:
    void MoveAside(const std::string& reason);

    std::string path_;
    std::map<std::string, std::string, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace engine
