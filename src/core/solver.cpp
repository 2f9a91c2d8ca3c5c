#include "core/solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "core/pairstep.h"

namespace zumeko {
namespace {

constexpr long double kTolerance = 1e-6L;

struct Move {
    unsigned char i, j;
    PairStep step;
};

// The game's own arithmetic: long double, any values, a hit within 1e-6.
class LongDoubleArithmetic {
public:
    using Value = long double;
    // A failed state is remembered by its exact values.
    using Key = long double;

    explicit LongDoubleArithmetic(int target) : FTarget(target) {}

    static Value Of(int v) { return v; }
    static bool IsZero(Value v) { return v == 0; }
    static Value Add(Value a, Value b) { return a + b; }
    static Value Subtract(Value a, Value b) { return a - b; }
    static Value Multiply(Value a, Value b) { return a * b; }
    static Value Divide(Value a, Value b) { return a / b; }
    static Key KeyOf(Value v) { return v; }

    bool Hits(Value v) const { return std::fabs(v - FTarget) <= kTolerance; }

    // The first step, in search order, that takes the last pair to the target.
    bool FinishPair(Value a, Value b, PairStep &step) const {
        if (Hits(a + b))
            step = PairStep::Add;
        else if (Hits(a - b))
            step = PairStep::Subtract;
        else if (Hits(b - a))
            step = PairStep::SubtractFrom;
        else if (Hits(a * b))
            step = PairStep::Multiply;
        else if (b != 0 && Hits(a / b))
            step = PairStep::Divide;
        else if (a != 0 && Hits(b / a))
            step = PairStep::DivideInto;
        else
            return false;
        return true;
    }

private:
    const long double FTarget;
};

// Exact fractions for small hands: numerator and denominator kept unreduced
// (the denominator may be negative, never 0) and compared by cross-multiplying,
// so no step divides. With at most kExactMaxValues values of at most
// kExactLargestValue, every value reached is a fraction whose denominator is
// below 13^4 = 28,561, so a value that is not the whole-number target lies
// more than 3e-5 from it; long double, whose rounding errors here are far
// below 1e-6, therefore decides every trial the same way, and a value that is
// exactly 0 is exactly 0 in both. The test over every covered hand and target
// holds the two searches to the same text.
class ExactArithmetic {
public:
    // Covered hands keep every term far inside 32 bits (below 2^15); the
    // products of FinishPair are taken in 64 bits.
    struct Value {
        std::int32_t num, den;
    };
    // Equal fractions of small terms divide to the same double, and distinct
    // ones to distinct doubles, so the quotient identifies a value.
    using Key = double;

    explicit ExactArithmetic(int target) : FTarget(target) {}

    static Value Of(int v) { return {v, 1}; }
    static bool IsZero(Value v) { return v.num == 0; }
    static Value Add(Value a, Value b) { return {a.num * b.den + b.num * a.den, a.den * b.den}; }
    static Value Subtract(Value a, Value b) {
        return {a.num * b.den - b.num * a.den, a.den * b.den};
    }
    static Value Multiply(Value a, Value b) { return {a.num * b.num, a.den * b.den}; }
    static Value Divide(Value a, Value b) { return {a.num * b.den, a.den * b.num}; }
    // + 0.0 turns a -0 (0 over a negative denominator) into 0.
    static Key KeyOf(Value v) {
        return v.den == 1 ? double(v.num) : double(v.num) / double(v.den) + 0.0;
    }

    bool Hits(Value v) const { return v.num == FTarget * v.den; }

    // The same trials as LongDoubleArithmetic::FinishPair, over a common denominator.
    bool FinishPair(Value a, Value b, PairStep &step) const {
        const std::int64_t an = a.num, ad = a.den, bn = b.num, bd = b.den;
        const std::int64_t x = an * bd;  // a over the common denominator
        const std::int64_t y = bn * ad;  // b over the common denominator
        const std::int64_t t = FTarget * ad * bd;
        if (x + y == t)
            step = PairStep::Add;
        else if (x - y == t)
            step = PairStep::Subtract;
        else if (y - x == t)
            step = PairStep::SubtractFrom;
        else if (an * bn == t)
            step = PairStep::Multiply;
        else if (bn != 0 && x == FTarget * ad * bn)
            step = PairStep::Divide;
        else if (an != 0 && y == FTarget * bd * an)
            step = PairStep::DivideInto;
        else
            return false;
        return true;
    }

private:
    const std::int64_t FTarget;
};

// A sub-state that has failed once fails again whatever the order of its
// values: every pair is tried with a symmetric set of operations, and + and *
// commute exactly. So a failed state is remembered as its sorted values and
// never searched twice within one solve. Only states below the whole hand and
// above a pair come round again, so there is one small hash table for each
// count of values from 3 up.
template <class Arithmetic>
class FailedStates {
public:
    using Value = typename Arithmetic::Value;

