#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The game's persistent key-value save: typed int, float and string values in one
// SQLite file. Reads and writes work on an in-memory copy; commit() writes every
// change since the last commit in a single transaction, so a crash at any moment
// leaves either the previous save or the new one on disk.
class Store {
public:
    // Opens or creates the save file. A file that is corrupt or not a save store is
    // moved aside with a time stamp in its name (e.g. save.db.corrupt-20261222-223000),
    // a fresh store is started, and what happened is logged and kept in recoveryNote().
    explicit Store(std::string path);
    ~Store();  // commits pending writes (the game quitting normally)

    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Reads return the fallback when the key is missing or holds another type.
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;

    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();

    // Writes every pending change in one transaction. A failure is logged and the
    // changes stay pending, so a later commit retries them.
    void commit();

    const std::string& recoveryNote() const;  // empty when the file opened cleanly
    const std::string& path() const;

private:
    using Entry = std::variant<int, float, std::string>;

    void open();
    void openFile();
    bool readSchema();
    void createSchema();
    void loadEntries();
    void prepareStatements();
    void closeFile();
    std::string moveAside();
    bool writePending();
    void set(const std::string& key, Entry value);

    std::string path_;
    std::string recoveryNote_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;

    std::unordered_map<std::string, Entry> entries_;  // what reads see, pending changes included
    std::unordered_set<std::string> dirty_;           // keys set or deleted since the last commit
    bool clearPending_ = false;                       // deleteAll() since the last commit
};

}  // namespace engine
