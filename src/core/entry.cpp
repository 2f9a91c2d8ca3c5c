#include "core/entry.h"

#include "core/evaluator.h"

namespace zumeko {
namespace {

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == 0xA0 || c == 0x3000;
}

// The ASCII form of an expression character, or 0 when c is none.
char AsciiForm(char32_t c) {
    if (c < 0x80) {
        const char a = static_cast<char>(c);
        if ((a >= '0' && a <= '9') || a == '+' || a == '-' || a == '*' || a == '/' || a == '^' ||
            a == '(' || a == ')')
            return a;
        return 0;
    }
    if (c >= 0xFF10 && c <= 0xFF19)
        return static_cast<char>('0' + (c - 0xFF10));
    switch (c) {
        case 0xFF08:  // （
            return '(';
        case 0xFF09:  // ）
            return ')';
        case 0xFF0A:  // ＊
            return '*';
        case 0xFF0B:  // ＋
            return '+';
        case 0xFF0D:  // －
            return '-';
        case 0xFF0F:  // ／
            return '/';
        case 0xFF3E:  // ＾
            return '^';
        case 0x00D7:  // ×
            return '*';
        case 0x00F7:  // ÷
            return '/';
        default:
            return 0;
    }
}

std::string Describe(char32_t c, std::string_view raw) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string code = "U+";
    int shift = 12;
    while (shift < 20 && (c >> (shift + 4)) != 0)
        shift += 4;
    for (; shift >= 0; shift -= 4)
        code += kHex[(c >> shift) & 15];
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0))
        return code;
    return "'" + std::string(raw) + "' (" + code + ")";
}

}  // namespace

bool KeystrokeAllowed(char32_t c) {
    return c == 8 || (c >= 40 && c <= 43) || c == 45 || c == 47 || (c >= 48 && c <= 57) || c == 94;
}

char32_t DecodeUtf8(std::string_view text, std::size_t &k, bool *valid) {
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

std::string NormalizeEntry(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    bool blankSinceLast = false;
    std::size_t position = 0;  // in characters, counted from 1 in messages
    for (std::size_t k = 0; k < utf8.size();) {
        const std::size_t start = k;
        bool valid = true;
        const char32_t c = DecodeUtf8(utf8, k, &valid);
        ++position;
        if (!valid)
            throw EvalError("the text is not valid UTF-8 at character " + std::to_string(position));
        if (IsBlank(c)) {
            blankSinceLast = true;
            continue;
        }
        const char a = AsciiForm(c);
        if (a == 0)
            throw EvalError("unexpected character " + Describe(c, utf8.substr(start, k - start)) +
                            " at position " + std::to_string(position));
        const bool digit = a >= '0' && a <= '9';
        if (digit && blankSinceLast && !out.empty() && out.back() >= '0' && out.back() <= '9')
            throw EvalError("a blank splits the number before position " +
                            std::to_string(position));
        out += a;
        blankSinceLast = false;
    }
    return out;
}

}  // namespace zumeko
