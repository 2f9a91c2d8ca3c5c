/*
 * Turns packed bitmaps into 32-bit pixels stored from the top row down, and writes such pixels
 * back out as bitmaps. To decode, ReadHeader first checks the header and fills a Header; Decoder
 * then moves one byte offset past header, masks and palette and hands the remaining bytes to
 * DecodePlain or DecodeRle. Both find their target pixels through Out, which hides the row order.
 * The decoding loops do few tests of their own because they rely on limits proven earlier, so the
 * order of the checks matters. Encoding appends the header and then the rows to one growing byte
 * vector.
 */
#include "core/dib.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <string>

namespace zumeko {

namespace {

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kV2HeaderSize = 52;  // adds the red, green and blue masks
constexpr std::uint32_t kV3HeaderSize = 56;  // adds the alpha mask
constexpr std::uint32_t kV4HeaderSize = 108;
constexpr std::uint32_t kV5HeaderSize = 124;

constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;

[[noreturn]] void Fail(const std::string &reason) {
    throw DibError("bad bitmap: " + reason);
}

// Writes eight digits from the highest four bits down, so 0x7C00 appears as 0x00007C00.
std::string Hex(std::uint32_t value) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text = "0x";
    for (int shift = 28; shift >= 0; shift -= 4)
        text += digits[(value >> shift) & 0xF];
    return text;
}

// Reads the low byte first and does no bounds check; the caller must already know that both bytes
// exist. The same holds for U32 and its four bytes.
std::uint16_t U16(std::span<const std::uint8_t> d, std::size_t at) {
    return std::uint16_t(d[at] | (d[at + 1] << 8));
}

// Each byte is widened to unsigned before shifting, because a byte of 0x80 or more shifted by 24
// as a plain int would run into the sign bit.
std::uint32_t U32(std::span<const std::uint8_t> d, std::size_t at) {
    return std::uint32_t(d[at]) | (std::uint32_t(d[at + 1]) << 8) |
           (std::uint32_t(d[at + 2]) << 16) | (std::uint32_t(d[at + 3]) << 24);
}

// One colour channel of a bit-field pixel, widened or narrowed to 8 bits.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    // Counting set bits gives the channel's width only because CheckMasks insists on one unbroken
    // run.
    int bits = 0;

    static Channel Of(std::uint32_t mask) {
        Channel c;
        c.mask = mask;
        if (mask != 0) {
            c.shift = std::countr_zero(mask);
            c.bits = std::popcount(mask);
        }
        return c;
    }

    // The mask must not be zero: bits would be 0, max would be 0 and the division would fail.
    // CheckMasks refuses zero colour masks, and DecodePlain tests the alpha mask before calling
    // this.
    std::uint32_t Extract(std::uint32_t pixel) const {
        const std::uint32_t value = (pixel & mask) >> shift;
        // A wide channel keeps its top eight bits: the 10-bit value 1023 becomes 1023 >> 2 = 255.
        if (bits >= 8)
            return value >> (bits - 8);
        // A narrow channel is scaled so that its maximum becomes 255, with rounding: the 5-bit
        // value 16 gives (4080 + 15) / 31 = 132, and 31 gives 255.
        const std::uint32_t max = (1u << bits) - 1;
        return (value * 255 + max / 2) / max;
    }
};

// Both header families are brought to this one form. A core header has no compression, image size
// or colour count, so those fields keep their defaults. Width and height are 64-bit so that later
// products of them do not overflow.
struct Header {
    std::uint32_t headerSize = 0;
    std::int64_t width = 0;
    // Positive once ReadHeader returns; the sign of the stored height survives only in topDown.
    std::int64_t height = 0;
    bool topDown = false;
    int bitCount = 0;
    std::uint32_t compression = kBiRgb;
    // Zero means the size is not stated, and DecodeRle then uses all the remaining data.
    std::uint32_t sizeImage = 0;
    std::uint32_t colorsUsed = 0;
    std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha
};

