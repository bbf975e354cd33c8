#include "platform/store/StoreLayout.h"

namespace cp {

const std::vector<const char*>& StoreLayout::Tables() {
    // Settings: one typed value per key. Saves: items and fields hang off their
    // entry, so deleting the entry deletes them too.
    static const std::vector<const char*> tables = {
        "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
        "CREATE TABLE save_entries("
        "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, count INTEGER NOT NULL) WITHOUT ROWID",
        "CREATE TABLE save_list_items("
        "key TEXT NOT NULL REFERENCES save_entries(key) ON DELETE CASCADE,"
        "pos INTEGER NOT NULL, text TEXT NOT NULL, PRIMARY KEY(key, pos)) WITHOUT ROWID",
        "CREATE TABLE save_record_fields("
        "key TEXT NOT NULL REFERENCES save_entries(key) ON DELETE CASCADE,"
        "pos INTEGER NOT NULL, field TEXT NOT NULL, value TEXT NOT NULL,"
        "PRIMARY KEY(key, pos, field)) WITHOUT ROWID",
    };
    return tables;
}

}  // namespace cp
