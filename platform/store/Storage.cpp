#include "platform/store/Storage.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/store/StoreLayout.h"

namespace cp {

namespace fs = std::filesystem;

namespace {

// Written into the file header, so any other SQLite file is told apart from ours.
constexpr int APPLICATION_ID = 0x43507479;  // "CPty"
constexpr int BUSY_TIMEOUT_MS = 1000;

// The files SQLite keeps next to a database; they belong to it and move with it.
constexpr const char* COMPANIONS[] = {"-wal", "-shm", "-journal"};

bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// What a path holds when that is neither nothing nor a regular file (links followed), else "".
std::string OddKind(const std::string& path) {
    std::error_code ec;
    switch (fs::status(path, ec).type()) {
        case fs::file_type::not_found:
        case fs::file_type::regular: return "";
        case fs::file_type::directory: return "a folder";
        case fs::file_type::fifo: return "a named pipe";
        case fs::file_type::socket: return "a socket";
        case fs::file_type::block:
        case fs::file_type::character: return "a device";
        default: return "not a regular file";
    }
}

// Found by its type alone: opening a named pipe would wait for a writer for ever.
std::string NotRegular(const std::string& base) {
    std::string kind = OddKind(base);
    if (!kind.empty()) return base + " is " + kind;
    for (const char* suffix : COMPANIONS) {
        kind = OddKind(base + suffix);
        if (!kind.empty()) return base + suffix + " is " + kind;
    }
    return "";
}

bool AnyCompanionExists(const std::string& base) {
    for (const char* suffix : COMPANIONS) {
        if (Exists(base + suffix)) return true;
    }
    return false;
}

// Renames base and its companions (those that exist); returns an error text or "".
std::string MoveSet(const std::string& base, const std::string& target) {
    std::error_code ec;
    if (Exists(base)) fs::rename(base, target, ec);
    for (const char* suffix : COMPANIONS) {
        if (!ec && Exists(base + suffix)) fs::rename(base + suffix, target + suffix, ec);
    }
    return ec ? "cannot move " + base + " to " + target + " (" + ec.message() + ")" : "";
}

std::string FreeAsideName(const std::string& base) {
    const std::string stem = base + ".damaged-" + std::to_string(std::time(nullptr));
    std::string name = stem;
    for (int n = 1; Exists(name) || AnyCompanionExists(name); ++n) name = stem + "-" + std::to_string(n);
    return name;
}

// Makes a finished rename survive a power cut, not only a killed process.
void SyncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Runs a pragma that answers with one value; returns the SQLite result code.
int Pragma(sqlite3* db, const char* sql, std::string& answer) {
    SqlStatement statement(db, sql, false);
    if (statement.Next()) answer = statement.TextAt(0);
    return statement.Failed() ? statement.ResultCode() : SQLITE_OK;
}

// Every table of the layout, for a new file or one in memory, in the open transaction if any.
int CreateTables(sqlite3* db) {
    for (const char* table : StoreLayout::Tables())
        if (int rc = sqlite3_exec(db, table, nullptr, nullptr, nullptr); rc != SQLITE_OK) return rc;
    return SQLITE_OK;
}

// A table's columns as one text (name, type, not null, default, key position); "" when it is missing.
std::string ColumnsOf(sqlite3* db, const std::string& table) {
    SqlStatement columns(db, "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_xinfo(?)", false);
    columns.Bind(table);
    std::string out;
    while (columns.Next()) {
        for (int i = 0; i < 5; ++i) out += columns.TextAt(i) + (i < 4 ? "," : ";");
    }
    return out;
}

// The integrity report spans lines; the log gets its start on one.
std::string OneLine(std::string text) {
    constexpr size_t MAX_LENGTH = 160;
    if (text.size() > MAX_LENGTH) text.resize(MAX_LENGTH);
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

std::string HomeDir() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : ".";
}

}  // namespace

struct StoreHealth {
    enum State { OK, DAMAGED, UNUSABLE } state;
    std::string reason;

