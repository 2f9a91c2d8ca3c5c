/*
 * Checks, reads and replaces a small settings file without following a link in its place or its
 * folder's, and turns the kept choices into keywords and back. Reading checks by path first, then
 * opens the folder, then the file relative to that folder's descriptor, and looks again at what it
 * opened. Replacing writes a new file in the same folder and renames it into place. System
 * failures are taken from errno, so it must be read before another call can change it. The keyword
 * functions share small tables, so that what is written can be parsed again.
 */
#include "core/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <string>
#include <vector>

#include "core/posixfile.h"

namespace zumeko {

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

SettingsFault KindFault(mode_t mode) {
    if (S_ISLNK(mode))
        return SettingsFault::Link;
    if (S_ISDIR(mode))
        return SettingsFault::Folder;
    if (S_ISFIFO(mode))
        return SettingsFault::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return SettingsFault::Device;
    if (S_ISSOCK(mode))
        return SettingsFault::Socket;
    return SettingsFault::None;
}

}  // namespace

SettingsFileCheck CheckSettingsFile(const std::filesystem::path &file) {
    SettingsFileCheck check;
    // The folder first: a link there would lead the file elsewhere. The
    // folders above it are the desktop's to arrange (a linked ~/.config is
    // common) and are followed.
    const std::filesystem::path folder = file.parent_path();
    struct stat st {};
    // A folder that cannot be looked at is not refused here; the lstat of the file below tells
    // whether it is merely missing.
    if (!folder.empty() && ::lstat(folder.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode)) {
            check.fault = S_ISLNK(st.st_mode) ? SettingsFault::Link : SettingsFault::NotAFolder;
            check.where = folder;
            return check;
        }
    }
    check.where = file;
    if (::lstat(file.c_str(), &st) != 0) {
        // A path that leads to nothing is no fault: the check comes back with None, and a first
        // save can follow.
        if (errno != ENOENT && errno != ENOTDIR) {
            check.fault = SettingsFault::Unreachable;
            check.error = LastError();
        }
        return check;
    }
    check.fault = KindFault(st.st_mode);
    if (check.fault != SettingsFault::None)
        return check;
    // Exactly 1048576 bytes still pass; one more is refused.
    if (std::uint64_t(st.st_size) > kMaxSettingsBytes) {
        check.fault = SettingsFault::TooLarge;
        check.size = std::uint64_t(st.st_size);
        return check;
    }
    if (::access(file.c_str(), R_OK) != 0) {
        check.fault = SettingsFault::Unreachable;
        check.error = LastError();
    }
    return check;
}

