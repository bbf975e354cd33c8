/*
 * Stores lists of strings and lists of field maps under string keys in SQL tables. Each save goes
 * through Replace, which writes one entry row with the kind and count, then lets the caller's
 * function write the items, all within one transaction. Loading records depends on that count,
 * while loading a list reads its item rows alone.
 */
#include "platform/store/SaveStore.h"

#include <cstdint>

namespace cp {

namespace {

std::int64_t Index(std::size_t i) { return static_cast<std::int64_t>(i); }

}  // namespace

SaveStore::SaveStore(Storage& storage) : storage_(storage) {}

void SaveStore::SaveList(const std::string& key, const std::vector<std::string>& items) {
    Replace(key, Kind::LIST, items.size(), [&] {
        // The index is stored as the position, so order and duplicates both survive; a false
        // return ends the write at the first failed row.
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!storage_.Prepare("INSERT INTO save_list_items(key, pos, text) VALUES(?, ?, ?)")
                     .Bind(key).Bind(Index(i)).Bind(items[i]).Run()) {
                return false;
            }
        }
        return true;
    });
}

std::vector<std::string> SaveStore::LoadList(const std::string& key) const {
    std::vector<std::string> items;
    // SQL promises no row order of its own, so the sort is what restores the list's.
    SqlStatement rows = storage_.Prepare("SELECT text FROM save_list_items WHERE key = ? ORDER BY pos");
    rows.Bind(key);
    while (rows.Next()) items.push_back(rows.TextAt(0));
    return items;
}

void SaveStore::SaveRecords(const std::string& key, const std::vector<Record>& records) {
    Replace(key, Kind::RECORDS, records.size(), [&] {
        for (std::size_t i = 0; i < records.size(); ++i) {
            // One row per field, so a record without fields writes none and leaves a gap in the
            // positions.
            for (const auto& [field, value] : records[i]) {
                if (!storage_
                         .Prepare("INSERT INTO save_record_fields(key, pos, field, value) VALUES(?, ?, ?, ?)")
                         .Bind(key).Bind(Index(i)).Bind(field).Bind(value).Run()) {
                    return false;
                }
            }
        }
        return true;
    });
}

std::vector<SaveStore::Record> SaveStore::LoadRecords(const std::string& key) const {
    // Sized from the count first, so rows may arrive in any order. With count 3 and rows for
    // positions 0 and 2, records[1] comes back empty.
    std::vector<Record> records(RecordCount(key));
    SqlStatement rows = storage_.Prepare("SELECT pos, field, value FROM save_record_fields WHERE key = ?");
    rows.Bind(key);
    while (rows.Next()) {
        auto pos = static_cast<std::size_t>(rows.IntAt(0));
        // A negative position turns into a huge unsigned one and is skipped here as well.
        if (pos < records.size()) records[pos][rows.TextAt(1)] = rows.TextAt(2);
    }
    return records;
}

bool SaveStore::HasKey(const std::string& key) const {
    // True for either kind, and for a key saved with no items, since Replace writes the entry row
    // regardless.
    return storage_.Prepare("SELECT 1 FROM save_entries WHERE key = ?").Bind(key).Next();
}

void SaveStore::Delete(const std::string& key) {
    storage_.Prepare("DELETE FROM save_entries WHERE key = ?").Bind(key).Run();
}

void SaveStore::DeleteAll() { storage_.Prepare("DELETE FROM save_entries").Run(); }

// Stored apart from the fields, so records without fields survive.
std::size_t SaveStore::RecordCount(const std::string& key) const {
    SqlStatement entry = storage_.Prepare("SELECT count FROM save_entries WHERE key = ? AND kind = ?");
    // Asking for the kind makes a key that holds a list load as no records.
    entry.Bind(key).Bind(static_cast<std::int64_t>(Kind::RECORDS));
    return entry.Next() && entry.IntAt(0) > 0 ? static_cast<std::size_t>(entry.IntAt(0)) : 0;
}

void SaveStore::Replace(const std::string& key, Kind kind, std::size_t count,
                        const std::function<bool()>& writeItems) {
    storage_.Transaction([&] {
        // Each step runs only if the one before succeeded. The old entry goes first, so a key can
        // change from a list to records without leaving two entries.
        return storage_.Prepare("DELETE FROM save_entries WHERE key = ?").Bind(key).Run() &&
               storage_.Prepare("INSERT INTO save_entries(key, kind, count) VALUES(?, ?, ?)")
                   .Bind(key).Bind(static_cast<std::int64_t>(kind)).Bind(Index(count)).Run() &&
               writeItems();
    });
}

}  // namespace cp
