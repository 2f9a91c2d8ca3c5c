// The one UTF-8 decoder of the core: the entry, the verdict and the skin reader all read text
// through it, so they agree on what is valid.
#pragma once

#include <cstddef>
#include <string_view>

namespace zumeko {

// Decodes one code point at text[k], advancing k; answers U+FFFD and skips a byte when the
// text is not valid UTF-8 there (overlong, surrogate, beyond U+10FFFF, cut off), and then sets
// *valid to false.
inline char32_t DecodeUtf8(std::string_view text, std::size_t &k, bool *valid = nullptr) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(k);
    const auto fail = [&] {
        ++k;
        if (valid)
            *valid = false;
        return char32_t(0xFFFD);
    };
    if (valid)
        *valid = true;
    if (lead < 0x80) {
        ++k;
        return lead;
    }
    int length;
    char32_t c;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
    } else {
        return fail();
    }
    if (text.size() - k < std::size_t(length))
        return fail();
    for (int i = 1; i < length; ++i) {
        const unsigned char b = byte(k + i);
        if ((b & 0xC0) != 0x80)
            return fail();
        c = (c << 6) | (b & 0x3F);
    }
    const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return fail();
    k += length;
    return c;
}

}  // namespace zumeko
