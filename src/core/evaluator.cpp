/*
 * Checks an ASCII expression and then computes its exact value as a fraction. EvalExpression first
 * runs CheckSyntax over the whole text and only then Evaluate, which works with a stack of values
 * and a stack of operators and folds them through ApplyOperator. The order is essential, because
 * Evaluate reads the tops of its stacks without testing for empty ones. Failures in the text or
 * its arithmetic leave as EvalError, carrying a kind and, where they apply, a position counted
 * from 1, a symbol and a figure.
 */
#include "core/evaluator.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ascii.h"

namespace zumeko {
namespace {
// Declared ahead because the EvalError constructor calls it, while its definition needs the
// helpers further down.
std::string Account(EvalErrorKind kind, std::size_t position, const std::string &symbol,
                    const std::string &figure);
}  // namespace

// The base class is built first, so Account reads symbol and figure before they are moved into the
// members. Building the message from the members instead would read them before they exist.
EvalError::EvalError(EvalErrorKind kind, std::size_t position, std::string symbol,
                     std::string figure)
    : std::runtime_error(Account(kind, position, symbol, figure)),
      FKind(kind),
      FPosition(position),
      FSymbol(std::move(symbol)),
      FFigure(std::move(figure)) {}

namespace {

bool IsOperator(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
}

// The default covers + and -. An open parenthesis would also land there, so Evaluate tests for '('
// before it compares ranks.
int Precedence(char op) {
    switch (op) {
        case '^':
            return 3;
        case '*':
        case '/':
            return 2;
        default:
            return 1;
    }
}

std::string Quoted(std::string_view symbol) {
    // Appended piece by piece: GCC 12 at -O3 warns (wrongly) about "'" + std::string(...).
    std::string out;
    out.reserve(symbol.size() + 2);
    out += '\'';
    out += symbol;
    out += '\'';
    return out;
}

std::string Position(std::size_t position) {
    return "position " + std::to_string(position);
}

// The one-line English account of an error, for logs and tests; players get
// theirs worded by the front end from the kind and figures.
std::string Account(EvalErrorKind kind, std::size_t position, const std::string &symbol,
                    const std::string &figure) {
    switch (kind) {
        case EvalErrorKind::Empty:
            return "the expression is empty";
        case EvalErrorKind::InvalidUtf8:
            return "the text is not valid UTF-8 at character " + std::to_string(position);
        case EvalErrorKind::UnexpectedCharacter: {
            // Whichever of the two is present names the character; with both, the figure follows
            // in parentheses, as in 'x' (U+0078).
            std::string named = symbol.empty()   ? figure
                                : figure.empty() ? Quoted(symbol)
                                                 : Quoted(symbol) + " (" + figure + ")";
            return "unexpected character " + named + " at " + Position(position);
        }
        case EvalErrorKind::UnexpectedByte:
            return "unexpected character byte " + figure + " at " + Position(position);
        case EvalErrorKind::SplitNumber:
            return "a blank splits the number before " + Position(position);
        case EvalErrorKind::NumberAfterClose:
            return "a number cannot follow ')' at " + Position(position);
        case EvalErrorKind::StartsWithOperator:
            return "the expression starts with the operator " + Quoted(symbol) +
                   " (there are no signs, only operators between two numbers)";
        case EvalErrorKind::OperatorAfterOpen:
            return "the operator " + Quoted(symbol) + " at " + Position(position) +
                   " follows '(' (there are no signs)";
        case EvalErrorKind::TwoOperators:
            return "two operators in a row at " + Position(position);
        case EvalErrorKind::OpenAfterValue:
            return "'(' at " + Position(position) + " needs an operator before it";
        case EvalErrorKind::UnmatchedClose:
            return "')' at " + Position(position) + " has no matching '('";
        case EvalErrorKind::EmptyParentheses:
            return "empty parentheses at " + Position(position);
        case EvalErrorKind::OperatorBeforeClose:
            return "the operator " + Quoted(symbol) + " before " + Position(position) +
                   " has no number after it";
        case EvalErrorKind::EndsWithOperator:
            return "the expression ends with the operator " + Quoted(symbol);
        case EvalErrorKind::EndsWithOpen:
            return "the expression ends with '('";
        case EvalErrorKind::Unclosed:
            // The figure is the count of open parentheses in decimal, as End writes it, so "1"
            // picks the singular wording.
            return figure == "1" ? "a '(' is never closed" : figure + " '(' are never closed";
        case EvalErrorKind::NumberTooLarge:
            return "the number at " + Position(position) + " is too large";
        case EvalErrorKind::DivisionByZero:
            return "division by zero";
        case EvalErrorKind::ZeroToNegativePower:
            return "division by zero (0 to a negative power)";
        case EvalErrorKind::FractionalExponent:
            return "the exponent " + figure + " is not a whole number";
        case EvalErrorKind::PowerNotAllowed:
            return "'^' at " + Position(position) + " is not allowed by the rules in force";
        case EvalErrorKind::OutOfRange:
            break;
    }
    return "a value goes beyond the range of 64-bit fractions";
}

// How a character that has no place in an expression is named: printable
// ASCII as itself, other ASCII by its code point, other bytes as bytes.
[[noreturn]] void Unexpected(char c, std::size_t k) {
    // Plain char may be signed, and a byte from 0x80 up would then be negative and index outside
    // kHex.
    const auto u = static_cast<unsigned char>(c);
    static constexpr char kHex[] = "0123456789ABCDEF";
    const std::string hex{kHex[u >> 4], kHex[u & 15]};
    // The range starts above the space, so a space is reported as U+0020 instead of as an
    // invisible symbol between quotes.
    if (u >= 0x21 && u < 0x7f)
        throw EvalError(EvalErrorKind::UnexpectedCharacter, k + 1, std::string(1, c));
    if (u < 0x80)
        throw EvalError(EvalErrorKind::UnexpectedCharacter, k + 1, {}, "U+00" + hex);
    throw EvalError(EvalErrorKind::UnexpectedByte, k + 1, {}, "0x" + hex);
}

std::string Op(char c) {
    return std::string(1, c);
}

// The grammar check, done before any arithmetic so that a text is judged by
// its form first, and so that the evaluation below can trust its input. One
// step per token, each knowing only what came just before it and how many
// parentheses are open.
class SyntaxCheck {
public:
    static constexpr char kOpen = '(';
    static constexpr char kClose = ')';

