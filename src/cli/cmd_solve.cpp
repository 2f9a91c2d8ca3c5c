// zumeko-cli solve: the solver's expression for one hand or for each line.
#include <ostream>

#include "cli/commands.h"
#include "cli/lines.h"
#include "cli/text.h"
#include "core/deal.h"
#include "core/solver.h"

namespace zumeko::cli {

// Only the values the game deals under the rules, so that every expression
// printed is one that eval and check accept (a negative value would need a sign).
namespace {

HandAnswer SolutionOf(std::span<const int> values, const Rules &rules) {
    std::string solution = SolveForTarget(values, rules.target);
    if (solution.empty())
        return std::nullopt;
    return solution;
}

}  // namespace

int RunSolve(Context &ctx) {
    const Rules &rules = ctx.rules;
    if (!ctx.args.empty())
        return PrintHandAnswer(ctx.out,
                               SolutionOf(ParseCardValues(JoinArgs(ctx.args), rules), rules));
    return AnswerEachHand(ctx, HandReader(rules), [&rules](const std::vector<int> &values) {
        return SolutionOf(values, rules);
    });
}

}  // namespace zumeko::cli
