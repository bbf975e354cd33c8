/*
 * Opens a store on folders prepared in many states and checks what becomes of the files, the log
 * and later writes. Files that are damaged or belong to another program must be set aside byte for
 * byte and replaced, while places that cannot be used must be left alone and the store kept in
 * memory. Tables of cases drive both groups, each case preparing its own temporary folder. The
 * usual order is to prepare the folder, record its bytes, start the log capture and only then
 * construct the store, whose constructor does the work under test.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>

#include "platform/store/SaveStore.h"
#include "platform/store/Settings.h"
#include "platform/store/Storage.h"
#include "tests/StorageFixture.h"

using namespace cp;
using namespace cp::test;

namespace fs = std::filesystem;

namespace {

// A failed ASSERT returns from this helper only, so the caller goes on to its next statement.
void Exec(sqlite3* db, const char* sql) {
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
}

// Another program's database; with keepLog its last rows stay in the -wal file.
void MakeForeignDatabase(const std::string& path, bool keepLog) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Closing the last connection normally copies the log into the main file and deletes it.
    // Switching that off leaves the table and its row in the -wal file, because both are written
    // after the change to WAL mode.
    if (keepLog) {
        Exec(db, "PRAGMA journal_mode = WAL");
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    Exec(db, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('ann', 7)");
    sqlite3_close(db);
}

// Returns -1 when the table cannot be read, so a lost log is distinct from an empty table.
int ForeignRows(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    int rows = -1;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM scores", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        rows = sqlite3_column_int(stmt, 0);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

// Our own store with enough data to span many pages, closed cleanly.
void MakeFullStore(const std::string& dir) {
    Storage storage(dir);
    Settings settings(storage);
    for (int i = 0; i < 60; ++i) {
        // Sixty values of 1000 bytes make about 60 kB, some fifteen pages of 4096 bytes, so damage
        // beyond the first pages still lands inside the file.
        settings.SetString("key" + std::to_string(i), std::string(1000, static_cast<char>('a' + i % 26)));
    }
}

// A file with our id and layout version whose tables are not the layout's.
void MakeStoreWithTables(const std::string& path, const char* tables) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The statements also work on an existing store: the tables already there stay, and the next
    // call can drop one of them.
    Exec(db, "PRAGMA application_id = 1129346169; PRAGMA user_version = 1");  // "CPty"
    Exec(db, tables);
    sqlite3_close(db);
}

// The fixed seed yields the same bytes on every run, so a failing case can be repeated.
std::string RandomBytes(size_t n) {
    std::mt19937 rng(7);
    std::string bytes(n, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    return bytes;
}

void Overwrite(const std::string& path, size_t offset, const std::string& bytes) {
    // Opening for both reading and writing keeps the existing content; writing alone would
    // truncate the file.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(offset));
    file << bytes;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Writes one of everything and reads it back through a second, fresh connection.
void ExpectWritesPersist(Storage& storage, const std::string& dir) {
    Settings settings(storage);
    SaveStore saves(storage);
    settings.SetInt("totalGameOpening", 1);
    saves.SaveList("TROPHY_LIST_KEY", {"EASY_3"});

    // The second connection opens while the first is still alive. Values that existed only in the
    // first one's memory would not be found here.
    Storage reopened(dir);
    EXPECT_FALSE(reopened.IsInMemory());
    EXPECT_EQ(Settings(reopened).GetInt("totalGameOpening"), 1);
    EXPECT_EQ(SaveStore(reopened).LoadList("TROPHY_LIST_KEY"), std::vector<std::string>{"EASY_3"});
}

struct DamageCase {
    const char* name;
    // Receives an empty folder and must leave the bad file under the store's name.
    std::function<void(const TempDir&)> make;
};

std::string StoreFile(const TempDir& d) { return d.File(Storage::FILE_NAME); }

void WriteStoreFile(const TempDir& d, const std::string& bytes) { WriteBytes(StoreFile(d), bytes); }

const std::vector<DamageCase>& DamageCases() {
    static const std::vector<DamageCase> cases = {
        {"random bytes", [](const TempDir& d) { WriteStoreFile(d, RandomBytes(10000)); }},
        {"empty file", [](const TempDir& d) { WriteStoreFile(d, ""); }},
        {"text file", [](const TempDir& d) { WriteStoreFile(d, "totalGameOpening=3\n"); }},
        {"foreign database", [](const TempDir& d) { MakeForeignDatabase(StoreFile(d), false); }},
        {"foreign database with its log", [](const TempDir& d) { MakeForeignDatabase(StoreFile(d), true); }},
        {"truncated store", [](const TempDir& d) {
             MakeFullStore(d.Path());
             // Cuts the file to 12388 bytes, three blocks of 4096 and 100 bytes of the fourth, so
             // the header survives but later pages are gone.
             fs::resize_file(StoreFile(d), 3 * 4096 + 100);
         }},
        {"store with an overwritten page", [](const TempDir& d) {
             MakeFullStore(d.Path());
             // Replaces bytes 16384 to 20479. The header at the start stays intact, so a look at
             // the header alone would not notice the damage.
             Overwrite(StoreFile(d), 4 * 4096, RandomBytes(4096));
         }},
        {"header of a store destroyed", [](const TempDir& d) {
             MakeFullStore(d.Path());
             // An SQLite file begins with a 100-byte header; everything after it is left as it
             // was.
             Overwrite(StoreFile(d), 0, RandomBytes(100));
         }},
        {"our store without tables", [](const TempDir& d) { MakeStoreWithTables(StoreFile(d), ""); }},
        {"our store missing a table", [](const TempDir& d) {
             MakeFullStore(d.Path());
             MakeStoreWithTables(StoreFile(d), "DROP TABLE save_record_fields");
         }},
        {"our store with a column missing", [](const TempDir& d) {
             MakeStoreWithTables(StoreFile(d), "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL) WITHOUT ROWID");
         }},
        {"our store with a column of another type", [](const TempDir& d) {
             MakeStoreWithTables(StoreFile(d), "CREATE TABLE save_entries(key TEXT PRIMARY KEY NOT NULL,"
                                               "kind TEXT NOT NULL, count INTEGER NOT NULL) WITHOUT ROWID");
         }},
    };
    return cases;
}

}  // namespace

TEST(Storage, CreatesFolderAndFileWithoutComplaint) {
    TempDir temp;
    // None of the three nested folders exists yet, so the store has to create the whole chain.
    const std::string dir = temp.File("a/b/c");
    LogCapture log;

    Storage storage(dir);
    EXPECT_FALSE(storage.IsInMemory());
    EXPECT_EQ(storage.FilePath(), dir + "/" + Storage::FILE_NAME);
    EXPECT_TRUE(fs::is_regular_file(storage.FilePath()));
    EXPECT_TRUE(log.Lines().empty());
    ExpectWritesPersist(storage, dir);
}

TEST(Storage, HalfMadeStoreFromAnEarlierRunIsIgnored) {
    TempDir dir;
    // The junk sits beside the store's name, not under it, so it must cause neither a warning nor
    // a damaged copy.
    WriteBytes(dir.File(std::string(Storage::FILE_NAME) + ".new"), RandomBytes(5000));
    LogCapture log;
    Storage storage(dir.Path());
    EXPECT_FALSE(storage.IsInMemory());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(DamagedCopies(dir.Path()).empty());
    ExpectWritesPersist(storage, dir.Path());
}

TEST(Storage, DamagedOrForeignFileIsMovedAsideAndReplaced) {
    for (const DamageCase& c : DamageCases()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.make(dir);
        const std::string path = StoreFile(dir);
        // Both files are read before the store opens, since opening moves them away. A missing log
        // reads as empty, which lets the same comparison serve cases without one.
        const std::string original = ReadBytes(path);
        const std::string originalLog = ReadBytes(path + "-wal");
        LogCapture log;

        Storage storage(dir.Path());
        EXPECT_FALSE(storage.IsInMemory());
        // The cases built from a full store did contain key1, so its absence shows that a fresh
        // store took over.
        EXPECT_FALSE(Settings(storage).HasKey("key1"));

        // Fatal on purpose: the checks below index the first line.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(Contains(log.Lines()[0], "damaged")) << log.Lines()[0];
        EXPECT_FALSE(Contains(log.Lines()[0], "\n")) << log.Lines()[0];
        std::vector<std::string> copies = DamagedCopies(dir.Path());
        ASSERT_FALSE(copies.empty());
        // The list is sorted and a name sorts before the same name with a suffix, so the first
        // entry is the main file and not its log.
        const std::string& aside = copies[0];
        EXPECT_TRUE(Contains(log.Lines()[0], aside)) << log.Lines()[0];
        // Comparing inside EXPECT_TRUE keeps kilobytes of binary data out of a failure message.
        EXPECT_TRUE(ReadBytes(aside) == original);
        EXPECT_TRUE(ReadBytes(aside + "-wal") == originalLog);

        ExpectWritesPersist(storage, dir.Path());
        // The count is still one after the reopening above, so the replacement store raised no
        // complaint of its own.
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

TEST(Storage, ForeignDatabaseSetAsideStaysReadableWithItsLog) {
    TempDir dir;
    MakeForeignDatabase(StoreFile(dir), true);
    LogCapture log;
    Storage storage(dir.Path());
    std::vector<std::string> copies = DamagedCopies(dir.Path());
    ASSERT_FALSE(copies.empty());
    // The row lives only in the log, and SQLite finds a log by the database's name plus -wal. The
    // count is 1 only if both files were renamed to match.
    EXPECT_EQ(ForeignRows(copies[0]), 1);
}

TEST(Storage, LeftoverLogOfAMissingStoreIsNotReplayedIntoANewOne) {
    TempDir dir;
    const std::string path = StoreFile(dir);
    MakeForeignDatabase(path, true);
    const std::string leftover = ReadBytes(path + "-wal");
    // Deleting just the main file leaves a log with no database, which SQLite could otherwise pair
    // with a new file of the same name.
    fs::remove(path);
    LogCapture log;

    Storage storage(dir.Path());
    EXPECT_FALSE(storage.IsInMemory());
    ASSERT_EQ(log.Lines().size(), 1u);  // a warning: nothing of ours was lost
    std::vector<std::string> copies = DamagedCopies(dir.Path());
    auto logCopy = std::find_if(copies.begin(), copies.end(), [](const std::string& name) {
        // The length is tested first because subtracting 4 from a shorter unsigned size would wrap
        // around.
        return name.size() > 4 && name.compare(name.size() - 4, 4, "-wal") == 0;
    });
    ASSERT_NE(logCopy, copies.end());
    EXPECT_TRUE(ReadBytes(*logCopy) == leftover);
    ExpectWritesPersist(storage, dir.Path());
}

TEST(Storage, UnusablePlaceFallsBackToMemoryWithOneErrorAndTouchesNothing) {
    struct Case {
        const char* name;
        std::function<std::string(const TempDir&)> makeDir;  // returns the folder to open
        const char* said;                                     // in the log line
    };
    // Never opened, only looked at: opening a pipe would wait for a writer for ever.
    auto pipeAt = [](const std::string& path) { EXPECT_EQ(mkfifo(path.c_str(), 0600), 0) << path; };
    const std::vector<Case> cases = {
        {"folder under a regular file", [](const TempDir& d) {
             // A regular file cannot hold a subfolder, so creating the returned path must fail.
             WriteBytes(d.File("plain"), "x");
             return d.File("plain/cornerparty");
         }, "cannot create"},
        {"store name taken by a folder", [](const TempDir& d) {
             fs::create_directory(StoreFile(d));
             return d.Path();
         }, "is a folder"},
        {"store written by a newer version", [](const TempDir& d) {
             { Storage created(d.Path()); }
             // The inner scope above has closed the store, so the version is raised from 1 to 2 on
             // a file nobody else holds open.
             sqlite3* db = nullptr;
             sqlite3_open(StoreFile(d).c_str(), &db);
             Exec(db, "PRAGMA user_version = 2");
             sqlite3_close(db);
             return d.Path();
         }, "newer version"},
        {"a named pipe in the store's place", [&](const TempDir& d) {
             pipeAt(StoreFile(d));
             return d.Path();
         }, "is a named pipe"},
        {"a named pipe in place of the store's log", [&](const TempDir& d) {
             { Storage created(d.Path()); }
             // mkfifo fails if the name exists, so any log left by the closed store goes first;
             // removing a missing file is no error.
             fs::remove(StoreFile(d) + "-wal");
             pipeAt(StoreFile(d) + "-wal");
             return d.Path();
         }, "-wal is a named pipe"},
        {"a link to a device in the store's place", [](const TempDir& d) {
             fs::create_symlink("/dev/null", StoreFile(d));
             return d.Path();
         }, "is a device"},
        {"a socket in the store's place", [](const TempDir& d) {
             int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             // The path must fit into sun_path, which is short; snprintf cuts a longer one, and
             // the socket would then appear under another name.
             std::snprintf(address.sun_path, sizeof address.sun_path, "%s", StoreFile(d).c_str());
             EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << StoreFile(d);
             // Closing the descriptor does not remove the socket's name from the folder, so the
             // entry is still there for the store to meet.
             close(fd);
             return d.Path();
         }, "is a socket"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir temp;
        const std::string dir = c.makeDir(temp);
        const std::string before = ReadBytes(StoreFile(temp));
        // Looks at the link itself instead of its target, so a link replaced by something else
        // would show. For pipes, sockets and devices the byte comparison sees only empty strings,
        // and this type is the real check.
        const fs::file_type kind = fs::symlink_status(StoreFile(temp)).type();
        LogCapture log;

        Storage storage(dir);
        EXPECT_TRUE(storage.IsInMemory());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(Contains(log.Lines()[0], c.said)) << log.Lines()[0];

        Settings settings(storage);
        SaveStore saves(storage);
        // The in-memory store must still serve reads and writes, and the line count below shows
        // that using it logs nothing further. 600 is exact as a float, so plain equality holds.
        settings.SetFloat("totalTimePlaying", 600);
        saves.SaveRecords("PongLevel", {{{"id", "1"}}});
        EXPECT_EQ(settings.GetFloat("totalTimePlaying"), 600.0f);
        EXPECT_EQ(saves.LoadRecords("PongLevel").size(), 1u);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(DamagedCopies(temp.Path()).empty());
        EXPECT_TRUE(ReadBytes(StoreFile(temp)) == before);
        EXPECT_EQ(fs::symlink_status(StoreFile(temp)).type(), kind);
    }
}

TEST(Storage, DefaultDataDirFollowsXdgThenHome) {
    TempDir temp;
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied at once, because later setenv calls may invalidate the pointers that getenv returned.
    const std::string oldXdg = savedXdg ? savedXdg : "", oldHome = savedHome ? savedHome : "";
    // Pointing HOME into the temporary folder keeps the fallback cases out of the real home
    // directory.
    setenv("HOME", temp.File("home").c_str(), 1);

    struct Case {
        std::optional<std::string> xdg;  // none: unset
        std::string expected;
    };
    const std::vector<Case> cases = {
        {temp.File("xdg"), temp.File("xdg/cornerparty")},
        {std::nullopt, temp.File("home/.local/share/cornerparty")},
        {"", temp.File("home/.local/share/cornerparty")},
        {"relative/dir", temp.File("home/.local/share/cornerparty")},
    };
    // Only non-fatal checks are used in this loop, so a failing case still reaches the lines that
    // restore the environment.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("unset"));
        c.xdg ? setenv("XDG_DATA_HOME", c.xdg->c_str(), 1) : unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(Storage::DefaultDataDir(), c.expected);
        // The call is expected to create the folder as well as name it.
        EXPECT_TRUE(fs::is_directory(c.expected));
    }

    // The environment belongs to the whole process, so later tests would inherit the changes. A
    // variable that was unset before is unset again, not left empty.
    savedXdg ? setenv("XDG_DATA_HOME", oldXdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    savedHome ? setenv("HOME", oldHome.c_str(), 1) : unsetenv("HOME");
}
