// What the tests of the kept rounds share: a round told apart by when it was
// dealt, and a file's bytes read and written as they are.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "core/records.h"

namespace zumeko::testing {

// A round of 3 3 8 8 dealt at `dealtAtMs`; solved in `solveMs`, or given up
// without it.
inline RoundRecord KeptRound(std::int64_t dealtAtMs, std::optional<Band> band = Band::Easy,
                             std::optional<std::int64_t> solveMs = 5000, bool peeked = false,
                             int hints = 0) {
    RoundRecord round;
    round.dealtAtMs = dealtAtMs;
    round.values = {3, 3, 8, 8};
    round.band = band;
    round.solved = solveMs.has_value();
    round.solveMs = solveMs;
    round.peeked = peeked;
    round.hints = hints;
    return round;
}

inline std::string ReadBytes(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes `bytes` as the whole of `path`, making its folders first.
inline void WriteBytes(const std::filesystem::path &path, const std::string &bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace zumeko::testing
