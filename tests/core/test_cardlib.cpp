/*
 * Checks the reading and writing of DLLs that hold numbered bitmaps. Most tests build a library in
 * memory with WriteCardLibrary, find its structures with Layout, change a few bytes and compare
 * what the reader returns or which CardLibError it throws. ForeignLibrary and WithResourceSection
 * supply modules that the writer itself would not produce. The round-trip, damage and truncation
 * tests go through Read, so that the same bytes are tried both from memory and from an open file.
 * The CardLibOpen tests deal with the path instead: missing, oversized, unreadable or irregular
 * files.
 */
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/cardlib.h"
#include "dib_builder.h"

namespace zumeko {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Kind = CardLibError::Kind;

// Copies the bytes instead of casting the pointer, since header fields may stand at unaligned
// offsets. The value takes the host's byte order, so these helpers match the little-endian file
// format on a little-endian host. Nothing checks the range: `at + 4` must not exceed the size.
std::uint32_t Get32(const Bytes &b, std::size_t at) {
    std::uint32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}
void Set16(Bytes &b, std::size_t at, std::uint16_t v) {
    std::memcpy(b.data() + at, &v, 2);
}
void Set32(Bytes &b, std::size_t at, std::uint32_t v) {
    std::memcpy(b.data() + at, &v, 4);
}

// Six pixels in two rows of three. At 24 bits a row takes 9 bytes, which a DIB pads to 12, so row
// padding gets exercised. The derived values vary the alpha, and the last pixel is entirely zero.
Pixmap Tiny(std::uint32_t seed) {
    return Pixmap{3, 2, {seed, ~seed, seed * 3, seed ^ 0x80FF00FF, 0xFF000000 | seed, 0}};
}

// The numbers are deliberately out of order: a library lists them as 1, 53, 65, so Layout's index
// 0 is picture 1, index 1 is picture 53 and index 2 is picture 65. In this vector, however,
// picture 1 is element 1.
std::vector<std::pair<int, Bytes>> Sample() {
    return {{65, EncodeDib(Tiny(0xFF102030), DibEncoding::Rgb24)},
            {1, EncodeDib(Tiny(0x11223344), DibEncoding::Argb32)},
            {53, EncodeDib(Tiny(0x80808080), DibEncoding::Argb32)}};
}

// Where the structures of a library are, found by reading it as the format says.
struct Layout {
    // Expects an intact file from WriteCardLibrary: it takes the first section as the resources
    // and the first type entry as the bitmaps, and checks no bounds. It stores offsets, not
    // pointers, so they stay usable after the bytes are changed or cut.
    explicit Layout(const Bytes &file) {
        pe = Get32(file, 0x3C);
        coff = pe + 4;
        opt = coff + 20;
        // The optional header starts with its kind, 0x20B for PE32+, stored low byte first. The
        // wider fields of that kind move the directory count from offset 92 to 108.
        const bool plus = file[opt] == 0x0B && file[opt + 1] == 0x02;
        count = opt + (plus ? 108 : 92);
        // The data directories start 4 bytes after their count and take 8 bytes each. The resource
        // directory is the third, hence 16 bytes further on.
        resourceRva = count + 4 + 16;
        // The section table follows the optional header, whose length is the 16-bit field at
        // offset 16 of the file header.
        sections = opt + (file[coff + 16] | file[coff + 17] << 8);
        rsrc = Get32(file, sections + 20);
        typeEntry = rsrc + 16;
        // The top bit of a target marks a subdirectory. The other 31 bits are an offset from the
        // start of the resource section, not a file offset, so `rsrc` must be added.
        typeDir = rsrc + (Get32(file, typeEntry + 4) & 0x7FFFFFFF);
    }
    // A directory is a 16-byte header followed by 8-byte entries, the name or number first and the
    // target 4 bytes later. For picture 53, `i` is 1 and its entry lies at typeDir + 24.
    std::size_t IdEntry(int i) const { return typeDir + 16 + 8 * i; }
    std::size_t LangDir(const Bytes &f, int i) const {
        return rsrc + (Get32(f, IdEntry(i) + 4) & 0x7FFFFFFF);
    }
    // Follows the first language entry: 16 bytes of directory header plus 4 to reach the target.
    // No mask is needed, because a target that leads to data has its top bit clear.
    std::size_t DataEntry(const Bytes &f, int i) const {
        return rsrc + Get32(f, LangDir(f, i) + 20);
    }