    static StoreHealth From(int rc) { return {IsDamage(rc) ? DAMAGED : UNUSABLE, sqlite3_errstr(rc)}; }
};

namespace {

// Read with plain file calls, so a file that is not ours is never touched by SQLite
// (which would replay its journal or fold its log into it).
StoreHealth CheckHeader(const std::string& path) {
    unsigned char header[100] = {};
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {StoreHealth::UNUSABLE, std::strerror(errno)};
    ssize_t size = ::read(fd, header, sizeof header);
    int readError = errno;
    ::close(fd);
    if (size < 0) return {StoreHealth::UNUSABLE, std::strerror(readError)};
    if (size == 0) return {StoreHealth::DAMAGED, "the file is empty"};

    static constexpr char MAGIC[] = "SQLite format 3";  // the terminating zero is part of it
    if (size < static_cast<ssize_t>(sizeof header) || std::memcmp(header, MAGIC, sizeof MAGIC) != 0) {
        return {StoreHealth::DAMAGED, "not an SQLite file"};
    }
    const std::uint32_t id = std::uint32_t{header[68]} << 24 | std::uint32_t{header[69]} << 16 |
                             std::uint32_t{header[70]} << 8 | header[71];
    if (id != APPLICATION_ID) return {StoreHealth::DAMAGED, "not a Corner Party store"};
    return {StoreHealth::OK, ""};
}

// Compared with the layout made afresh in memory, so the check cannot drift from the tables.
StoreHealth CheckTables(sqlite3* db) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr);
    std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> reference(raw, &sqlite3_close_v2);
    if (rc == SQLITE_OK) rc = CreateTables(raw);
    if (rc != SQLITE_OK) return {StoreHealth::UNUSABLE, sqlite3_errstr(rc)};
    SqlStatement tables(raw, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY rowid", false);
    while (tables.Next()) {
        const std::string name = tables.TextAt(0);
        const std::string found = ColumnsOf(db, name);
        if (found != ColumnsOf(raw, name))
            return {StoreHealth::DAMAGED, "the table " + name + (found.empty() ? " is missing" : " does not match")};
    }
    return {StoreHealth::OK, ""};
}

StoreHealth CheckContents(sqlite3* db) {
    std::string version, check;
    if (int rc = Pragma(db, "PRAGMA user_version", version); rc != SQLITE_OK) return StoreHealth::From(rc);
    if (std::strtoll(version.c_str(), nullptr, 10) > StoreLayout::VERSION) {
        return {StoreHealth::UNUSABLE, "written by a newer version of the game"};
    }
    if (version != std::to_string(StoreLayout::VERSION)) return {StoreHealth::DAMAGED, "unknown layout " + version};
    if (int rc = Pragma(db, "PRAGMA quick_check", check); rc != SQLITE_OK) return StoreHealth::From(rc);
    if (check != "ok") return {StoreHealth::DAMAGED, OneLine(check)};
    return CheckTables(db);
}

StoreHealth Configure(sqlite3* db) {
    std::string mode;
    if (int rc = Pragma(db, "PRAGMA journal_mode = WAL", mode); rc != SQLITE_OK) return StoreHealth::From(rc);
    if (mode != "wal") return {StoreHealth::UNUSABLE, "cannot keep a write-ahead log"};
    const char* settings = "PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON";
    int rc = sqlite3_exec(db, settings, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? StoreHealth{StoreHealth::OK, ""} : StoreHealth::From(rc);
}

}  // namespace

void Storage::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

std::string Storage::DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Relative values are to be ignored, as the XDG base-directory rules say.
    fs::path base = xdg && fs::path(xdg).is_absolute() ? fs::path(xdg) : fs::path(HomeDir()) / ".local/share";
    fs::path dir = base / "cornerparty";
    std::error_code ec;
    fs::create_directories(dir, ec);  // a failure is reported when the store opens
    return dir.string();
}

Storage::Storage(const std::string& dir)
    : dir_(dir), path_((fs::path(dir) / FILE_NAME).string()) {
    std::string failure = OpenFile();
    if (failure.empty()) return;
    Log::Error("Storage: " + failure + "; keeping settings and saves in memory for this run");
    OpenInMemory();
}

