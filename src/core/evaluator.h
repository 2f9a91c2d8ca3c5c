// The value of a typed answer: + - * / ^ and parentheses over whole numbers,
// computed exactly as a fraction, or an input error with a one-line reason.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/fraction.h"

namespace zumeko {

// An answer that has no value: bad syntax, division by zero, a non-integer
// exponent or a value beyond the range of Fraction. what() is one line.
class EvalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads ASCII text only: runs of decimal digits (leading zeros allowed), the
// binary operators + - * / ^ and parentheses; nothing else, not even blanks
// (NormalizeEntry turns pasted text into this form). Precedence, highest
// first: parentheses, ^, then * and /, then + and -, each level grouping from
// left to right (2^3^2 is 64). There is no sign: -3 and 3*-2 are errors.
// An exponent must be a whole number; a negative one gives the reciprocal.
// Work and memory grow linearly with the text, whatever its nesting.
Fraction EvalExpression(std::string_view text);

}  // namespace zumeko
