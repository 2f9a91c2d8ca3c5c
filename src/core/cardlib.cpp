/*
 * Indexes the numbered bitmaps in the resources of a 32- or 64-bit PE library and hands them out
 * as raw bytes or decoded pictures. Parse() and Open() each build a Store, over memory or an open
 * file, and IndexInto() runs PeParser over its bytes to fill a list of number, offset and size,
 * sorted by number. The parser reads headers first, then the resource directories, whose position
 * the headers give. Has(), Find() and Numbers() work on that list alone, while Bitmap() and
 * Picture() fetch the data through Store::With(). Failures are thrown as CardLibError, its kind
 * telling a wrong sort of file from a damaged one.
 */
#include "core/cardlib.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "core/peresources.h"
#include "core/posixfile.h"

namespace zumeko {

namespace {

using Kind = CardLibError::Kind;

// The loader has long refused modules with more sections than this; the bound also keeps the
// address lookups of a forged file short.
constexpr std::uint32_t kMaxSections = 96;

// Takes the lowest four bits each time and puts their digit in front: 60 gives C, then 3, so
// "0x3C". The test comes last so that zero still yields "0x0".
std::string Hex(std::uint64_t value) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), digits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    return "0x" + text;
}

// For a file that is something else, or a module without bitmaps, as opposed to Damaged(), which
// is for one that contradicts itself or is cut short.
[[noreturn]] void NotResourceFile(const std::string &why) {
    throw CardLibError(Kind::NotResourceFile, "not a resource file (" + why + ")", why);
}

[[noreturn]] void Damaged(std::uint64_t at, const std::string &what) {
    throw CardLibError(Kind::Damaged, "damaged at " + Hex(at) + ": " + what, what, at);
}

// The parts of a section header needed to turn an address in the loaded module into a file offset.
// The raw size counts, not the size in memory, because only raw bytes exist in the file.
struct Section {
    std::uint32_t virtualAddress;
    std::uint32_t rawSize;
    std::uint32_t rawPointer;
};

// The top bit of `name` marks a named entry, else it is a number. The top bit of `target` marks a
// further directory, else it leads to a data entry; the other bits are an offset from the start of
// the resources.
struct DirEntry {
    std::uint32_t name;
    std::uint32_t target;
    std::uint64_t at;  // file offset of the entry, for messages
};

[[noreturn]] void CannotOpen(const std::string &why, std::error_code error = {}) {
    throw CardLibError(Kind::CannotOpen, why, {}, 0, 0, CardLibError::OpenProblem::None, error);
}

// The size goes in the argument that holds the file offset for damaged files; it is given only for
// a file that is too large.
[[noreturn]] void RefuseToOpen(const std::string &why, CardLibError::OpenProblem problem,
                               std::uint64_t size = 0, std::error_code error = {}) {
    throw CardLibError(Kind::CannotOpen, why, {}, size, 0, problem, error);
}

// Reads up to `length` bytes at `at`; fewer only at the end of the file.
std::size_t ReadAt(int fd, std::uint64_t at, std::size_t length, std::uint8_t *out) {
    const ssize_t got = posix::ReadAt(fd, out, length, at);
    if (got < 0) {
        const std::error_code error = posix::LastError();
        CannotOpen("cannot be read (" + error.message() + ")", error);
    }
    return std::size_t(got);
}

// The bytes of a library held in memory.
class MemoryBytes {
public:
    // Only a view: the vector behind it must outlive the parsing. It offers the same size() and
    // indexing as FileBytes, which is all PeParser asks of its bytes.
    explicit MemoryBytes(std::span<const std::uint8_t> bytes) : FBytes(bytes) {}
    std::uint64_t size() const { return FBytes.size(); }
    std::uint8_t operator[](std::uint64_t at) const { return FBytes[at]; }

private:
    std::span<const std::uint8_t> FBytes;
};

// The bytes of an open file of `size` bytes, read a page at a time as the parser asks for them,
// so that indexing reads the headers and directories and leaves the pictures on disk.
class FileBytes {
public:
    FileBytes(int fd, std::uint64_t size) : FFd(fd), FSize(size) {}
    std::uint64_t size() const { return FSize; }

