// The value of a typed answer: + - * / ^ and parentheses over whole numbers,
// computed exactly as a fraction, or an input error with a one-line reason.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/fraction.h"
#include "core/rules.h"

namespace zumeko {

// What is wrong with an answer that has no value. The figures that go with
// each kind are in EvalError: `position` (counted in characters from 1),
// `symbol` (an operator, or the character that has no place) and `figure`.
enum class EvalErrorKind {
    Empty,                // nothing to evaluate
    InvalidUtf8,          // position: the character that is not valid UTF-8
    UnexpectedCharacter,  // position; symbol: the character ("" for a control one) and/or
                          // figure: its code point, U+XXXX
    UnexpectedByte,       // position; figure: a byte that starts no ASCII character, 0xXX
    SplitNumber,          // position: the digit after the blank
    NumberAfterClose,     // position: the number that follows ')'
    StartsWithOperator,   // symbol: the operator
    OperatorAfterOpen,    // symbol, position: the operator that follows '('
    TwoOperators,         // position: the second operator
    OpenAfterValue,       // position: the '(' with no operator before it
    UnmatchedClose,       // position: the ')' with no '('
    EmptyParentheses,     // position: their '('
    OperatorBeforeClose,  // symbol: the operator, position: the ')' after it
    EndsWithOperator,     // symbol: the operator
    EndsWithOpen,         // the last character is '('
    Unclosed,             // figure: how many '(' are never closed
    NumberTooLarge,       // position: the number's first digit
    DivisionByZero,       // a division by zero
    ZeroToNegativePower,  // 0 raised to a negative power
    FractionalExponent,   // figure: the exponent
    OutOfRange,           // a value beyond the range of Fraction
    PowerNotAllowed,      // position: a '^' where the rules leave powers out
};

// An answer that has no value: bad syntax, division by zero, a non-integer
// exponent or a value beyond the range of Fraction. The kind and its figures
// are for a front end to word in the player's language; what() is a one-line
// English account for logs and tests.
class EvalError : public std::runtime_error {
public:
    explicit EvalError(EvalErrorKind kind, std::size_t position = 0, std::string symbol = {},
                       std::string figure = {});

    EvalErrorKind kind() const { return FKind; }
    std::size_t position() const { return FPosition; }
    const std::string &symbol() const { return FSymbol; }
    const std::string &figure() const { return FFigure; }

private:
    EvalErrorKind FKind;
    std::size_t FPosition;
    std::string FSymbol;
    std::string FFigure;
};

// Reads ASCII text only: runs of decimal digits (leading zeros allowed), the
// binary operators + - * / ^ and parentheses; nothing else, not even blanks
// (NormalizeEntry turns pasted text into this form). Precedence, highest
// first: parentheses, ^, then * and /, then + and -, each level grouping from
// left to right (2^3^2 is 64). There is no sign: -3 and 3*-2 are errors.
// An exponent must be a whole number; a negative one gives the reciprocal.
// Work and memory grow linearly with the text, whatever its nesting.
// Under rules without powers a '^' is an error of its own, found with the
// other errors of form in the order they stand.
Fraction EvalExpression(std::string_view text, const Rules &rules = {});

// One operator of the above (+ - * / ^) applied to two values, as the
// evaluator applies it: throws EvalError for a division by zero, 0 to a
// negative power, an exponent that is not whole and a result out of range.
// For anything that combines values outside a typed text by the same rules.
// Throws std::invalid_argument for any other op.
Fraction ApplyOperator(char op, const Fraction &a, const Fraction &b);

}  // namespace zumeko
