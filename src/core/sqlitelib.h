// The SQLite library, loaded the first time the records open rather than
// with the program: the library and what the loader does to map it cost
// every start-up, and the records open only after the first window shows.
// Everything in the program that speaks to SQLite (the records, zumeko-cli,
// the tests) goes through this one table; <sqlite3.h> gives the types.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>

namespace zumeko::sql {

// The library's file name, its SONAME on Debian; a packager elsewhere sets
// ZUMEKO_SQLITE_LIBRARY.
extern const char *const kLibraryName;

// Each function the program calls, the name after "sqlite3_".
// clang-format off
#define ZUMEKO_SQLITE_FUNCTIONS(F)                                             \
    F(bind_int64) F(bind_null) F(bind_text) F(busy_handler) F(clear_bindings) \
    F(close) F(close_v2) F(column_bytes) F(column_int64) F(column_text)       \
    F(column_type) F(db_release_memory) F(errstr) F(exec)                     \
    F(extended_result_codes) F(finalize) F(open_v2) F(prepare_v2) F(reset)    \
    F(step) F(system_errno)
// clang-format on

struct Library {
#define ZUMEKO_SQLITE_MEMBER(name) decltype(&sqlite3_##name) name = nullptr;
    ZUMEKO_SQLITE_FUNCTIONS(ZUMEKO_SQLITE_MEMBER)
#undef ZUMEKO_SQLITE_MEMBER
};

// A library loaded, or why not.
struct Load {
    std::unique_ptr<const Library> api;  // none when the library or a function is missing
    std::string name;                    // the library asked for
    std::string error;                   // the loader's reason, when api is none
};

// Loads `name` (kept loaded for the rest of the process) and finds every
// function of the table in it. Each call makes a table of its own: the
// program's is Sqlite().
Load LoadSqlite(const char *name);

// The program's SQLite: loaded on the first call, from whichever thread
// makes it, and the same from then on.
const Load &Sqlite();

// The functions, once Sqlite() has loaded them; only code that found
// Sqlite().api set calls it.
inline const Library &Api() {
    return *Sqlite().api;
}

}  // namespace zumeko::sql