    // Needs `at` below the size. Byte 5000 lies in page 1, which starts at 4096, at index 904
    // within it. Neighbouring reads stay on the last page and skip the map lookup.
    std::uint8_t operator[](std::uint64_t at) const {
        const std::uint64_t page = at / kPage;
        if (page != FLastPage) {
            auto [it, added] = FPages.try_emplace(page);
            if (added) {
                const std::uint64_t start = page * kPage;
                // The last page is usually short: in a file of 10000 bytes page 2 starts at 8192
                // and has 1808 bytes. Getting fewer than that means the file has shrunk since its
                // size was taken.
                const std::size_t want = std::size_t(std::min<std::uint64_t>(kPage, FSize - start));
                if (ReadAt(FFd, start, want, it->second.data()) != want)
                    CannotOpen("cannot be read completely");
            }
            FLastPage = page;
            // The pointer stays good as more pages are added, because an unordered_map does not
            // move its elements when it grows.
            FLast = &it->second;
        }
        return (*FLast)[at % kPage];
    }

private:
    static constexpr std::uint64_t kPage = 4096;

    int FFd;
    std::uint64_t FSize;
    mutable std::unordered_map<std::uint64_t, std::array<std::uint8_t, kPage>> FPages;
    // No real page has this number, since page numbers are offsets divided by 4096; so the first
    // access always loads.
    mutable std::uint64_t FLastPage = ~std::uint64_t(0);
    mutable const std::array<std::uint8_t, kPage> *FLast = nullptr;
};

// Every access is checked against the size first: the parser never asks for a byte past the
// end.
template <class Bytes>
class PeParser {
public:
    explicit PeParser(const Bytes &bytes) : FBytes(bytes) {}

    // Fills `out` with (number, file offset, size) of every numbered bitmap.
    template <class Add>
    void Index(Add add) {
        ReadHeaders();
        ReadResources(add);
    }

private:
    void Need(std::uint64_t at, std::uint64_t length, const std::string &what) const {
        // Compared by subtraction, since at + length could wrap around. With 100 bytes, 20 wanted
        // at 90 exceed the 10 left and are refused; a length of 0 at the very end passes.
        if (at > FBytes.size() || length > FBytes.size() - at) {
            Damaged(std::min<std::uint64_t>(at, FBytes.size()), "the file ends inside " + what);
        }
    }

    std::uint16_t U16(std::uint64_t at) const {
        // Little-endian, as PE files store their numbers: bytes 0B 01 give 0x10B. The caller has
        // checked the range with Need() or NeedInView().
        return std::uint16_t(FBytes[at] | (FBytes[at + 1] << 8));
    }

    std::uint32_t U32(std::uint64_t at) const {
        // Widened to unsigned before shifting, because a byte promoted to int and shifted by 24
        // could reach the sign bit.
        return std::uint32_t(FBytes[at]) | (std::uint32_t(FBytes[at + 1]) << 8) |
               (std::uint32_t(FBytes[at + 2]) << 16) | (std::uint32_t(FBytes[at + 3]) << 24);
    }

    // The file offset of [rva, rva + length) when one section's raw data holds all of it.
    std::optional<std::uint64_t> FileOffset(std::uint32_t rva, std::uint64_t length) const {
        // The first test keeps the subtraction from wrapping, and the sum is made in 64 bits. For
        // a section at 0x3000 with 0x800 raw bytes at file offset 0x1200, address 0x3100 with
        // length 0x200 gives 0x1300; length 0x701 would end one byte too far. The result may still
        // lie past the end of the file, which the caller checks.
        for (const Section &s : FSections) {
            if (rva >= s.virtualAddress &&
                std::uint64_t(rva - s.virtualAddress) + length <= s.rawSize) {
                return std::uint64_t(s.rawPointer) + (rva - s.virtualAddress);
            }
        }
        return std::nullopt;
    }

