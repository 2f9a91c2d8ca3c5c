#include "core/solutionways.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/fraction.h"

namespace zumeko {
namespace {

// ---- Reading a solution back into its sums and products -------------------

// A number, or a sum of terms (inverse: subtracted) or a product of factors
// (inverse: divided), as DistinctSolutions flattens them.
struct Item;
struct Node {
    enum class Kind { Number, Sum, Product } kind = Kind::Number;
    Fraction value;
    // A struct rather than a pair, which clang's library cannot make of a
    // type not yet complete.
    std::vector<Item> items;
};
struct Item {
    bool inverse;
    Node node;
};

class Reader {
public:
    explicit Reader(std::string_view text) : FText(text) {}

    std::optional<Node> Whole() {
        std::optional<Node> node = Sum();
        if (!node || FAt != FText.size())
            return std::nullopt;
        return node;
    }

private:
    char Peek() const { return FAt < FText.size() ? FText[FAt] : '\0'; }

    // items joined by the two operators `plus` and `minus`, each read by part.
    template <typename Part>
    std::optional<Node> Chain(Node::Kind kind, char plus, char minus, Part part) {
        std::optional<Node> first = part();
        if (!first)
            return std::nullopt;
        if (Peek() != plus && Peek() != minus)
            return first;
        Node node{kind, {}, {}};
        node.items.push_back({false, std::move(*first)});
        while (Peek() == plus || Peek() == minus) {
            const bool inverse = FText[FAt++] == minus;
            std::optional<Node> next = part();
            if (!next)
                return std::nullopt;
            node.items.push_back({inverse, std::move(*next)});
        }
        return node;
    }

    std::optional<Node> Sum() {
        return Chain(Node::Kind::Sum, '+', '-', [this] { return Product(); });
    }

    std::optional<Node> Product() {
        return Chain(Node::Kind::Product, '*', '/', [this] { return Factor(); });
    }

    std::optional<Node> Factor() {
        if (Peek() == '(') {
            ++FAt;
            std::optional<Node> inner = Sum();
            if (!inner || Peek() != ')')
                return std::nullopt;
            ++FAt;
            return inner;
        }
        std::int64_t number = 0;
        const std::size_t start = FAt;
        while (Peek() >= '0' && Peek() <= '9' && FAt - start < 12)
            number = number * 10 + (FText[FAt++] - '0');
        if (FAt == start)
            return std::nullopt;
        return Node{Node::Kind::Number, Fraction(number), {}};
    }

