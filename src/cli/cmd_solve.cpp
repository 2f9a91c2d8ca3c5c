// zumeko-cli solve: the solver's expression for one hand or for each line.
#include <istream>
#include <ostream>

#include "cli/commands.h"
#include "core/deal.h"
#include "core/solver.h"

namespace zumeko::cli {
namespace {

std::vector<int> ReadHand(std::string_view text) {
    std::vector<int> values = ParseNumbers(text);
    if (values.size() != 4)
        throw UsageError("expected four whole numbers, got " + std::to_string(values.size()));
    return values;
}

}  // namespace

int RunSolve(Context &ctx) {
    if (!ctx.args.empty()) {
        const std::string solution = SolveForTarget(ReadHand(JoinArgs(ctx.args)), kTarget);
        ctx.out << solution << '\n';
        return solution.empty() ? kExitNo : kExitOk;
    }
    int status = kExitOk;
    std::string line;
    while (std::getline(ctx.in, line)) {
        try {
            ctx.out << SolveForTarget(ReadHand(ChompLine(line)), kTarget) << '\n';
        } catch (const UsageError &e) {
            ctx.out << "error: " << e.what() << '\n';
            status = kExitUsage;
        }
    }
    return status;
}

}  // namespace zumeko::cli