    // Goes from the DOS header to the module header, the optional header and the section table,
    // each located by the one before and checked before it is read. Leaves the sections and the
    // address of the resources for ReadResources(), so it must run first.
    void ReadHeaders() {
        if (FBytes.size() == 0)
            NotResourceFile("the file is empty");
        if (FBytes.size() < 2 || FBytes[0] != 'M' || FBytes[1] != 'Z') {
            NotResourceFile("no MZ signature");
        }
        // The offset of the module header is the last field of these 64 bytes, at 0x3C.
        Need(0, 64, "the DOS header");
        const std::uint32_t peAt = U32(0x3C);
        // Added in 64 bits: an offset near the 32-bit limit would otherwise wrap to a small number
        // and pass.
        if (std::uint64_t(peAt) + 4 > FBytes.size()) {
            Damaged(0x3C,
                    "the module header offset " + Hex(peAt) + " lies past the end of the file");
        }
        const std::uint8_t sig[] = {FBytes[peAt], FBytes[peAt + 1]};
        // Older module formats also begin with MZ, so they get a message of their own instead of a
        // missing signature.
        if ((sig[0] == 'N' && sig[1] == 'E') ||
            (sig[0] == 'L' && (sig[1] == 'E' || sig[1] == 'X'))) {
            NotResourceFile("a 16-bit module, only 32- and 64-bit libraries are read");
        }
        if (sig[0] != 'P' || sig[1] != 'E' || FBytes[peAt + 2] != 0 || FBytes[peAt + 3] != 0)
            NotResourceFile("no PE signature");

        const std::uint64_t coff = std::uint64_t(peAt) + 4;
        Need(coff, 20, "the file header");
        const std::uint32_t sectionCount = U16(coff + 2);
        const std::uint32_t optionalSize = U16(coff + 16);
        if (sectionCount > kMaxSections) {
            Damaged(coff + 2,
                    std::to_string(sectionCount) + " sections, more than a module may have");
        }

        const std::uint64_t opt = coff + 20;
        // Only the two bytes of the kind are needed yet; the rest is checked once the kind tells
        // how long the header must be.
        Need(opt, 2, "the optional header");
        // Where the number of data directories stands. It comes 16 bytes later in PE32+, where
        // several fields are 8 bytes wide instead of 4.
        std::uint32_t countAt = 0;
        switch (U16(opt)) {
            case 0x10B:  // PE32
                countAt = 92;
                break;
            case 0x20B:  // PE32+
                countAt = 108;
                break;
            default:
                Damaged(opt, "unknown optional header kind " + Hex(U16(opt)));
        }
        // Directories are 8 bytes each and the resources are the third. For PE32 they start at 96
        // and the resource one is at 112; for PE32+ at 112 and 128.
        const std::uint32_t directoriesAt = countAt + 4;
        const std::uint32_t resourceAt = directoriesAt + 2 * 8;
        // Ensures that the count itself lies inside the header before it is read below.
        if (optionalSize < directoriesAt) {
            Damaged(coff + 16, "an optional header of " + std::to_string(optionalSize) +
                                   " bytes is too small");
        }
        Need(opt, optionalSize, "the optional header");
        // With two directories or fewer there is no third one. That is a valid module without
        // resources, not damage.
        if (U32(opt + countAt) <= 2)
            NotResourceFile("it has no resource directory");
        // The count promises a resource directory that the header's own size leaves no room for.
        if (optionalSize < resourceAt + 8) {
            Damaged(opt + countAt, "the data directories run past the optional header");
        }
        FResourceRva = U32(opt + resourceAt);
        FResourceRvaAt = opt + resourceAt;
        if (FResourceRva == 0 || U32(opt + resourceAt + 4) == 0)
            NotResourceFile("it has no resources");

        // The section table follows the optional header directly, at the size the file header
        // states, with 40 bytes a section.
        const std::uint64_t table = opt + optionalSize;
        Need(table, std::uint64_t(sectionCount) * 40, "the section table");
        for (std::uint32_t i = 0; i < sectionCount; ++i) {
            const std::uint64_t s = table + 40 * i;
            FSections.push_back({U32(s + 12), U32(s + 16), U32(s + 20)});
        }
    }

    // Directory structures lie in the resource section, addressed from its start.
    void NeedInView(std::uint64_t rel, std::uint64_t length, const std::string &what) const {
        // What lies outside the section may also lie past the end of the file. Need() goes first,
        // so that a file cut short is reported as such; only if it passes is the section blamed.
        if (rel > FViewSize || length > FViewSize - rel) {
            Need(FViewBase + rel, length, what);
            Damaged(FViewBase + std::min(rel, FViewSize),
                    what + " lies outside the resource section");
        }
        // The section's size is the file's own claim and may exceed what is there, so lying inside
        // the section is not enough.
        Need(FViewBase + rel, length, what);
    }

