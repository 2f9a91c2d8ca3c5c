// The records' database, its file: finding and opening it without following
// a link, setting a damaged one aside, importing the text store, and
// keeping rounds with every wait bounded.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include "core/posixfile.h"
#include "core/recordsdb_internal.h"

namespace zumeko {
namespace {

namespace fs = std::filesystem;
using Kind = StoreProblem::Kind;
using posix::Fd;
using posix::LastError;

constexpr std::string_view kTextStoreName = "records.txt";
// The text store's lock file, left behind by earlier versions.
constexpr std::string_view kTextLockName = "records.lock";
constexpr std::array<std::string_view, 3> kSidecars = {"-wal", "-shm", "-journal"};

class StoreCategoryImpl : public std::error_category {
public:
    const char *name() const noexcept override { return "zumeko-records"; }
    std::string message(int value) const override {
        switch (static_cast<StoreErrc>(value)) {
            case StoreErrc::Link:
                return "a symbolic link is in the file's place";
            case StoreErrc::Fifo:
                return "a named pipe is in the file's place";
            case StoreErrc::Device:
                return "a device is in the file's place";
            case StoreErrc::Busy:
                return "another program holds the records";
            case StoreErrc::Damaged:
                return "not a sound database";
            case StoreErrc::TooLarge:
                return "the file is too large";
            case StoreErrc::NotOurs:
                return "a database of another program";
            case StoreErrc::NoLibrary:
                return "the SQLite library cannot be loaded";
        }
        return "records error";
    }
};

class SqliteCategory : public std::error_category {
public:
    const char *name() const noexcept override { return "sqlite"; }
    std::string message(int value) const override {
        // Only SQLite's own answers carry this category, so it is loaded.
        return sql::Api().errstr(value);
    }
};

const SqliteCategory &Sqlite() {
    static const SqliteCategory category;
    return category;
}

// What is in the place of `path`: nothing (no error, exists false), a
// regular file, or why it cannot be used there. Never follows a link.
std::error_code CheckPlace(const fs::path &path, bool &exists) {
    struct stat st {};
    exists = false;
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT ? std::error_code() : LastError();
    exists = true;
    if (S_ISLNK(st.st_mode))
        return StoreErrc::Link;
    if (S_ISDIR(st.st_mode))
        return std::make_error_code(std::errc::is_a_directory);
    if (S_ISFIFO(st.st_mode))
        return StoreErrc::Fifo;
    if (!S_ISREG(st.st_mode))
        return StoreErrc::Device;
    return {};
}

// Makes the folders that are missing, each readable by the player alone.
std::error_code MakeFolders(const fs::path &folder) {
    fs::path at;
    for (const fs::path &part : folder) {
        at /= part;
        ::mkdir(at.c_str(), 0700);  // an error tells below, where it matters
    }
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0)
        return LastError();
    if (!S_ISDIR(st.st_mode))
        return std::make_error_code(std::errc::not_a_directory);
    return {};
}

void SyncPath(const fs::path &path, int flags) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | flags));
    if (fd.ok())
        ::fsync(fd.get());
}

std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    return stamp;
}

// Gives `from` the name prefix-STAMP[-N]suffix beside it, never over a
// file; `link` keeps the old name too (a hard link), so that a store is
// in place at every moment.
std::error_code NameAside(const fs::path &from, std::string_view prefix, std::string_view suffix,
                          bool link, fs::path &to) {
    const std::string stamp = Stamp();
    for (int n = 1; n < 1000; ++n) {
        std::string name = std::string(prefix) + stamp;
        if (n > 1)
            name += '-' + std::to_string(n);
        to = from.parent_path() / (name + std::string(suffix));
        const int rc =
            link ? ::link(from.c_str(), to.c_str())
                 : ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
        if (rc == 0)
            return {};
        if (errno == EEXIST)
            continue;
        if (!link && (errno == EINVAL || errno == ENOSYS)) {  // a file system without the flag
            struct stat st {};
            if (::lstat(to.c_str(), &st) == 0)
                continue;
            if (::rename(from.c_str(), to.c_str()) == 0)
                return {};
        }
        return LastError();
    }
    return std::make_error_code(std::errc::file_exists);
}

int BusyWait(void *self, int) {
    const auto deadline = *static_cast<std::chrono::steady_clock::time_point *>(self);
    if (std::chrono::steady_clock::now() >= deadline)
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return 1;
}

}  // namespace

const std::error_category &StoreCategory() {
    static const StoreCategoryImpl category;
    return category;
}

std::error_code make_error_code(StoreErrc errc) {
    return {static_cast<int>(errc), StoreCategory()};
}

