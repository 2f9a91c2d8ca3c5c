// ASCII character classes and case-blind comparison for the formats the core
// reads: their names and keywords are ASCII, and other bytes (UTF-8 text)
// are never letters or digits here, whatever the locale says.
#pragma once

#include <algorithm>
#include <string_view>

namespace zumeko {

inline bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

inline char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether two names are the same but for the case of ASCII letters.
inline bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

inline bool StartsWithCaseBlind(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && SameName(text.substr(0, prefix.size()), prefix);
}

}  // namespace zumeko
