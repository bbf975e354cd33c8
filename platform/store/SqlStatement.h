#pragma once
#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace cp {

// One prepared statement. Values only ever enter SQL through Bind, in parameter order.
// A statement that failed to prepare or step stays failed: further calls do nothing
// and reads give empty values, so callers can chain without checking each step.
class SqlStatement {
public:
    enum class Kind { NONE, INT, REAL, TEXT, OTHER };

    // With logErrors false a failure is only reported through ResultCode().
    SqlStatement(sqlite3* db, const char* sql, bool logErrors = true);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    SqlStatement& Bind(const std::string& text);
    SqlStatement& Bind(std::int64_t value);
    SqlStatement& Bind(double value);

    // Steps once; true while a row is ready to read.
    bool Next();
    // Steps to the end; true when the statement completed without error.
    bool Run();

    Kind KindAt(int column) const;
    std::int64_t IntAt(int column) const;
    double RealAt(int column) const;
    std::string TextAt(int column) const;

    bool Failed() const { return failed_; }
    int ResultCode() const { return resultCode_; }

private:
    void Check(int rc, const char* what);
    bool HasRow() const { return stmt_ != nullptr && !failed_ && hasRow_; }

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    bool logErrors_;
    bool failed_ = false;
    bool hasRow_ = false;
    int resultCode_ = 0;
    int nextParam_ = 1;
};

}  // namespace cp