    std::size_t pe, coff, opt, count, resourceRva, sections, rsrc, typeEntry, typeDir;
};

// A library is read from memory, or from a file that stays open and is read as pictures are
// asked for; both readers must take the same care.
enum class Source { Memory, File };

// Becomes the tail of parameterized test names, so it may hold only characters that GoogleTest
// accepts there: letters, digits and underscores.
const char *Name(Source source) {
    return source == Source::Memory ? "Memory" : "File";
}

// A file of the test's own under the test temporary folder, removed at the end.
class TempFile {
public:
    // The process id keeps test processes running side by side apart, and the serial number keeps
    // files within one process apart.
    explicit TempFile(const Bytes &bytes) {
        static int serial = 0;
        FPath = std::filesystem::path(testing::TempDir()) /
                ("cardlib-" + std::to_string(::getpid()) + "-" + std::to_string(++serial) + ".dll");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before anyone opens the path.
        std::ofstream(FPath, std::ios::binary)
            .write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    }
    ~TempFile() { std::filesystem::remove(FPath); }
    const std::filesystem::path &Path() const { return FPath; }

private:
    std::filesystem::path FPath;
};

CardLibrary Read(const Bytes &file, Source source) {
    if (source == Source::Memory)
        return CardLibrary::Parse(file);
    // `temp` is destroyed on return, also when Open throws. The returned library therefore goes on
    // reading through its open file after the name has been removed.
    const TempFile temp(file);
    return CardLibrary::Open(temp.Path().string());
}

class CardLibRoundTrip : public testing::TestWithParam<std::tuple<PeFormat, Source>> {};

TEST_P(CardLibRoundTrip, GivesBackEveryPictureBitForBit) {
    const auto sample = Sample();
    const auto [format, source] = GetParam();
    // Read from a file, the library outlives the file's name.
    const CardLibrary library = Read(WriteCardLibrary(sample, format), source);
    // Sample() gives 65, 1, 53, so this also checks that the numbers come out in ascending order.
    EXPECT_EQ(library.Numbers(), (std::vector<int>{1, 53, 65}));
    for (const auto &[number, dib] : sample) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(library.Has(number));
        const auto stored = library.Bitmap(number);
        EXPECT_EQ(Bytes(stored.begin(), stored.end()), dib);
        // The expectation is the decoded DIB and not the Tiny() pixels, because the 24-bit
        // encoding cannot carry their alpha.
        EXPECT_EQ(library.Picture(number), DecodeDib(dib));
    }
    EXPECT_FALSE(library.Has(2));
}

INSTANTIATE_TEST_SUITE_P(Formats, CardLibRoundTrip,
                         testing::Combine(testing::Values(PeFormat::Pe32, PeFormat::Pe32Plus),
                                          testing::Values(Source::Memory, Source::File)),
                         [](const auto &info) {
                             // Yields names such as "Pe32PlusFile", one for each of the four
                             // combinations.
                             return std::string(std::get<0>(info.param) == PeFormat::Pe32
                                                    ? "Pe32"
                                                    : "Pe32Plus") +
                                    Name(std::get<1>(info.param));
                         });

TEST(CardLibWriter, MakesAWellFormedModule) {
    for (const PeFormat format : {PeFormat::Pe32, PeFormat::Pe32Plus}) {
        const Bytes file = WriteCardLibrary(Sample(), format);
        const Layout at(file);
        EXPECT_EQ(file.size() % 0x200, 0u);
        // A DLL, for the machine that matches the header kind.
        EXPECT_NE(file[at.coff + 19] & 0x20, 0);
        // The machine is the low 16 bits of the file header's first field: x86 for PE32, x86-64
        // for PE32+. The DLL flag tested above is 0x2000 of the 16-bit characteristics at offset
        // 18, so it shows up as 0x20 in byte 19.
        EXPECT_EQ(Get32(file, at.coff) & 0xFFFF, format == PeFormat::Pe32 ? 0x014Cu : 0x8664u);
        // The image size covers the resource section, rounded to the section alignment.
        const std::uint32_t imageSize = Get32(file, at.opt + 56);
        EXPECT_EQ(imageSize % 0x1000, 0u);
        // The end of the section in memory is its address (offset 12) plus its virtual size
        // (offset 8). Offsets 56 and 64 in the optional header serve both header kinds, as their
        // layouts differ only before and after those fields.
        EXPECT_GE(imageSize, Get32(file, at.sections + 12) + Get32(file, at.sections + 8));
        EXPECT_NE(Get32(file, at.opt + 64), 0u);  // checksum
    }
}

TEST(CardLibWriter, RefusesBadInput) {
    const Bytes dib = EncodeDib(Tiny(1), DibEncoding::Rgb24);
    // In turn: no pictures at all, a number below the range, one beyond 16 bits, the same number
    // twice, and a picture without bytes.
    const std::vector<std::vector<std::pair<int, Bytes>>> bad = {
        {}, {{0, dib}}, {{65536, dib}}, {{5, dib}, {5, dib}}, {{5, {}}},
    };
    for (const auto &bitmaps : bad)
        EXPECT_THROW(WriteCardLibrary(bitmaps), std::invalid_argument);
}

TEST(CardLibReader, NamesAMissingPicture) {
    // 64 lies between the stored 53 and 65, so the lookup has to match exactly and not settle for
    // a neighbour.
    const CardLibrary library = CardLibrary::Parse(WriteCardLibrary(Sample()));
    try {
        library.Picture(64);
        FAIL();
    } catch (const CardLibError &e) {
        EXPECT_EQ(e.kind(), Kind::NoSuchPicture);
        EXPECT_EQ(e.number(), 64);
        EXPECT_STREQ(e.what(), "no such picture 64");
    }
}

TEST(CardLibReader, NamesAPictureThatCannotBeDecoded) {
    Bytes dib = EncodeDib(Tiny(1), DibEncoding::Rgb24);
    Set32(dib, 4, 0);  // width
    // Parsing succeeds although the bitmap is bad: a picture is decoded only when asked for, so
    // Has() is true and the error comes from Picture().
    const CardLibrary library = CardLibrary::Parse(WriteCardLibrary({{7, dib}}));
    EXPECT_TRUE(library.Has(7));
    try {
        library.Picture(7);
        FAIL();
    } catch (const CardLibError &e) {
        EXPECT_EQ(e.kind(), Kind::BadPicture);
        EXPECT_EQ(e.number(), 7);
        EXPECT_STREQ(e.what(), "picture 7: bad bitmap: width 0 is not positive");
    }
}

