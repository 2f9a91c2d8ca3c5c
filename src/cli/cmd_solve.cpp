// zumeko-cli solve: the solver's expression for one hand or for each line.
#include <ostream>

#include "cli/commands.h"
#include "cli/lines.h"
#include "cli/text.h"
#include "core/deal.h"
#include "core/solver.h"

namespace zumeko::cli {

// Only the values the game deals, 1 to 10, so that every expression printed
// is one that eval and check accept (a negative value would need a sign).
namespace {

HandAnswer SolutionOf(std::span<const int> values) {
    std::string solution = SolveForTarget(values, kTarget);
    if (solution.empty())
        return std::nullopt;
    return solution;
}

std::vector<int> ReadHand(std::string_view line) {
    const std::array<int, 4> values = ParseCardValues(line);
    return {values.begin(), values.end()};
}

}  // namespace

int RunSolve(Context &ctx) {
    if (!ctx.args.empty())
        return PrintHandAnswer(ctx.out, SolutionOf(ParseCardValues(JoinArgs(ctx.args))));
    return AnswerEachHand(ctx, ReadHand,
                          [](const std::vector<int> &values) { return SolutionOf(values); });
}

}  // namespace zumeko::cli
