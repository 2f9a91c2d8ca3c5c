// The writer of card libraries: a resource-only DLL, the smallest file the
// reader (and the platform's own loader) accepts, for the build's card
// library and for tests.
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "core/cardlib.h"
#include "core/peresources.h"

namespace zumeko {

namespace {

constexpr std::uint32_t kFileAlignment = 0x200;
constexpr std::uint32_t kSectionAlignment = 0x1000;
constexpr std::uint32_t kResourceRva = kSectionAlignment;

using Bitmaps = std::vector<std::pair<int, std::vector<std::uint8_t>>>;

// Where the headers lie: the PE signature, then the file header, then the
// optional header, whose size depends on the format, then the section table
// of one entry.
constexpr std::uint32_t kPeHeaderAt = 0x40;
constexpr std::uint32_t kOptionalHeaderAt = kPeHeaderAt + 4 + 20;

std::uint32_t AlignUp(std::uint32_t value, std::uint32_t alignment) {
    return (value + alignment - 1) / alignment * alignment;
}

std::uint32_t OptionalHeaderSize(PeFormat format) {
    return format == PeFormat::Pe32Plus ? 240 : 224;
}

std::uint32_t HeadersSize(PeFormat format) {
    return AlignUp(kOptionalHeaderAt + OptionalHeaderSize(format) + 40, kFileAlignment);
}

class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t> &out) : FOut(out) {}

    void U16(std::size_t at, std::uint16_t v) {
        FOut[at] = std::uint8_t(v);
        FOut[at + 1] = std::uint8_t(v >> 8);
    }
    void U32(std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            FOut[at + i] = std::uint8_t(v >> (8 * i));
    }
    void U64(std::size_t at, std::uint64_t v) {
        for (int i = 0; i < 8; ++i)
            FOut[at + i] = std::uint8_t(v >> (8 * i));
    }

private:
    std::vector<std::uint8_t> &FOut;
};

// Directory, then one language directory per number, then the data entries, then the bitmaps:
// the order resource compilers use, all offsets relative to the section start.
std::vector<std::uint8_t> BuildResourceSection(const Bitmaps &bitmaps) {
    const std::uint32_t n = std::uint32_t(bitmaps.size());
    const std::uint32_t typeDir = 16 + 8;
    const std::uint32_t langDirs = typeDir + 16 + 8 * n;
    const std::uint32_t dataEntries = langDirs + 24 * n;
    std::uint32_t dataAt = dataEntries + 16 * n;

    std::vector<std::uint8_t> out(dataAt, 0);
    ByteWriter w(out);
    w.U16(14, 1);  // one numbered type
    w.U32(16, kRtBitmap);
    w.U32(20, kHighBit | typeDir);
    w.U16(typeDir + 14, std::uint16_t(n));
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint32_t lang = langDirs + 24 * i;
        const std::uint32_t entry = dataEntries + 16 * i;
        w.U32(typeDir + 16 + 8 * i, std::uint32_t(bitmaps[i].first));
        w.U32(typeDir + 20 + 8 * i, kHighBit | lang);
        w.U16(lang + 14, 1);
        w.U32(lang + 16, 0);  // language neutral
        w.U32(lang + 20, entry);

        dataAt = AlignUp(dataAt, 8);
        const std::vector<std::uint8_t> &dib = bitmaps[i].second;
        out.resize(dataAt, 0);
        out.insert(out.end(), dib.begin(), dib.end());
        ByteWriter(out).U32(entry, kResourceRva + dataAt);
        ByteWriter(out).U32(entry + 4, std::uint32_t(dib.size()));
        dataAt += std::uint32_t(dib.size());
    }
    return out;
}

std::uint32_t PeChecksum(const std::vector<std::uint8_t> &file, std::size_t checksumAt) {
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i + 1 < file.size(); i += 2) {
        if (i == checksumAt || i == checksumAt + 2)
            continue;
        sum += std::uint32_t(file[i] | (file[i + 1] << 8));
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    if (file.size() % 2 != 0)
        sum += file.back();
    sum = (sum & 0xFFFF) + (sum >> 16);
    sum = (sum & 0xFFFF) + (sum >> 16);
    return std::uint32_t(sum + file.size());
}

// The bitmaps in the order of their numbers, each checked: throws
// std::invalid_argument for what no library may hold.
Bitmaps CheckedBitmaps(const Bitmaps &input) {
    Bitmaps bitmaps = input;
    std::sort(bitmaps.begin(), bitmaps.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        if (bitmaps[i].first < 1 || bitmaps[i].first > 0xFFFF) {
            throw std::invalid_argument("bitmap number " + std::to_string(bitmaps[i].first) +
                                        " is outside 1 to 65535");
        }
        if (i > 0 && bitmaps[i].first == bitmaps[i - 1].first) {
            throw std::invalid_argument("bitmap number " + std::to_string(bitmaps[i].first) +
                                        " given twice");
        }
        if (bitmaps[i].second.empty())
            throw std::invalid_argument("an empty bitmap");
        total += bitmaps[i].second.size() + 8 + 64;
    }
    if (bitmaps.empty())
        throw std::invalid_argument("a card library needs at least one bitmap");
    if (total > kMaxCardLibBytes)
        throw std::invalid_argument("the bitmaps are too large");
    return bitmaps;
}

