// zumeko-cli stats: how many hands have no solution, as multisets and as draws,
// and how the solvable multisets fall into the bands.
#include <ostream>

#include "cli/commands.h"
#include "cli/text.h"
#include "core/deal.h"
#include "core/solver.h"

namespace zumeko::cli {
namespace {

struct Count {
    int without = 0;
    int total = 0;
};

// Every multiset of four values 1..10 once, each solved in ascending order.
Count MultisetsWithoutSolution() {
    Count count;
    for (const std::array<int, 4> &values : ValueMultisets()) {
        ++count.total;
        if (!HasSolution(values, kTarget))
            ++count.without;
    }
    return count;
}

// Every draw of one rank per slot, solved in slot order as the deal does.
Count DrawsWithoutSolution() {
    Count count;
    std::array<int, 4> ranks{};
    for (ranks[0] = 0; ranks[0] < kRanks; ++ranks[0])
        for (ranks[1] = 0; ranks[1] < kRanks; ++ranks[1])
            for (ranks[2] = 0; ranks[2] < kRanks; ++ranks[2])
                for (ranks[3] = 0; ranks[3] < kRanks; ++ranks[3]) {
                    std::array<int, 4> values{};
                    for (int slot = 0; slot < 4; ++slot)
                        values[slot] = PointValue(CardIdOf(slot, ranks[slot]));
                    ++count.total;
                    if (!HasSolution(values, kTarget))
                        ++count.without;
                }
    return count;
}

void PrintCount(std::ostream &out, std::string_view what, const Count &count) {
    out << what << " without a solution: " << count.without << " of " << count.total << '\n';
}

}  // namespace

// One line per figure, "<what> ...: N of TOTAL", so further options add lines.
int RunStats(Context &ctx) {
    bool distinct = false;
    for (const std::string &arg : ctx.args) {
        if (arg != "--distinct")
            throw UsageError(
                Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "没有 '%1' 这个选项")), {arg}));
        distinct = true;
    }
    PrintCount(ctx.out, "multisets", MultisetsWithoutSolution());
    PrintCount(ctx.out, "draws", DrawsWithoutSolution());
    PrintBandStats(ctx.out);
    if (distinct)
        PrintDistinctStats(ctx.out);
    return kExitOk;
}

}  // namespace zumeko::cli