std::error_code db::Error(sqlite3 *db, int rc) {
    if (IsBusy(rc))
        return StoreErrc::Busy;
    if (IsDamage(rc))
        return StoreErrc::Damaged;
    if (rc == SQLITE_CANTOPEN_SYMLINK)
        return StoreErrc::Link;
    if ((rc & 0xff) == SQLITE_FULL)
        return std::make_error_code(std::errc::no_space_on_device);
    if (const int system = db ? sql::Api().system_errno(db) : 0)
        return {system, std::generic_category()};
    if ((rc & 0xff) == SQLITE_READONLY || (rc & 0xff) == SQLITE_PERM)
        return std::make_error_code(std::errc::permission_denied);
    return {rc, Sqlite()};
}

RecordsDb::RecordsDb(std::optional<fs::path> folder, SqliteLoader sqlite)
    : folder_(std::move(folder)), sqlite_(sqlite) {}

RecordsDb::~RecordsDb() {
    Flush(kEndWaitMs, true);
}

fs::path RecordsDb::FilePath() const {
    return folder_ ? *folder_ / kDatabaseFileName : fs::path(kDatabaseFileName);
}

void RecordsDb::Report(std::vector<StoreProblem> &to, StoreProblem problem) {
    const unsigned bit = 1u << static_cast<unsigned>(problem.kind);
    if (problem.kind != Kind::NotCleared) {
        if (reported_ & bit)
            return;
        reported_ |= bit;
    }
    to.push_back(std::move(problem));
}

void RecordsDb::Off(std::vector<StoreProblem> &problems, Kind kind, const fs::path &file,
                    std::error_code error) {
    Off(problems, db::Problem(kind, file, error));
}

void RecordsDb::Off(std::vector<StoreProblem> &problems, StoreProblem problem) {
    db_.reset();
    state_ = State::Off;
    offWhy_ = problem.error;
    Report(problems, std::move(problem));
}

void RecordsDb::Start(std::vector<StoreProblem> &problems, int waitMs) {
    deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    if (state_ != State::Closed)
        return;
    if (!folder_) {
        Off(problems, Kind::NoFolder, {}, {});
        return;
    }
    // Without the library nothing can be read or kept: said like any store
    // that cannot be used, naming the library, and the game goes on.
    if (const sql::Load &sqlite = sqlite_(); !sqlite.api) {
        StoreProblem problem = db::Problem(Kind::Unavailable, FilePath(), StoreErrc::NoLibrary);
        problem.library = sqlite.name;
        problem.libraryError = sqlite.error;
        Off(problems, std::move(problem));
        return;
    }
    if (const std::error_code error = MakeFolders(*folder_)) {
        Off(problems, Kind::Unavailable, *folder_, error);
        return;
    }
    // The folder as it really is: SQLite refuses a link anywhere in the
    // path it opens, and the player's folder may well be reached through one.
    std::error_code ec;
    if (const fs::path real = fs::canonical(*folder_, ec); !ec)
        folder_ = real;
    const fs::path file = FilePath();
    bool fileThere = false;
    if (const std::error_code error = CheckPlace(file, fileThere)) {
        Off(problems, Kind::Unavailable, file, error);
        return;
    }
    for (const std::string_view suffix : kSidecars) {
        bool there = false;
        const fs::path sidecar = file.string() + std::string(suffix);
        if (const std::error_code error = CheckPlace(sidecar, there)) {
            Off(problems, Kind::Unavailable, sidecar, error);
            return;
        }
        if (there && !fileThere && suffix != "-shm") {
            // A journal without its database would be played back into a
            // fresh one: it is kept under a name of its own instead.
            fs::path to;
            if (const std::error_code error = NameAside(
                    sidecar, "records-orphan-", ".sqlite3" + std::string(suffix), false, to)) {
                Off(problems, Kind::Unavailable, sidecar, error);
                return;
            }
            StoreProblem problem = db::Problem(Kind::OrphanSetAside, sidecar);
            problem.movedTo = to;
            Report(problems, problem);
        }
    }
    Connect(problems, 0);
}

