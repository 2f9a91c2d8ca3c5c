#include "core/posixfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace zumeko::posix {

Fd::~Fd() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

ssize_t ReadAt(int fd, void *out, std::size_t size, std::uint64_t offset) {
    auto *to = static_cast<char *>(out);
    std::size_t done = 0;
    while (done < size) {
        // pread leaves the descriptor's own file offset alone.
        const ssize_t got = ::pread(fd, to + done, size - done, off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += std::size_t(got);
    }
    return ssize_t(done);
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

FileBytes ReadWhole(const std::filesystem::path &path, std::size_t limit) {
    FileBytes file;
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.ok()) {
        if (errno != ENOENT) {
            file.exists = true;
            file.error = LastError();
        }
        return file;
    }
    file.exists = true;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        file.error = LastError();
        return file;
    }
    if (!S_ISREG(st.st_mode)) {
        file.error = std::make_error_code(S_ISDIR(st.st_mode) ? std::errc::is_a_directory
                                                              : std::errc::invalid_argument);
        return file;
    }
    // One byte past the size the file has now, so that reading it to its end
    // needs no second buffer: the read that fills that byte is the one that
    // finds the file grew, and only then does the buffer grow (and move).
    // Growing by a fixed step from a buffer of the file's exact size would
    // move every byte read so far into a new buffer of twice its size.
    const std::size_t most = limit + 1;
    const std::size_t size = static_cast<std::size_t>(st.st_size);
    file.bytes.resize(size < most ? size + 1 : most);
    std::size_t got = 0;
    for (;;) {
        if (got == file.bytes.size()) {
            if (got >= most)
                break;
            file.bytes.resize(got + std::min<std::size_t>(65536, most - got));  // it grew
        }
        const ssize_t n = ::read(fd.get(), file.bytes.data() + got, file.bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            file.error = LastError();
            return file;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    file.bytes.resize(got);
    return file;
}

}  // namespace zumeko::posix
