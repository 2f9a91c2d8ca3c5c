// What the answer entry accepts: the keystroke filter, and the reading of
// pasted text (full-width forms, × ÷ and blanks) into the evaluator's ASCII.
#pragma once

#include <string>
#include <string_view>

#include "core/rules.h"

namespace zumeko {

// The character a Backspace keystroke brings, which the entry lets through.
inline constexpr char32_t kBackspace = U'\b';

// The characters a keystroke may put into the entry: Backspace, the digits,
// + - * / ^ and the parentheses, in their ASCII and full-width forms, and × and
// ÷ (the characters NormalizeEntry reads as these), ^ only under rules that
// allow powers. Everything else is dropped.
bool KeystrokeAllowed(char32_t c, const Rules &rules = {});

// Turns UTF-8 entry text into the ASCII form EvalExpression reads: the
// full-width digits, operators and parentheses that a Chinese input method
// produces become their ASCII forms, × becomes * and ÷ becomes /, and blanks
// (space, tab, line breaks, no-break and ideographic spaces) between tokens
// are dropped. Throws EvalError for any other character, for invalid UTF-8,
// and for a blank between two digits (two numbers with nothing between them
// must not silently read as one).
std::string NormalizeEntry(std::string_view utf8);

}  // namespace zumeko
