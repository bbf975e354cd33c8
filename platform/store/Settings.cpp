/*
 * Reads and writes single typed values in the settings table, one row per key. Getters hand Lookup
 * a small function that checks the stored type, setters hand Write the value, and both prepare a
 * fresh statement for each call. Nothing is cached here, so a read sees what the table holds at
 * that moment.
 */
#include "platform/store/Settings.h"

#include <cstdint>

namespace cp {

namespace {

constexpr const char* SELECT_VALUE = "SELECT value FROM settings WHERE key = ?";
constexpr const char* WRITE_VALUE = "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)";

// Hands the stored value of key to read, or gives def when the key is absent.
template <typename T, typename Read>
T Lookup(Storage& storage, const std::string& key, T def, Read read) {
    // The statement must outlive the call to read, which takes its values from the current row;
    // the result is returned by value, so it stays valid after the statement is finalized.
    SqlStatement statement = storage.Prepare(SELECT_VALUE);
    return statement.Bind(key).Next() ? read(statement, def) : def;
}

template <typename T>
void Write(Storage& storage, const std::string& key, const T& value) {
    storage.Prepare(WRITE_VALUE).Bind(key).Bind(value).Run();
}

}  // namespace

Settings::Settings(Storage& storage) : storage_(storage) {}

int Settings::GetInt(const std::string& key, int def) const {
    return Lookup(storage_, key, def, [](const SqlStatement& row, int fallback) {
        // The kind is checked first because SQLite would convert a stored text such as 12 to the
        // number 12 instead of refusing it.
        return row.KindAt(0) == SqlStatement::Kind::INT ? static_cast<int>(row.IntAt(0)) : fallback;
    });
}

void Settings::SetInt(const std::string& key, int value) {
    // Bind is overloaded for int64 and double, and a plain int converts equally well to both, so
    // the cast settles the choice.
    Write(storage_, key, static_cast<std::int64_t>(value));
}

float Settings::GetFloat(const std::string& key, float def) const {
    return Lookup(storage_, key, def, [](const SqlStatement& row, float fallback) {
        switch (row.KindAt(0)) {
            case SqlStatement::Kind::REAL: return static_cast<float>(row.RealAt(0));
            case SqlStatement::Kind::INT: return static_cast<float>(row.IntAt(0));
            default: return fallback;
        }
    });
}

void Settings::SetFloat(const std::string& key, float value) {
    Write(storage_, key, static_cast<double>(value));
}

std::string Settings::GetString(const std::string& key, const std::string& def) const {
    return Lookup(storage_, key, def, [](const SqlStatement& row, const std::string& fallback) {
        return row.KindAt(0) == SqlStatement::Kind::TEXT ? row.TextAt(0) : fallback;
    });
}

void Settings::SetString(const std::string& key, const std::string& value) { Write(storage_, key, value); }

void Settings::Batch(const std::function<void()>& writes) {
    bool ran = false;
    auto whole = [&] {
        // Set before the writes run: if the commit then fails, ran is already true and the writes
        // are not made a second time.
        ran = true;
        writes();
        return true;
    };
    if (!storage_.InTransaction()) storage_.Transaction(whole);
    // Within another transaction, or when one could not begin: each write as it comes, none lost.
    if (!ran) writes();
}

bool Settings::HasKey(const std::string& key) const {
    // The row alone counts, whatever its value: a key set to NaN, which SQLite stores as NULL,
    // exists here although GetFloat gives its default.
    return Lookup(storage_, key, false, [](const SqlStatement&, bool) { return true; });
}

void Settings::DeleteKey(const std::string& key) {
    storage_.Prepare("DELETE FROM settings WHERE key = ?").Bind(key).Run();
}

void Settings::DeleteAll() { storage_.Prepare("DELETE FROM settings").Run(); }

void Settings::Save() { storage_.Checkpoint(); }

}  // namespace cp