namespace {

// The settings folder, opened without following a link in its place.
posix::Fd OpenFolder(const std::filesystem::path &file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    return posix::Fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// What a failed open of the settings file or its folder means: a link put
// in its place since the check, or a reason of the system's.
void RefuseOpening(SettingsFileCheck &check, const std::filesystem::path &where) {
    check.where = where;
    if (errno == ELOOP || errno == ENOTDIR) {
        // A link opened with O_DIRECTORY | O_NOFOLLOW fails as not a folder.
        struct stat st {};
        // errno is compared before lstat runs, since that call may change it. If the path is gone
        // by then, lstat fails and the fault is Link.
        check.fault = errno == ENOTDIR && ::lstat(where.c_str(), &st) == 0 && !S_ISLNK(st.st_mode)
                          ? SettingsFault::NotAFolder
                          : SettingsFault::Link;
    } else {
        check.fault = SettingsFault::Unreachable;
        check.error = LastError();
    }
}

}  // namespace

SettingsFileBytes ReadSettingsFile(const std::filesystem::path &file) {
    SettingsFileBytes read;
    read.check = CheckSettingsFile(file);
    if (read.check.fault != SettingsFault::None)
        return read;
    const posix::Fd folder = OpenFolder(file);
    if (!folder.ok()) {
        if (errno != ENOENT)
            RefuseOpening(read.check, file.parent_path());
        return read;
    }
    // O_NONBLOCK lets the open of a pipe return at once, so that the fstat below can refuse it.
    // Going through the folder's descriptor stays in the folder already opened, even if its path
    // is changed meanwhile.
    const posix::Fd fd(::openat(folder.get(), file.filename().c_str(),
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.ok()) {
        if (errno != ENOENT)
            RefuseOpening(read.check, file);
        return read;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        RefuseOpening(read.check, file);
        return read;
    }
    read.check.fault = S_ISREG(st.st_mode) ? SettingsFault::None : KindFault(st.st_mode);
    if (read.check.fault != SettingsFault::None)
        return read;
    // One byte past the bound tells a file that grew since the check.
    read.bytes.resize(std::size_t(kMaxSettingsBytes) + 1);
    const ssize_t got = posix::ReadAt(fd.get(), read.bytes.data(), read.bytes.size(), 0);
    if (got < 0) {
        RefuseOpening(read.check, file);
        read.bytes.clear();
        return read;
    }
    read.bytes.resize(std::size_t(got));
    if (read.bytes.size() > kMaxSettingsBytes) {
        read.check.fault = SettingsFault::TooLarge;
        read.check.size = read.bytes.size();
        read.bytes.clear();
        return read;
    }
    // Set only once the read has succeeded: an empty file exists with no bytes, while a missing
    // one leaves this false without a fault.
    read.exists = true;
    return read;
}

std::error_code ReplaceSettingsFile(const std::filesystem::path &file, std::string_view bytes) {
    const posix::Fd folder = OpenFolder(file);
    if (!folder.ok())
        return LastError();
    const std::string name = file.filename().string();
    // A name of this process's own, and another if one is left from before.
    std::string fresh;
    int made = -1;
    for (int attempt = 0; attempt < 100 && made < 0; ++attempt) {
        fresh = name + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        // O_EXCL refuses a name already taken, even by a link. Only that failure leads to another
        // attempt, as from ".new-4321-0" to ".new-4321-1".
        made = ::openat(folder.get(), fresh.c_str(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (made < 0 && errno != EEXIST)
            return LastError();
    }
    if (made < 0)
        return std::make_error_code(std::errc::file_exists);
    const posix::Fd out(made);
    // The bytes are synced before the rename, so that after a system stop the name does not lead
    // to contents that never reached the disk. The chain stops at the first failure, with the old
    // file still in place.
    if (!posix::WriteAll(out.get(), bytes) || ::fsync(out.get()) != 0 ||
        ::renameat(folder.get(), fresh.c_str(), folder.get(), name.c_str()) != 0) {
        // Saved before unlinkat, which may change errno.
        const std::error_code error = LastError();
        ::unlinkat(folder.get(), fresh.c_str(), 0);
        return error;
    }
    // The rename itself kept when the system stops.
    ::fsync(folder.get());
    return {};
}

std::error_code MakePrivateFolders(const std::filesystem::path &folder) {
    // The missing folders, the deepest first, made from the top down.
    std::vector<std::filesystem::path> missing;
    struct stat st {};
    // With only /a present, /a/b/c collects c and then b; the reverse walk below makes b before c.
    for (std::filesystem::path at = folder; !at.empty() && ::stat(at.c_str(), &st) != 0;
         at = at.parent_path()) {
        if (errno != ENOENT)
            return LastError();
        missing.push_back(at);
        // The root is its own parent, so without this the walk would not end.
        if (at == at.parent_path())
            break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // EEXIST is accepted because the folder may have been made since the stat above.
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST)
            return LastError();
    }
    return {};
}

namespace {
// Indexed by FortuneSpeed's numeric value, so the order must follow the enum's.
constexpr std::array<std::string_view, 3> kSpeedKeywords = {"slow", "medium", "fast"};
}  // namespace

std::string_view FortuneSpeedKeyword(FortuneSpeed speed) {
    return kSpeedKeywords[static_cast<std::size_t>(speed)];
}

std::optional<FortuneSpeed> ParseFortuneSpeed(std::string_view keyword) {
    for (std::size_t k = 0; k < kSpeedKeywords.size(); ++k) {
        if (keyword == kSpeedKeywords[k])
            return static_cast<FortuneSpeed>(k);
    }
    return std::nullopt;
}

// The two layers differ: an empty outer value means the text was not understood, while a set outer
// value holding an empty one means any band was chosen.
std::optional<std::optional<Band>> ParseKeptDifficulty(std::string_view keyword) {
    if (keyword == kAnyBandKeyword)
        return std::optional<Band>();
    if (const std::optional<Band> band = ParseBand(keyword))
        return band;
    return std::nullopt;
}

namespace {
constexpr std::array<std::string_view, 2> kFacesKeywords = {"10", "11-13"};
}  // namespace

KeptRules KeepRules(const Rules &rules) {
    return {std::string(kFacesKeywords[rules.faces == FaceValues::Ten ? 0 : 1]),
            std::to_string(rules.target), rules.power ? "on" : "off"};
}

Rules ReadKeptRules(std::string_view faces, std::string_view target, std::string_view power) {
    Rules rules;
    if (faces == kFacesKeywords[1])
        rules.faces = FaceValues::ElevenToThirteen;
    int number = 0;
    const char *end = target.data() + target.size();
    // The whole text must be the number: "24x" stops at the x, short of end, and is refused, as is
    // an empty text.
    if (const auto [at, error] = std::from_chars(target.data(), end, number);
        error == std::errc() && at == end && number >= kMinTarget && number <= kMaxTarget)
        rules.target = number;
    // Only "off" forbids it; an empty or unknown text leaves it allowed.
    rules.power = power != "off";
    return rules;
}

}  // namespace zumeko
