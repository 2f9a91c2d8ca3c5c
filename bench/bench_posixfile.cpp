// Reading a whole file into memory: the peak memory of reading a large file,
// which should be the file's size and no more (a buffer grown step by step
// would hold two copies at once). Each reading happens in a child process, so
// that its peak is its own; the counters give the peak beyond that of a child
// that reads nothing. The files are sparse, in a temporary folder.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/posixfile.h"

namespace {

namespace fs = std::filesystem;

// A sparse file of `bytes` bytes in a new temporary folder, removed at the end.
class SparseFile {
public:
    explicit SparseFile(std::size_t bytes) {
        std::string pattern = (fs::temp_directory_path() / "zumeko-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        folder_ = pattern;
        const zumeko::posix::Fd fd(
            ::open(Path().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        if (!fd.ok() || ::ftruncate(fd.get(), off_t(bytes)) != 0)
            throw std::runtime_error("cannot make a sparse file");
    }
    ~SparseFile() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    fs::path Path() const { return folder_ / "big"; }

private:
    fs::path folder_;
};

// The peak resident memory, in bytes, of a child that runs `work`.
template <class Work>
double ChildPeakBytes(Work work) {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(work() ? 0 : 1);
    int status = 0;
    struct rusage usage {};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        throw std::runtime_error("the reading child failed");
    return double(usage.ru_maxrss) * 1024.0;
}

void BM_ReadWholePeakMemory(benchmark::State &state) {
    const std::size_t bytes = std::size_t(state.range(0)) << 20;
    const SparseFile file(bytes);
    double base = 0;
    double peak = 0;
    for (auto _ : state) {
        base = ChildPeakBytes([] { return true; });
        peak = ChildPeakBytes([&] {
            const zumeko::posix::FileBytes read = zumeko::posix::ReadWhole(file.Path());
            return !read.error && read.bytes.size() == bytes;
        });
    }
    state.counters["file_MB"] = double(bytes) / 1e6;
    state.counters["peak_MB"] = (peak - base) / 1e6;
    state.counters["peak_per_file"] = (peak - base) / double(bytes);
}
BENCHMARK(BM_ReadWholePeakMemory)->Arg(64)->Arg(512)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