// The file's headers, up to and with its one section's entry, for a resource
// section of `rsrcSize` bytes; `file` is already sized for the whole image.
void WriteHeaders(std::vector<std::uint8_t> &file, std::uint32_t rsrcSize, PeFormat format) {
    const bool plus = format == PeFormat::Pe32Plus;

    constexpr std::uint32_t peAt = kPeHeaderAt;
    constexpr std::uint32_t coff = peAt + 4;
    constexpr std::uint32_t opt = kOptionalHeaderAt;
    const std::uint32_t optSize = OptionalHeaderSize(format);
    const std::uint32_t sectionTable = opt + optSize;
    const std::uint32_t headersSize = HeadersSize(format);
    const std::uint32_t rawSize = AlignUp(rsrcSize, kFileAlignment);

    ByteWriter w(file);
    file[0] = 'M';
    file[1] = 'Z';
    w.U32(0x3C, peAt);
    std::memcpy(file.data() + peAt, "PE\0\0", 4);

    w.U16(coff, plus ? 0x8664 : 0x014C);  // x64 or i386
    w.U16(coff + 2, 1);                   // one section
    w.U16(coff + 16, std::uint16_t(optSize));
    // Executable image, no line numbers or local symbols, a DLL; 32-bit machine or large
    // addresses.
    w.U16(coff + 18, std::uint16_t(0x2000 | 0x0002 | 0x0004 | 0x0008 | (plus ? 0x0020 : 0x0100)));

    w.U16(opt, plus ? 0x20B : 0x10B);
    file[opt + 2] = 1;              // linker version 1.0
    w.U32(opt + 8, rawSize);        // initialised data
    w.U32(opt + 20, kResourceRva);  // base of code: nothing there, but inside the image
    if (plus) {
        w.U64(opt + 24, 0x180000000ull);
    } else {
        w.U32(opt + 24, kResourceRva);  // base of data
        w.U32(opt + 28, 0x10000000u);
    }
    w.U32(opt + 32, kSectionAlignment);
    w.U32(opt + 36, kFileAlignment);
    w.U16(opt + 40, 5);  // operating system 5.1 / 5.2
    w.U16(opt + 42, plus ? 2 : 1);
    w.U16(opt + 44, 1);  // image version 1.0
    w.U16(opt + 48, 5);  // subsystem version
    w.U16(opt + 50, plus ? 2 : 1);
    w.U32(opt + 56, kResourceRva + AlignUp(rsrcSize, kSectionAlignment));
    w.U32(opt + 60, headersSize);
    w.U16(opt + 68, 2);       // Windows GUI
    w.U16(opt + 70, 0x0540);  // relocatable, no-execute compatible, no exception handlers
    std::uint32_t countAt;
    if (plus) {
        w.U64(opt + 72, 0x100000);
        w.U64(opt + 80, 0x1000);
        w.U64(opt + 88, 0x100000);
        w.U64(opt + 96, 0x1000);
        countAt = 108;
    } else {
        w.U32(opt + 72, 0x100000);
        w.U32(opt + 76, 0x1000);
        w.U32(opt + 80, 0x100000);
        w.U32(opt + 84, 0x1000);
        countAt = 92;
    }
    w.U32(opt + countAt, 16);
    w.U32(opt + countAt + 4 + 16, kResourceRva);
    w.U32(opt + countAt + 4 + 20, rsrcSize);

    std::memcpy(file.data() + sectionTable, ".rsrc", 5);
    w.U32(sectionTable + 8, rsrcSize);
    w.U32(sectionTable + 12, kResourceRva);
    w.U32(sectionTable + 16, rawSize);
    w.U32(sectionTable + 20, headersSize);
    w.U32(sectionTable + 36, 0x40000040);  // initialised data, readable
}

}  // namespace

std::vector<std::uint8_t> WriteCardLibrary(const Bitmaps &input, PeFormat format) {
    const std::vector<std::uint8_t> rsrc = BuildResourceSection(CheckedBitmaps(input));
    const std::uint32_t rsrcSize = std::uint32_t(rsrc.size());
    const std::uint32_t headersSize = HeadersSize(format);
    std::vector<std::uint8_t> file(headersSize + AlignUp(rsrcSize, kFileAlignment), 0);
    WriteHeaders(file, rsrcSize, format);
    std::copy(rsrc.begin(), rsrc.end(), file.begin() + headersSize);
    const std::size_t checksumAt = kOptionalHeaderAt + 64;
    ByteWriter(file).U32(checksumAt, PeChecksum(file, checksumAt));
    return file;
}

}  // namespace zumeko