    // Forgets everything for a solve of count values.
    explicit FailedStates(int count) {
        for (int n = kLowest; n < count; ++n)
            FSlots[n - kLowest].fill(0);
    }

    // Whether the state of the first n values has failed before. When it has
    // not, slot is where Add puts it, and its key is already written where Add
    // keeps it: the state is sorted and hashed once, whether it is then found
    // or added. The searches below it touch only smaller counts, so both stay
    // valid until then.
    bool Contains(const Value *v, int n, unsigned &slot) {
        std::array<Key, kCapacity + 1> &keys = FKeys[n - kLowest];
        Key &key = keys[FCount[n - kLowest]];  // the spare entry when full
        MakeKey(v, n, key);
        const Table &slots = FSlots[n - kLowest];
        for (unsigned s = HashOf(key, n);; s = (s + 1) % kSlots) {
            if (slots[s] == 0) {
                slot = s;
                return false;
            }
            if (std::equal(key.begin(), key.begin() + n, keys[slots[s] - 1].begin()))
                return true;
        }
    }

    // Remembers the state of n values that Contains has just answered false
    // for, with the slot it gave.
    void Add(int n, unsigned slot) {
        int &count = FCount[n - kLowest];
        if (count == kCapacity)
            return;
        FSlots[n - kLowest][slot] = static_cast<std::uint8_t>(++count);
    }

private:
    using Key = std::array<typename Arithmetic::Key, kMaxSolverValues>;
    static constexpr int kLowest = 3;
    static constexpr int kLevels = kMaxSolverValues - kLowest;
    // Remembering pays only where a sub-search is big; a full table simply
    // stops remembering, which costs speed, never correctness. Half the slots
    // stay empty, so a probe ends soon.
    static constexpr int kCapacity = 64;
    static constexpr unsigned kSlots = 2 * kCapacity;
    using Table = std::array<std::uint8_t, kSlots>;  // 0 empty, else 1 + index into FKeys

    static void MakeKey(const Value *v, int n, Key &key) {
        // Insertion sort: n is at most kMaxSolverValues.
        for (int k = 0; k < n && k < kMaxSolverValues; ++k) {
            const auto x = Arithmetic::KeyOf(v[k]);
            int at = k;
            for (; at > 0 && key[at - 1] > x; --at)
                key[at] = key[at - 1];
            key[at] = x;
        }
    }

    // Equal keys hash alike: equal values have equal double roundings, and
    // + 0.0 makes -0 and 0 one.
    static unsigned HashOf(const Key &key, int n) {
        std::uint64_t h = 0;
        for (int k = 0; k < n; ++k)
            h = (h ^ std::bit_cast<std::uint64_t>(double(key[k]) + 0.0)) * 0x9E3779B97F4A7C15u;
        return unsigned(h >> 57) % kSlots;
    }

    std::array<Table, kLevels> FSlots;
    // Left uninitialised on purpose: only the first FCount[n] keys are read;
    // the one after them holds the key being looked up.
    std::array<std::array<Key, kCapacity + 1>, kLevels> FKeys;
    std::array<int, kLevels> FCount{};
};

// The search itself, the same in either arithmetic. It keeps only the values
// and the moves that led to the current state; the text is rebuilt from the
// moves once a solution is found.
template <class Arithmetic>
class Search {
public:
    using Value = typename Arithmetic::Value;

    Search(std::span<const int> values, int target)
        : FArithmetic(target), FCount(int(values.size())), FFailed(FCount) {
        for (int k = 0; k < FCount; ++k)
            FValues[k] = Arithmetic::Of(values[k]);
    }

    bool Run() {
        switch (FCount) {
            case 1:
                return Combine<1>();
            case 2:
                return Combine<2>();
            case 3:
                return Combine<3>();
            case 4:
                return Combine<4>();
            case 5:
                return Combine<5>();
            default:
                return Combine<6>();
        }
    }

    std::string Text(std::span<const int> values) const {
        std::array<std::string, kMaxSolverValues> texts;
        for (int k = 0; k < FCount; ++k)
            texts[k] = std::to_string(values[k]);
        for (int n = FCount; n > 1; --n) {
            const Move &m = FMoves[FCount - n];
            std::string ta = std::move(texts[m.i]);
            std::string tb = std::move(texts[m.j]);
            if (m.j != n - 1)
                texts[m.j] = std::move(texts[n - 1]);
            texts[m.i] = Join(m.step, ta, tb);
        }
        return texts[0];
    }

private:
    static std::string Join(PairStep step, const std::string &ta, const std::string &tb) {
        const std::string &left = IsReversed(step) ? tb : ta;
        const std::string &right = IsReversed(step) ? ta : tb;
        std::string s;
        s.reserve(left.size() + right.size() + 3);
        s += '(';
        s += left;
        s += SignOf(step);
        s += right;
        s += ')';
        return s;
    }