// The size field is read first because it decides the layout of everything after it. A returned
// Header has positive, bounded sides and a depth that fits its compression; masks and palette are
// left for Decoder to check.
Header ReadHeader(std::span<const std::uint8_t> dib) {
    if (dib.size() < 4)
        Fail("only " + std::to_string(dib.size()) + " bytes, too short for a header");
    Header h;
    h.headerSize = U32(dib, 0);
    switch (h.headerSize) {
        case kCoreHeaderSize:
        case kInfoHeaderSize:
        case kV2HeaderSize:
        case kV3HeaderSize:
        case kV4HeaderSize:
        case kV5HeaderSize:
            break;
        default:
            Fail("unknown header size " + std::to_string(h.headerSize));
    }
    // This must precede the field reads below. The furthest of them, the alpha mask at offset 52,
    // ends at byte 56, which is exactly the V3 size.
    if (dib.size() < h.headerSize) {
        Fail("header of " + std::to_string(h.headerSize) + " bytes, only " +
             std::to_string(dib.size()) + " present");
    }

    // Core headers store 16-bit unsigned sides, so the height cannot be negative and the picture
    // is bottom-up.
    if (h.headerSize == kCoreHeaderSize) {
        h.width = U16(dib, 4);
        h.height = U16(dib, 6);
        h.bitCount = U16(dib, 10);
        if (h.width == 0 || h.height == 0) {
            Fail("size " + std::to_string(h.width) + " x " + std::to_string(h.height) +
                 " is empty");
        }
        if (h.bitCount != 1 && h.bitCount != 4 && h.bitCount != 8 && h.bitCount != 24) {
            Fail(std::to_string(h.bitCount) + " bits per pixel in a core header");
        }
    } else {
        h.width = std::int32_t(U32(dib, 4));
        const std::int32_t height = std::int32_t(U32(dib, 8));
        h.bitCount = U16(dib, 14);
        h.compression = U32(dib, 16);
        h.sizeImage = U32(dib, 20);
        h.colorsUsed = U32(dib, 32);
        if (h.width <= 0)
            Fail("width " + std::to_string(h.width) + " is not positive");
        if (height == 0)
            Fail("height is zero");
        if (height == INT_MIN)
            Fail("height " + std::to_string(height) + " is out of range");
        h.topDown = height < 0;
        // The height is widened before it is negated; a stored -96 becomes topDown with height 96.
        h.height = h.topDown ? -std::int64_t(height) : height;
        if (h.headerSize >= kV2HeaderSize) {
            for (int i = 0; i < 3; ++i)
                h.masks[i] = U32(dib, 40 + 4 * i);
        }
        if (h.headerSize >= kV3HeaderSize)
            h.masks[3] = U32(dib, 52);

        switch (h.bitCount) {
            case 1:
            case 4:
            case 8:
            case 16:
            case 24:
            case 32:
                break;
            default:
                Fail(std::to_string(h.bitCount) + " bits per pixel");
        }
        // Each compression is tied to its depths here. DecodeRle relies on this for a palette of
        // the right size, and CheckMasks for a 16-bit or 32-bit pixel.
        switch (h.compression) {
            case kBiRgb:
                break;
            case kBiRle8:
                if (h.bitCount != 8)
                    Fail("RLE8 at " + std::to_string(h.bitCount) + " bits per pixel");
                break;
            case kBiRle4:
                if (h.bitCount != 4)
                    Fail("RLE4 at " + std::to_string(h.bitCount) + " bits per pixel");
                break;
            case kBiBitfields:
                if (h.bitCount != 16 && h.bitCount != 32) {
                    Fail("bit fields at " + std::to_string(h.bitCount) + " bits per pixel");
                }
                break;
            default:
                Fail("unsupported compression " + std::to_string(h.compression));
        }
        if (h.topDown && (h.compression == kBiRle8 || h.compression == kBiRle4)) {
            Fail("a compressed picture cannot be top-down");
        }
    }
    // Both limits apply: 8192 x 512 is exactly the 4194304 pixels allowed, while 8192 x 513 is
    // refused although each side is within bounds.
    if (h.width > kMaxDibSide || h.height > kMaxDibSide || h.width * h.height > kMaxDibPixels) {
        Fail("size " + std::to_string(h.width) + " x " + std::to_string(h.height) +
             " is too large");
    }
    return h;
}