    // The directory's entries, at most `most` of them; all of them must lie in the section.
    std::vector<DirEntry> ReadDirectory(std::uint32_t rel, const std::string &what,
                                        std::uint32_t most = 0xFFFFFFFFu) const {
        NeedInView(rel, 16, what);
        const std::uint64_t at = FViewBase + rel;
        // The header counts named and numbered entries separately. With 2 named and 3 numbered
        // ones, 5 entries of 8 bytes follow the 16-byte header, 40 bytes in all.
        const std::uint32_t listed = std::uint32_t(U16(at + 12)) + U16(at + 14);
        NeedInView(std::uint64_t(rel) + 16, std::uint64_t(listed) * 8, "the entries of " + what);
        const std::uint32_t count = std::min(listed, most);
        std::vector<DirEntry> entries;
        // The count is already bounded by the check above, so a false one cannot ask for memory
        // beyond what the file's size allows.
        entries.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint64_t e = at + 16 + 8 * std::uint64_t(i);
            entries.push_back({U32(e), U32(e + 4), e});
        }
        return entries;
    }

    // Walks a fixed depth: type, picture number, language, then the data entry. Calls `add` in the
    // order of the directory, and may do so twice for a number listed twice; IndexInto() settles
    // that.
    template <class Add>
    void ReadResources(Add add) {
        bool found = false;
        // The view runs from the resource directory to the end of its section's raw data. With the
        // section at 0x4000, 0x1000 raw bytes at file offset 0x2400 and the directory at 0x4200,
        // it starts at 0x2600 and holds 0xE00 bytes.
        for (const Section &s : FSections) {
            if (FResourceRva >= s.virtualAddress && FResourceRva - s.virtualAddress < s.rawSize) {
                FViewBase = std::uint64_t(s.rawPointer) + (FResourceRva - s.virtualAddress);
                FViewSize = s.rawSize - (FResourceRva - s.virtualAddress);
                found = true;
                break;
            }
        }
        if (!found) {
            Damaged(FResourceRvaAt, "the resource directory at RVA " + Hex(FResourceRva) +
                                        " lies outside every section");
        }

        const std::vector<DirEntry> types = ReadDirectory(0, "the resource directory");
        const auto bitmaps = std::find_if(types.begin(), types.end(),
                                          [](const DirEntry &e) { return e.name == kRtBitmap; });
        if (bitmaps == types.end())
            NotResourceFile("it holds no bitmaps");
        if ((bitmaps->target & kHighBit) == 0) {
            Damaged(bitmaps->at, "the bitmap type points at data, not at a directory");
        }
        const std::uint32_t typeRel = bitmaps->target & ~kHighBit;
        // Offset 0 is the root directory itself. The walk has a fixed depth and could not loop,
        // but a directory read at the wrong level would give meaningless entries.
        if (typeRel == 0)
            Damaged(bitmaps->at, "directory cycle: the bitmap directory is the root");

        for (const DirEntry &id : ReadDirectory(typeRel, "the bitmap directory")) {
            // Named bitmaps and out-of-range numbers are never asked for.
            if ((id.name & kHighBit) != 0 || id.name > 0xFFFF)
                continue;
            const std::string picture = "picture " + std::to_string(id.name);
            if ((id.target & kHighBit) == 0) {
                Damaged(id.at, picture + " points at data where its language directory belongs");
            }
            const std::uint32_t langRel = id.target & ~kHighBit;
            if (langRel == 0 || langRel == typeRel)
                Damaged(id.at, "directory cycle at " + picture);

            // Only the first language is used. Reading just that one keeps a forged file, whose
            // many pictures share one huge language directory, from costing their product.
            const std::vector<DirEntry> languages =
                ReadDirectory(langRel, "the language directory of " + picture, 1);
            if (languages.empty())
                Damaged(FViewBase + langRel, picture + " has no language entry");
            const DirEntry &first = languages.front();
            // A language entry must lead to data. Both cases below are refused and differ only in
            // the message: back to a directory already passed, or on to a further level.
            if ((first.target & kHighBit) != 0) {
                const std::uint32_t rel = first.target & ~kHighBit;
                if (rel == 0 || rel == typeRel || rel == langRel) {
                    Damaged(first.at, "directory cycle at " + picture);
                }
                Damaged(first.at, picture + " nests deeper than a language entry");
            }

            // The data entry is addressed from the start of the resources, but the address stored
            // in it counts from the start of the module. That is why it goes through FileOffset(),
            // and why the data may lie in another section.
            const std::uint32_t dataRel = first.target;
            NeedInView(dataRel, 16, "the data entry of " + picture);
            const std::uint64_t dataEntry = FViewBase + dataRel;
            const std::uint32_t rva = U32(dataEntry);
            const std::uint32_t size = U32(dataEntry + 4);
            const std::optional<std::uint64_t> offset = FileOffset(rva, size);
            if (!offset) {
                Damaged(dataEntry, "the data of " + picture + " (" + std::to_string(size) +
                                       " bytes at RVA " + Hex(rva) +
                                       ") lies outside every section");
            }
            // The section table may claim raw data beyond the end of the file, so the range is
            // checked against the real size before it enters the index.
            Need(*offset, size, "the data of " + picture);
            add(int(id.name), std::size_t(*offset), std::size_t(size));
        }
    }

    // Held by reference, so the bytes must outlive the parser.
    const Bytes &FBytes;
    std::vector<Section> FSections;
    std::uint32_t FResourceRva = 0;
    std::uint64_t FResourceRvaAt = 0;
    std::uint64_t FViewBase = 0;
    std::uint64_t FViewSize = 0;
};

}  // namespace