    // The count of live values is a template argument, so that each level's
    // loops are laid out for its own count and the last levels are inlined.
    template <int n>
    bool Combine() {
        if constexpr (n <= 1) {
            return FArithmetic.Hits(FValues[0]);
        } else {
            Move &move = FMoves[FCount - n];
            if constexpr (n == 2) {
                // The last pair: the same trials as below, without a call per trial.
                move.i = 0;
                move.j = 1;
                return FArithmetic.FinishPair(FValues[0], FValues[1], move.step);
            } else {
                // The whole hand is searched once; only its sub-states come
                // round again. (A hand of the most values is always the whole
                // hand: saying so keeps the compiler from warning about a
                // table it never reaches.)
                const bool remember = n < kMaxSolverValues && n < FCount;
                unsigned slot = 0;
                if (remember && FFailed.Contains(FValues.data(), n, slot))
                    return false;
                for (int i = 0; i < n; ++i) {
                    for (int j = i + 1; j < n; ++j) {
                        const Value a = FValues[i];
                        const Value b = FValues[j];
                        FValues[j] = FValues[n - 1];
                        move.i = static_cast<unsigned char>(i);
                        move.j = static_cast<unsigned char>(j);
                        if (TryAll<n>(a, b, i, move))
                            return true;
                        FValues[i] = a;
                        FValues[j] = b;
                    }
                }
                if (remember)
                    FFailed.Add(n, slot);
                return false;
            }
        }
    }

    template <int n>
    bool TryAll(Value a, Value b, int i, Move &move) {
        const auto attempt = [&](PairStep step, Value value) {
            FValues[i] = value;
            move.step = step;
            return Combine<n - 1>();
        };
        using A = Arithmetic;
        if (attempt(PairStep::Add, A::Add(a, b)))
            return true;
        if (attempt(PairStep::Subtract, A::Subtract(a, b)))
            return true;
        if (attempt(PairStep::SubtractFrom, A::Subtract(b, a)))
            return true;
        if (attempt(PairStep::Multiply, A::Multiply(a, b)))
            return true;
        if (!A::IsZero(b) && attempt(PairStep::Divide, A::Divide(a, b)))
            return true;
        if (!A::IsZero(a) && attempt(PairStep::DivideInto, A::Divide(b, a)))
            return true;
        return false;
    }

    const Arithmetic FArithmetic;
    const int FCount;
    std::array<Value, kMaxSolverValues> FValues{};
    std::array<Move, kMaxSolverValues> FMoves{};
    FailedStates<Arithmetic> FFailed;
};

void CheckCount(std::span<const int> values) {
    if (values.empty() || values.size() > std::size_t(kMaxSolverValues))
        throw std::invalid_argument("the solver takes 1 to " + std::to_string(kMaxSolverValues) +
                                    " values, not " + std::to_string(values.size()));
}

template <class Arithmetic>
std::string SolveWith(std::span<const int> values, int target) {
    Search<Arithmetic> search(values, target);
    if (!search.Run())
        return {};
    return search.Text(values);
}

SolverArithmetic Choose(std::span<const int> values, int target) {
    return ExactSearchCovers(values, target) ? SolverArithmetic::Exact
                                             : SolverArithmetic::LongDouble;
}

}  // namespace

bool ExactSearchCovers(std::span<const int> values, int target) {
    return !values.empty() && values.size() <= std::size_t(kExactMaxValues) && target >= 0 &&
           target <= kExactLargestTarget && std::all_of(values.begin(), values.end(), [](int v) {
               return v >= 0 && v <= kExactLargestValue;
           });
}

std::string SolveForTarget(std::span<const int> values, int target, SolverArithmetic arithmetic) {
    CheckCount(values);
    if (arithmetic == SolverArithmetic::LongDouble)
        return SolveWith<LongDoubleArithmetic>(values, target);
    if (!ExactSearchCovers(values, target))
        throw std::invalid_argument("the exact search does not cover these values and target");
    return SolveWith<ExactArithmetic>(values, target);
}

std::string SolveForTarget(std::span<const int> values, int target) {
    CheckCount(values);
    return SolveForTarget(values, target, Choose(values, target));
}

bool HasSolution(std::span<const int> values, int target) {
    CheckCount(values);
    if (Choose(values, target) == SolverArithmetic::Exact)
        return Search<ExactArithmetic>(values, target).Run();
    return Search<LongDoubleArithmetic>(values, target).Run();
}

}  // namespace zumeko