TEST(CardLibReader, PassesOverNamedAndOutOfRangeEntries) {
    // Each entry's first field is a number, or the offset of a name if its top bit is set. Both
    // edited entries must be skipped without an error, leaving the untouched third one.
    Bytes file = WriteCardLibrary(Sample());
    const Layout at(file);
    Set32(file, at.IdEntry(0), 0x80000000u | 0x10);  // picture 1 becomes a named bitmap
    Set32(file, at.IdEntry(1), 0x00012345);          // picture 53 gets a number beyond 16 bits
    EXPECT_EQ(CardLibrary::Parse(file).Numbers(), (std::vector<int>{65}));
}

// A module laid out as other tools make them: code before the resources, more resource types,
// several languages, old-style pictures, a virtual size below the raw size.
Bytes ForeignLibrary(const Bytes &first, const Bytes &second, const Bytes &core) {
    Bytes rsrc;
    // Hands out zeroed space at the end and returns its offset. Offsets are used throughout
    // because a later resize may move the vector's storage.
    auto reserve = [&](std::size_t n) {
        const std::size_t at = rsrc.size();
        rsrc.resize(at + n, 0);
        return std::uint32_t(at);
    };
    // The two counts sit at offsets 12 and 14 of the directory header. Their sum is the number of
    // entries, with the named ones first.
    auto directory = [&](std::uint16_t named, std::uint16_t ids) {
        const std::uint32_t at = reserve(16 + 8 * (named + ids));
        Set16(rsrc, at + 12, named);
        Set16(rsrc, at + 14, ids);
        return at;
    };
    auto entry = [&](std::uint32_t dir, int i, std::uint32_t name, std::uint32_t target) {
        Set32(rsrc, dir + 16 + 8 * i, name);
        Set32(rsrc, dir + 20 + 8 * i, target);
    };
    constexpr std::uint32_t sub = 0x80000000u;
    constexpr std::uint32_t rsrcRva = 0x3000;

    // One named type comes before two numbered ones, so the bitmap type (2) is the second entry
    // and a reader cannot simply take the first.
    const std::uint32_t root = directory(1, 2);
    const std::uint32_t bitmaps = directory(0, 2);
    const std::uint32_t versions = directory(0, 0);
    const std::uint32_t langs1 = directory(0, 2);
    const std::uint32_t langs53 = directory(0, 1);
    entry(root, 0, sub | reserve(8), versions);  // a named type
    entry(root, 1, 2, sub | bitmaps);
    entry(root, 2, 16, sub | versions);
    entry(bitmaps, 0, 1, sub | langs1);
    entry(bitmaps, 1, 53, sub | langs53);
    // Writes a 16-byte data entry and then the picture, padded to 4 bytes. The entry holds an RVA,
    // unlike directory targets, which count from the section's start. The size recorded is the
    // unpadded one. It returns the entry's offset, with the top bit clear as a language entry's
    // target needs.
    auto data = [&](const Bytes &dib) {
        const std::uint32_t e = reserve(16);
        const std::uint32_t at = reserve((dib.size() + 3) / 4 * 4);
        std::copy(dib.begin(), dib.end(), rsrc.begin() + at);
        Set32(rsrc, e, rsrcRva + at);
        Set32(rsrc, e + 4, std::uint32_t(dib.size()));
        return e;
    };
    // Picture 1 gets two languages with different contents, so the test can tell which one was
    // read.
    entry(langs1, 0, 0x0409, data(first));
    entry(langs1, 1, 0x0804, data(second));
    entry(langs53, 0, 0x0409, data(core));
    // Must be taken before the padding below, so that the section's virtual size is smaller than
    // its raw size. The padding rounds up to 0x200: 0x201 bytes become 0x400, while 0x400 stay as
    // they are.
    const std::uint32_t virtualSize = std::uint32_t(rsrc.size());
    rsrc.resize((rsrc.size() + 0x1FF) / 0x200 * 0x200, 0);

    Bytes file(0x400 + 0x200, 0xCC);  // headers, then a code section of filler
    std::fill(file.begin(), file.begin() + 0x400, 0);
    file[0] = 'M';
    file[1] = 'Z';
    // The module header is at 0x80, so the file header starts at 0x84 and the optional header at
    // 0x98.
    Set32(file, 0x3C, 0x80);
    std::memcpy(file.data() + 0x80, "PE\0\0", 4);
    Set16(file, 0x84, 0x014C);
    Set16(file, 0x86, 2);
    // 224 bytes are the 96 bytes of fixed PE32 fields plus 16 data directories of 8 bytes each.
    Set16(file, 0x94, 224);
    Set16(file, 0x98, 0x10B);
    Set32(file, 0x98 + 92, 16);
    Set32(file, 0x98 + 96 + 16, rsrcRva);
    Set32(file, 0x98 + 96 + 20, virtualSize);
    const std::size_t sections = 0x98 + 224;
    std::memcpy(file.data() + sections, ".text", 5);
    // A section header holds the virtual size, the address, the raw size and the file offset at 8,
    // 12, 16 and 20. The next header follows 40 bytes later, so the same fields of .rsrc are at 48
    // to 60.
    Set32(file, sections + 8, 0x100);
    Set32(file, sections + 12, 0x1000);
    Set32(file, sections + 16, 0x200);
    Set32(file, sections + 20, 0x400);
    std::memcpy(file.data() + sections + 40, ".rsrc", 5);
    Set32(file, sections + 48, virtualSize);
    Set32(file, sections + 52, rsrcRva);
    Set32(file, sections + 56, std::uint32_t(rsrc.size()));
    // The section is appended right after the present end, 0x600, so this must run before the
    // resize. Address 0x3000 thus maps to file offset 0x600, and a reader has to translate between
    // them through the section table.
    Set32(file, sections + 60, std::uint32_t(file.size()));
    const std::size_t rsrcAt = file.size();
    file.resize(rsrcAt + rsrc.size());
    std::copy(rsrc.begin(), rsrc.end(), file.begin() + std::ptrdiff_t(rsrcAt));
    return file;
}

