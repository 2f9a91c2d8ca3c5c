// The settings file the window keeps the player's choices in: the checks made
// before anything opens it, its folder, and the values kept in it. Opening a
// pipe in its place would wait for ever, and writing through a link planted
// in its place would change a file elsewhere; neither is opened at all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/difficulty.h"
#include "core/rules.h"

namespace zumeko {

// The game writes a few hundred bytes; a larger file is not one it wrote.
inline constexpr std::uint64_t kMaxSettingsBytes = 1u << 20;

// What stands in the settings file's place when it cannot be used.
enum class SettingsFault {
    None,         // nothing yet, or a regular file within its bound: usable
    Link,         // a symbolic link, in the file's place or its folder's
    Folder,       // a folder in the file's place
    Pipe,         // a FIFO
    Device,       // a character or block device
    Socket,       // a socket
    NotAFolder,   // something other than a folder in the folder's place
    TooLarge,     // over kMaxSettingsBytes
    Unreachable,  // cannot be looked at or read: `error` says why (permission, say)
};

struct SettingsFileCheck {
    SettingsFault fault = SettingsFault::None;
    std::filesystem::path where;  // the refused path: the file or its folder
    std::uint64_t size = 0;       // TooLarge: the file's size
    std::error_code error;        // Unreachable: why
};

// Looks at the settings `file` and the folder holding it, following no link
// and opening nothing. Nothing takes a lock file beside it: what reads and
// writes the settings works on a copy of its own (ReadSettingsFile,
// ReplaceSettingsFile).
SettingsFileCheck CheckSettingsFile(const std::filesystem::path &file);

// The settings file's bytes, for the program's own reader of them. The file
// is checked as CheckSettingsFile does and then opened, from its folder
// opened the same way, without following a link and without waiting, and
// looked at and read through that one descriptor: whatever is put in the
// file's place after the check is refused, never read.
struct SettingsFileBytes {
    SettingsFileCheck check;  // a fault: nothing was read
    bool exists = false;      // false: no file yet, which is no fault
    std::string bytes;
};
SettingsFileBytes ReadSettingsFile(const std::filesystem::path &file);

// Puts `bytes` in the settings file's place at once, readable by the player
// alone: written to a new file in its folder (opened without following a
// link), synced, and renamed over the file. Whatever stands in the file's
// place then, a link planted since the check included, is replaced, never
// followed or written through. Nothing changes when it fails.
std::error_code ReplaceSettingsFile(const std::filesystem::path &file, std::string_view bytes);

// Makes each folder on the way to `folder` that does not exist yet, readable
// and writable by its owner alone. Folders already there are left as they are.
std::error_code MakePrivateFolders(const std::filesystem::path &folder);

// The fortune draw's speed, kept as "slow", "medium" or "fast".
enum class FortuneSpeed { Slow, Medium, Fast };
std::string_view FortuneSpeedKeyword(FortuneSpeed speed);
std::optional<FortuneSpeed> ParseFortuneSpeed(std::string_view keyword);

// The difficulty kept: "any" (no band: every hand) or a band's keyword;
// nothing for any other text, which counts as never set.
inline constexpr std::string_view kAnyBandKeyword = "any";
std::optional<std::optional<Band>> ParseKeptDifficulty(std::string_view keyword);

// The rules as kept: J Q K's worth ("10" or "11-13"), the target (its
// number) and whether ^ is allowed ("on" or "off").
struct KeptRules {
    std::string faces;
    std::string target;
    std::string power;
};
KeptRules KeepRules(const Rules &rules);
// The rules the kept texts say, each on its own: one that cannot be read
// (empty, another word, a number out of range) keeps the default.
Rules ReadKeptRules(std::string_view faces, std::string_view target, std::string_view power);

}  // namespace zumeko
