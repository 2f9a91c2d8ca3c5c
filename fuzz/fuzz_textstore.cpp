// libFuzzer target for the reader of the text store imported into the records' database:
// whatever bytes the file holds, read whole or fed in pieces of any size (as the import reads
// it), the same rounds come out in the same order with the same counts, every round is a
// valid one that formats to a line reading back to itself, and no more lines are counted than
// the file has (and its missing header).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "core/recordsdb.h"

namespace {

bool SameRead(const zumeko::TextStoreRead &a, const zumeko::TextStoreRead &b) {
    return a.rounds == b.rounds && a.skippedLines == b.skippedLines && a.tornTail == b.tornTail &&
           a.version == b.version;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    std::vector<zumeko::RoundRecord> whole;
    const zumeko::TextStoreRead read = zumeko::ReadTextStore(
        bytes, [&](const zumeko::RoundRecord &round) { whole.push_back(round); });
    if (read.rounds != whole.size())
        __builtin_trap();
    // A missing header counts as a skipped line of its own, besides the first line's round.
    const std::size_t lines = std::size_t(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    if (read.rounds + read.skippedLines > lines + 1)
        __builtin_trap();
    for (const zumeko::RoundRecord &round : whole) {
        if (zumeko::ParseRecordLine(zumeko::FormatRecordLine(round)) != round)
            __builtin_trap();
    }

    // The same bytes in pieces whose sizes the bytes themselves choose: 1 to 256.
    std::vector<zumeko::RoundRecord> pieces;
    zumeko::TextStoreReader reader(
        [&](const zumeko::RoundRecord &round) { pieces.push_back(round); });
    for (std::size_t at = 0; at < size;) {
        const std::size_t piece = std::min<std::size_t>(size - at, std::size_t(data[at]) + 1);
        reader.Feed(bytes.substr(at, piece));
        at += piece;
    }
    if (!SameRead(reader.Finish(), read) || pieces != whole)
        __builtin_trap();
    return 0;
}
