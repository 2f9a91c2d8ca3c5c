#include "core/sqlitelib.h"

#include <dlfcn.h>

#include <memory>

#ifndef ZUMEKO_SQLITE_LIBRARY
#define ZUMEKO_SQLITE_LIBRARY "libsqlite3.so.0"
#endif

namespace zumeko::sql {

const char *const kLibraryName = ZUMEKO_SQLITE_LIBRARY;

namespace {

std::string LoaderError() {
    const char *error = ::dlerror();
    return error ? error : "unknown error";
}

}  // namespace

Load LoadSqlite(const char *name) {
    Load load;
    load.name = name;
    // Every function resolved now, so that a library missing one fails
    // here, where it is told, and not at a call in the middle of a write.
    // Local: its names stay out of the program's, for no other library to
    // bind to by chance.
    void *handle = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        load.error = LoaderError();
        return load;
    }
    auto library = std::make_unique<Library>();
#define ZUMEKO_SQLITE_FIND(function)                                                          \
    library->function =                                                                       \
        reinterpret_cast<decltype(library->function)>(::dlsym(handle, "sqlite3_" #function)); \
    if (!library->function) {                                                                 \
        load.error = LoaderError();                                                           \
        ::dlclose(handle);                                                                    \
        return load;                                                                          \
    }
    ZUMEKO_SQLITE_FUNCTIONS(ZUMEKO_SQLITE_FIND)
#undef ZUMEKO_SQLITE_FIND
    load.api = std::move(library);
    return load;
}

const Load &Sqlite() {
    static const Load load = LoadSqlite(kLibraryName);
    return load;
}

}  // namespace zumeko::sql
