#include "desktop/sqlite_prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

#include "desktop/folders.h"
#include "platform/core/log.h"

namespace shop::desktop {
namespace {

namespace fs = std::filesystem;

constexpr int kLoadPatienceMs = 500;
constexpr std::string_view kTable = "prefs(key TEXT PRIMARY KEY, value)";

class Failure : public std::runtime_error {
public:
    explicit Failure(int code) : runtime_error(sqlite3_errstr(code)), code_(code) {}

    /// A plain SQL error can only mean that the table is not ours.
    bool IsDamage() const {
        return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB || code_ == SQLITE_ERROR;
    }

private:
    int code_;
};

void Check(int code) {
    if (code != SQLITE_OK) throw Failure(code);
}

void Execute(sqlite3* database, const char* sql) {
    Check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) {
        Check(sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, int value) { Check(sqlite3_bind_int(statement_, index, value)); }
    void Bind(int index, float value) { Check(sqlite3_bind_double(statement_, index, value)); }
    void Bind(int index, const std::string& value) {
        Check(sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// True while there is a row.
    bool Step() {
        const int code = sqlite3_step(statement_);
        if (code != SQLITE_ROW && code != SQLITE_DONE) throw Failure(code);
        return code == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
    }

    /// Nothing for what the game could not have stored.
    std::optional<PrefValue> Value(int column) const {
        const int type = sqlite3_column_type(statement_, column);
        if (type == SQLITE_TEXT) return Text(column);
        if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(statement_, column));
        const sqlite3_int64 number = sqlite3_column_int64(statement_, column);
        if (type == SQLITE_INTEGER && std::in_range<int>(number)) return static_cast<int>(number);
        return std::nullopt;
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

auto Open(const fs::path& file, int flags) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    Check(code);
    sqlite3_busy_timeout(opened, kLoadPatienceMs);
    return database;
}

PrefValues ReadAll(sqlite3* database) {
    Statement check(database, "PRAGMA integrity_check(1)");
    if (!check.Step() || check.Text(0) != "ok") throw Failure(SQLITE_CORRUPT);
    PrefValues values;
    // A key of another type would be read as text, and could stand in for the real one.
    for (Statement rows(database, "SELECT key, value FROM prefs WHERE typeof(key) = 'text'"); rows.Step();) {
        if (std::optional<PrefValue> value = rows.Value(1)) values[rows.Text(0)] = std::move(*value);
    }
    return values;
}

PrefValues ReadInPlace(const fs::path& file) {
    return ReadAll(Open(file, SQLITE_OPEN_READONLY).get());
}

/// Even a reader makes files beside a database with a write-ahead log, which it cannot do everywhere.
PrefValues ReadCopy(const fs::path& file) {
    const TemporaryFolder folder;
    const fs::path copy = folder.Path() / file.filename();
    std::error_code absent;
    fs::copy_file(file, copy);
    fs::copy_file(file.string() + "-wal", copy.string() + "-wal", absent);
    return ReadAll(Open(copy, SQLITE_OPEN_READWRITE).get());
}

/// Needs no room on any disk, but misses what a killed game left in its log.
PrefValues ReadWithoutLog(const fs::path& file) {
    std::string uri = "file:";
    for (const unsigned char byte : file.string()) uri += Format("%{:02x}", byte);
    return ReadAll(Open(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).get());
}

/// The table that the game makes, and nothing else on it. A view, a trigger, an index, or a typed or strict
/// table of that name could refuse what the game writes, which it would only find out on saving, again and
/// again.
bool IsOwnTable(sqlite3* database) {
    Statement schema(
        database,
        "SELECT count(*) = 2 AND sum(type = 'table' AND sql = ?) = 1 AND "
        "sum(name = 'sqlite_autoindex_prefs_1') = 1 FROM sqlite_master WHERE lower(tbl_name) = 'prefs'");
    const std::string made = Format("CREATE TABLE {}", kTable);
    schema.Bind(1, made);
    return schema.Step() && schema.Text(0) == "1";
}

void Write(sqlite3* database, const std::string& key, const std::optional<PrefValue>& value) {
    Statement statement(
        database, value ? "REPLACE INTO prefs(key, value) VALUES(?, ?)" : "DELETE FROM prefs WHERE key = ?");
    statement.Bind(1, key);
    if (value) std::visit([&](const auto& held) { statement.Bind(2, held); }, *value);
    statement.Step();
}

}  // namespace

SqlitePrefs::SqlitePrefs(const fs::path& folder)
    : file_(fs::absolute(folder) / "prefs.db"), database_(nullptr, sqlite3_close) {}

SqlitePrefs::~SqlitePrefs() {
    try {
        if (!unsaved_.empty()) SqlitePrefs::Commit({});
    } catch (const std::exception& failure) {
        Log::Warning(failure.what());
    }
    database_.reset();
    if (folderLock_ >= 0) close(folderLock_);
}

PrefValues SqlitePrefs::Load() {
    if (!ClaimFolder()) {
        WarnOnce("another copy of the game is using it");
        return ReadWithoutWriting();
    }
    try {
        try {
            return OpenForWriting();
        } catch (const Failure& failure) {
            if (!failure.IsDamage()) throw;
            SetAside();
            return OpenForWriting();
        }
    } catch (const std::runtime_error& failure) {
        WarnOnce(failure.what());
        return ReadWithoutWriting();
    }
}

void SqlitePrefs::Commit(const PrefChanges& changes) {
    if (!database_) return;
    for (const auto& [key, value] : changes) unsaved_[key] = value;
    try {
        Execute(database_.get(), "BEGIN IMMEDIATE");
        for (const auto& [key, value] : unsaved_) Write(database_.get(), key, value);
        Execute(database_.get(), "COMMIT");
        unsaved_.clear();
    } catch (const Failure& failure) {
        sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        WarnOnce(failure.what());
    }
}

// Each copy plays from its own memory, so two that both saved would mix their days. The lock ends with the
// process, however that ends.
bool SqlitePrefs::ClaimFolder() {
    std::error_code reportedOnOpening;
    fs::create_directories(file_.parent_path(), reportedOnOpening);
    if (folderLock_ < 0) folderLock_ = open(file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return flock(folderLock_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

PrefValues SqlitePrefs::OpenForWriting() {
    Database database = Open(file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // With a write-ahead log a commit is still all or nothing, but a frame does not wait for the disk.
    Execute(database.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    Execute(database.get(), Format("CREATE TABLE IF NOT EXISTS {}", kTable).c_str());
    if (!IsOwnTable(database.get())) throw Failure(SQLITE_ERROR);
    PrefValues values = ReadAll(database.get());
    sqlite3_busy_timeout(database.get(), 0);
    database_ = std::move(database);
    return values;
}

PrefValues SqlitePrefs::ReadWithoutWriting() const {
    for (const auto read : {ReadInPlace, ReadCopy, ReadWithoutLog}) {
        try {
            return read(file_);
        } catch (const std::runtime_error&) {
            continue;
        }
    }
    return {};
}

void SqlitePrefs::SetAside() {
    std::string aside = file_.string() + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) aside = Format("{}.damaged-{}", file_.string(), number);
    fs::rename(file_, aside);
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        std::error_code absent;
        fs::rename(file_.string() + companion, aside + companion, absent);
    }
    Log::Warning(
        Format("{} is damaged; it is kept as {}, and the game starts afresh", file_.string(), aside));
}

void SqlitePrefs::WarnOnce(std::string_view reason) {
    if (std::exchange(warned_, true)) return;
    Log::Warning(Format("progress cannot be saved in {}: {}", file_.string(), reason));
}

}  // namespace shop::desktop
