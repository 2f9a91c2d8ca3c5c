#include "core/evaluator.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "core/ascii.h"

namespace zumeko {
namespace {

bool IsOperator(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
}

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

std::string Quoted(char c) {
    return std::string("'") + c + "'";
}

std::string Position(std::size_t index) {
    return "position " + std::to_string(index + 1);
}

// How a character that has no place in an expression is named in a message.
std::string Describe(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x21 && u < 0x7f)
        return Quoted(c);
    static constexpr char kHex[] = "0123456789ABCDEF";
    if (u < 0x80)
        return std::string("U+00") + kHex[u >> 4] + kHex[u & 15];
    return std::string("byte 0x") + kHex[u >> 4] + kHex[u & 15];
}

// The grammar check, done before any arithmetic so that a text is judged by
// its form first, and so that the evaluation below can trust its input. One
// step per token, each knowing only what came just before it and how many
// parentheses are open.
class SyntaxCheck {
public:
    static constexpr char kOpen = '(';
    static constexpr char kClose = ')';

    void Run(std::string_view text) {
        if (text.empty())
            throw EvalError("the expression is empty");
        for (std::size_t k = 0; k < text.size(); ++k) {
            const char c = text[k];
            if (IsDigit(c)) {
                Number(k);
                while (k + 1 < text.size() && IsDigit(text[k + 1]))
                    ++k;
            } else if (IsOperator(c)) {
                Operator(c, k);
            } else if (c == kOpen) {
                Open(k);
            } else if (c == kClose) {
                Close(k);
            } else {
                throw EvalError("unexpected character " + Describe(c) + " at " + Position(k));
            }
        }
        End();
    }

private:
    enum class Last { Start, Number, Open, Close, Operator };

    void Number(std::size_t k) {
        if (FLast == Last::Close)
            throw EvalError("a number cannot follow ')' at " + Position(k));
        FLast = Last::Number;
    }

    void Operator(char c, std::size_t k) {
        if (FLast == Last::Start)
            throw EvalError("the expression starts with the operator " + Quoted(c) +
                            " (there are no signs, only operators between two numbers)");
        if (FLast == Last::Open)
            throw EvalError("the operator " + Quoted(c) + " at " + Position(k) +
                            " follows '(' (there are no signs)");
        if (FLast == Last::Operator)
            throw EvalError("two operators in a row at " + Position(k));
        FLast = Last::Operator;
        FLastOperator = c;
    }

    void Open(std::size_t k) {
        if (FLast == Last::Number || FLast == Last::Close)
            throw EvalError("'(' at " + Position(k) + " needs an operator before it");
        ++FDepth;
        FLast = Last::Open;
    }

    void Close(std::size_t k) {
        if (FDepth == 0)
            throw EvalError("')' at " + Position(k) + " has no matching '('");
        if (FLast == Last::Open)
            throw EvalError("empty parentheses at " + Position(k - 1));
        if (FLast == Last::Operator)
            throw EvalError("the operator " + Quoted(FLastOperator) + " before " + Position(k) +
                            " has no number after it");
        --FDepth;
        FLast = Last::Close;
    }

    void End() const {
        if (FLast == Last::Operator)
            throw EvalError("the expression ends with the operator " + Quoted(FLastOperator));
        if (FLast == Last::Open)
            throw EvalError("the expression ends with '('");
        if (FDepth == 1)
            throw EvalError("a '(' is never closed");
        if (FDepth > 1)
            throw EvalError(std::to_string(FDepth) + " '(' are never closed");
    }

    Last FLast = Last::Start;
    std::size_t FDepth = 0;
    char FLastOperator = 0;
};

void CheckSyntax(std::string_view text) {
    SyntaxCheck().Run(text);
}

Fraction ReadNumber(std::string_view text, std::size_t &k) {
    const std::size_t start = k;
    std::int64_t value = 0;
    for (; k < text.size() && IsDigit(text[k]); ++k) {
        if (__builtin_mul_overflow(value, 10, &value) ||
            __builtin_add_overflow(value, text[k] - '0', &value))
            throw EvalError("the number at " + Position(start) + " is too large");
    }
    return Fraction(value);
}

[[noreturn]] void OutOfRange() {
    throw EvalError("a value goes beyond the range of 64-bit fractions");
}

Fraction Apply(char op, const Fraction &a, const Fraction &b) {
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
                throw EvalError("division by zero");
            r = Divide(a, b);
            break;
        default:
            if (!b.IsInteger())
                throw EvalError("the exponent " + b.ToString() + " is not a whole number");
            if (a.IsZero() && b.Num() < 0)
                throw EvalError("division by zero (0 to a negative power)");
            // Power gives up within a few dozen squarings, so no exponent,
            // however large, costs more than that.
            r = Power(a, b.Num());
            break;
    }
    if (!r)
        OutOfRange();
    return *r;
}

// Operator precedence over explicit stacks, so that nesting depth costs
// memory on the heap, never stack frames. The stacks hold at most three
// pending operators per open parenthesis, because every level groups from
// the left and is folded as soon as an operator of lower or equal rank
// follows.
Fraction Evaluate(std::string_view text) {
    std::vector<Fraction> values;
    std::vector<char> ops;  // operators and '('
    const auto reduce = [&] {
        const Fraction b = values.back();
        values.pop_back();
        values.back() = Apply(ops.back(), values.back(), b);
        ops.pop_back();
    };
    for (std::size_t k = 0; k < text.size();) {
        const char c = text[k];
        if (IsDigit(c)) {
            values.push_back(ReadNumber(text, k));
            continue;
        }
        if (c == '(') {
            ops.push_back(c);
        } else if (c == ')') {
            while (ops.back() != '(')
                reduce();
            ops.pop_back();
        } else {
            while (!ops.empty() && ops.back() != '(' && Precedence(ops.back()) >= Precedence(c))
                reduce();
            ops.push_back(c);
        }
        ++k;
    }
    while (!ops.empty())
        reduce();
    return values.back();
}

}  // namespace

Fraction EvalExpression(std::string_view text) {
    CheckSyntax(text);
    return Evaluate(text);
}

}  // namespace zumeko