// A library in memory keeps its bytes; one from a file keeps the file open and its size at
// opening, the bound every picture is checked against again when it is read.
class CardLibrary::Store {
public:
    explicit Store(std::vector<std::uint8_t> bytes) : FBytes(std::move(bytes)) {}
    // Takes over the descriptor, which the destructor closes. A negative descriptor marks a store
    // held in memory.
    Store(int fd, std::uint64_t size) : FFd(fd), FSize(size) {}
    ~Store() {
        if (FFd >= 0)
            ::close(FFd);
    }
    // A copy would close the same descriptor a second time.
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    template <class Parse>
    void Index(Parse parse) const {
        // The byte source lives only for the call, so the pages cached while indexing a file are
        // freed afterwards.
        if (FFd >= 0) {
            parse(FileBytes(FFd, FSize));
        } else {
            parse(MemoryBytes(FBytes));
        }
    }

    // Hands `use` the `size` bytes at `offset`, which the index has checked lie inside the
    // file, and returns what it returns.
    template <class Use>
    auto With(std::size_t offset, std::size_t size, const std::string &what, Use use) const {
        // The span is valid only while `use` runs, so the result must not refer to it. A library
        // in memory is viewed in place; one from a file is read anew on every call. Both branches
        // pass the same span type, which lets the return type be deduced.
        if (FFd < 0)
            return use(std::span<const std::uint8_t>(FBytes).subspan(offset, size));
        std::vector<std::uint8_t> bytes(size);
        // The file may have been cut short or rewritten since it was indexed.
        if (ReadAt(FFd, offset, size, bytes.data()) != size)
            Damaged(offset, "the file ends inside " + what + "; it was changed after opening");
        return use(std::span<const std::uint8_t>(bytes));
    }

private:
    std::vector<std::uint8_t> FBytes;
    int FFd = -1;
    std::uint64_t FSize = 0;
};

namespace {

// Leaves the entries ascending with each number once, which the binary searches in Has() and
// Find() rely on. If parsing throws, the half-filled list goes away with the library being built.
template <class Store, class Entry>
void IndexInto(const Store &store, std::vector<Entry> &entries) {
    store.Index([&](const auto &bytes) {
        PeParser(bytes).Index([&](int number, std::size_t offset, std::size_t size) {
            entries.push_back({number, offset, size});
        });
    });
    // The first language of the first entry of a number wins, as the directory lists them.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.number < b.number; });
    // std::unique keeps the first of each run, and the stable sort has kept equal numbers in
    // directory order. Pictures listed as 5, 3, 5 become 3, 5, 5 and then 3 and the first 5.
    entries.erase(std::unique(entries.begin(), entries.end(),
                              [](const Entry &a, const Entry &b) { return a.number == b.number; }),
                  entries.end());
}

}  // namespace

CardLibrary CardLibrary::Parse(std::vector<std::uint8_t> bytes) {
    // Checked before anything is parsed; the same bound holds in Open().
    if (bytes.size() > kMaxCardLibBytes) {
        throw CardLibError(Kind::CannotOpen, "too large for a card library (" +
                                                 std::to_string(bytes.size()) + " bytes)");
    }
    CardLibrary library;
    library.FStore = std::make_shared<const Store>(std::move(bytes));
    IndexInto(*library.FStore, library.FEntries);
    return library;
}