void RecordsDb::Connect(std::vector<StoreProblem> &problems, int attempt) {
    const fs::path file = FilePath();
    auto c = std::make_unique<Connection>();
    int rc = sql::Api().open_v2(file.c_str(), &c->db,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                                nullptr);
    if (rc != SQLITE_OK) {
        Off(problems, Kind::Unavailable, file, db::Error(c->db, rc));
        return;
    }
    sql::Api().extended_result_codes(c->db, 1);
    sql::Api().busy_handler(c->db, &BusyWait, &deadline_);
    int version = 0;
    bool sound = true;
    rc = db::Check(c->db, version, sound);
    if (db::IsBusy(rc)) {
        Report(problems, db::Problem(Kind::Busy, file, StoreErrc::Busy));
        return;  // tried again at the next use
    }
    if (db::IsDamage(rc) || (rc == SQLITE_OK && !sound)) {
        c.reset();
        SetAside(problems,
                 rc == SQLITE_OK && version == 0 ? StoreErrc::NotOurs : StoreErrc::Damaged,
                 attempt);
        return;
    }
    if (rc != SQLITE_OK) {
        Off(problems, Kind::Unavailable, file, db::Error(c->db, rc));
        return;
    }
    if (version > kSchemaVersion) {
        db_ = std::move(c);
        state_ = State::ReadOnly;
        StoreProblem problem = db::Problem(Kind::NewerVersion, file);
        problem.version = version;
        Report(problems, problem);
        return;
    }
    rc = db::Ready(c->db, version);
    if (db::IsBusy(rc)) {
        Report(problems, db::Problem(Kind::Busy, file, StoreErrc::Busy));
        return;
    }
    if (rc != SQLITE_OK) {
        Off(problems, Kind::Unavailable, file, db::Error(c->db, rc));
        return;
    }
    db_ = std::move(c);
    state_ = State::Open;
    Import(problems);
}

void RecordsDb::SetAside(std::vector<StoreProblem> &problems, std::error_code why, int attempt) {
    const fs::path file = FilePath();
    const fs::path fresh = *folder_ / ("records-fresh-" + std::to_string(::getpid()) + ".sqlite3");
    std::size_t saved = 0;
    fs::path to;
    std::error_code error = db::BuildFresh(file, fresh, saved);
    if (!error)
        error = SwapIn(file, fresh, to);
    if (error) {
        ::unlink(fresh.c_str());  // the copy being made, not the player's store
        ::unlink((fresh.string() + "-journal").c_str());
        Off(problems, Kind::NotSetAside, file, error);
        return;
    }
    StoreProblem problem = db::Problem(Kind::MovedAside, file, why);
    problem.movedTo = to;
    problem.rounds = saved;
    Report(problems, problem);
    if (attempt > 0) {
        Off(problems, Kind::Unavailable, file, why);  // damaged again at once: give up
        return;
    }
    Connect(problems, attempt + 1);
}

// Puts the fresh store in the damaged one's place, the damaged one and its
// journals kept under a name of their own: the damaged store keeps its
// name until the fresh one replaces it in one rename.
std::error_code RecordsDb::SwapIn(const fs::path &file, const fs::path &fresh, fs::path &to) {
    bool linked = true;
    std::error_code error = NameAside(file, "records-damaged-", ".sqlite3", true, to);
    if (error && error != std::errc::file_exists) {
        linked = false;  // a file system without hard links
        error = NameAside(file, "records-damaged-", ".sqlite3", false, to);
    }
    if (error)
        return error;
    for (const std::string_view suffix : kSidecars) {
        const std::string sidecar = file.string() + std::string(suffix);
        if (::rename(sidecar.c_str(), (to.string() + std::string(suffix)).c_str()) != 0 &&
            errno != ENOENT) {
            error = LastError();
            if (linked)
                ::unlink(to.c_str());  // only the second name: the store is still in place
            return error;
        }
    }
    if (::rename(fresh.c_str(), file.c_str()) != 0) {
        error = LastError();
        if (linked)
            ::unlink(to.c_str());
        return error;
    }
    SyncPath(*folder_, O_DIRECTORY);
    return {};
}

