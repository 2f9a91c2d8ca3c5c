// Builds packed DIBs field by field for the tests, so a case can state exactly the header it
// means, including the damaged ones.
#pragma once

#include <cstdint>
#include <vector>

namespace zumeko::test {

struct DibBuilder {
    std::uint32_t headerSize = 40;
    std::int32_t width = 1;
    std::int32_t height = 1;
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
    std::uint32_t colorsUsed = 0;
    std::vector<std::uint32_t> masks =
        {};  // written after a 40-byte header, or inside a longer one
    std::vector<std::uint32_t> palette = {};  // 0x00RRGGBB; three bytes each in a core header
    std::vector<std::uint8_t> bits = {};

    std::vector<std::uint8_t> Build() const {
        std::vector<std::uint8_t> out;
        const auto u16 = [&](std::uint32_t v) {
            out.push_back(std::uint8_t(v));
            out.push_back(std::uint8_t(v >> 8));
        };
        const auto u32 = [&](std::uint32_t v) {
            u16(v & 0xFFFF);
            u16(v >> 16);
        };
        u32(headerSize);
        if (headerSize == 12) {
            u16(std::uint32_t(width));
            u16(std::uint32_t(height));
            u16(1);
            u16(bitCount);
        } else {
            u32(std::uint32_t(width));
            u32(std::uint32_t(height));
            u16(1);
            u16(bitCount);
            u32(compression);
            u32(sizeImage);
            u32(2835);
            u32(2835);
            u32(colorsUsed);
            u32(0);
            if (headerSize == 40) {
                for (std::uint32_t m : masks)
                    u32(m);
            } else {
                for (std::size_t i = 0; out.size() < headerSize; ++i) {
                    u32(i < masks.size() ? masks[i] : 0);
                }
                out.resize(headerSize);
            }
        }
        for (std::uint32_t c : palette) {
            out.push_back(std::uint8_t(c));
            out.push_back(std::uint8_t(c >> 8));
            out.push_back(std::uint8_t(c >> 16));
            if (headerSize != 12)
                out.push_back(0);
        }
        out.insert(out.end(), bits.begin(), bits.end());
        return out;
    }
};

}  // namespace zumeko::test