TEST(CardLibReader, ReadsAModuleMadeByOtherTools) {
    // Each row is 3 pixels of 4 bits, padded to 4 bytes, and the bottom row is stored first. Byte
    // 0x10 gives indices 1, 0, 0 for the bottom row and 0x01 gives 0, 1, 0 for the top one, which
    // is why the expected pixels begin with black, red, black.
    test::DibBuilder fourBit = {.width = 3,
                                .height = 2,
                                .bitCount = 4,
                                .colorsUsed = 2,
                                .palette = {0x000000, 0xFF0000},
                                .bits = {0x10, 0, 0, 0, 0x01, 0, 0, 0}};
    // A 12-byte core header with one pixel stored as blue, green, red: 0x00, 0x80, 0x00 becomes
    // 0xFF008000. The fourth byte pads the row.
    test::DibBuilder core = {
        .headerSize = 12, .width = 1, .height = 1, .bitCount = 24, .bits = {0x00, 0x80, 0x00, 0}};
    const Bytes first = fourBit.Build();
    const Bytes core53 = core.Build();
    const CardLibrary library =
        CardLibrary::Parse(ForeignLibrary(first, EncodeDib(Tiny(9), DibEncoding::Rgb24), core53));
    EXPECT_EQ(library.Numbers(), (std::vector<int>{1, 53}));
    const auto stored = library.Bitmap(1);
    EXPECT_EQ(Bytes(stored.begin(), stored.end()), first);  // the first language
    EXPECT_EQ(library.Picture(1).pixels,
              (std::vector<std::uint32_t>{0xFF000000, 0xFFFF0000, 0xFF000000, 0xFFFF0000,
                                          0xFF000000, 0xFF000000}));
    EXPECT_EQ(library.Picture(53).pixels, std::vector<std::uint32_t>{0xFF008000});
}

// ImageMagick writes RLE8 pictures whose lines each end with a run over the padding pixel
// (72 pixels on a line of 71); a library of them, put together by windres, must load.
TEST(CardLibReader, ReadsRunLengthPicturesWhoseRunsCoverThePadding) {
    // The bytes are pairs of count and palette index. The bottom line is 70 red and 2 black
    // pixels, then 0, 0 ends the line; the top line is 72 red pixels, and 0, 1 ends the bitmap. In
    // both lines the 72nd pixel falls on padding and must be dropped without spilling into the
    // next line.
    test::DibBuilder rle = {.width = 71,
                            .height = 2,
                            .bitCount = 8,
                            .compression = 1,
                            .colorsUsed = 2,
                            .palette = {0x000000, 0xFF0000},
                            .bits = {70, 1, 2, 0, 0, 0, 72, 1, 0, 1}};
    const Bytes picture = rle.Build();
    const CardLibrary library = CardLibrary::Parse(
        ForeignLibrary(picture, picture, EncodeDib(Tiny(9), DibEncoding::Rgb24)));
    std::vector<std::uint32_t> expected(2 * 71, 0xFFFF0000);
    expected[71 + 70] = 0xFF000000;  // the bottom line's last pixel
    EXPECT_EQ(library.Picture(1).pixels, expected);
    EXPECT_EQ(library.Picture(53).width, 3);
}

// The writer's headers around a resource section of the test's own making.
Bytes WithResourceSection(Bytes rsrc) {
    // Only the section's sizes and the resource directory's size are adjusted. The section keeps
    // its address, so data entries in `rsrc` must be written for that address, and the image size
    // and checksum remain those of the sample.
    Bytes file = WriteCardLibrary(Sample());
    const Layout at(file);
    const std::uint32_t size = std::uint32_t(rsrc.size());
    rsrc.resize((rsrc.size() + 0x1FF) / 0x200 * 0x200, 0);
    // Cuts off the sample's own resources and keeps the headers before them.
    file.resize(at.rsrc);
    file.insert(file.end(), rsrc.begin(), rsrc.end());
    Set32(file, at.sections + 8, size);
    Set32(file, at.sections + 16, std::uint32_t(rsrc.size()));
    Set32(file, at.resourceRva + 4, size);
    return file;
}

