/*
 * Tests SqlitePrefs on a real prefs.db in a temporary folder, covering value round trips, damaged
 * files, folders and disks that refuse writes, a second open copy and a killed process. Wherever
 * the fixture is used, Load comes before Commit. Most results are read back through a new
 * SqlitePrefs, so that the values compared have come from the disk. The fixture also gathers log
 * lines, because the tests hold the number of warnings to be part of the behaviour.
 */
#include "desktop/sqlite_prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "desktop/folders.h"
#include "platform/core/log.h"
#include "platform/core/run_state.h"

namespace shop::desktop {
namespace {

namespace fs = std::filesystem;

// Imitates a full disk with a file size limit of zero: writes fail while reads go on working. The
// limit holds for the whole process until `action` returns.
void WithFullDisk(const std::function<void()>& action) {
    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // Only the soft limit drops. A process without privileges could not raise a lowered hard limit
    // again.
    const rlimit full{0, normal.rlim_max};
    // The default action of SIGXFSZ ends the process. Once it is ignored, the write that goes over
    // the limit returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    action();
    setrlimit(RLIMIT_FSIZE, &normal);
}

class SqlitePrefsTest : public ::testing::Test {
protected:
    SqlitePrefsTest() {
        // The level is ignored, so a log line of any level counts towards `warnings`.
        RunState<LogSink>().write = [this](LogLevel, std::string_view line) { warnings.emplace_back(line); };
    }

    PrefValues Stored() const { return SqlitePrefs(folder).Load(); }

    void Save(const PrefChanges& changes) const {
        SqlitePrefs prefs(folder);
        prefs.Load();
        prefs.Commit(changes);
    }

    void RunSql(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }

    /// How often a file that the game set aside holds the value "old".
    static int CountOld(const fs::path& aside) {
        sqlite3* database = nullptr;
        sqlite3_stmt* count = nullptr;
        sqlite3_open_v2(aside.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(database, "SELECT count(*) FROM prefs WHERE key = 'old'", -1, &count, nullptr);
        // If the file is no database or lacks these columns, preparing fails and `count` stays
        // null. Stepping a null statement gives an error code, not a row, so the result is 0.
        const int found = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : 0;
        sqlite3_finalize(count);
        sqlite3_close(database);
        return found;
    }

    RunStateStore state;
    TemporaryFolder temporary;
    // Nothing in the fixture makes these two folders, so the first Save depends on SqlitePrefs to
    // do it.
    fs::path folder = temporary.Path() / "new" / "folder";
    fs::path file = folder / "prefs.db";
    std::vector<std::string> warnings;
};

TEST_F(SqlitePrefsTest, KeepsValuesWithTheirTypesAndSkipsForeignOnes) {
    Save({{"gold", -5}, {"volume", 1.0f}, {"名'字", "12"}, {"empty", ""}, {"gone", 1}});
    Save({{"gone", std::nullopt}});
    // None of these rows may be loaded: 4294967297 is 2^32 + 1, which 32 bits would cut to 1, and
    // the others have a blob or NULL as value or key.
    RunSql(
        "INSERT INTO prefs VALUES('huge', 4294967297), ('blob', x'01'), ('null', NULL), (x'676f6c64', 7), "
        "(NULL, 8)");
    EXPECT_EQ(Stored(), (PrefValues{{"gold", -5}, {"volume", 1.0f}, {"名'字", "12"}, {"empty", ""}}));
    EXPECT_TRUE(warnings.empty());
}

// Some of these files can be read, but would refuse every change, or lose another value with each.
TEST_F(SqlitePrefsTest, SetsEachDamagedFileAsideAndStartsAfresh) {
    struct Damage {
        const char* what;
        std::function<void()> make;
        bool keepsOld = false;
    };
    // The SQL runs when `make` is called, not when the table below is built, because the database
    // exists only after the round's first Save.
    const auto sql = [&](const char* text) { return [this, text] { RunSql(text); }; };
    const Damage damages[] = {
        {"no database", [&] { std::ofstream(file) << std::string(5000, 'x'); }},
        {"cut short", [&] { fs::resize_file(file, 5000); }},
        {"other columns", sql("DROP TABLE prefs; CREATE TABLE prefs(other)")},
        {"strict", sql("DROP TABLE prefs; CREATE TABLE prefs(key TEXT PRIMARY KEY, value BLOB) STRICT")},
        {"typed", sql("DROP TABLE prefs; CREATE TABLE prefs(key TEXT PRIMARY KEY, value CHECK(0))")},
        {"view", sql("ALTER TABLE prefs RENAME TO kept; CREATE VIEW prefs AS SELECT * FROM kept"), true},
        {"trigger", sql("CREATE TRIGGER no BEFORE INSERT ON PREFS BEGIN SELECT RAISE(ABORT, 'no'); END"),
         true},
        {"index", sql("CREATE UNIQUE INDEX once ON prefs(length(key))"), true},
    };
    // "new" is as long as "old", so under the unique index on length(key) the two could not be
    // stored together.
    const PrefValues values{{"new", 2}, {"newer", 3}, {"name", "Ann"}, {"volume", 0.5f}};
    std::size_t damaged = 0;
    for (const Damage& damage : damages) {
        Save({{"old", 1}});
        damage.make();
        Save(PrefChanges(values.begin(), values.end()));
        EXPECT_EQ(Stored(), values) << damage.what;
        EXPECT_EQ(warnings.size(), ++damaged) << damage.what;
        const fs::path aside =
            folder / (damaged == 1 ? "prefs.db.damaged" : Format("prefs.db.damaged-{}", damaged));
        EXPECT_EQ(CountOld(aside), damage.keepsOld ? 1 : 0) << damage.what;
        // Without this, the next round would add "old" to the values of this one.
        fs::remove(file);
    }
    EXPECT_EQ(fs::file_size(folder / "prefs.db.damaged"), 5000u);
}

TEST_F(SqlitePrefsTest, WarnsOnceAboutAFolderThatCannotBeMade) {
    // A plain file where the parent folder belongs makes creating the folder fail, even for root.
    std::ofstream(temporary.Path() / "new") << "a file in the way";
    SqlitePrefs prefs(folder);
    EXPECT_TRUE(prefs.Load().empty());
    prefs.Commit({{"gold", 1}});
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(SqlitePrefsTest, AFolderThatCannotBeWrittenIsStillRead) {
    constexpr uid_t kNobody = 65534;
    Save({{"gold", 10}});
    fs::permissions(temporary.Path(), fs::perms{0755});
    fs::permissions(folder, fs::perms{0555});
    fs::permissions(file, fs::perms{0444});
    // Changing the user succeeds only with privileges. For an ordinary user it fails, and the file
    // modes alone stop the writes.
    const bool wasRoot = seteuid(kNobody) == 0;  // Root may write anywhere.
    {
        SqlitePrefs prefs(folder);
        EXPECT_EQ(prefs.Load(), (PrefValues{{"gold", 10}}));
        prefs.Commit({{"gold", 20}});
        prefs.Commit({{"gold", 30}});
    }
    ASSERT_TRUE(!wasRoot || seteuid(0) == 0);
    // Folder rights must return before the temporary folder can be emptied.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(Stored(), (PrefValues{{"gold", 10}}));
    EXPECT_FALSE(fs::exists(folder / "prefs.db.damaged"));
}

TEST_F(SqlitePrefsTest, ADiskThatIsFullAtTheStartLosesNothing) {
    Save({{"gold", 10}});
    PrefValues loaded;
    WithFullDisk([&] {
        // This object lives and dies under the limit, so 20 never reaches the file.
        SqlitePrefs prefs(folder);
        loaded = prefs.Load();
        prefs.Commit({{"gold", 20}});
    });
    EXPECT_EQ(loaded, (PrefValues{{"gold", 10}}));
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(Stored(), (PrefValues{{"gold", 10}}));
    EXPECT_FALSE(fs::exists(folder / "prefs.db.damaged"));
}

TEST_F(SqlitePrefsTest, WhatAFullDiskRefusedIsSavedWithTheNextChanges) {
    SqlitePrefs prefs(folder);
    prefs.Load();
    WithFullDisk([&] {
        prefs.Commit({{"gold", 0}});
        prefs.Commit({{"day", 2}});
    });
    EXPECT_EQ(warnings.size(), 1u);

    // `prefs` has outlived the limit and still holds the refused changes, so this commit stores
    // "gold" and "day" along with "level".
    prefs.Commit({{"level", 1}});
    EXPECT_EQ(Stored(), (PrefValues{{"gold", 0}, {"day", 2}, {"level", 1}}));
}

TEST_F(SqlitePrefsTest, ASecondCopyReadsButNeverWrites) {
    {
        SqlitePrefs first(folder);
        first.Load();
        first.Commit({{"gold", 10}});
        // `first` is still open, so the SqlitePrefs inside Save may load but not store "level".
        Save({{"level", 2}});
        EXPECT_EQ(warnings.size(), 1u);
        EXPECT_EQ(Stored(), (PrefValues{{"gold", 10}}));
        first.Commit({{"gold", 20}});
    }
    EXPECT_EQ(Stored(), (PrefValues{{"gold", 20}}));
}

TEST_F(SqlitePrefsTest, AKillNeverLeavesHalfAFrame) {
    // Both keys must exist before the first fork, since a child may be killed before it commits
    // anything and `at` throws on a missing key.
    Save({{"bought", 0}, {"paid", 0}});
    for (int round = 1; round <= 8; ++round) {
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            SqlitePrefs prefs(folder);
            prefs.Load();
            for (int frame = 1;; ++frame) prefs.Commit({{"bought", frame}, {"paid", frame}});
        }
        // Waits from 7 to 56 ms, so that the kills strike at different moments.
        usleep(round * 7000);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        const PrefValues stored = Stored();
        EXPECT_EQ(stored.at("bought"), stored.at("paid"));
    }
    // The children log into their own copies of `warnings`, so this covers the parent's reads
    // after each kill.
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace shop::desktop
