// A prepared SQLite statement that finalizes itself, with the few bindings
// and columns the records use. Internal to the records' database.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zumeko::sql {

class Stmt {
public:
    Stmt(sqlite3 *db, std::string_view text) {
        rc_ = sqlite3_prepare_v2(db, text.data(), static_cast<int>(text.size()), &stmt_, nullptr);
    }
    ~Stmt() { sqlite3_finalize(stmt_); }
    Stmt(const Stmt &) = delete;
    Stmt &operator=(const Stmt &) = delete;

    // SQLITE_OK when prepared, else why not.
    int Prepared() const { return rc_; }

    Stmt &Bind(int at, std::int64_t value) {
        sqlite3_bind_int64(stmt_, at, value);
        return *this;
    }
    Stmt &Bind(int at, std::string_view text) {
        sqlite3_bind_text(stmt_, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // Text that outlives the statement, a keyword among the literals: not
    // copied, as the rounds added by the thousand bind several each.
    Stmt &BindKeyword(int at, std::string_view text) {
        sqlite3_bind_text(stmt_, at, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        return *this;
    }
    template <typename T>
    Stmt &Bind(int at, const std::optional<T> &value) {
        if (value)
            return Bind(at, *value);
        sqlite3_bind_null(stmt_, at);
        return *this;
    }
    Stmt &Bind(int at, int value) { return Bind(at, static_cast<std::int64_t>(value)); }
    Stmt &Bind(int at, bool value) { return Bind(at, static_cast<std::int64_t>(value)); }
    Stmt &Bind(int at, const std::string &text) { return Bind(at, std::string_view(text)); }
    Stmt &Bind(int at, const char *text) { return Bind(at, std::string_view(text)); }

    // SQLITE_ROW, SQLITE_DONE or an error.
    int Step() { return rc_ == SQLITE_OK ? sqlite3_step(stmt_) : rc_; }
    // Steps a statement that answers no rows: SQLITE_OK or an error.
    int Run() {
        const int rc = Step();
        return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
    }
    void Reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

    bool IsNull(int col) const { return sqlite3_column_type(stmt_, col) == SQLITE_NULL; }
    std::int64_t Int(int col) const { return sqlite3_column_int64(stmt_, col); }
    std::optional<std::int64_t> MaybeInt(int col) const {
        if (IsNull(col))
            return std::nullopt;
        return Int(col);
    }
    std::string Text(int col) const {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, col));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col)))
                    : std::string();
    }
    std::optional<std::string> MaybeText(int col) const {
        if (IsNull(col))
            return std::nullopt;
        return Text(col);
    }

private:
    sqlite3_stmt *stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

// Runs statements that answer nothing: SQLITE_OK or an error.
inline int Exec(sqlite3 *db, const char *text) {
    return sqlite3_exec(db, text, nullptr, nullptr, nullptr);
}

}  // namespace zumeko::sql
