// zumeko-cli solutions: every distinct solution of a hand, or the count for each
// line; and the distinct-solution figures of stats --distinct.
#include <ostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/lines.h"
#include "cli/text.h"
#include "core/deal.h"
#include "core/solutions.h"

namespace zumeko::cli {
namespace {

struct SolutionsRequest {
    std::vector<std::string> values;  // the words that are not the option
    int target = kTarget;
};

int ParseTarget(std::string_view text) {
    const std::optional<int> target = WholeNumber<int>(text);
    if (!target || *target < 0)
        throw UsageError(
            Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "--target 的值是 0 或更大的整数，不是 '%1'")),
                 {text}));
    return *target;
}

SolutionsRequest ParseRequest(std::span<const std::string> args) {
    SolutionsRequest request;
    for (std::size_t k = 0; k < args.size(); ++k) {
        if (const std::optional<std::string_view> value = OptionValue(args, k, "--target")) {
            request.target = ParseTarget(*value);
            continue;
        }
        RefuseOption(args[k]);
        request.values.push_back(args[k]);
    }
    return request;
}

// Four whole numbers from 0 up, separated by blanks and/or commas.
std::vector<int> ReadValues(std::string_view text) {
    std::vector<int> values = ParseNumbers(text);
    if (values.size() != 4)
        throw UsageError(Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "需要四个整数，却有 %1 个")),
                              {std::to_string(values.size())}));
    for (int v : values) {
        if (v < 0)
            throw UsageError(
                Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "点数是 0 或更大的整数，不是 %1")),
                     {std::to_string(v)}));
    }
    return values;
}

// The count line that ends the list; none when there is no solution.
HandAnswer CountLine(std::size_t count) {
    if (count == 0)
        return std::nullopt;
    if (count == 1)
        return Text(QT_TRANSLATE_NOOP("zumeko-cli", "共 1 种不同解法"));
    return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "共 %1 种不同解法")), {std::to_string(count)});
}

}  // namespace

int RunSolutions(Context &ctx) {
    const SolutionsRequest request = ParseRequest(ctx.args);
    if (!request.values.empty()) {
        const std::vector<std::string> found =
            DistinctSolutions(ReadValues(JoinArgs(request.values)), request.target);
        for (const std::string &text : found)
            ctx.out << text << '\n';
        return PrintHandAnswer(ctx.out, CountLine(found.size()));
    }
    return AnswerEachHand(ctx, ReadValues, [&](const std::vector<int> &values) {
        return CountLine(DistinctSolutions(values, request.target).size());
    });
}

void PrintDistinctStats(std::ostream &out) {
    int total = 0;
    int single = 0;
    std::size_t most = 0;
    std::vector<std::array<int, 4>> mostHands;
    for (const std::array<int, 4> &values : ValueMultisets()) {
        const std::size_t count = DistinctSolutions(values, kTarget).size();
        ++total;
        if (count == 1)
            ++single;
        if (count > most) {
            most = count;
            mostHands.clear();
        }
        if (count == most)
            mostHands.push_back(values);
    }
    out << Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                       "恰好只有一种不同解法的点数组合：%1 种（共 %2 种）")),
                {std::to_string(single), std::to_string(total)})
        << '\n';
    std::string hands;
    for (std::size_t k = 0; k < mostHands.size(); ++k) {
        if (k > 0)
            hands += Text(QT_TRANSLATE_NOOP("zumeko-cli", "，"));
        for (int i = 0; i < 4; ++i)
            hands += (i == 0 ? "" : " ") + std::to_string(mostHands[k][i]);
    }
    out << Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "不同解法最多的点数组合：%2（%1 种）")),
                {std::to_string(most), hands})
        << '\n';
}

}  // namespace zumeko::cli
