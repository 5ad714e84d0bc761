/*
 * Checks the save store from typed values up to crashes in the middle of a write. Writes stay
 * pending in one Store until commit() or its destructor puts them in the SQLite file, so the tests
 * open further Stores on the same path to see what really reached the disk. Others use SQLite
 * directly to lock the file, or write broken files, and check that the store keeps its changes or
 * moves the file aside. The last test kills a writing process again and again and looks for
 * half-written commits.
 */
#include "engine/store/Store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <regex>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace engine {
namespace {

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's in this buffer, so it has to be a string
        // that can be changed. Each test gets a folder of its own.
        std::string name = (fs::temp_directory_path() / "inkblade-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        dir_ = name;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string file(const std::string& name = "save.db") const { return (dir_ / name).string(); }

    // Files the store moved aside, whatever their names.
    std::vector<fs::path> movedAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos) found.push_back(entry.path());
        return found;
    }

    fs::path dir_;
};

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes, std::streamoff at = 0) {
    // Opening for both reading and writing keeps the file's other bytes, so a patch at an offset
    // changes only its own range. This mode fails if the file does not exist, and the second open
    // then creates it.
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(path, std::ios::binary | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(StoreTest, ValuesAreTypedAndMismatchesReadAsFallback) {
    Store store(file());
    store.setInt("Coin", 42);
    store.setFloat("AudioValue", 0.5f);
    store.setString("TransInUse", "bienhinh_goccay");

    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // Each key is read as all three types, and only the stored one gives the value: Coin holds 42
    // as an int, so getFloat returns the fallback -1.5 and not 42.0.
    const Case cases[] = {
        {"Coin", 42, -1.5f, "none"},
        {"AudioValue", -1, 0.5f, "none"},
        {"TransInUse", -1, -1.5f, "bienhinh_goccay"},
        {"Missing", -1, -1.5f, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.getInt(c.key, -1), c.asInt);
        EXPECT_EQ(store.getFloat(c.key, -1.5f), c.asFloat);
        EXPECT_EQ(store.getString(c.key, "none"), c.asString);
    }
    EXPECT_EQ(store.getInt("Missing"), 0);
    EXPECT_EQ(store.getFloat("Missing"), 0.0f);
    EXPECT_EQ(store.getString("Missing"), "");

    store.setString("Coin", "rich");  // a write replaces the type too
    EXPECT_EQ(store.getInt("Coin", -1), -1);
    EXPECT_EQ(store.getString("Coin"), "rich");

    EXPECT_TRUE(store.hasKey("AudioValue"));
    store.deleteKey("AudioValue");
    // Deleting a key that does not exist must pass quietly.
    store.deleteKey("NeverThere");
    EXPECT_FALSE(store.hasKey("AudioValue"));
    EXPECT_EQ(store.getFloat("AudioValue", 1.0f), 1.0f);

    store.deleteAll();
    EXPECT_FALSE(store.hasKey("Coin"));
    EXPECT_FALSE(store.hasKey("TransInUse"));
    // The store stays usable after deleteAll.
    store.setInt("Coin", 7);
    EXPECT_EQ(store.getInt("Coin"), 7);
}

TEST_F(StoreTest, OtherOpenersSeeOnlyCommittedState) {
    Store writer(file());
    writer.setInt("Coin", 100);
    writer.setInt("DM", 5);
    writer.commit();

    writer.setInt("Coin", 200);
    writer.deleteKey("DM");
    writer.setString("TransInUse", "bienhinh_bingo");
    EXPECT_EQ(writer.getInt("Coin"), 200);  // reads see pending writes at once
    {
        // A second Store reads from the file, so it shows the last commit and none of the writer's
        // pending set, delete or new key.
        Store reader(file());
        EXPECT_EQ(reader.getInt("Coin"), 100);
        EXPECT_EQ(reader.getInt("DM"), 5);
        EXPECT_FALSE(reader.hasKey("TransInUse"));
    }
    writer.commit();
    {
        Store reader(file());
        EXPECT_EQ(reader.getInt("Coin"), 200);
        EXPECT_FALSE(reader.hasKey("DM"));
        EXPECT_EQ(reader.getString("TransInUse"), "bienhinh_bingo");
    }

    // A pending deleteAll must not reach the file early, and a key set after it must survive it.
    // Once committed, Truc1 is there and the older keys are gone.
    writer.deleteAll();
    writer.setInt("Truc1", 1);
    {
        Store reader(file());
        EXPECT_EQ(reader.getInt("Coin"), 200);
        EXPECT_FALSE(reader.hasKey("Truc1"));
    }
    writer.commit();
    Store reader(file());
    EXPECT_FALSE(reader.hasKey("Coin"));
    EXPECT_FALSE(reader.hasKey("TransInUse"));
    EXPECT_EQ(reader.getInt("Truc1"), 1);
}

TEST_F(StoreTest, FailedCommitKeepsChangesForTheNextCommit) {
    Store store(file());
    store.setInt("Coin", 100);
    EXPECT_TRUE(store.commit());
    EXPECT_EQ(store.takeNotice(), "");

    sqlite3* other = nullptr;  // another writer holds the file's write lock
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE keeps other writers out but still lets readers in, which is why the commit
    // below fails while the reader can open the file.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.deleteAll();
    store.setInt("DM", 5);
    EXPECT_FALSE(store.commit());
    // Taking the notice also clears it. The second failure raises none, so the next take returns
    // an empty string.
    EXPECT_EQ(store.takeNotice(), Store::kNoticeNotSaved);
    EXPECT_FALSE(store.commit());
    EXPECT_EQ(store.takeNotice(), "") << "the player is told once";
    // The failed commits dropped nothing: this store still answers from its pending changes, while
    // the file keeps the old state.
    EXPECT_EQ(store.getInt("DM"), 5);
    EXPECT_FALSE(store.hasKey("Coin"));
    {
        Store reader(file());
        EXPECT_EQ(reader.getInt("Coin"), 100);
        EXPECT_FALSE(reader.hasKey("DM"));
    }
    // Ends the transaction and with it the write lock, so the next commit can go through.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // Nothing has been set again since the failures, so this writes the deleteAll and DM that were
    // still waiting.
    EXPECT_TRUE(store.commit());
    EXPECT_TRUE(movedAside().empty()) << "a locked file is no damaged file";
    Store reader(file());
    EXPECT_FALSE(reader.hasKey("Coin"));
    EXPECT_EQ(reader.getInt("DM"), 5);
}

TEST_F(StoreTest, ReopenKeepsEveryValueExactlyInANewFolder) {
    const std::string path = file("profile/slot/save.db");  // folders do not exist yet
    // The zero byte is added as a character because a literal would end there. Used as both key
    // and value, the string comes back whole only if quotes are not read as SQL and the length is
    // not taken from the first zero.
    const std::string awkward = std::string("quote ' \" ; DROP TABLE entries; --") + '\0' + "tail";
    {
        Store store(path);
        EXPECT_EQ(store.recoveryNote(), "");
        // The extremes show that nothing is rounded or clamped on the way through the file: the
        // full int range, 0.1f to its last bit, the smallest denormal, an infinity and a NaN.
        store.setInt("min", std::numeric_limits<int>::min());
        store.setInt("max", std::numeric_limits<int>::max());
        store.setFloat("tenth", 0.1f);
        store.setFloat("tiny", std::numeric_limits<float>::denorm_min());
        store.setFloat("inf", -std::numeric_limits<float>::infinity());
        store.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.setString("empty", "");
        store.setString("text", "Rừng 🌲");
        store.setString(awkward, awkward);
        store.commit();
        store.setInt("uncommitted", 3);  // written by the destructor, as on a normal quit
    }
    Store store(path);
    EXPECT_EQ(store.recoveryNote(), "");
    EXPECT_EQ(store.path(), path);
    EXPECT_EQ(store.getInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.getInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.getFloat("tenth"), 0.1f);
    EXPECT_EQ(store.getFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store.getFloat("inf"), -std::numeric_limits<float>::infinity());
    // NaN is not equal to itself, so it needs isnan where the others compare directly.
    EXPECT_TRUE(std::isnan(store.getFloat("nan")));
    EXPECT_TRUE(store.hasKey("empty"));
    // An empty string is a stored value, not a missing one, so the fallback "x" must not come
    // back.
    EXPECT_EQ(store.getString("empty", "x"), "");
    EXPECT_EQ(store.getString("text"), "Rừng 🌲");
    EXPECT_EQ(store.getString(awkward), awkward);
    EXPECT_EQ(store.getInt("uncommitted"), 3);
}

// A healthy SQLite database, but without the entries table a save has.
void makeForeignDatabase(const fs::path& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

void makeDamagedSave(const fs::path& path) {
    {
        Store store(path.string());
        // 300 values of 100 bytes make at least 30000 bytes, well past the 16384 the size check
        // below asks for, so the page overwritten afterwards lies inside the file. The Store's
        // scope ends first, because its destructor writes the values out.
        for (int i = 0; i < 300; ++i) store.setString("key" + std::to_string(i), std::string(100, 'x'));
    }
    ASSERT_GT(fs::file_size(path), 4 * 4096u);
    writeBytes(path, std::string(4096, '\x5a'), 2 * 4096);  // scribble over a table page
}

// A save as the game writes it, in one rollback-journal file: the table's root
// page is 2 and its key index's is 3.
void makeSaveFile(const fs::path& path, std::initializer_list<const char*> keys, const char* extra = nullptr) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    std::string sql = "PRAGMA application_id = 1229668947; CREATE TABLE entries ( key TEXT PRIMARY KEY NOT NULL,"
                      " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')), value);";
    // Keys go into the SQL as they are, so they must not contain a quote.
    for (const char* key : keys) sql += std::string("INSERT INTO entries VALUES ('") + key + "', 'int', 1);";
    // Runs after the inserts, so a trigger created here does not fire on them and fail the setup.
    if (extra) sql += extra;
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Passes the quick check, fails the full one: the key index belongs to other rows.
void makeSaveWithAStrayIndex(const fs::path& path) {
    makeSaveFile(path, {"Coin", "DM"});
    const fs::path other = path.string() + ".other";
    makeSaveFile(other, {"Xxxx", "Yy"});
    // Copies the third page, bytes 8192 to 12287, from one file to the same place in the other.
    // The table then holds Coin and DM while its index lists Xxxx and Yy. The keys have matching
    // lengths, 4 and 2, and each file is well formed by itself, so only a check of the index
    // against the table finds the mismatch.
    writeBytes(path, readBytes(other).substr(2 * 4096, 4096), 2 * 4096);
    fs::remove(other);
}

TEST_F(StoreTest, UnreadableFileIsMovedAsideAndAFreshSaveStarts) {
    // Each case writes a file that cannot serve as a save. The garbage string is given its length,
    // 13, because it contains a zero byte. In the schema case, byte 47 is the low byte of the
    // schema format number in SQLite's header: 0x21 makes it 33, and SQLite knows only 1 to 4.
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"garbage bytes", [](const fs::path& p) { writeBytes(p, std::string("not a save\0\xff\x01", 13) + std::string(5000, '\x7f')); }},
        {"foreign database", makeForeignDatabase},
        {"damaged page", makeDamagedSave},
        // SQLite answers these with codes other than "corrupt".
        {"unsupported schema format", [](const fs::path& p) { makeSaveFile(p, {"key0"}); writeBytes(p, "\x21", 47); }},
        {"a trigger calling an unknown function",
         [](const fs::path& p) { makeSaveFile(p, {"key0"}, "CREATE TRIGGER t AFTER INSERT ON entries BEGIN SELECT nosuchfn(); END;"); }},
        {"an index out of step with its table", makeSaveWithAStrayIndex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = file();
        c.make(path);
        // Taken before a Store touches the file, to prove below that the file moved aside is the
        // same byte for byte and could still be examined or rescued.
        const std::string original = readBytes(path);
        {
            Store store(path.string());
            EXPECT_NE(store.recoveryNote(), "");
            EXPECT_EQ(store.takeNotice(), Store::kNoticeFreshSave);
            EXPECT_EQ(store.takeNotice(), "");
            // Several of the broken files do hold key0, so its absence shows that the store
            // started afresh and did not salvage rows.
            EXPECT_FALSE(store.hasKey("key0"));
            store.setInt("Coin", 9);
            EXPECT_TRUE(store.commit());
        }
        const auto moved = movedAside();
        ASSERT_EQ(moved.size(), 1u);
        // The name is the save's own plus ".corrupt-", eight digits, a dash and six digits.
        EXPECT_TRUE(std::regex_match(moved[0].filename().string(), std::regex(R"(save\.db\.corrupt-\d{8}-\d{6})")))
            << moved[0];
        EXPECT_EQ(readBytes(moved[0]), original);

        // Opening the new file again without a recovery note shows that the replacement is a
        // proper save and is not moved aside in turn.
        Store reopened(path.string());
        EXPECT_EQ(reopened.recoveryNote(), "");
        EXPECT_EQ(reopened.getInt("Coin"), 9);
        // Clears the moved file as well, so the next case again finds exactly one.
        fs::remove_all(dir_);
        fs::create_directory(dir_);
    }
}

// A file another program holds locked at launch is kept; the first commit
// after the lock is gone opens it, keeps what it holds and adds the session's keys.
TEST_F(StoreTest, AFileLockedAtLaunchIsKeptAndOpenedAtALaterCommit) {
    {
        Store store(file());
        store.setInt("Coin", 100);
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    // This lock shuts readers out too, unlike the BEGIN IMMEDIATE used above, so the store cannot
    // even read the file at launch. The update leaves the value at 100.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE entries SET value = 100;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    Store store(file());
    // The note is set although the file stays in place: a locked file is reported but not treated
    // as damaged.
    EXPECT_NE(store.recoveryNote(), "");
    EXPECT_FALSE(store.hasKey("Coin"));
    store.setInt("Coin", 0);  // what a fresh start writes
    store.setInt("DM", 5);
    EXPECT_FALSE(store.commit());
    EXPECT_EQ(store.takeNotice(), Store::kNoticeNotSaved);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    // In exclusive locking mode SQLite keeps the lock after COMMIT, so the connection has to be
    // closed before the store can get in.
    sqlite3_close(other);

    // Opens the file at last and merges. Coin is in both, so the file's 100 beats the session's 0;
    // DM is only in the session, so it is added.
    EXPECT_TRUE(store.commit());
    EXPECT_EQ(store.getInt("Coin"), 100) << "the file's progress stands";
    EXPECT_EQ(store.getInt("DM"), 5);
    EXPECT_TRUE(movedAside().empty());
    Store reader(file());
    EXPECT_EQ(reader.getInt("Coin"), 100);
    EXPECT_EQ(reader.getInt("DM"), 5);
}

constexpr int kGenerationKeys = 50;

std::string generationKey(int i) { return "k" + std::to_string(i); }

// Child process: commits generation after generation, each one setting every key at once.
[[noreturn]] void commitGenerations(const std::string& path) {
    // Carries on from what the previous child left: an empty file reads 0 and starts at generation
    // 1, and a file at 57 goes on with 58.
    Store store(path);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);  // if never killed
    for (int generation = store.getInt(generationKey(0)) + 1; std::chrono::steady_clock::now() < giveUp;
         ++generation) {
        for (int i = 0; i < kGenerationKeys; ++i) store.setInt(generationKey(i), generation);
        // The extra key comes and goes with each generation, so a commit has to carry a delete as
        // well as the writes. Whether it exists must always match the generation's parity.
        if (generation % 2 == 1) store.setString("odd", "yes");
        else store.deleteKey("odd");
        store.commit();
    }
    // Leaves at once, without running destructors or the copy of the test runner that the child
    // got from fork.
    _exit(0);
}

TEST_F(StoreTest, KilledWriterLeavesOneWholeGeneration) {
    const std::string path = file();
    // The fixed seed gives the same delays on every run. Where a kill lands still depends on the
    // machine.
    std::mt19937 rng(20261222);
    // Half a millisecond to 20 milliseconds, so kills can fall while the store opens, inside a
    // commit or between two.
    std::uniform_int_distribution<int> killAfterMicros(500, 20000);
    int lastGeneration = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never returns from this call, so only the parent goes on with the test.
        if (child == 0) commitGenerations(path);
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicros(rng)));
        // SIGKILL cannot be caught, so the writer gets no chance to finish, roll back or run its
        // destructor.
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        // Waits until the child is really gone, and its file locks with it, before the file is
        // opened here.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended on its own: " << status;

        // Opening must clean up an interrupted commit without taking the file for a damaged one,
        // hence the empty note.
        Store store(path);
        ASSERT_EQ(store.recoveryNote(), "");
        const int generation = store.getInt(generationKey(0));
        // Compares each key with key 0, so a commit that was only partly applied shows up as two
        // different numbers. If no commit was finished yet, every key reads 0 and "odd" is absent,
        // which also passes.
        for (int i = 1; i < kGenerationKeys; ++i) ASSERT_EQ(store.getInt(generationKey(i)), generation) << i;
        ASSERT_EQ(store.hasKey("odd"), generation % 2 == 1);
        // Equal is allowed, because a child may be killed before its first commit. A lower number
        // would mean a commit that an earlier round had read was gone.
        ASSERT_GE(generation, lastGeneration);  // a finished commit is never lost
        lastGeneration = generation;
    }
    // Without at least one finished commit in the 40 rounds, the checks above would have compared
    // nothing but zeros.
    EXPECT_GT(lastGeneration, 0);
    EXPECT_TRUE(movedAside().empty());
}

}  // namespace
}  // namespace engine
