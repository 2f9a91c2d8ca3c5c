// libFuzzer target for the values the window reads back from its settings file: the fortune
// speed, the difficulty and the rules, each a line of the input. Any text must read to a value
// the game can use or to nothing (the default), never crash; what reads back is exactly what
// keeping it writes, and rules kept read back as they were.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/rules.h"
#include "core/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char *>(data), size);
    std::vector<std::string_view> lines;
    while (lines.size() < 4) {
        const std::size_t end = rest.find('\n');
        lines.push_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    // The last value takes what is left, newlines and all.
    lines.push_back(rest);

    if (const auto speed = zumeko::ParseFortuneSpeed(lines[0])) {
        if (zumeko::FortuneSpeedKeyword(*speed) != lines[0])
            __builtin_trap();
    }
    if (const auto difficulty = zumeko::ParseKeptDifficulty(lines[1])) {
        const std::string_view keyword =
            *difficulty ? zumeko::BandKeyword(**difficulty) : zumeko::kAnyBandKeyword;
        if (keyword != lines[1])
            __builtin_trap();
    }
    const zumeko::Rules rules = zumeko::ReadKeptRules(lines[2], lines[3], lines[4]);
    if (!rules.HasValidTarget())
        __builtin_trap();
    const zumeko::KeptRules kept = zumeko::KeepRules(rules);
    if (zumeko::ReadKeptRules(kept.faces, kept.target, kept.power) != rules)
        __builtin_trap();
    return 0;
}
