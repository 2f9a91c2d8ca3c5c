// Reading a line of the records file from left to right: each Take* takes
// what it reads off the front of `text`, and leaves `text` alone when what
// is there is not what it wants.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace zumeko {

// A whole number of at most 15 digits at the cursor, up to max.
inline bool TakeNumber(std::string_view &text, std::int64_t max, std::int64_t &value) {
    std::size_t n = 0;
    while (n < text.size() && n < 16 && text[n] >= '0' && text[n] <= '9')
        ++n;
    if (n == 0 || n > 15)
        return false;
    std::int64_t v = 0;
    for (std::size_t k = 0; k < n; ++k)
        v = v * 10 + (text[k] - '0');
    if (v > max)
        return false;
    value = v;
    text.remove_prefix(n);
    return true;
}

inline bool TakeChar(std::string_view &text, char c) {
    if (text.empty() || text.front() != c)
        return false;
    text.remove_prefix(1);
    return true;
}

// The next word up to a blank or the end.
inline std::string_view TakeWord(std::string_view &text) {
    const std::size_t end = std::min(text.find(' '), text.size());
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    return word;
}

}  // namespace zumeko