void RecordsDb::Import(std::vector<StoreProblem> &problems) {
    const fs::path text = *folder_ / kTextStoreName;
    Fd fd(::open(text.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.ok() && errno == ENOENT)
        return;
    const auto refuse = [&](std::error_code error, const fs::path &movedTo = {}) {
        StoreProblem problem = db::Problem(Kind::ImportRefused, text, error);
        problem.movedTo = movedTo;
        Report(problems, problem);
    };
    if (!fd.ok()) {
        refuse(errno == ELOOP ? make_error_code(StoreErrc::Link) : LastError());
        return;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        refuse(LastError());
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        refuse(S_ISDIR(st.st_mode)    ? std::make_error_code(std::errc::is_a_directory)
               : S_ISFIFO(st.st_mode) ? make_error_code(StoreErrc::Fifo)
                                      : make_error_code(StoreErrc::Device));
        return;
    }
    if (static_cast<std::uint64_t>(st.st_size) > kImportLimit) {
        fs::path to;
        NameAside(text, "records-too-large-", ".txt", false, to);
        refuse(StoreErrc::TooLarge, to);
        return;
    }
    const std::string print = std::to_string(st.st_dev) + ':' + std::to_string(st.st_ino) + ':' +
                              std::to_string(st.st_size) + ':' + std::to_string(st.st_mtim.tv_sec) +
                              '.' + std::to_string(st.st_mtim.tv_nsec);
    TextStoreRead read;
    int rc = db::ImportText(*db_, fd.get(), print, read);
    if (db::IsBusy(rc))
        return;  // tried again at the next start
    if (rc != SQLITE_OK) {
        refuse(rc == -1 ? LastError() : db::Error(db_->db, rc));
        return;
    }
    StoreProblem problem = db::Problem(Kind::Imported, text);
    problem.rounds = read.rounds;
    problem.skippedLines = read.skippedLines;
    problem.tornTail = read.tornTail;
    problem.version = read.version;
    problem.error = NameAside(text, "records-imported-", ".txt", false, problem.movedTo);
    Report(problems, problem);
    // Nothing locks the text store any more. Only a regular file goes: what
    // else stands there is not ours to remove (unlink never follows a link).
    const fs::path lock = *folder_ / kTextLockName;
    struct stat lockSt {};
    if (::lstat(lock.c_str(), &lockSt) == 0 && S_ISREG(lockSt.st_mode))
        ::unlink(lock.c_str());
}

std::vector<StoreProblem> RecordsDb::Open(int waitMs) {
    std::vector<StoreProblem> problems;
    Start(problems, waitMs);
    return problems;
}

bool RecordsDb::Write(std::vector<StoreProblem> &problems, int waitMs) {
    Start(problems, waitMs);
    if (state_ == State::Off || state_ == State::ReadOnly) {
        pending_.clear();  // told when the store was found so
        return false;
    }
    if (!db_)
        return false;  // busy: told; the rounds wait
    if (pending_.empty())
        return true;
    sqlite3 *db = db_->db;
    int rc = db::Begin(db);
    db::RoundBatch batch(*db_);
    for (std::size_t k = 0; rc == SQLITE_OK && k < pending_.size(); ++k)
        rc = batch.Add(pending_[k]);
    if (rc == SQLITE_OK)
        rc = batch.Finish();
    if (rc == SQLITE_OK)
        rc = db::Commit(db);
    if (rc == SQLITE_OK) {
        pending_.clear();
        // The pages just written would stay in the connection's cache, which
        // then grows with every round up to its bound of a few megabytes; the
        // next round reads the few it needs again from the system's cache.
        sql::Api().db_release_memory(db);
        return true;
    }
    db::Rollback(db);
    lastError_ = db::Error(db, rc);
    Report(problems,
           db::Problem(db::IsBusy(rc) ? Kind::Busy : Kind::NotKept, FilePath(), lastError_));
    if (db::IsDamage(rc)) {
        db_.reset();
        state_ = State::Closed;  // set aside at the next use
    }
    return false;
}

std::vector<StoreProblem> RecordsDb::Keep(const RoundRecord &round) {
    std::vector<StoreProblem> problems;
    if (state_ == State::Off || state_ == State::ReadOnly)
        return problems;
    if (pending_.size() >= kMostPending)
        pending_.erase(pending_.begin());
    pending_.push_back(round);
    Write(problems, kKeepWaitMs);
    return problems;
}

std::vector<StoreProblem> RecordsDb::Flush(int waitMs, bool last) {
    std::vector<StoreProblem> problems;
    if (pending_.empty())
        return problems;
    if (!Write(problems, waitMs) && last && !pending_.empty()) {
        StoreProblem problem = db::Problem(Kind::NotKept, FilePath(), lastError_);
        problem.rounds = pending_.size();
        problems.push_back(problem);  // the end: said whatever was said before
        pending_.clear();
    }
    return problems;
}

std::vector<StoreProblem> RecordsDb::Clear() {
    std::vector<StoreProblem> problems;
    Start(problems, kKeepWaitMs);
    pending_.clear();
    if (state_ != State::Open || !db_) {
        StoreProblem problem = db::Problem(Kind::NotCleared, FilePath(),
                                           state_ == State::Closed ? StoreErrc::Busy : offWhy_);
        if (state_ == State::ReadOnly)
            problem.version = kSchemaVersion + 1;
        problems.push_back(problem);
        return problems;
    }
    sqlite3 *db = db_->db;
    int rc = db::Begin(db);
    if (rc == SQLITE_OK)
        rc = sql::Exec(db, "DELETE FROM rounds; DELETE FROM figures; DELETE FROM unaided_times");
    if (rc == SQLITE_OK)
        rc = db::Commit(db);
    if (rc != SQLITE_OK) {
        db::Rollback(db);
        problems.push_back(db::Problem(Kind::NotCleared, FilePath(), db::Error(db, rc)));
    }
    return problems;
}

}  // namespace zumeko
