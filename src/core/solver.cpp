#include "core/solver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace zumeko {
namespace {

constexpr long double kTolerance = 1e-6L;

// The six operations in the order they are tried on a pair (a, b).
enum Op : unsigned char { kAdd, kSubtract, kSubtractReversed, kMultiply, kDivide, kDivideReversed };

struct Move {
    unsigned char i, j;
    Op op;
};

// A sub-state that has failed once fails again whatever the order of its
// values: every pair is tried with a symmetric set of operations, and long
// double + and * commute exactly. So a failed state is remembered as its
// sorted values and never searched twice within one solve.
class FailedStates {
public:
    bool Contains(const long double *v, int n) const {
        const Key key = MakeKey(v, n);
        const Key *seen = FSeen[n].data();
        for (int k = 0; k < FCount[n]; ++k) {
            if (std::equal(key.begin(), key.begin() + n, seen[k].begin()))
                return true;
        }
        return false;
    }
    void Add(const long double *v, int n) {
        if (FCount[n] < kCapacity)
            FSeen[n][FCount[n]++] = MakeKey(v, n);
    }

private:
    using Key = std::array<long double, kMaxSolverValues>;
    // Remembering pays only where a sub-search is big; a full table simply
    // stops remembering, which costs speed, never correctness.
    static constexpr int kCapacity = 64;

    static Key MakeKey(const long double *v, int n) {
        Key key{};
        // Insertion sort: n is at most kMaxSolverValues.
        for (int k = 0; k < n && k < kMaxSolverValues; ++k) {
            int at = k;
            for (; at > 0 && key[at - 1] > v[k]; --at)
                key[at] = key[at - 1];
            key[at] = v[k];
        }
        return key;
    }

    // Left uninitialised on purpose: only the first FCount[n] keys are read.
    std::array<std::array<Key, kCapacity>, kMaxSolverValues + 1> FSeen;
    std::array<int, kMaxSolverValues + 1> FCount{};
};

// The search itself. It keeps only the values and the moves that led to the
// current state; the text is rebuilt from the moves once a solution is found.
class Search {
public:
    Search(std::span<const int> values, int target) : FTarget(target), FCount(int(values.size())) {
        if (values.empty() || values.size() > std::size_t(kMaxSolverValues))
            throw std::invalid_argument("the solver takes 1 to " +
                                        std::to_string(kMaxSolverValues) + " values, not " +
                                        std::to_string(values.size()));
        for (int k = 0; k < FCount; ++k)
            FValues[k] = values[k];
    }

    bool Run() { return Combine(FCount); }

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
            texts[m.i] = Join(m.op, ta, tb);
        }
        return texts[0];
    }

private:
    static std::string Join(Op op, const std::string &ta, const std::string &tb) {
        const bool reversed = op == kSubtractReversed || op == kDivideReversed;
        static constexpr char kSigns[] = {'+', '-', '-', '*', '/', '/'};
        const std::string &left = reversed ? tb : ta;
        const std::string &right = reversed ? ta : tb;
        std::string s;
        s.reserve(left.size() + right.size() + 3);
        s += '(';
        s += left;
        s += kSigns[op];
        s += right;
        s += ')';
        return s;
    }

    bool Hits(long double value) const { return std::fabs(value - FTarget) <= kTolerance; }

    // The last pair: which operation, if any, lands on the target. The same
    // trials as for a deeper level, without a call per trial.
    bool FinishPair(Move &move) {
        const long double a = FValues[0];
        const long double b = FValues[1];
        move.i = 0;
        move.j = 1;
        Op op;
        if (Hits(a + b))
            op = kAdd;
        else if (Hits(a - b))
            op = kSubtract;
        else if (Hits(b - a))
            op = kSubtractReversed;
        else if (Hits(a * b))
            op = kMultiply;
        else if (b != 0 && Hits(a / b))
            op = kDivide;
        else if (a != 0 && Hits(b / a))
            op = kDivideReversed;
        else
            return false;
        move.op = op;
        return true;
    }

    bool Combine(int n) {
        if (n <= 1)
            return Hits(FValues[0]);
        Move &move = FMoves[FCount - n];
        if (n == 2)
            return FinishPair(move);
        if (FFailed.Contains(FValues.data(), n))
            return false;
        for (int i = 0; i < n; ++i) {
            for (int j = i + 1; j < n; ++j) {
                const long double a = FValues[i];
                const long double b = FValues[j];
                FValues[j] = FValues[n - 1];
                move.i = static_cast<unsigned char>(i);
                move.j = static_cast<unsigned char>(j);
                if (TryAll(a, b, i, n, move))
                    return true;
                FValues[i] = a;
                FValues[j] = b;
            }
        }
        FFailed.Add(FValues.data(), n);
        return false;
    }

    bool TryAll(long double a, long double b, int i, int n, Move &move) {
        const auto attempt = [&](Op op, long double value) {
            FValues[i] = value;
            move.op = op;
            return Combine(n - 1);
        };
        if (attempt(kAdd, a + b))
            return true;
        if (attempt(kSubtract, a - b))
            return true;
        if (attempt(kSubtractReversed, b - a))
            return true;
        if (attempt(kMultiply, a * b))
            return true;
        if (b != 0 && attempt(kDivide, a / b))
            return true;
        if (a != 0 && attempt(kDivideReversed, b / a))
            return true;
        return false;
    }

    const long double FTarget;
    const int FCount;
    std::array<long double, kMaxSolverValues> FValues{};
    std::array<Move, kMaxSolverValues> FMoves{};
    FailedStates FFailed;
};

}  // namespace

std::string SolveForTarget(std::span<const int> values, int target) {
    Search search(values, target);
    if (!search.Run())
        return {};
    return search.Text(values);
}

bool HasSolution(std::span<const int> values, int target) {
    Search search(values, target);
    return search.Run();
}

}  // namespace zumeko
