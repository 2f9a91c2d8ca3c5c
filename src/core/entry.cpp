#include "core/entry.h"

#include <string_view>

#include "core/ascii.h"
#include "core/evaluator.h"
#include "core/utf8.h"

namespace zumeko {
namespace {

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == 0xA0 || c == 0x3000;
}

// The characters an answer is written in: digits and these signs.
constexpr std::string_view kSigns = "+-*/^()";

bool IsExpressionChar(char32_t c) {
    return c < 0x80 && (IsDigit(char(c)) || kSigns.find(char(c)) != kSigns.npos);
}

// The ASCII form of an expression character, or 0 when c is none.
char AsciiForm(char32_t c) {
    if (c < 0x80)
        return IsExpressionChar(c) ? static_cast<char>(c) : 0;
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

// The code point as U+XXXX (at least four digits).
std::string CodePoint(char32_t c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string code = "U+";
    int shift = 12;
    while (shift < 20 && (c >> (shift + 4)) != 0)
        shift += 4;
    for (; shift >= 0; shift -= 4)
        code += kHex[(c >> shift) & 15];
    return code;
}

// A control character is named by its code point alone: as typed it would show nothing.
bool IsControl(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0);
}

}  // namespace

bool KeystrokeAllowed(char32_t c, const Rules &rules) {
    // A keyboard layout may type the signs a pasted answer holds (× ÷ （ ） and the full-width
    // digits): they are taken as typed, as they are when pasted.
    const char ascii = AsciiForm(c);
    return c == kBackspace || (ascii != 0 && (rules.power || ascii != '^'));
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
            throw EvalError(EvalErrorKind::InvalidUtf8, position);
        if (IsBlank(c)) {
            blankSinceLast = true;
            continue;
        }
        const char a = AsciiForm(c);
        if (a == 0)
            throw EvalError(
                EvalErrorKind::UnexpectedCharacter, position,
                IsControl(c) ? std::string() : std::string(utf8.substr(start, k - start)),
                CodePoint(c));
        const bool digit = a >= '0' && a <= '9';
        if (digit && blankSinceLast && !out.empty() && out.back() >= '0' && out.back() <= '9')
            throw EvalError(EvalErrorKind::SplitNumber, position);
        out += a;
        blankSinceLast = false;
    }
    return out;
}

}  // namespace zumeko
