// zumeko-cli solve: the solver's expression for one hand or for each line.
#include <ostream>

#include "cli/commands.h"
#include "cli/lines.h"
#include "core/deal.h"
#include "core/solver.h"

namespace zumeko::cli {

// Only the values the game deals under the rules, so that every expression
// printed is one that eval and check accept (a negative value would need a sign).
int RunSolve(Context &ctx) {
    const Rules &rules = ctx.rules;
    if (!ctx.args.empty()) {
        const std::string solution =
            SolveForTarget(ParseCardValues(JoinArgs(ctx.args), rules), rules.target);
        ctx.out << solution << '\n';
        return solution.empty() ? kExitNo : kExitOk;
    }
    return AnswerEachLine(ctx, [&rules](std::string_view line) {
        return SolveForTarget(ParseCardValues(line, rules), rules.target);
    });
}

}  // namespace zumeko::cli
