/*
 * Picks the records folder from environment values by building paths alone, without creating the
 * folder or checking that it exists.
 */
#include "core/records.h"

#include <cstdlib>

namespace zumeko {

namespace fs = std::filesystem;

std::optional<fs::path> RecordsFolderFrom(const char *xdgDataHome, const char *home) {
    if (xdgDataHome && *xdgDataHome) {
        const fs::path base(xdgDataHome);
        // A relative base would shift with the working directory, so it falls through to `home`.
        if (base.is_absolute())
            return base / "zumeko";
    }
    if (home && *home) {
        const fs::path base(home);
        if (base.is_absolute())
            return base / ".local" / "share" / "zumeko";
    }
    return std::nullopt;
}

std::optional<fs::path> DefaultRecordsFolder() {
    // getenv gives null for an unset variable, which the callee tests before building a path.
    return RecordsFolderFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace zumeko
