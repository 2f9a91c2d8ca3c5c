/*
 * Checks the DIB decoder and encoder against pictures whose bytes are written out by hand. One
 * table pairs header settings and pixel bytes with the expected ARGB pixels, top row first. A
 * second table damages small valid pictures one way at a time and names a part of the error
 * message each must give. Both tables feed parameterised tests, and a DibBuilder turns each
 * description into bytes. The encoder is checked by decoding its output again, and that output is
 * also cut at each length to show that the decoder refuses it.
 */
#include <climits>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dib.h"
#include "dib_builder.h"

namespace zumeko {
namespace {

using test::DibBuilder;

// Opaque pixels as 0xAARRGGBB. The palettes below hold 0xRRGGBB without the alpha byte, so index
// colour 0xFF0000 is expected to decode to R.
constexpr std::uint32_t K = 0xFF000000;
constexpr std::uint32_t R = 0xFFFF0000;
constexpr std::uint32_t G = 0xFF00FF00;
constexpr std::uint32_t B = 0xFF0000FF;
constexpr std::uint32_t W = 0xFFFFFFFF;

struct DecodeCase {
    const char *name;
    DibBuilder dib;
    int width;
    int height;
    std::vector<std::uint32_t> pixels;  // top row first
};

// Test names in the output instead of a dump of the bytes.
void PrintTo(const DecodeCase &c, std::ostream *os) {
    *os << c.name;
}

std::vector<DecodeCase> DecodeCases() {
    std::vector<DecodeCase> cases;
    // The builder is taken by value, so a case can go on changing d after adding it, as the 24-bit
    // pair does when it only flips the height.
    auto add = [&](const char *name, DibBuilder d, int w, int h, std::vector<std::uint32_t> px) {
        cases.push_back({name, std::move(d), w, h, std::move(px)});
    };
    DibBuilder d;

    // Rows are padded to four bytes and the bottom one comes first. 0xA0 is 101 in its top three
    // bits, giving W K W for the bottom row; 0x60 is 011, giving K W W for the top.
    d = {.width = 3, .height = 2, .bitCount = 1};
    d.palette = {0x000000, 0xFFFFFF};
    d.bits = {0xA0, 0, 0, 0, 0x60, 0, 0, 0};
    add("OneBitBottomUp", d, 3, 2, {K, W, W, W, K, W});

    // Three colours declared: index 5 has none and shows black.
    d = {.width = 3, .height = 2, .bitCount = 4, .colorsUsed = 3};
    // Each nibble is an index, high nibble first. The bottom row 0x01 0x20 reads 0, 1, 2; the top
    // row 0x25 0x00 reads 2, 5, 0, and the 5 lies past the three colours.
    d.palette = {0xFF0000, 0x00FF00, 0x0000FF};
    d.bits = {0x01, 0x20, 0, 0, 0x25, 0x00, 0, 0};
    add("FourBitShortPalette", d, 3, 2, {B, K, R, R, G, B});

    // A negative height means the first stored row is the top one, so indices 3, 0 give W R above
    // G B.
    d = {.width = 2, .height = -2, .bitCount = 8, .colorsUsed = 4};
    d.palette = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    d.bits = {3, 0, 0, 0, 1, 2, 0, 0};
    add("EightBitTopDown", d, 2, 2, {W, R, G, B});

    d = {.width = 3, .height = 1, .bitCount = 16};
    // Little-endian words 0x7C00, 0x03E0 and 0x001F fill the red, green and blue fields of five
    // bits each; two bytes of padding follow the six.
    d.bits = {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0, 0};
    add("SixteenBit555", d, 3, 1, {R, G, B});

    d = {.width = 2, .height = 1, .bitCount = 16, .compression = 3};
    d.masks = {0xF800, 0x07E0, 0x001F};
    // The second pixel is 0x0400, green 32 of 63. Scaled to eight bits that is 130, hence 0x82 and
    // not the 0x80 a plain shift would give.
    d.bits = {0x00, 0xF8, 0x00, 0x04};
    add("SixteenBit565MasksAfterHeader", d, 2, 1, {R, 0xFF008200});

    d = {.width = 2, .height = 2, .bitCount = 24};
    // Bytes are stored blue, green, red. Each row is six bytes plus two of padding, so reading the
    // rows without the padding would shift the second one.
    d.bits = {0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0};
    add("TwentyFourBitBottomUp", d, 2, 2, {R, W, B, G});
    d.height = -2;
    add("TwentyFourBitTopDown", d, 2, 2, {B, G, R, W});

    // Without bit fields the fourth byte is padding, not alpha.
    d = {.width = 1, .height = 1, .bitCount = 32};
    d.bits = {0x33, 0x22, 0x11, 0x12};
    add("ThirtyTwoBitRgbIsOpaque", d, 1, 1, {0xFF112233});

    // The fourth mask makes the top byte alpha, so 0x80 is kept and the zero pixel stays fully
    // transparent instead of becoming opaque black.
    d = {.headerSize = 124, .width = 2, .height = 1, .bitCount = 32, .compression = 3};
    d.masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    d.bits = {0x33, 0x22, 0x11, 0x80, 0, 0, 0, 0};
    add("V5WithAlpha", d, 2, 1, {0x80112233, 0x00000000});

    // Ten bits a channel, narrowed to eight.
    d = {.width = 2, .height = 1, .bitCount = 32, .compression = 3};
    d.masks = {0x3FF00000, 0x000FFC00, 0x000003FF};
    // The first pixel is 0x3FF00000, full red. The second is 0x000803FF: blue 1023 becomes 255 and
    // green 512 becomes 128, hence 0xFF0080FF.
    d.bits = {0x00, 0x00, 0xF0, 0x3F, 0xFF, 0x03, 0x08, 0x00};
    add("ThirtyTwoBitTenBitChannels", d, 2, 1, {R, 0xFF0080FF});

    d = {.headerSize = 56, .width = 1, .height = 1, .bitCount = 16, .compression = 3};
    d.masks = {0x0F00, 0x00F0, 0x000F, 0xF000};
    // The pixel is 0x8F0A: alpha 8, red F, green 0, blue A. A four-bit value is widened by
    // repeating its digit, so 8 becomes 0x88 and A becomes 0xAA.
    d.bits = {0x0A, 0x8F, 0, 0};
    add("V3FourBitChannels", d, 1, 1, {0x88FF00AA});

    d = {.headerSize = 108, .width = 1, .height = 1, .bitCount = 24};
    d.bits = {1, 2, 3, 0};
    add("V4Rgb", d, 1, 1, {0xFF030201});

    d = {.headerSize = 12, .width = 2, .height = 1, .bitCount = 8};
    // A core header has no field for the number of colours, so an eight-bit picture carries all
    // 256 entries, used or not.
    d.palette.assign(256, 0);
    d.palette[0] = 0xFF0000;
    d.palette[1] = 0x00FF00;
    d.bits = {1, 0, 0, 0};
    add("CoreHeaderPalette", d, 2, 1, {G, R});

    // Bottom row: a run; middle: a padded literal and a run; top: a delta, a run, the end.
    d = {.width = 4, .height = 3, .bitCount = 8, .compression = 1, .colorsUsed = 4};
    d.palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    // The literal 3, 2, 1 has odd length and is followed by a zero to keep the stream even. The
    // delta 0, 2, 2, 0 skips two columns on the top line; pixels no run reaches, there and after
    // the first run, show index 0.
    d.bits = {2, 1, 0, 0, 0, 3, 3, 2, 1, 0, 1, 3, 0, 0, 0, 2, 2, 0, 2, 2, 0, 1};
    add("Rle8", d, 4, 3, {K, K, G, G, B, G, R, B, R, R, K, K});

    d = {.width = 5, .height = 2, .bitCount = 4, .compression = 2, .colorsUsed = 4};
    d.palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    // A run alternates the two nibbles of its byte, so 5, 0x12 gives 1, 2, 1, 2, 1. The literal of
    // three nibbles takes two bytes, which is already even and needs no padding.
    d.bits = {5, 0x12, 0, 0, 0, 3, 0x31, 0x20, 2, 0x33, 0, 1};
    add("Rle4", d, 5, 2, {B, R, G, B, B, R, G, R, G, R});

    // ImageMagick and others encode each line with its padding, so the last run of a line
    // may pass the line's end; the pixels beyond it are dropped. Bottom line: a run, then a
    // run of three from column 1 (one too many) and a run wholly past the end; top line: a
    // run of the padded width.
    d = {.width = 3, .height = 2, .bitCount = 8, .compression = 1, .colorsUsed = 4};
    d.palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    // The end of line after the top line moves below the picture, which is accepted because only
    // the end marker follows. A run there would be an error, as RleBelowTheLastLine expects.
    d.bits = {1, 1, 3, 2, 2, 1, 0, 0, 4, 3, 0, 0, 0, 1};
    add("Rle8RunsPastTheLineAreCut", d, 3, 2, {B, B, B, R, G, G});

    // The same for RLE4, with a padded literal run of six on a line of five.
    d = {.width = 5, .height = 2, .bitCount = 4, .compression = 2, .colorsUsed = 4};
    d.palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    // The literal's six nibbles fill three bytes and one of padding. The decoder must step over
    // all four although it keeps five pixels, or it would read the next code from the wrong place.
    d.bits = {0, 6, 0x31, 0x23, 0x12, 0, 0, 0, 8, 0x12, 0, 1};
    add("Rle4RunsPastTheLineAreCut", d, 5, 2, {R, G, R, G, R, B, R, G, B, R});

    // Writers often leave out the end marker.
    d = {.width = 2, .height = 1, .bitCount = 8, .compression = 1, .colorsUsed = 2};
    d.palette = {0x000000, 0xFF0000};
    d.bits = {2, 1};
    add("Rle8WithoutEndMarker", d, 2, 1, {R, R});
    return cases;
}

class DecodeDibTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeDibTest, GivesThePixels) {
    const DecodeCase &c = GetParam();
    const Pixmap image = DecodeDib(c.dib.Build());
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    EXPECT_EQ(image.pixels, c.pixels);
}

// The case name becomes part of the test name, so it has to be unique in the table and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Formats, DecodeDibTest, testing::ValuesIn(DecodeCases()),
                         [](const auto &info) { return std::string(info.param.name); });

