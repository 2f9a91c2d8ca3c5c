#include "core/records.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <ctime>

#include "core/linecursor.h"
#include "core/posixfile.h"

namespace zumeko {
namespace {

namespace fs = std::filesystem;
using posix::Fd;
using posix::FileBytes;
using posix::LastError;
using posix::ReadWhole;
using posix::WriteAll;

constexpr std::string_view kHeaderWord = "zumeko-records";
constexpr std::string_view kLockFileName = "records.lock";
constexpr std::string_view kTempFileName = "records.txt.new";
// A round's line is about 45 bytes; past this many bytes per kept round the
// file holds enough dropped rounds to be worth rewriting.
constexpr std::size_t kCompactBytesPerRound = 64;

// Holds records.lock exclusively. Without a lock file (a folder that cannot
// be written) the holder is not ok and the caller changes nothing.
class StoreLock {
public:
    explicit StoreLock(const fs::path &folder)
        : fd_(::open((folder / kLockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (!fd_.ok()) {
            error_ = LastError();
            return;
        }
        while (::flock(fd_.get(), LOCK_EX) != 0) {
            if (errno != EINTR) {
                error_ = LastError();
                return;
            }
        }
        locked_ = true;
    }
    bool ok() const { return locked_; }
    std::error_code error() const { return error_; }

private:
    Fd fd_;
    bool locked_ = false;
    std::error_code error_;
};

// All `size` bytes at `offset`, or false with errno set.
bool PreadAll(int fd, char *buffer, std::size_t size, off_t offset) {
    const ssize_t got = posix::ReadAt(fd, buffer, size, static_cast<std::uint64_t>(offset));
    if (got >= 0 && static_cast<std::size_t>(got) < size)
        errno = EIO;  // the file is shorter than it was a moment ago
    return got >= 0 && static_cast<std::size_t>(got) == size;
}

void SyncFolder(const fs::path &folder) {
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.ok())
        ::fsync(dir.get());
}

std::string HeaderLine() {
    return std::string(kHeaderWord) + ' ' + std::to_string(kRecordsVersion) + '\n';
}

// Writes a whole store beside the old one, syncs it, and renames it over
// the old one: at every moment one complete store is in place.
std::error_code WriteStore(const fs::path &folder, std::span<const RoundRecord> rounds) {
    std::string text = HeaderLine();
    text.reserve(text.size() + rounds.size() * 48);
    for (const RoundRecord &round : rounds) {
        text += FormatRecordLine(round);
        text += '\n';
    }
    const fs::path temp = folder / kTempFileName;
    {
        Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (!fd.ok())
            return LastError();
        if (!WriteAll(fd.get(), text) || ::fsync(fd.get()) != 0) {
            const std::error_code error = LastError();
            ::unlink(temp.c_str());
            return error;
        }
    }
    if (::rename(temp.c_str(), (folder / kRecordsFileName).c_str()) != 0) {
        const std::error_code error = LastError();
        ::unlink(temp.c_str());
        return error;
    }
    SyncFolder(folder);
    return {};
}

// Renames the store to records-damaged-YYYYMMDD-HHMMSS[-N].txt, never over
// an existing file.
std::optional<fs::path> MoveAside(const fs::path &folder, std::error_code &error) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const fs::path from = folder / kRecordsFileName;
    for (int n = 1; n < 1000; ++n) {
        std::string name = std::string("records-damaged-") + stamp;
        if (n > 1)
            name += '-' + std::to_string(n);
        name += ".txt";
        const fs::path to = folder / name;
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
            return to;
        if (errno == EEXIST)
            continue;
        if (errno == EINVAL || errno == ENOSYS) {  // a file system without the flag
            struct stat st {};
            if (::lstat(to.c_str(), &st) == 0)
                continue;
            if (::rename(from.c_str(), to.c_str()) == 0)
                return to;
        }
        error = LastError();
        return std::nullopt;
    }
    error = std::make_error_code(std::errc::file_exists);
    return std::nullopt;
}

// Moves a damaged store aside and starts a new one holding `keep`: the report
// says where the old one went, or that the store is unavailable. Answers the
// move's error, none when the file was moved.
std::error_code SetAside(const fs::path &folder, std::span<const RoundRecord> keep,
                         StoreReport &report) {
    std::error_code error;
    if (auto moved = MoveAside(folder, error)) {
        report.kind = StoreReport::Kind::MovedAside;
        report.movedTo = *moved;
        WriteStore(folder, keep);
    } else {
        report.kind = StoreReport::Kind::Unavailable;
    }
    return error;
}

enum class HeaderKind { Current, Newer, Bad };

HeaderKind ParseHeader(std::string_view line, int &version) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (!line.starts_with(kHeaderWord))
        return HeaderKind::Bad;
    line.remove_prefix(kHeaderWord.size());
    std::int64_t v = 0;
    if (!TakeChar(line, ' ') || !TakeNumber(line, 1'000'000, v) || !line.empty() || v < 1)
        return HeaderKind::Bad;
    version = static_cast<int>(v);
    return v == kRecordsVersion ? HeaderKind::Current : HeaderKind::Newer;
}

struct Parsed {
    HeaderKind header = HeaderKind::Current;  // also for an empty file
    int version = kRecordsVersion;
    std::vector<RoundRecord> rounds;
    std::size_t skipped = 0;
    bool tornTail = false;
};

// Reads a store's text. Blank lines are ignored; the text after the last
// line break is an unfinished write when it is short enough to be one.
Parsed ParseStore(std::string_view text) {
    Parsed parsed;
    const std::size_t lastBreak = text.rfind('\n');
    if (lastBreak == std::string_view::npos) {
        // No line at all: the first write was cut short, or this is no store.
        if (!std::string_view(HeaderLine()).starts_with(text)) {
            parsed.header = HeaderKind::Bad;
            parsed.skipped = 1;
        } else if (!text.empty()) {
            parsed.tornTail = true;
        }
        return parsed;
    }
    const std::string_view tail = text.substr(lastBreak + 1);
    text = text.substr(0, lastBreak + 1);
    if (!tail.empty()) {
        if (tail.size() <= kMaxRecordLine)
            parsed.tornTail = true;
        else
            ++parsed.skipped;
    }
    bool first = true;
    parsed.rounds.reserve(text.size() / 40);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (first) {
            first = false;
            parsed.header = ParseHeader(line, parsed.version);
            if (parsed.header != HeaderKind::Bad)
                continue;
        }
        if (line.empty() || line == "\r")
            continue;
        if (auto round = ParseRecordLine(line))
            parsed.rounds.push_back(*round);
        else
            ++parsed.skipped;
    }
    return parsed;
}

