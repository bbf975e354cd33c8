/*
 * Carries one SQLite statement from preparing through binding and stepping to reading columns.
 * SQLite's result codes go through Check, which latches the first failure, and the other methods
 * test that latch before they touch the statement. Bind every value before the first Next: nothing
 * here resets the statement or its parameter counter.
 */
#include "platform/store/SqlStatement.h"

#include <sqlite3.h>

#include "platform/base/Log.h"

namespace cp {

SqlStatement::SqlStatement(sqlite3* db, const char* sql, bool logErrors)
    : db_(db), logErrors_(logErrors) {
    if (db_ == nullptr) {
        failed_ = true;
        resultCode_ = SQLITE_MISUSE;
        return;
    }
    Check(sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr), sql);
}

SqlStatement::~SqlStatement() { sqlite3_finalize(stmt_); }

SqlStatement& SqlStatement::Bind(const std::string& text) {
    if (!failed_) {
        // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text at once, so a
        // temporary may be passed, and the explicit length keeps embedded zero bytes.
        Check(sqlite3_bind_text(stmt_, nextParam_++, text.data(), static_cast<int>(text.size()),
                                SQLITE_TRANSIENT),
              "bind");
    }
    return *this;
}

SqlStatement& SqlStatement::Bind(std::int64_t value) {
    if (!failed_) Check(sqlite3_bind_int64(stmt_, nextParam_++, value), "bind");
    return *this;
}

SqlStatement& SqlStatement::Bind(double value) {
    if (!failed_) Check(sqlite3_bind_double(stmt_, nextParam_++, value), "bind");
    return *this;
}

bool SqlStatement::Next() {
    if (failed_) return false;
    int rc = sqlite3_step(stmt_);
    hasRow_ = rc == SQLITE_ROW;
    // SQLITE_ROW and SQLITE_DONE are nonzero too, so they must be kept from Check, which takes
    // anything but SQLITE_OK as a failure.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Check(rc, sqlite3_sql(stmt_));
    return HasRow();
}

bool SqlStatement::Run() {
    while (Next()) {
    }
    return !failed_;
}

// NONE stands for both a NULL value and no current row. Ask for the kind before reading the
// column, since a converting read can change the type SQLite reports.
SqlStatement::Kind SqlStatement::KindAt(int column) const {
    if (!HasRow()) return Kind::NONE;
    switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_INTEGER: return Kind::INT;
        case SQLITE_FLOAT: return Kind::REAL;
        case SQLITE_TEXT: return Kind::TEXT;
        case SQLITE_NULL: return Kind::NONE;
        default: return Kind::OTHER;
    }
}

std::int64_t SqlStatement::IntAt(int column) const {
    return HasRow() ? sqlite3_column_int64(stmt_, column) : 0;
}

double SqlStatement::RealAt(int column) const {
    return HasRow() ? sqlite3_column_double(stmt_, column) : 0.0;
}

std::string SqlStatement::TextAt(int column) const {
    if (!HasRow()) return {};
    // Text first, then its length, as the column conversion rules require.
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // The pointer is null for a NULL value, which therefore reads as an empty text.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
                : std::string();
}

void SqlStatement::Check(int rc, const char* what) {
    if (rc == SQLITE_OK) return;
    // Callers skip their SQLite call once this is set, so resultCode_ keeps the first error.
    failed_ = true;
    hasRow_ = false;
    resultCode_ = rc;
    if (logErrors_) {
        Log::Error(std::string("Storage: ") + sqlite3_errmsg(db_) + " (" + (what ? what : "") + ")");
    }
}

}  // namespace cp
