// libFuzzer target for the text store's import into the records' database:
// whatever bytes the file holds, the import takes exactly the rounds the
// reader reads (fuzz_textstore holds the reader to itself), in order, says
// so once, and keeps the file, byte for byte, under a new name. Runs in a
// temporary folder of its own.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/recordsdb.h"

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
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    std::vector<zumeko::RoundRecord> whole;
    const zumeko::TextStoreRead read = zumeko::ReadTextStore(
        bytes, [&](const zumeko::RoundRecord &round) { whole.push_back(round); });
    Check(read.rounds == whole.size());

    // Through a database, in a folder emptied first.
    const fs::path &folder = Folder();
    for (const auto &entry : fs::directory_iterator(folder))
        fs::remove_all(entry.path());
    std::ofstream(folder / "records.txt", std::ios::binary) << bytes;
    zumeko::RecordsDb db(folder);
    const std::vector<zumeko::StoreProblem> problems = db.Open();
    Check(problems.size() == 1 && problems[0].kind == zumeko::StoreProblem::Kind::Imported);
    Check(problems[0].rounds == whole.size() && Bytes(problems[0].movedTo) == bytes);
    std::vector<zumeko::StoreProblem> ignored;
    std::size_t k = 0;
    db.ForEachRound(
        [&](const zumeko::RoundRecord &round) { Check(k < whole.size() && round == whole[k++]); },
        ignored);
    Check(k == whole.size());
    return 0;
}