// Runs before any Channel is built from bit-field masks, since Channel::Of and Extract take for
// granted that a colour mask is non-zero and unbroken.
void CheckMasks(const Header &h) {
    static const char *const names[] = {"red", "green", "blue", "alpha"};
    // Needs 64 bits, because shifting a 32-bit 1 by 32 places is undefined. A 16-bit pixel gives
    // 0xFFFF.
    const std::uint64_t pixelRange = (std::uint64_t(1) << h.bitCount) - 1;
    std::uint32_t seen = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t mask = h.masks[i];
        if (mask == 0) {
            if (i == 3)
                continue;  // no alpha channel
            Fail(std::string(names[i]) + " bit-field mask is zero");
        }
        if (mask > pixelRange) {
            Fail(std::string(names[i]) + " mask " + Hex(mask) + " has bits beyond a " +
                 std::to_string(h.bitCount) + "-bit pixel");
        }
        // With the trailing zeros gone, an unbroken run plus one shares no bits with the run:
        // 0x7C00 becomes 0x1F, and 0x1F & 0x20 is 0. A mask of 0x5 has a gap, and 0x5 & 0x6 leaves
        // 4. A full 32-bit mask wraps to 0 and passes.
        const std::uint32_t run = mask >> std::countr_zero(mask);
        if ((run & (run + 1)) != 0) {
            Fail(std::string(names[i]) + " mask " + Hex(mask) + " is not one run of bits");
        }
        if ((seen & mask) != 0)
            Fail("bit-field masks overlap at " + Hex(seen & mask));
        seen |= mask;
    }
}

// Serves for one decode, as Run moves the finished picture out. It refers to the caller's bytes
// without copying them, so they must outlive it.
class Decoder {
public:
    Decoder(std::span<const std::uint8_t> dib, const Header &h) : FDib(dib), FH(h) {}

    Pixmap Run() {
        // The offset never passes the end of the data: each advance is checked first, so the
        // unsigned FDib.size() - at cannot wrap around.
        std::size_t at = FH.headerSize;
        const bool core = FH.headerSize == kCoreHeaderSize;
        if (FH.compression == kBiBitfields && FH.headerSize == kInfoHeaderSize) {
            // The three masks follow a plain info header.
            if (FDib.size() - at < 12)
                Fail("bit-field masks run past the end of the data");
            for (int i = 0; i < 3; ++i)
                FH.masks[i] = U32(FDib, at + 4 * i);
            at += 12;
        }
        // Masks matter only for bit fields. Uncompressed 16-bit and 32-bit pictures get the fixed
        // layouts below, which replace anything a longer header held in its mask fields; their
        // alpha mask of 0 makes them opaque.
        if (FH.compression == kBiBitfields) {
            if (FH.headerSize < kV3HeaderSize)
                FH.masks[3] = 0;
            CheckMasks(FH);
        } else if (FH.bitCount == 16) {
            FH.masks = {0x7C00, 0x03E0, 0x001F, 0};
        } else if (FH.bitCount == 32) {
            FH.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
        }

        // Core palettes hold blue, green and red; the others add a fourth byte, which is ignored.
        const std::size_t entrySize = core ? 3 : 4;
        // 64 bits keep a huge colour count from wrapping when it is multiplied by the entry size
        // in the bounds test.
        std::uint64_t entries = FH.colorsUsed;
        if (FH.bitCount <= 8) {
            if (entries > 256)
                Fail("palette of " + std::to_string(entries) + " colours, more than 256");
            // A count of zero stands for a full table, such as 16 colours at 4 bits.
            if (entries == 0)
                entries = std::uint64_t(1) << FH.bitCount;
        }
        // A deeper picture may carry an optional palette; it is skipped.
        if (entries * entrySize > FDib.size() - at) {
            Fail("palette of " + std::to_string(entries) +
                 " colours runs past the end of the data");
        }
        if (FH.bitCount <= 8) {
            // The table covers every index the depth can express, so pixel loops need no index
            // check. With 3 colours at 4 bits, indexes 3 to 15 show opaque black.
            FPalette.assign(std::size_t(1) << FH.bitCount, kOpaqueBlack);
            // A file may list more colours than its depth can index: a 1-bit picture with 16
            // entries uses 2 of them.
            const std::size_t usable = std::min<std::size_t>(entries, FPalette.size());
            for (std::size_t i = 0; i < usable; ++i) {
                const std::size_t e = at + i * entrySize;
                FPalette[i] = kOpaqueBlack | (std::uint32_t(FDib[e + 2]) << 16) |
                              (std::uint32_t(FDib[e + 1]) << 8) | FDib[e];
            }
        }
        // Steps over all listed entries, including those not usable, because the pixels start
        // after the last one.
        at += std::size_t(entries * entrySize);

        FOut.width = int(FH.width);
        FOut.height = int(FH.height);
        if (FH.compression == kBiRle8 || FH.compression == kBiRle4) {
            DecodeRle(FDib.subspan(at));
        } else {
            DecodePlain(FDib.subspan(at));
        }
        // A member is not moved implicitly on return, so without std::move the whole pixel buffer
        // would be copied.
        return std::move(FOut);
    }

private:
    // Takes the row in file order: in a bottom-up picture 96 high, row 0 lands on y = 95. Nothing
    // is checked here, so callers must keep x and row inside the picture.
    std::uint32_t &Out(std::int64_t x, std::int64_t row) {
        const std::int64_t y = FH.topDown ? row : FH.height - 1 - row;
        return FOut.pixels[std::size_t(y * FH.width + x)];
    }