// Every picture's id entry may point at the same language directory; a forged one that lists
// 0xFFFF + 0xFFFF languages under 0xFFFF pictures must still be read in one pass, not once per
// picture (about 8.6e9 entries), since only the first language is ever used.
TEST(CardLibReader, ReadsPicturesThatShareAHugeLanguageDirectory) {
    constexpr std::uint32_t pictures = 0xFFFF;
    constexpr std::uint32_t languages = 0xFFFF + 0xFFFF;
    // The root directory has a single entry, so the bitmap directory starts at 24. The language
    // directory then starts at 24 + 16 + 8 * 65535 = 524320, and the whole section stays near 1.5
    // MB.
    constexpr std::uint32_t bitmapDir = 16 + 8;
    constexpr std::uint32_t langDir = bitmapDir + 16 + 8 * pictures;
    constexpr std::uint32_t dataEntry = langDir + 16 + 8 * languages;
    constexpr std::uint32_t dataAt = dataEntry + 16;
    const Bytes dib = EncodeDib(Tiny(5), DibEncoding::Rgb24);
    Bytes rsrc(dataAt + dib.size(), 0);
    Set16(rsrc, 14, 1);
    Set32(rsrc, 16, 2);
    Set32(rsrc, 20, 0x80000000u | bitmapDir);
    Set16(rsrc, bitmapDir + 14, std::uint16_t(pictures));
    for (std::uint32_t i = 0; i < pictures; ++i) {
        // Numbers run from 1 to 65535, as 0 is not a valid picture number; each entry leads to the
        // one shared directory.
        Set32(rsrc, bitmapDir + 16 + 8 * i, i + 1);
        Set32(rsrc, bitmapDir + 20 + 8 * i, 0x80000000u | langDir);
    }
    // The named and numbered counts are 16 bits each, so filling both gives the largest directory
    // the format can state, 131070 entries.
    Set16(rsrc, langDir + 12, 0xFFFF);
    Set16(rsrc, langDir + 14, 0xFFFF);
    for (std::uint32_t i = 0; i < languages; ++i)
        Set32(rsrc, langDir + 20 + 8 * i, dataEntry);
    // The sample's resource section is loaded at 0x1000, hence the RVA of the picture.
    Set32(rsrc, dataEntry, 0x1000 + dataAt);
    Set32(rsrc, dataEntry + 4, std::uint32_t(dib.size()));
    std::copy(dib.begin(), dib.end(), rsrc.begin() + dataAt);

    const CardLibrary library = CardLibrary::Parse(WithResourceSection(std::move(rsrc)));
    EXPECT_EQ(library.Numbers().size(), pictures);
    EXPECT_EQ(library.Picture(pictures), DecodeDib(dib));
}

struct DamagedCase {
    const char *name;
    // Receives the intact file together with the layout found before any damage.
    std::function<void(Bytes &, const Layout &)> damage;
    Kind kind;
    const char *reason;  // part of the message
};

// Test names in the output instead of a dump of the bytes.
void PrintTo(const DamagedCase &c, std::ostream *os) {
    *os << c.name;
}

void Cut(Bytes &f, std::size_t size) {
    f.resize(size);
}

