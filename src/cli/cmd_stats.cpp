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

// Every multiset of four values the rules allow once, each solved in ascending order.
Count MultisetsWithoutSolution(const Rules &rules) {
    Count count;
    for (const std::array<int, 4> &values : ValueMultisets(rules)) {
        ++count.total;
        if (!HasSolution(values, rules.target))
            ++count.without;
    }
    return count;
}

// Every draw of one rank per slot, solved in slot order as the deal does.
Count DrawsWithoutSolution(const Rules &rules) {
    Count count;
    std::array<int, 4> ranks{};
    for (ranks[0] = 0; ranks[0] < kRanks; ++ranks[0])
        for (ranks[1] = 0; ranks[1] < kRanks; ++ranks[1])
            for (ranks[2] = 0; ranks[2] < kRanks; ++ranks[2])
                for (ranks[3] = 0; ranks[3] < kRanks; ++ranks[3]) {
                    std::array<int, 4> values{};
                    for (int slot = 0; slot < 4; ++slot)
                        values[slot] = PointValue(CardIdOf(slot, ranks[slot]), rules);
                    ++count.total;
                    if (!HasSolution(values, rules.target))
                        ++count.without;
                }
    return count;
}

// `line` holds %1 for the hands without a solution and %2 for all of them.
void PrintCount(std::ostream &out, const char *line, const Count &count) {
    out << Fill(Text(line), {std::to_string(count.without), std::to_string(count.total)}) << '\n';
}

}  // namespace

// One line per figure, in the player's language, so further options add lines.
int RunStats(Context &ctx) {
    bool distinct = false;
    for (const std::string &arg : ctx.args) {
        if (arg != "--distinct")
            throw UsageError(
                Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "没有 '%1' 这个选项")), {arg}));
        distinct = true;
    }
    PrintCount(ctx.out, QT_TRANSLATE_NOOP("zumeko-cli", "没有解的点数组合：%1 种（共 %2 种）"),
               MultisetsWithoutSolution(ctx.rules));
    PrintCount(ctx.out, QT_TRANSLATE_NOOP("zumeko-cli", "没有解的抽法：%1 种（共 %2 种）"),
               DrawsWithoutSolution(ctx.rules));
    PrintBandStats(ctx.out, ctx.rules);
    if (distinct)
        PrintDistinctStats(ctx.out, ctx.rules);
    return kExitOk;
}

}  // namespace zumeko::cli