    void DecodePlain(std::span<const std::uint8_t> bits) {
        // Rows are padded to whole 32-bit units: 71 pixels at 24 bits are 1704 bits, which round
        // up to 54 units or 216 bytes.
        const std::int64_t stride = (FH.width * FH.bitCount + 31) / 32 * 4;
        const std::int64_t need = stride * FH.height;
        // Checking the whole block once lets the row loops read without bounds tests, and it comes
        // before the output is allocated.
        if (std::int64_t(bits.size()) < need) {
            Fail("pixel data of " + std::to_string(bits.size()) + " bytes, " +
                 std::to_string(need) + " needed for " + std::to_string(FH.width) + " x " +
                 std::to_string(FH.height) + " at " + std::to_string(FH.bitCount) + " bits");
        }
        FOut.pixels.assign(std::size_t(FH.width * FH.height), kOpaqueBlack);
        const Channel red = Channel::Of(FH.masks[0]);
        const Channel green = Channel::Of(FH.masks[1]);
        const Channel blue = Channel::Of(FH.masks[2]);
        const Channel alpha = Channel::Of(FH.masks[3]);
        const int width = int(FH.width);
        // The layout our own deck and most 32-bit writers use needs no channel arithmetic.
        const bool plain32 = FH.bitCount == 32 && red.mask == 0x00FF0000 &&
                             green.mask == 0x0000FF00 && blue.mask == 0x000000FF &&
                             (alpha.mask == 0 || alpha.mask == 0xFF000000);
        // Without an alpha mask the fourth byte has no meaning and is overridden with 0xFF; with
        // one, it passes through as the alpha.
        const std::uint32_t forceOpaque = alpha.mask == 0 ? kOpaqueBlack : 0;
        for (std::int64_t row = 0; row < FH.height; ++row) {
            const std::uint8_t *line = bits.data() + row * stride;
            std::uint32_t *out = &Out(0, row);
            switch (FH.bitCount) {
                case 1:
                    // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by
                    // 5.
                    for (int x = 0; x < width; ++x)
                        out[x] = FPalette[(line[x >> 3] >> (7 - (x & 7))) & 1];
                    break;
                case 4:
                    // Even x takes the high four bits of a byte, odd x the low four.
                    for (int x = 0; x < width; ++x) {
                        out[x] = FPalette[(line[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF];
                    }
                    break;
                case 8:
                    for (int x = 0; x < width; ++x)
                        out[x] = FPalette[line[x]];
                    break;
                case 24:
                    for (int x = 0; x < width; ++x, line += 3) {
                        out[x] = kOpaqueBlack | (std::uint32_t(line[2]) << 16) |
                                 (std::uint32_t(line[1]) << 8) | line[0];
                    }
                    break;
                default:
                    if (plain32) {
                        for (int x = 0; x < width; ++x, line += 4) {
                            out[x] = forceOpaque | std::uint32_t(line[0]) |
                                     (std::uint32_t(line[1]) << 8) |
                                     (std::uint32_t(line[2]) << 16) |
                                     (std::uint32_t(line[3]) << 24);
                        }
                        break;
                    }
                    for (int x = 0; x < width; ++x) {
                        const std::uint32_t px =
                            FH.bitCount == 16 ? std::uint32_t(line[2 * x] | (line[2 * x + 1] << 8))
                                              : std::uint32_t(line[4 * x]) |
                                                    (std::uint32_t(line[4 * x + 1]) << 8) |
                                                    (std::uint32_t(line[4 * x + 2]) << 16) |
                                                    (std::uint32_t(line[4 * x + 3]) << 24);
                        // A zero alpha mask must not reach Extract, which would divide by zero.
                        const std::uint32_t a = alpha.mask ? alpha.Extract(px) : 0xFF;
                        out[x] = (a << 24) | (red.Extract(px) << 16) | (green.Extract(px) << 8) |
                                 blue.Extract(px);
                    }
            }
        }
    }

    // Run-length pictures are always bottom-up; pixels that the stream skips with a
    // delta or leaves out at the end of a line keep colour 0. A run that goes past the end
    // of its line is cut there, as Windows and the common image libraries do: some writers
    // (ImageMagick among them) end each line with a run that also covers the row's padding.
    void DecodeRle(std::span<const std::uint8_t> data) {
        const bool rle4 = FH.compression == kBiRle4;
        const char *kind = rle4 ? "RLE4" : "RLE8";
        if (FH.sizeImage != 0) {
            if (FH.sizeImage > data.size()) {
                Fail(std::string(kind) + " data of " + std::to_string(data.size()) +
                     " bytes, the header claims " + std::to_string(FH.sizeImage));
            }
            // Bytes after the stated size are cut off so that they are not read as further codes.
            data = data.first(FH.sizeImage);
        }
        FOut.pixels.assign(std::size_t(FH.width * FH.height), FPalette[0]);
        // x stays within 0 to the width, and row may come to rest one past the last line. Both are
        // legal resting places; placed decides whether anything can be drawn there.
        std::int64_t x = 0;
        std::int64_t row = 0;
        std::size_t at = 0;
        // How many of `count` pixels from the current place fall on the picture.
        const auto placed = [&](std::int64_t count, const char *what) {
            if (row >= FH.height)
                Fail(std::string(kind) + " " + what + " below the last line");
            // At x = 70 in a picture 71 wide, a run of 5 shows 1 pixel. At the width itself it
            // shows none, until an end of line resets x.
            return std::min(count, FH.width - x);
        };
        // Every step consumes at least two bytes, so the loop always ends.
        while (data.size() - at >= 2) {
            const std::uint8_t count = data[at];
            const std::uint8_t value = data[at + 1];
            at += 2;
            if (count > 0) {
                const std::int64_t shown = placed(count, "run");
                for (int i = 0; i < shown; ++i) {
                    // An RLE4 run alternates the two halves of its byte: 0x3A draws colours 3, 10,
                    // 3 and so on.
                    const int index = rle4 ? ((i & 1) ? value & 0xF : value >> 4) : value;
                    Out(x + i, row) = FPalette[index];
                }
                x += shown;
                continue;
            }
            if (value == 0) {  // end of line
                x = 0;
                ++row;
            } else if (value == 1) {  // end of picture
                return;
            } else if (value == 2) {  // delta
                if (data.size() - at < 2)
                    Fail(std::string(kind) + " delta cut short");
                // The offsets are unsigned bytes, so a delta moves only right and onward in file
                // order, and neither position can become negative.
                x += data[at];
                row += data[at + 1];
                at += 2;
                if (x > FH.width || row > FH.height) {
                    Fail(std::string(kind) + " delta moves outside the picture");
                }
            } else {  // a literal run of `value` pixels, padded to a whole word
                // RLE4 packs two pixels in a byte, so 5 pixels take 3 bytes, and a fourth pads
                // them to a word.
                const std::size_t bytes = rle4 ? (value + 1) / 2 : value;
                if (data.size() - at < bytes) {
                    Fail(std::string(kind) + " literal run cut short");
                }
                const std::int64_t shown = placed(value, "literal run");
                for (int i = 0; i < shown; ++i) {
                    const std::uint8_t b = data[at + (rle4 ? i / 2 : i)];
                    const int index = rle4 ? ((i & 1) ? b & 0xF : b >> 4) : b;
                    Out(x + i, row) = FPalette[index];
                }
                x += shown;
                // Advances by the full length of the run even when some pixels were cut, or the
                // next code would be read from the middle of the literals. The minimum allows for
                // a stream that ends without the padding byte.
                at += std::min(bytes + (bytes & 1), data.size() - at);
            }
        }
    }

    std::span<const std::uint8_t> FDib;
    // A copy, because Run fills in the masks.
    Header FH;
    std::vector<std::uint32_t> FPalette;
    Pixmap FOut;
};

void Put16(std::vector<std::uint8_t> &out, std::uint16_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}

void Put32(std::vector<std::uint8_t> &out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(std::uint8_t(v >> (8 * i)));
}

}  // namespace

// ReadHeader finishes or throws before Decoder exists, so Decoder can rely on bounded sizes.
Pixmap DecodeDib(std::span<const std::uint8_t> dib) {
    return Decoder(dib, ReadHeader(dib)).Run();
}

std::vector<std::uint8_t> EncodeDib(const Pixmap &image, DibEncoding encoding) {
    // The side limit also keeps the size arithmetic within 32 bits: at most 32768 bytes a row
    // times 8192 rows, or 268435456. The product of the sides must match the pixel count, since
    // the loops below read every place through At.
    if (image.width <= 0 || image.height <= 0 || image.width > kMaxDibSide ||
        image.height > kMaxDibSide ||
        std::size_t(image.width) * std::size_t(image.height) != image.pixels.size()) {
        throw std::invalid_argument("EncodeDib needs a non-empty picture with one pixel per place");
    }
    const bool argb = encoding == DibEncoding::Argb32;
    const int bitCount = argb ? 32 : 24;
    const std::uint32_t stride = (std::uint32_t(image.width) * bitCount + 31) / 32 * 4;
    const std::uint32_t sizeImage = stride * std::uint32_t(image.height);
    const std::uint32_t headerSize = argb ? kV5HeaderSize : kInfoHeaderSize;

    std::vector<std::uint8_t> out;
    out.reserve(headerSize + sizeImage);
    Put32(out, headerSize);
    Put32(out, std::uint32_t(image.width));
    Put32(out, std::uint32_t(image.height));  // positive: bottom-up
    Put16(out, 1);                            // planes
    Put16(out, std::uint16_t(bitCount));
    Put32(out, argb ? kBiBitfields : kBiRgb);
    Put32(out, sizeImage);
    Put32(out, 2835);  // 72 dots per inch, in dots per metre
    Put32(out, 2835);
    Put32(out, 0);  // colours used
    Put32(out, 0);  // colours important
    // These fields bring the 40 bytes so far to the 124 that headerSize announced: 16 for masks, 4
    // for the colour space, 48 of zeros and 16 for the last four. Any change must keep that sum,
    // as readers find the pixels by it.
    if (argb) {
        Put32(out, 0x00FF0000);
        Put32(out, 0x0000FF00);
        Put32(out, 0x000000FF);
        Put32(out, 0xFF000000);
        Put32(out, 0x73524742);             // colour space 'sRGB'
        out.insert(out.end(), 36 + 12, 0);  // end points and gamma, unused for sRGB
        Put32(out, 4);                      // rendering intent: pictures
        Put32(out, 0);                      // profile data
        Put32(out, 0);                      // profile size
        Put32(out, 0);                      // reserved
    }
    // The positive height written above promises bottom-up rows, so the last row of the image goes
    // first.
    for (int row = image.height - 1; row >= 0; --row) {
        const std::size_t lineStart = out.size();
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.At(x, row);
            out.push_back(std::uint8_t(p));
            out.push_back(std::uint8_t(p >> 8));
            out.push_back(std::uint8_t(p >> 16));
            if (argb)
                out.push_back(std::uint8_t(p >> 24));
        }
        // Pads the row with zeros up to the stride: 71 pixels at 24 bits write 213 bytes and gain
        // 3. Rows of 32-bit pixels already fill it.
        out.resize(lineStart + stride, 0);
    }
    return out;
}

}  // namespace zumeko