std::vector<DamagedCase> DamagedCases() {
    // The two kinds draw a line between files that are no bitmap library at all, such as text,
    // 16-bit modules or modules without bitmaps, and files that are one but contradict themselves
    // or end early.
    const Kind notPe = Kind::NotResourceFile;
    const Kind damaged = Kind::Damaged;
    return {
        {"Empty", [](Bytes &f, const Layout &) { f.clear(); }, notPe, "the file is empty"},
        {"RenamedTextFile",
         [](Bytes &f, const Layout &) {
             const std::string text = "Zumeko deck\r\nAces high, kings low.\r\n";
             f.assign(text.begin(), text.end());
         },
         notPe, "no MZ signature"},
        {"CutAfterOneByte", [](Bytes &f, const Layout &) { Cut(f, 1); }, notPe, "no MZ signature"},
        {"CutInDosHeader", [](Bytes &f, const Layout &) { Cut(f, 40); }, damaged,
         "the file ends inside the DOS header"},
        {"CutBeforeSignature", [](Bytes &f, const Layout &a) { Cut(f, a.pe + 2); }, damaged,
         "module header offset 0x40 lies past the end"},
        {"CutInFileHeader", [](Bytes &f, const Layout &a) { Cut(f, a.coff + 10); }, damaged,
         "the file ends inside the file header"},
        {"CutInOptionalHeader", [](Bytes &f, const Layout &a) { Cut(f, a.opt + 100); }, damaged,
         "the file ends inside the optional header"},
        {"CutInSectionTable", [](Bytes &f, const Layout &a) { Cut(f, a.sections + 20); }, damaged,
         "the file ends inside the section table"},
        {"CutInResourceDirectory", [](Bytes &f, const Layout &a) { Cut(f, a.rsrc + 10); }, damaged,
         "the file ends inside the resource directory"},
        {"CutInBitmapEntries", [](Bytes &f, const Layout &a) { Cut(f, a.typeDir + 20); }, damaged,
         "the file ends inside the entries of the bitmap directory"},
        {"CutInDataEntry", [](Bytes &f, const Layout &a) { Cut(f, a.DataEntry(f, 0) + 8); },
         damaged, "the file ends inside the data entry of picture 1"},
        {"CutInLastPicture",
         [](Bytes &f, const Layout &a) {
             const std::size_t entry = a.DataEntry(f, 2);
             const std::uint32_t sectionRva = Get32(f, a.sections + 12);
             // Turns the picture's RVA into a file offset by way of the section's address, adds
             // its size and stops one byte short, so just the last byte of picture 65 is gone.
             Cut(f, a.rsrc + (Get32(f, entry) - sectionRva) + Get32(f, entry + 4) - 1);
         },
         damaged, "the file ends inside the data of picture 65"},
        {"SixteenBitModule",
         [](Bytes &f, const Layout &a) { std::memcpy(f.data() + a.pe, "NE", 2); }, notPe,
         "a 16-bit module"},
        {"NoPeSignature", [](Bytes &f, const Layout &a) { f[a.pe + 1] = 'X'; }, notPe,
         "no PE signature"},
        {"ModuleHeaderPastTheEnd", [](Bytes &f, const Layout &) { Set32(f, 0x3C, 0xFFFFFFF0); },
         damaged, "0xFFFFFFF0 lies past the end of the file"},
        {"UnknownOptionalHeader", [](Bytes &f, const Layout &a) { Set16(f, a.opt, 0x107); },
         damaged, "unknown optional header kind 0x107"},
        {"OptionalHeaderTooSmall", [](Bytes &f, const Layout &a) { Set16(f, a.coff + 16, 50); },
         damaged, "an optional header of 50 bytes is too small"},
        {"SectionCount0xFFFF", [](Bytes &f, const Layout &a) { Set16(f, a.coff + 2, 0xFFFF); },
         damaged, "65535 sections"},
        {"NoResourceDirectorySlot", [](Bytes &f, const Layout &a) { Set32(f, a.count, 2); }, notPe,
         "it has no resource directory"},
        {"NoResources", [](Bytes &f, const Layout &a) { Set32(f, a.resourceRva, 0); }, notPe,
         "it has no resources"},
        {"ResourceRvaOutsideSections",
         [](Bytes &f, const Layout &a) { Set32(f, a.resourceRva, 0x50000); }, damaged,
         "the resource directory at RVA 0x50000 lies outside every section"},
        {"SectionDataPastTheEnd",
         [](Bytes &f, const Layout &a) { Set32(f, a.sections + 20, 0x10000000); }, damaged,
         "the file ends inside the resource directory"},
        {"NoBitmapType", [](Bytes &f, const Layout &a) { Set32(f, a.typeEntry, 3); }, notPe,
         "it holds no bitmaps"},
        {"BitmapTypePointsAtData", [](Bytes &f, const Layout &a) { f[a.typeEntry + 7] &= 0x7F; },
         damaged, "the bitmap type points at data"},
        {"BitmapDirectoryIsTheRoot",
         [](Bytes &f, const Layout &a) { Set32(f, a.typeEntry + 4, 0x80000000u); }, damaged,
         "directory cycle: the bitmap directory is the root"},
        {"PictureLoopsToItsParent",
         [](Bytes &f, const Layout &a) {
             // Picture 53's entry leads back to the bitmap directory that contains it. Targets
             // count from the section's start, so `rsrc` is subtracted.
             Set32(f, a.IdEntry(1) + 4, 0x80000000u | std::uint32_t(a.typeDir - a.rsrc));
         },
         damaged, "directory cycle at picture 53"},
        {"LanguageLoopsToItself",
         [](Bytes &f, const Layout &a) {
             const std::size_t lang = a.LangDir(f, 0);
             Set32(f, lang + 20, 0x80000000u | std::uint32_t(lang - a.rsrc));
         },
         damaged, "directory cycle at picture 1"},
        {"LanguageNestsDeeper",
         [](Bytes &f, const Layout &a) {
             // Points at picture 53's language directory, which is valid in itself and no cycle,
             // but forms a level below the languages where only data may stand.
             Set32(f, a.LangDir(f, 0) + 20, 0x80000000u | std::uint32_t(a.LangDir(f, 1) - a.rsrc));
         },
         damaged, "picture 1 nests deeper than a language entry"},
        {"RootCounts0xFFFF",
         [](Bytes &f, const Layout &a) {
             // 131070 entries of 8 bytes would need about 1 MB, far more than the file has, so the
             // entries must be checked against the file's end.
             Set16(f, a.rsrc + 12, 0xFFFF);
             Set16(f, a.rsrc + 14, 0xFFFF);
         },
         damaged, "the entries of the resource directory"},
        {"BitmapCounts0xFFFF",
         [](Bytes &f, const Layout &a) {
             Set16(f, a.typeDir + 12, 0xFFFF);
             Set16(f, a.typeDir + 14, 0xFFFF);
         },
         damaged, "the entries of the bitmap directory"},
        {"PicturePointsAtData", [](Bytes &f, const Layout &a) { f[a.IdEntry(0) + 7] &= 0x7F; },
         damaged, "picture 1 points at data where its language directory belongs"},
        {"NoLanguage", [](Bytes &f, const Layout &a) { Set16(f, a.LangDir(f, 1) + 14, 0); },
         damaged, "picture 53 has no language entry"},
        {"DataEntryOutsideTheSection",
         [](Bytes &f, const Layout &a) { Set32(f, a.LangDir(f, 0) + 20, 0x7FFFFFF0); }, damaged,
         "the data entry of picture 1"},
        {"DataSize0xFFFFFFFF",
         [](Bytes &f, const Layout &a) { Set32(f, a.DataEntry(f, 1) + 4, 0xFFFFFFFF); }, damaged,
         "the data of picture 53 (4294967295 bytes at RVA"},
        {"DataRvaOutsideTheSection",
         [](Bytes &f, const Layout &a) { Set32(f, a.DataEntry(f, 2), 0x00800000); }, damaged,
         "RVA 0x800000) lies outside every section"},
        {"DataPastTheEndOfTheFile",
         [](Bytes &f, const Layout &a) {
             // Both edits are needed: with the section's raw size unchanged, the larger picture
             // would fall outside the section and give a different error before the file's end
             // mattered.
             Set32(f, a.sections + 16, 0x100000);  // the section claims more than the file holds
             Set32(f, a.DataEntry(f, 2) + 4, 0x10000);
         },
         damaged, "the file ends inside the data of picture 65"},
    };
}