    std::string_view FText;
    std::size_t FAt = 0;
};

// ---- Every order of working it ----------------------------------------------

// A step and whether each of its operands is a card as dealt.
struct Step {
    SolutionStep step;
    bool leftCard;
    bool rightCard;
};

// A part worked so far: its value, whether it is a card, and its steps.
struct Worked {
    bool inverse = false;
    Fraction value;
    bool card = true;
    std::vector<Step> steps;
};

std::optional<Fraction> Apply(char op, const Fraction &a, const Fraction &b) {
    switch (op) {
        case '+':
            return Add(a, b);
        case '-':
            return Subtract(a, b);
        case '*':
            return Multiply(a, b);
        default:
            return b.IsZero() ? std::nullopt : Divide(a, b);
    }
}

// Two parts of a sum or product taken together: the step it takes and
// whether the result is still subtracted or divided. A term taken from a
// larger one is the larger minus the smaller, so no step goes negative.
std::optional<Worked> Join(bool sum, const Worked &a, const Worked &b) {
    const Worked *left = &a, *right = &b;
    char op = sum ? '+' : '*';
    bool inverse = a.inverse && b.inverse;
    if (a.inverse != b.inverse) {
        if (a.inverse)
            std::swap(left, right);
        op = sum ? '-' : '/';
        if (sum && Less(left->value, right->value)) {
            std::swap(left, right);
            inverse = true;
        }
    }
    const std::optional<Fraction> result = Apply(op, left->value, right->value);
    if (!result)
        return std::nullopt;
    Worked joined{inverse, *result, false, left->steps};
    joined.steps.insert(joined.steps.end(), right->steps.begin(), right->steps.end());
    joined.steps.push_back({{left->value, op, right->value, *result}, left->card, right->card});
    return joined;
}

void JoinAll(bool sum, std::vector<Worked> &parts, std::vector<Worked> &out) {
    if (parts.size() == 1) {
        out.push_back(parts.front());
        return;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            std::optional<Worked> joined = Join(sum, parts[i], parts[j]);
            if (!joined)
                continue;
            std::vector<Worked> rest;
            rest.reserve(parts.size() - 1);
            for (std::size_t k = 0; k < parts.size(); ++k) {
                if (k != i && k != j)
                    rest.push_back(parts[k]);
            }
            rest.push_back(std::move(*joined));
            JoinAll(sum, rest, out);
        }
    }
}

std::vector<Worked> WaysOf(const Node &node) {
    if (node.kind == Node::Kind::Number)
        return {Worked{false, node.value, true, {}}};
    std::vector<std::vector<Worked>> choices;
    for (const auto &[inverse, item] : node.items) {
        choices.push_back(WaysOf(item));
        for (Worked &way : choices.back())
            way.inverse = inverse;
    }
    // Every choice of one way for each part, then every order of joining them.
    std::vector<Worked> out;
    std::vector<std::size_t> pick(choices.size(), 0);
    const bool sum = node.kind == Node::Kind::Sum;
    for (;;) {
        std::vector<Worked> parts;
        for (std::size_t i = 0; i < choices.size(); ++i) {
            if (choices[i].empty())
                return {};
            parts.push_back(choices[i][pick[i]]);
        }
        JoinAll(sum, parts, out);
        std::size_t i = 0;
        while (i < pick.size() && ++pick[i] == choices[i].size())
            pick[i++] = 0;
        if (i == pick.size())
            return out;
    }
}

bool DividesTarget(const Fraction &value, int target) {
    return value.IsInteger() && value.Num() > 0 && target % value.Num() == 0;
}

Features FeaturesOf(const std::vector<Step> &steps, int target) {
    Features f{};
    const auto add = [&f](Feature feature, double amount = 1) {
        f[static_cast<std::size_t>(feature)] += amount;
    };
    int fractions = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const SolutionStep &s = steps[i].step;
        const bool byOne = s.left == Fraction(1) || s.right == Fraction(1);
        if (!s.result.IsInteger())
            ++fractions;
        if (i + 1 < steps.size() && !DividesTarget(s.result, target))
            add(Feature::OffTrack);
        switch (s.op) {
            case '*':
                if (!byOne)
                    add(Feature::Product);
                break;
            case '/':
                if (s.result.IsInteger() && !(s.left == s.right) && !(s.right == Fraction(1)))
                    add(Feature::Division);
                break;
            case '-':
                if (!(s.left == s.right))
                    add(Feature::Subtraction);
                break;
            default:
                break;
        }
    }
    if (fractions > 0) {
        add(Feature::Fraction);
        add(Feature::FurtherFraction, fractions - 1);
    }
    if (!steps.empty()) {
        const Step &last = steps.back();
        if (last.step.op == '+')
            add(Feature::FinalSum);
        if (!last.leftCard && !last.rightCard)
            add(Feature::Joined);
    }
    return f;
}

}  // namespace

std::vector<Way> WaysToWork(std::string_view solution, int target) {
    const std::optional<Node> node = Reader(solution).Whole();
    if (!node)
        return {};
    std::vector<Way> ways;
    for (Worked &worked : WaysOf(*node)) {
        Way way;
        way.features = FeaturesOf(worked.steps, target);
        for (const Step &step : worked.steps)
            way.steps.push_back(step.step);
        ways.push_back(std::move(way));
    }
    return ways;
}

}  // namespace zumeko