// A picture whose rows need padding, with every channel value in use.
Pixmap Gradient(int width, int height, bool withAlpha) {
    Pixmap image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Without alpha each pixel is opaque. The 24-bit round trip needs that, since the
            // format stores no alpha and the decoder fills in 0xFF.
            const std::uint32_t a = withAlpha ? std::uint32_t(x * 37 + y) & 0xFF : 0xFF;
            image.pixels.push_back(a << 24 | std::uint32_t(x * 11) << 16 |
                                   std::uint32_t(y * 7 & 0xFF) << 8 | std::uint32_t(x ^ y));
        }
    }
    return image;
}

TEST(EncodeDib, RoundTripsThroughTheDecoder) {
    // As 24-bit rows these widths take 3, 6, 9 and 213 bytes and need 1, 2, 3 and 3 bytes of
    // padding.
    for (const int width : {1, 2, 3, 71}) {
        SCOPED_TRACE(width);
        const Pixmap argb = Gradient(width, 5, true);
        EXPECT_EQ(DecodeDib(EncodeDib(argb, DibEncoding::Argb32)), argb);
        const Pixmap rgb = Gradient(width, 5, false);
        EXPECT_EQ(DecodeDib(EncodeDib(rgb, DibEncoding::Rgb24)), rgb);
    }
}