class DamagedLibraryTest : public testing::TestWithParam<std::tuple<DamagedCase, Source>> {};

TEST_P(DamagedLibraryTest, GivesItsError) {
    const auto &[c, source] = GetParam();
    Bytes file = WriteCardLibrary(Sample());
    // The Layout argument is complete before the damage starts, so the lambdas never search a file
    // that is already broken.
    c.damage(file, Layout(file));
    try {
        Read(file, source);
        FAIL() << "read without an error";
    } catch (const CardLibError &e) {
        EXPECT_EQ(e.kind(), c.kind) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        // The reason must appear in the full message and in detail(), which callers can use
        // separately.
        EXPECT_NE(e.detail().find(c.reason), std::string::npos) << e.detail();
        // A damaged file's offset is the one the diagnostic names, and lies within the file.
        if (c.kind == Kind::Damaged) {
            std::ostringstream at;
            at << "damaged at 0x" << std::uppercase << std::hex << e.offset() << ':';
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix. The offset is written in capital hex digits without leading zeros.
            EXPECT_EQ(std::string(e.what()).rfind(at.str(), 0), 0u) << e.what();
            EXPECT_LE(e.offset(), file.size());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedLibraryTest,
                         testing::Combine(testing::ValuesIn(DamagedCases()),
                                          testing::Values(Source::Memory, Source::File)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) +
                                    Name(std::get<1>(info.param));
                         });

// Whatever the cut, the reader answers with an error and reads nothing past the end; only the
// section padding after the last picture may go.
TEST(CardLibReader, RefusesEveryTruncationOfWhatItNeeds) {
    const Bytes file = WriteCardLibrary(Sample());
    const Layout at(file);
    const std::size_t entry = at.DataEntry(file, 2);
    // The end of picture 65, which is stored last: section start, plus the picture's place in the
    // section, plus its size.
    const std::size_t needed =
        at.rsrc + (Get32(file, entry) - Get32(file, at.sections + 12)) + Get32(file, entry + 4);
    // Makes sure there is padding after the last picture; without it the loop would never reach
    // the branch that expects success.
    ASSERT_LT(needed, file.size());
    for (const Source source : {Source::Memory, Source::File}) {
        SCOPED_TRACE(Name(source));
        for (std::size_t size = 0; size < file.size(); ++size) {
            const Bytes cut(file.begin(), file.begin() + std::ptrdiff_t(size));
            // `size` counts the bytes kept, so at `needed` the last picture is still whole and the
            // library must load.
            if (size < needed) {
                EXPECT_THROW(Read(cut, source), CardLibError) << size;
            } else {
                EXPECT_EQ(Read(cut, source).Numbers().size(), 3u) << size;
            }
        }
    }
}

// A file cut short or rewritten while it is open gives an error for the pictures it lost, and
// still gives the ones it holds.
TEST(CardLibReader, SaysWhenTheFileChangedAfterOpening) {
    const Bytes file = WriteCardLibrary(Sample());
    const Layout at(file);
    const std::size_t last = at.DataEntry(file, 2);  // picture 65, stored last
    const std::size_t lastAt = at.rsrc + (Get32(file, last) - Get32(file, at.sections + 12));
    const TempFile temp(file);
    const CardLibrary library = CardLibrary::Open(temp.Path().string());
    // Shortens the very file the library has open, leaving 3 bytes of picture 65. Pictures 1 and
    // 53 lie before the cut and stay complete.
    std::filesystem::resize_file(temp.Path(), lastAt + 3);
    try {
        library.Picture(65);
        FAIL() << "read a picture the file no longer holds";
    } catch (const CardLibError &e) {
        EXPECT_EQ(e.kind(), Kind::Damaged) << e.what();
        EXPECT_NE(std::string(e.what()).find("picture 65"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("changed after opening"), std::string::npos)
            << e.what();
    }
    EXPECT_THROW(library.Bitmap(65), CardLibError);
    EXPECT_EQ(library.Picture(1), DecodeDib(Sample()[1].second));
    // The list still names 65: the numbers were gathered on opening and are not corrected when a
    // picture is lost.
    EXPECT_EQ(library.Numbers(), (std::vector<int>{1, 53, 65}));

    // Rewritten with other bytes: whatever is read is checked as any picture is.
    std::ofstream(temp.Path(), std::ios::binary | std::ios::trunc)
        .write(std::string(file.size(), '\xFF').data(), std::streamsize(file.size()));
    // The file has its old length again, so reads no longer run past its end; it is the bytes
    // themselves that must be turned down.
    for (const int number : library.Numbers()) {
        SCOPED_TRACE(number);
        EXPECT_THROW(library.Picture(number), CardLibError);
    }
}

class CardLibOpen : public testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the running test, so the tests of this fixture do not find
        // each other's files.
        FDir = std::filesystem::path(testing::TempDir()) /
               ("cardlib-" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(FDir);
    }
    // Runs after failed assertions too. remove_all deletes a symbolic link itself and does not
    // follow it.
    void TearDown() override { std::filesystem::remove_all(FDir); }

    std::filesystem::path FDir;
};

TEST_F(CardLibOpen, ReadsAWrittenFile) {
    const Bytes file = WriteCardLibrary(Sample());
    const auto path = FDir / "cards.dll";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(file.data()), std::streamsize(file.size()));
    EXPECT_EQ(CardLibrary::Open(path.string()).Numbers(), (std::vector<int>{1, 53, 65}));
}

