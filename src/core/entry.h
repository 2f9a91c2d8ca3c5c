// What the answer entry accepts: the keystroke filter, and the reading of
// pasted text (full-width forms, × ÷ and blanks) into the evaluator's ASCII.
#pragma once

#include <string>
#include <string_view>

namespace zumeko {

// The characters a keystroke may put into the entry: Backspace (8), the
// digits, + - * / ^ and the parentheses. Everything else is dropped.
bool KeystrokeAllowed(char32_t c);

// Turns UTF-8 entry text into the ASCII form EvalExpression reads: the
// full-width digits, operators and parentheses that a Chinese input method
// produces become their ASCII forms, × becomes * and ÷ becomes /, and blanks
// (space, tab, line breaks, no-break and ideographic spaces) between tokens
// are dropped. Throws EvalError for any other character, for invalid UTF-8,
// and for a blank between two digits (two numbers with nothing between them
// must not silently read as one).
std::string NormalizeEntry(std::string_view utf8);

// Decodes one code point at text[k], advancing k; answers U+FFFD and skips a
// byte when the text is not valid UTF-8 there (overlong, surrogate, cut off).
char32_t DecodeUtf8(std::string_view text, std::size_t &k, bool *valid = nullptr);

}  // namespace zumeko