TEST(EncodeDib, RefusesAnEmptyOrInconsistentPicture) {
    EXPECT_THROW(EncodeDib(Pixmap{}, DibEncoding::Rgb24), std::invalid_argument);
    // Four pixels are claimed and three given; the encoder must compare the count with the size
    // before reading them.
    EXPECT_THROW(EncodeDib(Pixmap{2, 2, {0, 0, 0}}, DibEncoding::Argb32), std::invalid_argument);
}

struct DamagedCase {
    const char *name;
    std::vector<std::uint8_t> bytes;
    const char *reason;  // part of the message
};

// Test names in the output instead of a dump of the bytes.
void PrintTo(const DamagedCase &c, std::ostream *os) {
    *os << c.name;
}

std::vector<DamagedCase> DamagedCases() {
    std::vector<DamagedCase> cases;
    // The valid starting point: two pixels are six bytes, padded to eight, so two rows need
    // exactly the 16 bytes given. Each change works on a copy, which keeps the cases independent.
    const DibBuilder rgb = {
        .width = 2, .height = 2, .bitCount = 24, .bits = std::vector<std::uint8_t>(16, 0)};
    auto with = [&](auto change) {
        DibBuilder d = rgb;
        change(d);
        return d.Build();
    };
    const DibBuilder paletted = {.width = 2,
                                 .height = 1,
                                 .bitCount = 8,
                                 .colorsUsed = 2,
                                 .palette = {0, 0xFFFFFF},
                                 .bits = {0, 1, 0, 0}};
    auto withPalette = [&](auto change) {
        DibBuilder d = paletted;
        change(d);
        return d.Build();
    };
    const DibBuilder fields = {.width = 1,
                               .height = 1,
                               .bitCount = 32,
                               .compression = 3,
                               .masks = {0xFF0000, 0xFF00, 0xFF},
                               .bits = {0, 0, 0, 0}};
    auto withMasks = [&](std::vector<std::uint32_t> masks, std::uint16_t bitCount = 32) {
        DibBuilder d = fields;
        d.masks = std::move(masks);
        d.bitCount = bitCount;
        // Three masks follow the 40-byte header; a fourth, for alpha, needs the 56-byte header
        // that has room for it.
        if (d.masks.size() == 4)
            d.headerSize = 56;
        return d.Build();
    };
    const DibBuilder rle8 = {.width = 4,
                             .height = 2,
                             .bitCount = 8,
                             .compression = 1,
                             .colorsUsed = 2,
                             .palette = {0, 0xFFFFFF}};
    auto withRle8 = [&](std::vector<std::uint8_t> stream) {
        DibBuilder d = rle8;
        d.bits = std::move(stream);
        return d.Build();
    };

    std::vector<std::uint8_t> truncatedHeader = rgb.Build();
    // Thirty bytes still hold the size field, so the header announces 40 bytes and the message can
    // name both numbers.
    truncatedHeader.resize(30);
    std::vector<std::uint8_t> shortPixels = rgb.Build();
    shortPixels.pop_back();

    // Each reason must be specific enough to show that the intended check fired and not another.
    // INT_MIN has no positive counterpart in an int, so it must be refused before the height is
    // negated. The palette count of a 24-bit picture is not held to 256, but the palette must
    // still fit in the data. 0x01FF0000 overlaps the red mask, and 0xF0F000 has a gap. In a
    // picture of two lines, two end-of-line codes lead below the top one, where a run is refused.
    cases = {
        {"Empty", {}, "too short for a header"},
        {"UnknownHeaderSize", with([](DibBuilder &d) { d.headerSize = 64; }),
         "unknown header size 64"},
        {"HeaderCutShort", truncatedHeader, "header of 40 bytes, only 30 present"},
        {"ZeroWidth", with([](DibBuilder &d) { d.width = 0; }), "width 0 is not positive"},
        {"NegativeWidth", with([](DibBuilder &d) { d.width = -5; }), "width -5 is not positive"},
        {"ZeroHeight", with([](DibBuilder &d) { d.height = 0; }), "height is zero"},
        {"HeightIntMin", with([](DibBuilder &d) { d.height = INT_MIN; }), "out of range"},
        {"HugeWidth", with([](DibBuilder &d) { d.width = 100000; }), "too large"},
        {"HugeArea", with([](DibBuilder &d) { d.width = d.height = 8000; }), "too large"},
        {"HugeTopDownArea", with([](DibBuilder &d) { d.width = 8000, d.height = -8000; }),
         "too large"},
        {"ZeroBitCount", with([](DibBuilder &d) { d.bitCount = 0; }), "0 bits per pixel"},
        {"OddBitCount", with([](DibBuilder &d) { d.bitCount = 7; }), "7 bits per pixel"},
        {"JpegCompression", with([](DibBuilder &d) { d.compression = 4; }),
         "unsupported compression 4"},
        {"Rle8AtFourBits", withPalette([](DibBuilder &d) { d.bitCount = 4, d.compression = 1; }),
         "RLE8 at 4 bits"},
        {"BitFieldsAtTwentyFour", with([](DibBuilder &d) { d.compression = 3; }),
         "bit fields at 24"},
        {"TopDownRle", withPalette([](DibBuilder &d) { d.compression = 1, d.height = -1; }),
         "cannot be top-down"},
        {"CoreHeaderSixteenBits", with([](DibBuilder &d) { d.headerSize = 12, d.bitCount = 16; }),
         "in a core header"},
        {"CoreHeaderZeroWidth", with([](DibBuilder &d) { d.headerSize = 12, d.width = 0; }),
         "is empty"},
        {"PaletteBeyond256", withPalette([](DibBuilder &d) { d.colorsUsed = 257; }),
         "257 colours, more than 256"},
        {"PaletteBeyondTheData", withPalette([](DibBuilder &d) { d.colorsUsed = 200; }),
         "palette of 200 colours runs past the end"},
        {"ForgedPaletteOfDeepPicture", with([](DibBuilder &d) { d.colorsUsed = 0xFFFFFFFF; }),
         "runs past the end"},
        {"MasksCutShort", withMasks({0xFF0000}), "masks run past the end"},
        {"ZeroMask", withMasks({0xFF0000, 0, 0xFF}), "green bit-field mask is zero"},
        {"AllOnesMask", withMasks({0xFFFFFFFF, 0xFF00, 0xFF}), "masks overlap"},
        {"OverlappingAlpha", withMasks({0xFF0000, 0xFF00, 0xFF, 0x01FF0000}), "masks overlap"},
        {"MaskNotOneRun", withMasks({0xF0F000, 0xF00, 0xF}), "not one run of bits"},
        {"MaskBeyondSixteenBits", withMasks({0x1F0000, 0x07E0, 0x001F}, 16),
         "beyond a 16-bit pixel"},
        {"PixelsShorterThanClaimed", shortPixels, "pixel data of 15 bytes, 16 needed"},
        {"HugeClaimWithLittleData", with([](DibBuilder &d) { d.width = d.height = 2000; }),
         "needed for 2000 x 2000"},
        {"RleLiteralCutShort", withRle8({0, 4, 1, 1}), "literal run cut short"},
        {"RleDeltaOutside", withRle8({0, 2, 5, 0}), "delta moves outside"},
        {"RleDeltaCutShort", withRle8({0, 2, 1}), "delta cut short"},
        {"RleBelowTheLastLine", withRle8({0, 0, 0, 0, 1, 1}), "run below the last line"},
        {"RleLiteralBelowTheLastLine", withRle8({0, 0, 0, 0, 0, 3, 1, 1, 1, 0}),
         "literal run below the last line"},
        {"RleShorterThanClaimed",
         [&] {
             DibBuilder d = rle8;
             // The stream is a complete run of four and an end marker; only the claimed size of
             // 100 against its 4 bytes makes it an error.
             d.bits = {4, 1, 0, 1};
             d.sizeImage = 100;
             return d.Build();
         }(),
         "RLE8 data of 4 bytes, the header claims 100"},
    };
    return cases;
}

class DamagedDibTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedDibTest, GivesItsError) {
    const DamagedCase &c = GetParam();
    try {
        DecodeDib(c.bytes);
        // Reached only if nothing was thrown. An exception of another type is not caught here, and
        // the test framework then fails the test.
        FAIL() << "decoded without an error";
    } catch (const DibError &e) {
        EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Headers, DamagedDibTest, testing::ValuesIn(DamagedCases()),
                         [](const auto &info) { return std::string(info.param.name); });

// Every prefix of a valid picture is either decoded or refused, never read past.
TEST(DecodeDib, EveryTruncationOfAValidPictureIsRefused) {
    const Pixmap image = Gradient(5, 3, true);
    for (const DibEncoding encoding : {DibEncoding::Rgb24, DibEncoding::Argb32}) {
        const std::vector<std::uint8_t> dib = EncodeDib(image, encoding);
        // The full size is left out, so each length tried is a real cut. In the 24-bit case a row
        // is 15 bytes plus one of padding, so losing that last padding byte alone must be refused
        // too.
        for (std::size_t size = 0; size < dib.size(); ++size) {
            EXPECT_THROW(DecodeDib(std::span(dib).first(size)), DibError) << size;
        }
    }
}

}  // namespace
}  // namespace zumeko