TEST_F(CardLibOpen, SaysWhyAFileCannotBeOpened) {
    using Problem = CardLibError::OpenProblem;
    ASSERT_EQ(::mkfifo((FDir / "pipe.dll").c_str(), 0600), 0);
    // Sparse: past the bound by a byte, and far past it, also through a link. The bound holds
    // on the file opened, whatever path led to it.
    for (const auto &[name, size] :
         {std::pair<const char *, std::uint64_t>{"over.dll", kMaxCardLibBytes + 1},
          {"huge.dll", std::uint64_t(64) << 30}}) {
        const int fd = ::open((FDir / name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        // Sets the length without writing data, so a 64 GB file costs hardly any disk space.
        ASSERT_EQ(::ftruncate(fd, off_t(size)), 0);
        ::close(fd);
    }
    std::filesystem::create_symlink(FDir / "huge.dll", FDir / "link.dll");
    const struct {
        std::filesystem::path path;
        Kind kind;
        Problem problem;
        const char *reason;
        // What offset() should return: for a file that is too large it carries the file's size,
        // otherwise 0.
        std::uint64_t size;
    } cases[] = {
        {FDir / "missing.dll", Kind::NotFound, Problem::None, "file not found", 0},
        {FDir, Kind::CannotOpen, Problem::Folder, "not a regular file: a folder", 0},
        // Opening neither waits for a writer nor reads a device's endless bytes.
        {FDir / "pipe.dll", Kind::CannotOpen, Problem::Pipe, "not a regular file: a pipe", 0},
        {"/dev/zero", Kind::CannotOpen, Problem::Device, "not a regular file: a device", 0},
        {FDir / "over.dll", Kind::CannotOpen, Problem::TooLarge,
         "too large for a card library (67108865 bytes)", kMaxCardLibBytes + 1},
        {FDir / "link.dll", Kind::CannotOpen, Problem::TooLarge,
         "too large for a card library (68719476736 bytes)", std::uint64_t(64) << 30},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        try {
            CardLibrary::Open(c.path.string());
            FAIL() << c.path;
        } catch (const CardLibError &e) {
            EXPECT_EQ(e.kind(), c.kind);
            EXPECT_EQ(e.openProblem(), c.problem);
            // Compares the whole message, so `reason` here is the exact text and not a fragment as
            // in DamagedCase. 67108865 is the 64 MiB bound plus one.
            EXPECT_STREQ(e.what(), c.reason);
            EXPECT_EQ(e.offset(), c.size);
        }
    }
}

TEST_F(CardLibOpen, SaysWhenAFileCannotBeRead) {
    // Root may read a file whatever its mode, so the refusal this test waits for would not come.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not hold for root";
    const auto path = FDir / "locked.dll";
    std::ofstream(path, std::ios::binary) << "MZ";
    // Takes away all access to the file. TearDown can still delete it, since removal depends on
    // the folder's permissions.
    std::filesystem::permissions(path, std::filesystem::perms::none);
    try {
        CardLibrary::Open(path.string());
        FAIL();
    } catch (const CardLibError &e) {
        EXPECT_EQ(e.openProblem(), CardLibError::OpenProblem::Permission);
        EXPECT_EQ(e.systemError(), std::errc::permission_denied);
    }
}

// The system's reason comes as its error, for the windows to word; what() keeps its text for
// developers.
TEST_F(CardLibOpen, GivesTheSystemsReasonAsAValue) {
    const auto path = FDir / "loop.dll";
    // The relative target is resolved from the link's own folder, so the link leads to itself and
    // opening fails with the system's "too many links" error, which has no OpenProblem of its own
    // here and is reported as Other.
    std::filesystem::create_symlink("loop.dll", path);
    try {
        CardLibrary::Open(path.string());
        FAIL();
    } catch (const CardLibError &e) {
        EXPECT_EQ(e.kind(), CardLibError::Kind::CannotOpen);
        EXPECT_EQ(e.openProblem(), CardLibError::OpenProblem::Other);
        EXPECT_EQ(e.systemError(), std::errc::too_many_symbolic_link_levels);
        // The expected text comes from the error value itself, as the system's wording differs
        // between platforms.
        EXPECT_NE(std::string(e.what()).find(e.systemError().message()), std::string::npos);
    }
}

}  // namespace
}  // namespace zumeko
