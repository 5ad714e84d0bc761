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
//
// Two kinds of trouble are told apart. A damaged file (corrupt, not a save
// store, failing its integrity check, or refused by SQLite for its content) is
// moved aside with a time stamp in its name (e.g. save.db.corrupt-20261222-223000)
// and a fresh save started with everything the game holds, at open or at any
// commit. A passing condition (the file locked, the disk full, no permission)
// leaves the file as it is, and the next commit tries again.
class Store {
public:
    // Opens or creates the save file; what went wrong is logged and kept in recoveryNote().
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

    // Writes every pending change in one transaction; true when everything the
    // game holds is on disk. A failure is logged and the changes stay pending, so
    // a later commit retries them (opening the file again if it could not be).
    bool commit();

    const std::string& recoveryNote() const;  // empty when the file opened cleanly
    const std::string& path() const;
    // A line for the player when saving went wrong, given once per trouble (a
    // damaged save set aside, or commits starting to fail); empty otherwise.
    std::string takeNotice();

    static constexpr const char* kNoticeNotSaved = "Progress could not be saved; the game will keep trying.";
    static constexpr const char* kNoticeFreshSave = "The saved progress was damaged and has been set aside; a fresh save was started.";

private:
    using Entry = std::variant<int, float, std::string>;

    void open();
    bool reopen();
    void startFresh(const std::string& reason);
    void openFile(bool load = true);
    bool readSchema();
    void createSchema();
    void loadEntries();
    void prepareStatements();
    void closeFile();
    std::string moveAside();
    enum class Outcome { Written, Damaged, Failed };
    Outcome writePending();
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
    bool failing_ = false;                            // the last commit failed (the player was told)
    std::string notice_;
};

}  // namespace engine