Storage::~Storage() = default;

SqlStatement Storage::Prepare(const char* sql) { return SqlStatement(db_.get(), sql); }

bool Storage::Transaction(const std::function<bool()>& body) {
    if (!Prepare("BEGIN IMMEDIATE").Run()) return false;
    if (body() && Prepare("COMMIT").Run()) return true;
    // A failed commit may already have rolled back by itself.
    if (!sqlite3_get_autocommit(db_.get())) Prepare("ROLLBACK").Run();
    return false;
}

bool Storage::InTransaction() const { return !sqlite3_get_autocommit(db_.get()); }

void Storage::Checkpoint() {
    int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) Log::Error(std::string("Storage: checkpoint failed: ") + sqlite3_errstr(rc));
}

std::string Storage::OpenFile() {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) return "cannot create " + dir_ + " (" + ec.message() + ")";
    if (std::string odd = NotRegular(path_); !odd.empty()) return odd + ", not a regular file";
    if (!Exists(path_)) {
        if (std::string failure = CreateFresh(); !failure.empty()) return failure;
    }
    StoreHealth health = OpenExisting();
    if (health.state == StoreHealth::DAMAGED) {
        db_.reset();
        if (std::string failure = MoveAside(health.reason); !failure.empty()) return failure;
        if (std::string failure = CreateFresh(); !failure.empty()) return failure;
        health = OpenExisting();
    }
    if (health.state == StoreHealth::OK) return "";
    db_.reset();
    return "cannot use " + path_ + " (" + health.reason + ")";
}

StoreHealth Storage::OpenExisting() {
    if (StoreHealth header = CheckHeader(path_); header.state != StoreHealth::OK) return header;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) return StoreHealth::From(rc);
    if (sqlite3_db_readonly(raw, "main") == 1) return {StoreHealth::UNUSABLE, "the file is read-only"};
    sqlite3_busy_timeout(raw, BUSY_TIMEOUT_MS);

    // A damaged file is set aside as it was found, log included.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (StoreHealth contents = CheckContents(raw); contents.state != StoreHealth::OK) return contents;
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Configure(raw);
}

std::string Storage::CreateFresh() {
    if (AnyCompanionExists(path_)) {
        // Leftovers of a store that is gone would be replayed into the new one.
        const std::string aside = FreeAsideName(path_);
        if (std::string failure = MoveSet(path_, aside); !failure.empty()) return failure;
        Log::Warning("Storage: moved leftovers of a missing store to " + aside);
    }
    const std::string fresh = path_ + ".new";
    std::error_code ec;
    fs::remove(fresh, ec);  // an unfinished earlier attempt holds nothing
    for (const char* suffix : COMPANIONS) fs::remove(fresh + suffix, ec);

    const std::string stamp = "PRAGMA application_id = " + std::to_string(APPLICATION_ID) +
                              "; PRAGMA user_version = " + std::to_string(StoreLayout::VERSION);
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(fresh.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(raw, stamp.c_str(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = CreateTables(raw);
    if (rc == SQLITE_OK) rc = sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close_v2(raw);
    if (rc != SQLITE_OK) return "cannot create " + fresh + " (" + sqlite3_errstr(rc) + ")";

    fs::rename(fresh, path_, ec);
    if (ec) return "cannot move " + fresh + " to " + path_ + " (" + ec.message() + ")";
    SyncDirectory(dir_);
    return "";
}

std::string Storage::MoveAside(const std::string& reason) {
    const std::string aside = FreeAsideName(path_);
    if (std::string failure = MoveSet(path_, aside); !failure.empty()) {
        return path_ + " is damaged (" + reason + ") and " + failure;
    }
    Log::Error("Storage: " + path_ + " is damaged (" + reason + "); moved it to " + aside +
               " and started an empty store");
    return "";
}

void Storage::OpenInMemory() {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(raw);
    if (rc == SQLITE_OK) sqlite3_exec(raw, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) CreateTables(raw);
    inMemory_ = true;
}

}  // namespace cp
