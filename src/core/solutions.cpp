#include "core/solutions.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/fraction.h"
#include "core/pairstep.h"

namespace zumeko {
namespace {

// ---- Canonical forms ------------------------------------------------------

enum class Kind : std::uint8_t { Product, Sum, Leaf };  // also the order of kinds in a bag

struct Item;

// A flattened calculation. A sum's items are products and leaves, a product's
// items are sums and leaves. Value is the form's own value, never negative.
struct Form {
    Kind kind = Kind::Leaf;
    Fraction value;
    std::vector<Item> items;  // sorted by CompareItems
};

// One term of a sum (inverse: subtracted) or one factor of a product (inverse: divided).
struct Item {
    bool inverse = false;
    Form form;
};

// A calculation's value is (negated ? -1 : 1) * form.value. The plain 1s it
// multiplies by and the plain 0s it adds are not in form: they count in units
// and zeros and go back on the outside of the whole calculation when printed.
struct Canon {
    bool negated = false;
    Form form;
    int units = 0;
    int zeros = 0;
};

int CompareForms(const Form &a, const Form &b);

int CompareItems(const Item &a, const Item &b) {
    if (a.inverse != b.inverse)
        return a.inverse ? 1 : -1;
    return CompareForms(a.form, b.form);
}

int CompareItemLists(const std::vector<Item> &a, const std::vector<Item> &b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (int c = CompareItems(a[i], b[i]))
            return c;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

// A total order: bracketed kinds before plain numbers, numbers ascending,
// compound forms by their sorted items.
int CompareForms(const Form &a, const Form &b) {
    if (a.kind != b.kind)
        return a.kind < b.kind ? -1 : 1;
    if (a.kind == Kind::Leaf) {
        if (a.value == b.value)
            return 0;
        return Less(a.value, b.value) ? -1 : 1;
    }
    return CompareItemLists(a.items, b.items);
}

void SortItems(std::vector<Item> &items) {
    std::sort(items.begin(), items.end(),
              [](const Item &a, const Item &b) { return CompareItems(a, b) < 0; });
}

Fraction Magnitude(const Fraction &v) {
    // The numerator is kept within +-INT64_MAX, so negating it cannot overflow.
    return Less(v, Fraction(0)) ? *Fraction::Make(-v.Num(), v.Den()) : v;
}

bool IsOne(const Fraction &v) {
    return v == Fraction(1);
}

Canon LeafCanon(int value) {
    Canon c;
    c.form.kind = Kind::Leaf;
    c.form.value = Fraction(value);
    return c;
}

// Adds an operand to a sum, subtracted when minus is set.
void AppendTerm(std::vector<Item> &terms, const Canon &operand, bool minus) {
    const bool sign = minus != operand.negated;
    if (operand.form.kind == Kind::Sum) {
        for (const Item &term : operand.form.items)
            terms.push_back({term.inverse != sign, term.form});
    } else {
        terms.push_back({sign, operand.form});
    }
}

// Adds an operand to a product, divided when divide is set.
void AppendFactor(std::vector<Item> &factors, const Canon &operand, bool divide, bool &negated) {
    negated = negated != operand.negated;
    if (operand.form.kind == Kind::Product) {
        for (const Item &factor : operand.form.items) {
            factors.push_back({factor.inverse != divide, factor.form});
        }
    } else {
        factors.push_back({divide, operand.form});
    }
}

bool IsNumber(const Item &item, const Fraction &number) {
    return item.form.kind == Kind::Leaf && item.form.value == number;
}

// Takes every plain `number` out of items (counting them in taken), unless
// nothing that keeps the bag printable would be left without them; then one stays.
void TakeOut(std::vector<Item> &items, const Fraction &number, int &taken) {
    const auto isIt = [&](const Item &item) { return IsNumber(item, number); };
    const auto count = static_cast<int>(std::count_if(items.begin(), items.end(), isIt));
    if (count == 0)
        return;
    const bool othersLead = std::any_of(items.begin(), items.end(),
                                        [&](const Item &i) { return !i.inverse && !isIt(i); });
    Item kept = *std::find_if(items.begin(), items.end(), isIt);
    std::erase_if(items, isIt);
    taken += count;
    if (!othersLead) {
        items.push_back(std::move(kept));
        --taken;
    }
}

// The canonical sum of terms whose total is value.
Canon MakeSum(std::vector<Item> terms, const Fraction &value, Canon c) {
    const bool negative = Less(value, Fraction(0));
    for (Item &term : terms) {
        if (term.form.value.IsZero()) {
            term.inverse = false;  // x+0 is x-0
        } else if (negative) {
            term.inverse = !term.inverse;
        }
    }
    TakeOut(terms, Fraction(0), c.zeros);
    SortItems(terms);
    if (value.IsZero()) {
        // Neither orientation of a zero sum is the positive one: take the smaller.
        std::vector<Item> flipped = terms;
        for (Item &term : flipped) {
            if (!term.form.value.IsZero())
                term.inverse = !term.inverse;
        }
        SortItems(flipped);
        if (CompareItemLists(flipped, terms) < 0)
            terms = std::move(flipped);
    }
    c.negated = negative;
    if (terms.size() == 1) {
        c.form = std::move(terms.front().form);  // what the zeros were added to
        return c;
    }
    c.form.kind = Kind::Sum;
    c.form.value = Magnitude(value);
    c.form.items = std::move(terms);
    return c;
}

// The canonical product of factors whose value is value (negated: less than 0).
Canon MakeProduct(std::vector<Item> factors, bool negated, const Fraction &value, Canon c) {
    for (Item &factor : factors) {
        // x*1 is x/1, and in a product that is zero anyway 0*x is 0/x.
        if (value.IsZero() || IsOne(factor.form.value))
            factor.inverse = false;
    }
    TakeOut(factors, Fraction(1), c.units);
    c.negated = negated && !value.IsZero();
    if (factors.size() == 1) {
        c.form = std::move(factors.front().form);  // what the ones multiplied
        return c;
    }
    SortItems(factors);
    c.form.kind = Kind::Product;
    c.form.value = Magnitude(value);
    c.form.items = std::move(factors);
    return c;
}

enum class Op : std::uint8_t { Add, Subtract, Multiply, Divide };

// The canonical form of "left op right", whose value the enumeration already knows.
Canon Combine(Op op, const Canon &left, const Canon &right, const Fraction &value) {
    Canon moved;  // the plain ones and zeros taken out of both operands
    moved.units = left.units + right.units;
    moved.zeros = left.zeros + right.zeros;
    std::vector<Item> items;
    if (op == Op::Add || op == Op::Subtract) {
        AppendTerm(items, left, false);
        AppendTerm(items, right, op == Op::Subtract);
        return MakeSum(std::move(items), value, moved);
    }
    bool negated = false;
    AppendFactor(items, left, false, negated);
    AppendFactor(items, right, op == Op::Divide, negated);
    return MakeProduct(std::move(items), negated, value, moved);
}

void Print(const Form &form, std::string &out) {
    switch (form.kind) {
        case Kind::Leaf:
            out += form.value.ToString();
            return;
        case Kind::Sum:
            // Terms are products and numbers, which bind tighter than + and -.
            for (std::size_t i = 0; i < form.items.size(); ++i) {
                if (i > 0)
                    out += form.items[i].inverse ? '-' : '+';
                Print(form.items[i].form, out);
            }
            return;
        case Kind::Product:
            for (std::size_t i = 0; i < form.items.size(); ++i) {
                if (i > 0)
                    out += form.items[i].inverse ? '/' : '*';
                const bool bracket = form.items[i].form.kind == Kind::Sum;
                if (bracket)
                    out += '(';
                Print(form.items[i].form, out);
                if (bracket)
                    out += ')';
            }
            return;
    }
}

// Puts count plain numbers at the end of form, a bag of kind, making one if need be.
void PutBack(Form &form, Kind kind, int count, const Fraction &number) {
    if (count == 0)
        return;
    if (form.kind != kind) {
        Form bag;
        bag.kind = kind;
        bag.value = form.value;  // adding 0 or multiplying by 1 keeps it
        bag.items.push_back({false, std::move(form)});
        form = std::move(bag);
    }
    Form plain;
    plain.value = number;
    form.items.insert(form.items.end(), count, Item{false, plain});  // last, where they read best
}

// The whole calculation, with the ones it was multiplied by and then the zeros
// it was added to put back on the outside (the ones on the first term of a sum,
// which is the same calculation): the form that is printed.
Form Outward(Canon solution) {
    Form form = std::move(solution.form);
    // A sum multiplied by 1 would need parentheses; its first term does not.
    Form &multiplied = form.kind == Kind::Sum ? form.items.front().form : form;
    PutBack(multiplied, Kind::Product, solution.units, Fraction(1));
    PutBack(form, Kind::Sum, solution.zeros, Fraction(0));
    return form;
}

// One step of the printed text in exact arithmetic; nothing for a result out
// of range or a division by zero.
std::optional<Fraction> Work(const Fraction &a, char op, const Fraction &b) {
    switch (op) {
        case '+':
            return Add(a, b);
        case '-':
            return Subtract(a, b);
        case '*':
            return Multiply(a, b);
        default:
            if (b.IsZero())
                return std::nullopt;
            return Divide(a, b);
    }
}

// The value of form as Print writes it, worked in the order the text reads
// (each item in turn, then the operation that joins it to the items before),
// each step appended to steps; nothing when a step has no value.
std::optional<Fraction> Work(const Form &form, std::vector<SolutionStep> &steps) {
    if (form.kind == Kind::Leaf)
        return form.value;
    if (form.items.empty())
        return std::nullopt;
    const bool sum = form.kind == Kind::Sum;
    std::optional<Fraction> value = Work(form.items.front().form, steps);
    for (std::size_t i = 1; value && i < form.items.size(); ++i) {
        const Item &item = form.items[i];
        const std::optional<Fraction> right = Work(item.form, steps);
        if (!right)
            return std::nullopt;
        const char op = sum ? (item.inverse ? '-' : '+') : (item.inverse ? '/' : '*');
        const std::optional<Fraction> result = Work(*value, op, *right);
        if (result)
            steps.push_back({*value, op, *right, *result});
        value = result;
    }
    return value;
}

// ---- Enumeration ----------------------------------------------------------

// One step in exact arithmetic; nothing for a division by zero.
std::optional<Fraction> Apply(PairStep step, const Fraction &a, const Fraction &b) {
    switch (step) {
        case PairStep::Add:
            return Add(a, b);
        case PairStep::Subtract:
            return Subtract(a, b);
        case PairStep::SubtractFrom:
            return Subtract(b, a);
        case PairStep::Multiply:
            return Multiply(a, b);
        case PairStep::Divide:
            if (b.IsZero())
                return std::nullopt;
            return Divide(a, b);
        case PairStep::DivideInto:
            if (a.IsZero())
                return std::nullopt;
            return Divide(b, a);
    }
    return std::nullopt;
}

// One expression over a subset of the values: its value and how it was made
// from an expression over the part `part` of the subset and one over the rest.
struct Entry {
    Fraction value;
    std::uint32_t left = 0;   // index among the expressions over part
    std::uint32_t right = 0;  // index among the expressions over the rest
    std::uint8_t part = 0;
    PairStep step = PairStep::Add;
};

class Enumerator {
public:
    Enumerator(std::span<const int> values, int target)
        : FValues(values.begin(), values.end()),
          FTarget(target),
          FFull((1u << values.size()) - 1),
          FEntries(FFull + 1),
          FCanons(FFull + 1) {}

    // The distinct solutions by their text, each with its steps when withSteps
    // is set (worked only once per text, not for each expression that prints so).
    using Found = std::map<std::string, std::vector<SolutionStep>>;
    Found Run(bool withSteps) {
        Found found;
        for (std::size_t i = 0; i < FValues.size(); ++i) {
            FEntries[1u << i].push_back({Fraction(FValues[i])});
        }
        if (FFull == 1) {
            if (FEntries[1][0].value == Fraction(FTarget))
                found.try_emplace(std::to_string(FValues[0]));  // no steps to take
            return found;
        }
        for (unsigned mask = 3; mask < FFull; ++mask) {
            if ((mask & (mask - 1)) == 0)
                continue;  // a single value, filled above
            ForEachCombination(mask, [&](const Entry &entry) { FEntries[mask].push_back(entry); });
        }
        ForEachCombination<true>(FFull, [&](const Entry &entry) {
            const Form form = Outward(CanonOf(entry, FFull));
            std::string text;
            Print(form, text);
            const auto [at, added] = found.try_emplace(std::move(text));
            if (added && withSteps) {
                std::vector<SolutionStep> &steps = at->second;
                steps.reserve(FValues.size() - 1);
                if (!Work(form, steps))
                    steps.clear();
            }
        });
        return found;
    }

private:
    // Every expression over mask: each split into two non-empty parts (once, the
    // part holding the lowest value first), each pair of sub-expressions, each
    // step; with kOnlyHits, only those that come to the target.
    template <bool kOnlyHits = false, class Sink>
    void ForEachCombination(unsigned mask, Sink &&sink) const {
        const unsigned lowest = mask & (~mask + 1);
        for (unsigned part = (mask - 1) & mask; part != 0; part = (part - 1) & mask) {
            if ((part & lowest) == 0)
                continue;
            const std::vector<Entry> &lefts = FEntries[part];
            const std::vector<Entry> &rights = FEntries[mask ^ part];
            for (std::uint32_t l = 0; l < lefts.size(); ++l) {
                for (std::uint32_t r = 0; r < rights.size(); ++r) {
                    for (PairStep step : kPairSteps) {
                        const auto part8 = static_cast<std::uint8_t>(part);
                        if constexpr (kOnlyHits) {
                            if (Hits(step, lefts[l].value, rights[r].value))
                                sink(Entry{Fraction(FTarget), l, r, part8, step});
                        } else {
                            std::optional<Fraction> v =
                                Apply(step, lefts[l].value, rights[r].value);
                            if (v)
                                sink(Entry{*v, l, r, part8, step});
                        }
                    }
                }
            }
        }
    }

    // Whether "a step b" is exactly the target. Most expressions are tried only
    // at this last step, so it cross-multiplies instead of reducing a fraction,
    // while the parts are small enough for 128 bits.
    bool Hits(PairStep step, const Fraction &a, const Fraction &b) const {
        constexpr std::int64_t kSmall = std::int64_t{1} << 31;
        const auto small = [&](const Fraction &f) {
            return f.Num() < kSmall && f.Num() > -kSmall && f.Den() < kSmall;
        };
        if (!small(a) || !small(b)) {
            const std::optional<Fraction> v = Apply(step, a, b);
            return v && *v == Fraction(FTarget);
        }
        using Wide = __int128;
        const Wide an = a.Num(), ad = a.Den(), bn = b.Num(), bd = b.Den(), t = FTarget;
        switch (step) {
            case PairStep::Add:
                return an * bd + bn * ad == t * ad * bd;
            case PairStep::Subtract:
                return an * bd - bn * ad == t * ad * bd;
            case PairStep::SubtractFrom:
                return bn * ad - an * bd == t * ad * bd;
            case PairStep::Multiply:
                return an * bn == t * ad * bd;
            case PairStep::Divide:
                return bn != 0 && an * bd == t * ad * bn;
            case PairStep::DivideInto:
                return an != 0 && bn * ad == t * bd * an;
        }
        return false;
    }

    // Canonical forms are needed only for the few expressions that hit the
    // target, so they are built on demand and kept for sub-expressions shared
    // between hits.
    const Canon &CanonAt(unsigned mask, std::uint32_t index) {
        std::vector<std::optional<Canon>> &memo = FCanons[mask];
        if (memo.empty())
            memo.resize(FEntries[mask].size());
        if (!memo[index]) {
            const Entry &entry = FEntries[mask][index];
            memo[index] =
                (mask & (mask - 1)) == 0 ? LeafCanon(FValues[Bit(mask)]) : CanonOf(entry, mask);
        }
        return *memo[index];
    }

    Canon CanonOf(const Entry &entry, unsigned mask) {
        const Canon &a = CanonAt(entry.part, entry.left);
        const Canon &b = CanonAt(mask ^ entry.part, entry.right);
        switch (entry.step) {
            case PairStep::Add:
                return Combine(Op::Add, a, b, entry.value);
            case PairStep::Subtract:
                return Combine(Op::Subtract, a, b, entry.value);
            case PairStep::SubtractFrom:
                return Combine(Op::Subtract, b, a, entry.value);
            case PairStep::Multiply:
                return Combine(Op::Multiply, a, b, entry.value);
            case PairStep::Divide:
                return Combine(Op::Divide, a, b, entry.value);
            case PairStep::DivideInto:
                return Combine(Op::Divide, b, a, entry.value);
        }
        return {};
    }

    static std::size_t Bit(unsigned mask) {
        std::size_t i = 0;
        while ((mask & 1u) == 0) {
            mask >>= 1;
            ++i;
        }
        return i;
    }

    std::vector<int> FValues;
    int FTarget;
    unsigned FFull;
    std::vector<std::vector<Entry>> FEntries;                // by subset of the values
    std::vector<std::vector<std::optional<Canon>>> FCanons;  // alongside FEntries
};

}  // namespace

namespace {

void CheckRequest(std::span<const int> values, int target) {
    if (values.empty())
        throw std::invalid_argument("no values to combine");
    if (values.size() > static_cast<std::size_t>(kMaxSolutionValues)) {
        throw std::invalid_argument("at most " + std::to_string(kMaxSolutionValues) +
                                    " values can be combined");
    }
    for (int v : values) {
        if (v < 0)
            throw std::invalid_argument("value " + std::to_string(v) + " is negative");
    }
    if (target < 0) {
        throw std::invalid_argument("target " + std::to_string(target) + " is negative");
    }
}

}  // namespace

std::vector<std::string> DistinctSolutions(std::span<const int> values, int target) {
    CheckRequest(values, target);
    Enumerator::Found found = Enumerator(values, target).Run(false);
    std::vector<std::string> texts;
    texts.reserve(found.size());
    while (!found.empty())
        texts.push_back(std::move(found.extract(found.begin()).key()));
    return texts;
}

std::vector<Solution> DistinctSolutionsWithSteps(std::span<const int> values, int target) {
    CheckRequest(values, target);
    Enumerator::Found found = Enumerator(values, target).Run(true);
    std::vector<Solution> solutions;
    solutions.reserve(found.size());
    while (!found.empty()) {
        auto node = found.extract(found.begin());
        solutions.push_back({std::move(node.key()), std::move(node.mapped())});
    }
    return solutions;
}

}  // namespace zumeko
