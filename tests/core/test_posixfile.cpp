// Reading a whole file: what each kind of thing in a file's place gives, the
// bound, and the memory a large file takes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "core/posixfile.h"

namespace zumeko::posix {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own, named after the test, so that tests run at the same time do
// not meet in one place.
class ReadWholeTest : public testing::Test {
protected:
    void SetUp() override {
        FDir = fs::path(testing::TempDir()) /
               ("posixfile-" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run may have left behind; an old pipe, for one, would make
        // mkfifo fail.
        fs::remove_all(FDir);
        fs::create_directories(FDir);
    }
    void TearDown() override { fs::remove_all(FDir); }

    // A sparse file of `bytes` zero bytes.
    fs::path Sparse(const char *name, std::uint64_t bytes) {
        const fs::path path = FDir / name;
        const Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        EXPECT_TRUE(fd.ok());
        // Growing a file with ftruncate writes no data: the new part reads as zeros and, where the
        // file system supports holes, takes almost no disk space. That makes the 64 GiB file below
        // affordable.
        EXPECT_EQ(::ftruncate(fd.get(), off_t(bytes)), 0);
        return path;
    }

    fs::path FDir;
};

TEST_F(ReadWholeTest, GivesEachKindOfFileItsAnswer) {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before anything reads it.
    std::ofstream(FDir / "text", std::ios::binary) << "zumeko\n";
    std::ofstream(FDir / "empty", std::ios::binary);
    ASSERT_EQ(::mkfifo((FDir / "fifo").c_str(), 0600), 0);
    fs::create_directory(FDir / "folder");
    fs::create_symlink(FDir / "text", FDir / "link");
    // A missing file is not an error, it just does not exist. A path that goes through a regular
    // file is different: it reports not_a_directory, with `exists` true. The link is followed to
    // its target's bytes.
    const struct {
        fs::path path;
        bool exists;
        std::error_code error;
        std::string bytes;
    } cases[] = {
        {FDir / "text", true, {}, "zumeko\n"},
        {FDir / "empty", true, {}, ""},
        {FDir / "link", true, {}, "zumeko\n"},
        {FDir / "missing", false, {}, ""},
        // Neither waits for a writer or reads a device's endless bytes.
        {FDir / "fifo", true, std::make_error_code(std::errc::invalid_argument), ""},
        {"/dev/zero", true, std::make_error_code(std::errc::invalid_argument), ""},
        {FDir / "folder", true, std::make_error_code(std::errc::is_a_directory), ""},
        {FDir / "text" / "below", true, std::make_error_code(std::errc::not_a_directory), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const FileBytes file = ReadWhole(c.path);
        EXPECT_EQ(file.exists, c.exists);
        EXPECT_EQ(file.error, c.error);
        EXPECT_EQ(file.bytes, c.bytes);
    }
}

TEST_F(ReadWholeTest, StopsOneBytePastTheBound) {
    std::ofstream(FDir / "text", std::ios::binary) << "0123456789";
    const fs::path huge = Sparse("huge", std::uint64_t(64) << 30);
    // At most limit + 1 bytes are read. A result longer than the limit tells the caller that the
    // file is too large, and no error is set: with limit 9 the ten-byte file gives 10 bytes, with
    // limit 10 also 10, which is within the bound.
    const struct {
        fs::path path;
        std::size_t limit;
        std::size_t size;
    } cases[] = {
        {FDir / "text", 10, 10},
        {FDir / "text", 9, 10},
        {FDir / "text", 0, 1},
        {huge, 4096, 4097},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.string() + " limit " + std::to_string(c.limit));
        const FileBytes file = ReadWhole(c.path, c.limit);
        EXPECT_FALSE(file.error);
        EXPECT_EQ(file.bytes.size(), c.size);
    }
    EXPECT_EQ(ReadWhole(FDir / "text", 9).bytes, "0123456789");
}

// A large file takes its own size in memory, once: a child process whose
// address space leaves room for one copy and a little more reads it whole.
TEST_F(ReadWholeTest, ReadsALargeFileWithoutASecondCopy) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer reserves address space of its own";
#else
    constexpr std::size_t kBytes = std::size_t(128) << 20;
    const fs::path big = Sparse("big", kBytes);
    // The limit on address space is set in a child process, because it would otherwise stay in
    // force for the tests that follow.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        long pages = 0;
        // The first number in statm is the process's total size in pages.
        std::ifstream("/proc/self/statm") >> pages;
        // What the child already uses, plus 128 MiB for the file and 48 MiB to spare. A second
        // copy would need another 128 MiB and cannot fit.
        const rlim_t room = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + kBytes + (48 << 20);
        const struct rlimit bound = {room, room};
        if (::setrlimit(RLIMIT_AS, &bound) != 0)
            ::_exit(3);
        try {
            const FileBytes file = ReadWhole(big);
            // The bytes are searched in place, as a string of zeros to compare with would itself
            // be a second copy. The child leaves through _exit, so it does not run the exit
            // handlers it inherited from the test program.
            const bool right = !file.error && file.bytes.size() == kBytes &&
                               file.bytes.find_first_not_of('\0') == std::string::npos;
            ::_exit(right ? 0 : 1);
        } catch (...) {
            ::_exit(2);  // out of memory
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code, so this is checked first. Code 3 means that the
    // limit could not be set.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: wrong bytes, 2: out of memory";
#endif
}

}  // namespace
}  // namespace zumeko::posix