CardLibrary CardLibrary::Open(const std::string &path) {
    using Problem = CardLibError::OpenProblem;
    // Not blocking: a pipe in the library's place must not hang the opening. The opened file
    // itself is then checked, so nothing can change between the check and the reading.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Taken at once, before another call can change errno.
        const std::error_code error = posix::LastError();
        if (error == std::errc::no_such_file_or_directory)
            throw CardLibError(Kind::NotFound, "file not found");
        const Problem problem = error == std::errc::permission_denied ? Problem::Permission
                                : error == std::errc::is_a_directory  ? Problem::Folder
                                                                      : Problem::Other;
        RefuseToOpen("cannot be opened (" + error.message() + ")", problem, 0, error);
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        // Read before the descriptor is closed, as close() may set errno itself.
        const std::error_code error = posix::LastError();
        ::close(fd);
        RefuseToOpen("cannot be read (" + error.message() + ")", Problem::Other, 0, error);
    }
    // Until a Store owns the descriptor, each refusal must close it before throwing.
    if (!S_ISREG(opened.st_mode)) {
        ::close(fd);
        const mode_t mode = opened.st_mode;
        // Opening a folder for reading only succeeds on POSIX systems, so a folder is normally
        // noticed here and not by the error of open().
        if (S_ISDIR(mode))
            RefuseToOpen("not a regular file: a folder", Problem::Folder);
        if (S_ISFIFO(mode))
            RefuseToOpen("not a regular file: a pipe", Problem::Pipe);
        if (S_ISCHR(mode) || S_ISBLK(mode))
            RefuseToOpen("not a regular file: a device", Problem::Device);
        if (S_ISSOCK(mode))
            RefuseToOpen("not a regular file: a socket", Problem::Socket);
        RefuseToOpen("not a regular file", Problem::Other);
    }
    if (std::uint64_t(opened.st_size) > kMaxCardLibBytes) {
        ::close(fd);
        RefuseToOpen("too large for a card library (" + std::to_string(opened.st_size) + " bytes)",
                     Problem::TooLarge, std::uint64_t(opened.st_size));
    }
    CardLibrary library;
    // From here the Store owns the descriptor: if indexing throws, the file is closed as the
    // library is destroyed.
    library.FStore = std::make_shared<const Store>(fd, std::uint64_t(opened.st_size));
    IndexInto(*library.FStore, library.FEntries);
    return library;
}

bool CardLibrary::Has(int number) const {
    // Only the number is compared, so the zero offset and size of the sought entry do not matter.
    return std::binary_search(FEntries.begin(), FEntries.end(), Entry{number, 0, 0},
                              [](const Entry &a, const Entry &b) { return a.number < b.number; });
}

std::vector<int> CardLibrary::Numbers() const {
    std::vector<int> numbers;
    numbers.reserve(FEntries.size());
    for (const Entry &e : FEntries)
        numbers.push_back(e.number);
    return numbers;
}

const CardLibrary::Entry &CardLibrary::Find(int number) const {
    // lower_bound gives the first entry not below the number, which may be a higher one or the
    // end: among 53, 57 and 58 a search for 55 stops at 57. Hence the test for equality below.
    const auto it = std::lower_bound(FEntries.begin(), FEntries.end(), number,
                                     [](const Entry &e, int n) { return e.number < n; });
    if (it == FEntries.end() || it->number != number) {
        throw CardLibError(Kind::NoSuchPicture, "no such picture " + std::to_string(number), {}, 0,
                           number);
    }
    return *it;
}

std::vector<std::uint8_t> CardLibrary::Bitmap(int number) const {
    const Entry &entry = Find(number);
    // Copies the bytes out, because the span handed over ends with the call.
    return FStore->With(entry.offset, entry.size, "the data of picture " + std::to_string(number),
                        [](std::span<const std::uint8_t> dib) {
                            return std::vector<std::uint8_t>(dib.begin(), dib.end());
                        });
}

Pixmap CardLibrary::Picture(int number) const {
    const Entry &entry = Find(number);
    const std::string picture = "picture " + std::to_string(number);
    return FStore->With(entry.offset, entry.size, "the data of " + picture,
                        [&](std::span<const std::uint8_t> dib) {
                            // Only decoding is inside the try. A read that fails or comes up short
                            // throws from With() before this and keeps its own kind, while a
                            // bitmap that cannot be decoded becomes BadPicture with the picture's
                            // number.
                            try {
                                return DecodeDib(dib);
                            } catch (const DibError &e) {
                                throw CardLibError(Kind::BadPicture, picture + ": " + e.what(),
                                                   e.what(), 0, number);
                            }
                        });
}

}  // namespace zumeko