void KeepLatest(std::vector<RoundRecord> &rounds, std::size_t cap) {
    if (rounds.size() > cap)
        rounds.erase(rounds.begin(), rounds.end() - static_cast<std::ptrdiff_t>(cap));
}

}  // namespace

std::optional<fs::path> RecordsFolderFrom(const char *xdgDataHome, const char *home) {
    if (xdgDataHome && *xdgDataHome) {
        const fs::path base(xdgDataHome);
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
    return RecordsFolderFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

RecordStore::RecordStore(fs::path folder, std::size_t cap)
    : folder_(std::move(folder)), cap_(std::max<std::size_t>(cap, 1)) {}

fs::path RecordStore::FilePath() const {
    return folder_ / kRecordsFileName;
}

StoreLoad RecordStore::Load() const {
    StoreLoad load;
    StoreReport &report = load.report;
    std::error_code ec;
    if (!fs::is_directory(folder_, ec))
        return load;  // nothing recorded yet
    const StoreLock lock(folder_);
    const FileBytes file = ReadWhole(FilePath());
    if (!file.exists)
        return load;
    if (file.error) {
        report.error = file.error;
        if (!lock.ok()) {
            report.kind = StoreReport::Kind::Unavailable;
            return load;
        }
        SetAside(folder_, {}, report);  // the reading error stays the reason
        return load;
    }

    Parsed parsed = ParseStore(file.bytes);
    KeepLatest(parsed.rounds, cap_);
    load.rounds = std::move(parsed.rounds);
    report.skippedLines = parsed.skipped;
    report.tornTail = parsed.tornTail;
    if (parsed.header == HeaderKind::Newer) {
        report.kind = StoreReport::Kind::NewerVersion;
        report.version = parsed.version;
        return load;
    }
    const bool damaged = parsed.header == HeaderKind::Bad || parsed.skipped > 0;
    if (!lock.ok()) {
        // A folder that cannot be written: read what is there, change nothing.
        if (damaged) {
            report.kind = StoreReport::Kind::Unavailable;
            report.error = lock.error();
        }
        return load;
    }
    if (damaged) {
        if (const std::error_code moveError = SetAside(folder_, load.rounds, report))
            report.error = moveError;
        return load;
    }
    if (file.bytes.size() > cap_ * kCompactBytesPerRound)
        WriteStore(folder_, load.rounds);  // already cut to the cap
    return load;
}

AppendResult RecordStore::Append(const RoundRecord &round) const {
    AppendResult result;
    const auto fail = [&](std::error_code error) {
        result.status = AppendResult::Status::Failed;
        result.error = error;
        return result;
    };
    // A round that would not read back (a value out of range) would spoil
    // the store for every other round.
    const std::string line = FormatRecordLine(round);
    if (!ParseRecordLine(line))
        return fail(std::make_error_code(std::errc::invalid_argument));
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec)
        return fail(ec);
    const StoreLock lock(folder_);
    if (!lock.ok())
        return fail(lock.error());
    Fd fd(::open(FilePath().c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
    if (!fd.ok())
        return fail(LastError());
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return fail(LastError());
    off_t size = st.st_size;

    std::string text;
    if (size > 0) {
        char head[64];
        const std::size_t headSize = std::min<std::size_t>(sizeof head, size);
        if (!PreadAll(fd.get(), head, headSize, 0))
            return fail(LastError());
        const std::string_view headText(head, headSize);
        int version = 0;
        if (ParseHeader(headText.substr(0, headText.find('\n')), version) == HeaderKind::Newer) {
            result.status = AppendResult::Status::NewerVersion;
            return result;
        }
        // Cut off the remains of an interrupted write, so that this round
        // starts a line of its own.
        char tail[kMaxRecordLine + 1];
        const std::size_t tailSize = std::min<std::size_t>(sizeof tail, size);
        if (!PreadAll(fd.get(), tail, tailSize, size - static_cast<off_t>(tailSize)))
            return fail(LastError());
        if (tail[tailSize - 1] != '\n') {
            const std::string_view tailText(tail, tailSize);
            const std::size_t lastBreak = tailText.rfind('\n');
            const bool tornHeader = tailSize == static_cast<std::size_t>(size) &&
                                    std::string_view(HeaderLine()).starts_with(tailText);
            if (lastBreak != std::string_view::npos || tornHeader) {
                const off_t keep =
                    lastBreak == std::string_view::npos
                        ? 0
                        : size - static_cast<off_t>(tailSize) + static_cast<off_t>(lastBreak) + 1;
                if (::ftruncate(fd.get(), keep) != 0)
                    return fail(LastError());
                size = keep;
            } else {
                text += '\n';  // a long run of damage: the next load moves it aside
            }
        }
    }
    if (size == 0)
        text = HeaderLine();
    text += line;
    text += '\n';
    if (!WriteAll(fd.get(), text))
        return fail(LastError());

    if (static_cast<std::size_t>(size) + text.size() > cap_ * kCompactBytesPerRound) {
        const FileBytes file = ReadWhole(FilePath());
        if (!file.error) {
            Parsed parsed = ParseStore(file.bytes);
            // Damaged stores are left whole for Load to move aside.
            if (parsed.header == HeaderKind::Current && parsed.skipped == 0 &&
                parsed.rounds.size() > cap_) {
                KeepLatest(parsed.rounds, cap_);
                WriteStore(folder_, parsed.rounds);
            }
        }
    }
    return result;
}

AppendResult RecordStore::Clear() const {
    AppendResult result;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec)
        return {AppendResult::Status::Failed, ec};
    const StoreLock lock(folder_);
    if (!lock.ok())
        return {AppendResult::Status::Failed, lock.error()};
    const FileBytes file = ReadWhole(FilePath());
    if (!file.error && ParseStore(file.bytes).header == HeaderKind::Newer)
        return {AppendResult::Status::NewerVersion, {}};
    if (const std::error_code error = WriteStore(folder_, {}))
        return {AppendResult::Status::Failed, error};
    return result;
}

}  // namespace zumeko