    explicit SyntaxCheck(bool power) : FPower(power) {}

    // Stops at the first error from the left. What can only be known once the text is over, such
    // as a parenthesis left open, is left to End.
    void Run(std::string_view text) {
        if (text.empty())
            throw EvalError(EvalErrorKind::Empty);
        for (std::size_t k = 0; k < text.size(); ++k) {
            const char c = text[k];
            if (IsDigit(c)) {
                Number(k);
                // Takes the rest of the digits as one token and stops on the last of them, since
                // the outer loop adds the final step. In "12+3", k goes from 0 to 1 here and then
                // to 2, the operator.
                while (k + 1 < text.size() && IsDigit(text[k + 1]))
                    ++k;
            } else if (IsOperator(c)) {
                Operator(c, k);
            } else if (c == kOpen) {
                Open(k);
            } else if (c == kClose) {
                Close(k);
            } else {
                Unexpected(c, k);
            }
        }
        End();
    }

private:
    // The kind of the token just read. Number and Close both end a complete value, so only an
    // operator or a ')' may follow them.
    enum class Last { Start, Number, Open, Close, Operator };

    // Last::Number needs no test, because Run swallows a whole run of digits in one call.
    void Number(std::size_t k) {
        if (FLast == Last::Close)
            throw EvalError(EvalErrorKind::NumberAfterClose, k + 1);
        FLast = Last::Number;
    }

    // The tests of place come before the test of the rules, so "^2" is reported as starting with
    // an operator even where powers are not allowed.
    void Operator(char c, std::size_t k) {
        if (FLast == Last::Start)
            throw EvalError(EvalErrorKind::StartsWithOperator, k + 1, Op(c));
        if (FLast == Last::Open)
            throw EvalError(EvalErrorKind::OperatorAfterOpen, k + 1, Op(c));
        if (FLast == Last::Operator)
            throw EvalError(EvalErrorKind::TwoOperators, k + 1);
        if (c == '^' && !FPower)
            throw EvalError(EvalErrorKind::PowerNotAllowed, k + 1, Op(c));
        FLast = Last::Operator;
        // Kept so that Close and End can name the operator that lacks its right-hand number.
        FLastOperator = c;
    }

    // There is no implied multiplication: "2(3)" and "(2)(3)" are both refused here.
    void Open(std::size_t k) {
        if (FLast == Last::Number || FLast == Last::Close)
            throw EvalError(EvalErrorKind::OpenAfterValue, k + 1);
        ++FDepth;
        FLast = Last::Open;
    }

    void Close(std::size_t k) {
        // Tested first, so "1+)" is reported as an unmatched ')' rather than as an operator
        // without a number. It also keeps the unsigned depth from wrapping below zero.
        if (FDepth == 0)
            throw EvalError(EvalErrorKind::UnmatchedClose, k + 1);
        // Here the position is k, not k + 1: it points at the '(' just before this character. For
        // "()" k is 1, and position 1 is reported.
        if (FLast == Last::Open)
            throw EvalError(EvalErrorKind::EmptyParentheses, k);
        if (FLast == Last::Operator)
            throw EvalError(EvalErrorKind::OperatorBeforeClose, k + 1, Op(FLastOperator));
        --FDepth;
        FLast = Last::Close;
    }

    // Last::Start cannot occur, as Run refuses empty text. A dangling last token is reported
    // before the depth, so "(1+" ends with an operator rather than being unclosed.
    void End() const {
        if (FLast == Last::Operator)
            throw EvalError(EvalErrorKind::EndsWithOperator, 0, Op(FLastOperator));
        if (FLast == Last::Open)
            throw EvalError(EvalErrorKind::EndsWithOpen);
        if (FDepth > 0)
            throw EvalError(EvalErrorKind::Unclosed, 0, {}, std::to_string(FDepth));
    }

