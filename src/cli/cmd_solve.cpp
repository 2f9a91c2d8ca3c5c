// zumeko-cli solve: the solver's expression for one hand or for each line.
#include <ostream>

#include "cli/commands.h"
#include "cli/lines.h"
#include "core/deal.h"
#include "core/solver.h"

namespace zumeko::cli {

// Only the values the game deals, 1 to 10, so that every expression printed
// is one that eval and check accept (a negative value would need a sign).
int RunSolve(Context &ctx) {
    if (!ctx.args.empty()) {
        const std::string solution = SolveForTarget(ParseCardValues(JoinArgs(ctx.args)), kTarget);
        ctx.out << solution << '\n';
        return solution.empty() ? kExitNo : kExitOk;
    }
    return AnswerEachLine(
        ctx, [](std::string_view line) { return SolveForTarget(ParseCardValues(line), kTarget); });
}

}  // namespace zumeko::cli
