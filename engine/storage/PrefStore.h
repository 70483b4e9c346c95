#pragma once
// The key-value preference store: string values under string names, with int and float accessors
// that store their values as text. The whole store is one JSON object (name -> text) in a file that
// Save() replaces atomically (temporary file, flush, fsync, rename, fsync of the folder), so a
// crash at any moment leaves either the old or the new store on disk. A damaged file is moved
// aside with an error log line and the store starts empty. A file that could not be read at all
// is never replaced: the store plays on in memory and Save refuses. A value the game could not
// make sense of can be kept as read (KeepValue), with a byte-exact copy of the file set aside
// before anything is written (KeepCopy).
//
// Owned by whoever opens it (the engine context holds the game's one store); main thread only.
// Names and values are UTF-8 text; bytes that are not UTF-8 are saved as U+FFFD.
#include <filesystem>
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
    // file (or a damaged one that could not be moved aside) leaves the store empty and locked (false):
    // Save never writes over it. Each logs an error naming the file.
    bool Load();
    // Writes the store when it changed since the last Load or Save; true when the file on disk now
    // holds the contents. On failure logs an error, keeps the old file, and stays dirty. A locked
    // store writes nothing and returns false (logged once).
    bool Save();
    bool dirty() const { return dirty_; }
    // The file was there but could not be read or moved aside: it is never written over.
    bool locked() const { return !lockReason_.empty(); }

    // Whether the store's folder takes a new file (made and removed at once); logs why not. True
    // for an in-memory store (no path).
    bool CheckWritable() const;

    // Sets aside a byte-exact copy of the file as Load read it, as "<path>.kept-<unix time>", once
    // per store; `why` goes into the log line. When the copy cannot be written the store locks, so
    // that nothing is written over the only copy. Nothing to do for a store that read no file.
    void KeepCopy(std::string_view why);
    // The value of `key` stays as it was read: later SetString/DeleteKey of it are refused (one log
    // line per key), and Save writes it unchanged.
    void KeepValue(std::string_view key);
    bool IsKept(std::string_view key) const;

    // `fallback` when the key is absent.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    // False when the key's value is kept as read (KeepValue).
    bool SetString(std::string_view key, std::string_view value);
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
    // The same text into `out`, replacing what it held (its memory is reused).
    void WriteJson(std::string& out) const;

private:
    void MoveAside(const std::string& reason);
    bool Refused(std::string_view key);

    std::string path_;
    std::map<std::string, std::string, std::less<>> values_;
    bool dirty_ = false;
    std::string lockReason_;   // why Save must not write; empty: it may
    bool lockLogged_ = false;
    std::string loadedText_;   // the file's bytes as Load read them
    bool fileRead_ = false;    // Load read a file (loadedText_ is its content)
    bool copyKept_ = false;
    std::map<std::string, bool, std::less<>> kept_;  // kept keys -> a refusal was logged
    // Save's text, folder and temporary path, kept so that a warm save allocates nothing.
    std::string saveText_;
    std::string folder_;
    std::filesystem::path folderPath_;
    std::string tmpPath_;
};

}  // namespace engine