    const bool FPower;
    Last FLast = Last::Start;
    std::size_t FDepth = 0;
    char FLastOperator = 0;
};

// A new checker is made for each text, because Run does not reset the state it leaves behind.
void CheckSyntax(std::string_view text, bool power) {
    SyntaxCheck(power).Run(text);
}

// Expects k on a digit and leaves it on the first character after the number.
Fraction ReadNumber(std::string_view text, std::size_t &k) {
    const std::size_t start = k;
    std::int64_t value = 0;
    for (; k < text.size() && IsDigit(text[k]); ++k) {
        // Each digit makes the value ten times itself plus the digit, with both operations
        // checked. 9223372036854775807 is still read, while one more is too large, and the error
        // points at the number's first digit.
        if (__builtin_mul_overflow(value, 10, &value) ||
            __builtin_add_overflow(value, text[k] - '0', &value))
            throw EvalError(EvalErrorKind::NumberTooLarge, start + 1);
    }
    return Fraction(value);
}

[[noreturn]] void OutOfRange() {
    throw EvalError(EvalErrorKind::OutOfRange);
}

// Operator precedence over explicit stacks, so that nesting depth costs
// memory on the heap, never stack frames. The stacks hold at most three
// pending operators per open parenthesis, because every level groups from
// the left and is folded as soon as an operator of lower or equal rank
// follows.
Fraction Evaluate(std::string_view text) {
    std::vector<Fraction> values;
    std::vector<char> ops;  // operators and '('
    // Folds the top operator with the two top values. The right operand was pushed last and so
    // comes off first; swapping the two would turn 8 - 3 into 3 - 8. The result replaces the left
    // operand in place.
    const auto reduce = [&] {
        const Fraction b = values.back();
        values.pop_back();
        values.back() = ApplyOperator(ops.back(), values.back(), b);
        ops.pop_back();
    };
    for (std::size_t k = 0; k < text.size();) {
        const char c = text[k];
        if (IsDigit(c)) {
            values.push_back(ReadNumber(text, k));
            // ReadNumber has already moved k past the digits, so the step at the end of the loop
            // must be skipped.
            continue;
        }
        if (c == '(') {
            ops.push_back(c);
        } else if (c == ')') {
            // Folds the group down to its own '('. The syntax check has matched the parentheses,
            // so the search cannot empty the stack.
            while (ops.back() != '(')
                reduce();
            ops.pop_back();
        } else {
            // Equal rank folds too, which groups from the left: 8-3-2 becomes 5-2, and 2^3^2 is
            // 8^2 = 64. In 2+3*4 the + ranks lower than *, so it waits and the product is folded
            // first. A '(' stops the folding at the edge of its group.
            while (!ops.empty() && ops.back() != '(' && Precedence(ops.back()) >= Precedence(c))
                reduce();
            ops.push_back(c);
        }
        ++k;
    }
    // Only operators remain by now, since each '(' was removed by its ')'. Folding them leaves a
    // single value.
    while (!ops.empty())
        reduce();
    return values.back();
}

}  // namespace

// The arithmetic functions return no value when the result does not fit, and the test after the
// switch turns that into OutOfRange. Cases with an error kind of their own are therefore caught
// before the arithmetic is tried.
Fraction ApplyOperator(char op, const Fraction &a, const Fraction &b) {
    std::optional<Fraction> r;
    switch (op) {
        case '+':
            r = Add(a, b);
            break;
        case '-':
            r = Subtract(a, b);
            break;
        case '*':
            r = Multiply(a, b);
            break;
        case '/':
            if (b.IsZero())
                throw EvalError(EvalErrorKind::DivisionByZero);
            r = Divide(a, b);
            break;
        case '^':
            // Comes before any use of b.Num() as the exponent: for 1/2 the numerator alone would
            // be read as 1.
            if (!b.IsInteger())
                throw EvalError(EvalErrorKind::FractionalExponent, 0, {}, b.ToString());
            if (a.IsZero() && b.Num() < 0)
                throw EvalError(EvalErrorKind::ZeroToNegativePower);
            // Power gives up within a few dozen squarings, so no exponent,
            // however large, costs more than that.
            r = Power(a, b.Num());
            break;
        default:
            // A wrong operator is a mistake of the caller, not of the text, so it is not an
            // EvalError. EvalExpression cannot cause it, as the syntax check lets through only the
            // five operators handled above.
            throw std::invalid_argument("not an operator: " + std::string(1, op));
    }
    if (!r)
        OutOfRange();
    return *r;
}

// Form is judged before arithmetic, so "1/0+" is reported for its dangling operator and not for
// the division by zero. Blanks and full-width signs are refused here; NormalizeEntry is what turns
// such text into the accepted form.
Fraction EvalExpression(std::string_view text, const Rules &rules) {
    CheckSyntax(text, rules.power);
    return Evaluate(text);
}

}  // namespace zumeko
