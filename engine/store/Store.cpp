#include "engine/store/Store.h"

#include "engine/core/Log.h"

#include <sqlite3.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace fs = std::filesystem;

namespace engine {
namespace {

// Written into the file header so a save is told apart from any other SQLite file.
constexpr int kApplicationId = 0x494B4253;  // "IKBS"
constexpr const char* kSetApplicationId = "PRAGMA application_id = 1229668947";  // the same number

// How long a commit waits on another connection's lock before giving up until the next
// commit; it runs on the main thread, so a short hitch at most.
constexpr int kBusyTimeoutMs = 250;

constexpr const char* kCreateTable =
    "CREATE TABLE entries ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
    " value)";

// The file's content is unusable: it gets moved aside and a fresh save started.
struct BadFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A passing condition (disk full, no permission, file locked): the file is left alone.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Whether a failure comes from around the file rather than from what is in it.
// A damaged file shows as more than CORRUPT or NOTADB: "unsupported file
// format", "attempt to write a readonly database" from its header, an unknown
// function in its schema, or running out of memory on a bogus size.
bool isPassingCondition(sqlite3* db, int rc) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_PROTOCOL:
        case SQLITE_INTERRUPT:
            return true;
        case SQLITE_READONLY: {
            // Read-only by the file system (passing), or by the file's own header (damage).
            const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
            if (!file || !*file) return true;
            const fs::path path(file);
            return access(file, W_OK) != 0 || access(path.parent_path().empty() ? "." : path.parent_path().c_str(), W_OK) != 0;
        }
        default:
            return false;
    }
}

