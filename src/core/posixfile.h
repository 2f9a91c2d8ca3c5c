// Reading and writing files with the system's calls: no stream, no locale, and every
// call tried again when a signal interrupts it. Shared by the readers of the
// program's files (the card library, skins, the records).
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace zumeko::posix {

// A file descriptor closed when it goes out of scope.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd();
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// errno as an error code.
std::error_code LastError();

// Reads up to `size` bytes at `offset` into `out`; fewer only at the end of the file.
// -1 with errno set when the file cannot be read.
ssize_t ReadAt(int fd, void *out, std::size_t size, std::uint64_t offset);

// Writes all of `data`; false with errno set when it cannot.
bool WriteAll(int fd, std::string_view data);

struct FileBytes {
    bool exists = false;    // false: there is no such file
    std::string bytes;      // at most `limit` + 1 bytes, so a longer file can be told
    std::error_code error;  // set when it exists but cannot be read
};

// The bytes of the regular file at `path`, to its end (also if it grows meanwhile) or to
// one byte past `limit`. Opening never waits: a pipe or device in the file's place is
// an error (invalid_argument; is_a_directory for a folder), not a read that hangs.
FileBytes ReadWhole(const std::filesystem::path &path,
                    std::size_t limit = std::numeric_limits<std::size_t>::max() - 1);

}  // namespace zumeko::posix
