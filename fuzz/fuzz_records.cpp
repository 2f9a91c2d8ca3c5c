// libFuzzer target for the records store: whatever bytes the file holds, a
// load keeps them (as they are, or moved aside byte for byte), a second load
// finds a sound store with the same rounds, and a round appended after it is
// read back last. Runs in a temporary folder of its own.
#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/records.h"

namespace {

namespace fs = std::filesystem;

// The folder's name, kept in plain storage so that the exit handler can
// still read it after the other statics are gone.
char gFolder[4096];

const fs::path &Folder() {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "zumeko-fuzz-XXXXXX").string();
        if (pattern.size() >= sizeof gFolder || !mkdtemp(pattern.data()))
            __builtin_trap();
        pattern.copy(gFolder, pattern.size());
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(fs::path(gFolder), ec);
        });
        return fs::path(pattern);
    }();
    return folder;
}

std::string Bytes(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Check(bool holds) {
    if (!holds)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const fs::path &folder = Folder();
    for (const auto &entry : fs::directory_iterator(folder))
        fs::remove_all(entry.path());
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const fs::path file = folder / zumeko::kRecordsFileName;
    std::ofstream(file, std::ios::binary) << bytes;

    zumeko::RoundRecord round;
    round.dealtAtMs = 42;
    round.values = {1, 2, 3, 4};
    round.band = zumeko::Band::Medium;

    using Kind = zumeko::StoreReport::Kind;
    const zumeko::RecordStore store(folder);
    const zumeko::StoreLoad first = store.Load();
    Check(first.report.kind != Kind::Unavailable);
    if (first.report.kind == Kind::NewerVersion) {
        Check(store.Append(round).status == zumeko::AppendResult::Status::NewerVersion);
        Check(Bytes(file) == bytes);
        return 0;
    }
    if (first.report.kind == Kind::MovedAside)
        Check(Bytes(first.report.movedTo) == bytes);
    else
        Check(Bytes(file) == bytes);
    const zumeko::StoreLoad second = store.Load();
    Check(second.report.kind == Kind::Ok && second.rounds == first.rounds);

    Check(store.Append(round).status == zumeko::AppendResult::Status::Written);
    const zumeko::StoreLoad third = store.Load();
    Check(third.report.kind == Kind::Ok && !third.report.tornTail);
    Check(third.rounds.size() == first.rounds.size() + 1 && third.rounds.back() == round);
    Check(std::equal(first.rounds.begin(), first.rounds.end(), third.rounds.begin()));
    return 0;
}