[[noreturn]] void fail(sqlite3* db, int rc, const char* what) {
    const std::string message = fmt::format("{}: {}", what, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    if (isPassingCondition(db, rc)) throw FileError(message);
    throw BadFile(message);
}

void exec(sqlite3* db, const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(db, rc, sql);
}

// Owns one prepared statement for the length of a query.
class Query {
public:
    Query(sqlite3* db, const char* sql) : db_(db), sql_(sql) {
        const int rc = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
        if (rc != SQLITE_OK) fail(db, rc, sql);
    }
    ~Query() { sqlite3_finalize(stmt_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // True while there is a row to read.
    bool next() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        fail(db_, rc, sql_);
    }
    std::string text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3* db_;
    const char* sql_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Runs a long-lived statement once, leaving it reset for the next use even on failure.
void runOnce(sqlite3* db, sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (rc != SQLITE_DONE) fail(db, rc, sqlite3_sql(stmt));
}

void bindKey(sqlite3_stmt* stmt, const std::string& key) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

}  // namespace

Store::Store(std::string path) : path_(std::move(path)) { open(); }

Store::~Store() {
    commit();
    closeFile();
}

int Store::getInt(const std::string& key, int fallback) const {
    const auto it = entries_.find(key);
    const int* value = it == entries_.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : fallback;
}

float Store::getFloat(const std::string& key, float fallback) const {
    const auto it = entries_.find(key);
    const float* value = it == entries_.end() ? nullptr : std::get_if<float>(&it->second);
    return value ? *value : fallback;
}

std::string Store::getString(const std::string& key, const std::string& fallback) const {
    const auto it = entries_.find(key);
    const std::string* value = it == entries_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : fallback;
}

void Store::setInt(const std::string& key, int value) { set(key, value); }
void Store::setFloat(const std::string& key, float value) { set(key, value); }
void Store::setString(const std::string& key, const std::string& value) { set(key, value); }

bool Store::hasKey(const std::string& key) const { return entries_.count(key) > 0; }

void Store::deleteKey(const std::string& key) {
    // A key missing from memory is already missing from what the next commit leaves on disk.
    if (entries_.erase(key) > 0) dirty_.insert(key);
}

void Store::deleteAll() {
    entries_.clear();
    dirty_.clear();
    clearPending_ = true;
}

bool Store::commit() {
    if (!db_ && !reopen()) {
        if (!failing_) notice_ = kNoticeNotSaved;
        failing_ = true;
        return false;
    }
    if (!clearPending_ && dirty_.empty()) return true;
    Outcome outcome = writePending();
    if (outcome == Outcome::Damaged) {
        // Everything the game holds goes into the fresh save.
        startFresh("the save file was damaged during play");
        if (db_) {
            clearPending_ = false;
            for (const auto& [key, value] : entries_) dirty_.insert(key);
            outcome = writePending();
        }
    }
    if (outcome != Outcome::Written) {
        if (!failing_ && notice_.empty()) notice_ = kNoticeNotSaved;
        failing_ = true;
        return false;
    }
    dirty_.clear();
    clearPending_ = false;
    failing_ = false;
    return true;
}

const std::string& Store::recoveryNote() const { return recoveryNote_; }
const std::string& Store::path() const { return path_; }

std::string Store::takeNotice() { return std::exchange(notice_, std::string()); }

void Store::set(const std::string& key, Entry value) {
    entries_[key] = std::move(value);
    dirty_.insert(key);
}

void Store::open() {
    try {
        openFile();
        return;
    } catch (const FileError& e) {
        closeFile();
        entries_.clear();
        recoveryNote_ = fmt::format("could not open save file {} ({}); the file is kept and opened again at the next commit",
                                    path_, e.what());
        log::error("store: {}", recoveryNote_);
        return;
    } catch (const BadFile& e) {
        closeFile();
        entries_.clear();
        startFresh(fmt::format("save file {} was unreadable ({})", path_, e.what()));
    }
}

// A file that could not be opened earlier, opened at a commit. What it holds
// stands, except where this session deleted everything or wrote keys it lacks.
bool Store::reopen() {
    std::unordered_map<std::string, Entry> session = std::move(entries_);
    try {
        openFile();
    } catch (const FileError& e) {
        closeFile();
        entries_ = std::move(session);
        log::error("store: still cannot open {} ({}); will try again at the next commit", path_, e.what());
        return false;
    } catch (const BadFile& e) {
        closeFile();
        entries_ = std::move(session);
        startFresh(fmt::format("save file {} was unreadable ({})", path_, e.what()));
        for (const auto& [key, value] : entries_) dirty_.insert(key);
        return db_ != nullptr;
    }
    if (clearPending_) {
        entries_ = std::move(session);
    } else {
        for (auto& [key, value] : session)
            if (!entries_.count(key)) entries_[key] = std::move(value);
            else dirty_.erase(key);
    }
    log::warn("store: opened {} at last", path_);
    return true;
}

// Moves a damaged file aside and starts an empty save in its place, telling the player once.
void Store::startFresh(const std::string& reason) {
    closeFile();
    recoveryNote_ = reason;
    try {
        const std::string movedTo = moveAside();
        recoveryNote_ += fmt::format("; moved to {} and started a fresh save", movedTo);
        openFile(/*load=*/false);
        notice_ = kNoticeFreshSave;
        log::warn("store: {}", recoveryNote_);
    } catch (const std::exception& e) {
        closeFile();
        recoveryNote_ += fmt::format("; could not start a fresh save ({}); will try again at the next commit", e.what());
        log::error("store: {}", recoveryNote_);
    }
}

void Store::openFile(bool load) {
    const fs::path parent = fs::path(path_).parent_path();
    std::error_code ignored;  // a failure shows up as the open failing below
    if (!parent.empty()) fs::create_directories(parent, ignored);

    const int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) fail(db_, rc, "open");
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    const bool fresh = readSchema();
    // WAL with NORMAL sync: a commit is one append to the log, and a killed process
    // leaves either the old or the new state (only a power cut can lose the last commits).
    {
        Query journal(db_, "PRAGMA journal_mode = WAL");
        if (!journal.next() || journal.text(0) != "wal")
            log::warn("store: {} could not switch to WAL; using the rollback journal", path_);
    }
    exec(db_, "PRAGMA synchronous = NORMAL");
    if (fresh) createSchema();
    prepareStatements();
    if (load) loadEntries();
}

// Returns true for an empty file that still needs our table; throws BadFile for anything not ours.
bool Store::readSchema() {
    Query appId(db_, "PRAGMA application_id");
    const int id = appId.next() ? sqlite3_column_int(appId.get(), 0) : 0;

    Query objects(db_, "SELECT count(*) FROM sqlite_schema");
    const int objectCount = objects.next() ? sqlite3_column_int(objects.get(), 0) : 0;
    if (id == 0 && objectCount == 0) return true;
    if (id != kApplicationId) throw BadFile("not a save store");
    // Nothing but the save's own table: anything else in the schema (a trigger, a
    // view, an index calling some function) is not from this game.
    Query schema(db_, "SELECT type, name FROM sqlite_schema ORDER BY name");
    const std::pair<std::string, std::string> ours[] = {{"table", "entries"}, {"index", "sqlite_autoindex_entries_1"}};
    size_t seen = 0;
    while (schema.next()) {
        if (seen >= std::size(ours) || ours[seen] != std::pair{schema.text(0), schema.text(1)})
            throw BadFile("the save holds something else: " + schema.text(0) + " " + schema.text(1));
        ++seen;
    }

    Query columns(db_, "SELECT name, type, pk FROM pragma_table_info('entries')");
    const char* expected[][3] = {{"key", "TEXT", "1"}, {"type", "TEXT", "0"}, {"value", "", "0"}};
    size_t count = 0;
    while (columns.next()) {
        if (count >= std::size(expected) || columns.text(0) != expected[count][0] ||
            columns.text(1) != expected[count][1] || columns.text(2) != expected[count][2])
            throw BadFile("save table has an unknown layout");
        ++count;
    }
    if (count != std::size(expected)) throw BadFile("save table missing");

    // The full check, indexes against their table too: the save is small.
    Query check(db_, "PRAGMA integrity_check(1)");
    const std::string verdict = check.next() ? check.text(0) : std::string("no answer");
    if (verdict != "ok") throw BadFile("integrity check: " + verdict);
    return false;
}

void Store::createSchema() {
    exec(db_, "BEGIN IMMEDIATE");
    try {
        exec(db_, kSetApplicationId);
        exec(db_, kCreateTable);
        exec(db_, "COMMIT");
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Store::prepareStatements() {
    const auto prepare = [this](const char* sql, sqlite3_stmt** stmt) {
        const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if (rc != SQLITE_OK) fail(db_, rc, sql);
    };
    prepare("INSERT INTO entries (key, type, value) VALUES (?1, ?2, ?3)"
            " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
            &upsert_);
    prepare("DELETE FROM entries WHERE key = ?1", &erase_);
    prepare("DELETE FROM entries", &eraseAll_);
}

void Store::loadEntries() {
    entries_.clear();
    Query rows(db_, "SELECT key, type, value FROM entries");
    while (rows.next()) {
        const std::string key = rows.text(0);
        const std::string type = rows.text(1);
        const int storage = sqlite3_column_type(rows.get(), 2);
        if (type == "int" && storage == SQLITE_INTEGER) {
            const sqlite3_int64 value = sqlite3_column_int64(rows.get(), 2);
            if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
                throw BadFile("int out of range for key " + key);
            entries_[key] = static_cast<int>(value);
        } else if (type == "float" && storage == SQLITE_FLOAT) {
            entries_[key] = static_cast<float>(sqlite3_column_double(rows.get(), 2));
        } else if (type == "float" && storage == SQLITE_NULL) {
            entries_[key] = std::numeric_limits<float>::quiet_NaN();  // SQLite stores NaN as NULL
        } else if (type == "string" && storage == SQLITE_TEXT) {
            entries_[key] = rows.text(2);
        } else {
            throw BadFile("unreadable value for key " + key);
        }
    }
}

void Store::closeFile() {
    for (sqlite3_stmt** stmt : {&upsert_, &erase_, &eraseAll_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// Renames the save (and its WAL and shared-memory files) out of the way; returns the new name.
std::string Store::moveAside() {
    const std::string base = path_ + ".corrupt-" + timeStamp();
    std::string target = base;
    for (int n = 2; fs::exists(target); ++n) target = base + "-" + std::to_string(n);

    std::error_code error;
    fs::rename(path_, target, error);
    if (error) throw FileError(fmt::format("could not move {} aside: {}", path_, error.message()));
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string side = path_ + suffix;
        if (!fs::exists(side)) continue;
        fs::rename(side, target + suffix, error);
        // A stale log left beside a fresh save would be replayed into it.
        if (error) fs::remove(side, error);
    }
    return target;
}

Store::Outcome Store::writePending() {
    try {
        exec(db_, "BEGIN IMMEDIATE");
        if (clearPending_) runOnce(db_, eraseAll_);
        for (const std::string& key : dirty_) {
            const auto it = entries_.find(key);
            if (it == entries_.end()) {
                bindKey(erase_, key);
                runOnce(db_, erase_);
                continue;
            }
            bindKey(upsert_, key);
            std::visit(
                [this](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, int>) {
                        sqlite3_bind_text(upsert_, 2, "int", -1, SQLITE_STATIC);
                        sqlite3_bind_int(upsert_, 3, value);
                    } else if constexpr (std::is_same_v<T, float>) {
                        sqlite3_bind_text(upsert_, 2, "float", -1, SQLITE_STATIC);
                        sqlite3_bind_double(upsert_, 3, static_cast<double>(value));
                    } else {
                        sqlite3_bind_text(upsert_, 2, "string", -1, SQLITE_STATIC);
                        sqlite3_bind_text(upsert_, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
                    }
                },
                it->second);
            runOnce(db_, upsert_);
        }
        exec(db_, "COMMIT");
        return Outcome::Written;
    } catch (const BadFile& e) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        log::error("store: commit to {} found the file damaged: {}", path_, e.what());
        return Outcome::Damaged;
    } catch (const std::exception& e) {
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        log::error("store: commit to {} failed, will retry on the next commit: {}", path_, e.what());
        return Outcome::Failed;
    }
}

}  // namespace engine
