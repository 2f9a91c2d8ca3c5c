// Test texts as they appear in test names: control characters and invalid
// UTF-8 escaped as \xNN, long texts cut short.
#pragma once

#include <string>
#include <string_view>

#include "core/utf8.h"

inline std::string Printable(std::string_view text, std::size_t limit = 40) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (std::size_t k = 0; k < text.size() && k < limit;) {
        const std::size_t start = k;
        bool valid = true;
        const char32_t c = zumeko::DecodeUtf8(text, k, &valid);
        if (!valid || c < 0x20 || c == 0x7F) {
            const auto byte = static_cast<unsigned char>(text[start]);
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += text.substr(start, k - start);
        }
    }
    if (text.size() > limit)
        out += "...(" + std::to_string(text.size()) + " bytes)";
    return out;
}
