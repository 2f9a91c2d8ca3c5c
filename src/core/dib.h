// Device-independent bitmaps in their packed form (header, colour table, pixels), as bitmap
// resources hold them: a decoder that checks every header field before use, and an encoder.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace zumeko {

// A bitmap that cannot be decoded; what() says why in one line.
class DibError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Pixels row by row from the top, each 0xAARRGGBB with straight (not premultiplied) alpha.
struct Pixmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    friend bool operator==(const Pixmap &, const Pixmap &) = default;
};

// Bounds on a decoded picture. A card is 71 x 96; these leave room for any real card deck
// while keeping a forged header from asking for a huge buffer.
inline constexpr int kMaxDibSide = 8192;
inline constexpr std::int64_t kMaxDibPixels = std::int64_t(1) << 22;

// Decodes BITMAPCOREHEADER, BITMAPINFOHEADER and its V2 to V5 extensions at 1, 4, 8, 16, 24
// and 32 bits per pixel, uncompressed, RLE4, RLE8 and bit fields, top-down or bottom-up.
// Alpha comes only from an alpha mask of a bit-field picture; everything else is opaque.
// A run-length run that passes the end of its line is cut at the line's end; one below the
// last line, or a stream cut short, is damage. Throws DibError on anything damaged or unsupported;
// never reads outside `dib`.
Pixmap DecodeDib(std::span<const std::uint8_t> dib);

enum class DibEncoding {
    Rgb24,   // BITMAPINFOHEADER, 24 bits, no alpha
    Argb32,  // BITMAPV5HEADER, 32-bit bit fields with an alpha mask, sRGB
};

// A bottom-up packed DIB of `image`; throws std::invalid_argument on an empty or oversized one.
std::vector<std::uint8_t> EncodeDib(const Pixmap &image, DibEncoding encoding);

}  // namespace zumeko
