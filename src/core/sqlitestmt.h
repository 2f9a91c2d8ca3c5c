// A prepared SQLite statement that finalizes itself, with the few bindings
// and columns the records use. Internal to the records' database.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/sqlitelib.h"

namespace zumeko::sql {

class Stmt {
public:
    Stmt(sqlite3 *db, std::string_view text) {
        rc_ = Api().prepare_v2(db, text.data(), static_cast<int>(text.size()), &stmt_, nullptr);
    }
    ~Stmt() { Api().finalize(stmt_); }
    Stmt(const Stmt &) = delete;
    Stmt &operator=(const Stmt &) = delete;

    // SQLITE_OK when prepared, else why not.
    int Prepared() const { return rc_; }

    Stmt &Bind(int at, std::int64_t value) {
        Api().bind_int64(stmt_, at, value);
        return *this;
    }
    Stmt &Bind(int at, std::string_view text) {
        Api().bind_text(stmt_, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // Text that outlives the statement, a keyword among the literals: not
    // copied, as the rounds added by the thousand bind several each.
    Stmt &BindKeyword(int at, std::string_view text) {
        Api().bind_text(stmt_, at, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        return *this;
    }
    template <typename T>
    Stmt &Bind(int at, const std::optional<T> &value) {
        if (value)
            return Bind(at, *value);
        Api().bind_null(stmt_, at);
        return *this;
    }
    Stmt &Bind(int at, int value) { return Bind(at, static_cast<std::int64_t>(value)); }
    Stmt &Bind(int at, bool value) { return Bind(at, static_cast<std::int64_t>(value)); }
    Stmt &Bind(int at, const std::string &text) { return Bind(at, std::string_view(text)); }
    Stmt &Bind(int at, const char *text) { return Bind(at, std::string_view(text)); }

    // SQLITE_ROW, SQLITE_DONE or an error.
    int Step() { return rc_ == SQLITE_OK ? Api().step(stmt_) : rc_; }
    // Steps a statement that answers no rows: SQLITE_OK or an error.
    int Run() {
        const int rc = Step();
        return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
    }
    void Reset() {
        Api().reset(stmt_);
        Api().clear_bindings(stmt_);
    }

    bool IsNull(int col) const { return Api().column_type(stmt_, col) == SQLITE_NULL; }
    std::int64_t Int(int col) const { return Api().column_int64(stmt_, col); }
    std::optional<std::int64_t> MaybeInt(int col) const {
        if (IsNull(col))
            return std::nullopt;
        return Int(col);
    }
    std::string Text(int col) const {
        const auto *text = reinterpret_cast<const char *>(Api().column_text(stmt_, col));
        return text ? std::string(text, static_cast<std::size_t>(Api().column_bytes(stmt_, col)))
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
    return Api().exec(db, text, nullptr, nullptr, nullptr);
}

}  // namespace zumeko::sql
