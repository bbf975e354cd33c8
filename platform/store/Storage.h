#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/store/SqlStatement.h"

namespace cp {

struct StoreHealth;

// The one SQLite file that holds the stored settings and the save store.
//
// The file runs in WAL mode with synchronous=FULL: a commit is appended to the log and
// synced once, and recovery ignores a commit that is not wholly in the log, so a kill at
// any moment leaves the old or the new value, and a commit is on disk once it returns.
// (The rollback journal is as safe but syncs journal and file on each
// commit and rewrites pages in place.) A new store is built under a temporary name and
// renamed into place, so the store's name never holds a half-made file.
//
// A file that is damaged or not ours, or ours with tables that do not match the
// layout (StoreLayout), is logged, renamed aside with its log files (never
// deleted) and replaced by an empty store. When the folder or file cannot be used
// at all (a named pipe, device or socket in the store's place is never opened),
// the store lives in memory for the run. The constructor never throws.
// One thread only.
class Storage {
public:
    static constexpr const char* FILE_NAME = "cornerparty.sqlite";

    // $XDG_DATA_HOME/cornerparty, else ~/.local/share/cornerparty; created when missing.
    static std::string DefaultDataDir();

    explicit Storage(const std::string& dir);
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    bool IsInMemory() const { return inMemory_; }
    // Where the file is, or would have been when the store is in memory.
    const std::string& FilePath() const { return path_; }

    // For the stores built on this file: sql is constant text, values go through Bind.
    SqlStatement Prepare(const char* sql);
    // Runs body inside one write transaction; commits when it returns true, else rolls back.
    bool Transaction(const std::function<bool()>& body);
    bool InTransaction() const;
    // Folds the log into the main file; every commit is already durable without it.
    void Checkpoint();

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };

    std::string OpenFile();
    StoreHealth OpenExisting();
    std::string CreateFresh();
    std::string MoveAside(const std::string& reason);
    void OpenInMemory();

    std::string dir_;
    std::string path_;
    std::unique_ptr<sqlite3, Closer> db_;
    bool inMemory_ = false;
};

}  // namespace cp
