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

// The words that are not options; --target is one of the rules options.
std::vector<std::string> ValueWords(std::span<const std::string> args) {
    std::vector<std::string> values;
    for (const std::string &arg : args) {
        // Comes before the word is kept, so that an option is not passed on to be parsed as a card
        // value.
        RefuseOption(arg);
        values.push_back(arg);
    }
    return values;
}

// The count line that ends the list; none when there is no solution.
HandAnswer CountLine(std::size_t count) {
    // The empty answer is how PrintHandAnswer and AnswerEachHand learn that the hand has no
    // solution, so no line with a count of 0 is made.
    if (count == 0)
        return std::nullopt;
    // One solution has a text of its own, which lets a language with a singular form word it
    // properly.
    if (count == 1)
        return Text(QT_TRANSLATE_NOOP("zumeko-cli", "共 1 种不同解法"));
    return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "共 %1 种不同解法")), {std::to_string(count)});
}

}  // namespace

int RunSolutions(Context &ctx) {
    const std::vector<std::string> words = ValueWords(ctx.args);
    const Rules &rules = ctx.rules;
    if (!words.empty()) {
        // Joining the words first treats a hand spread over several arguments as one text. With no
        // solution the list prints nothing, and the empty answer from CountLine decides the output
        // and the exit code.
        const std::vector<std::string> found =
            DistinctSolutions(ParseCardValues(JoinArgs(words), rules), rules.target);
        for (const std::string &text : found)
            ctx.out << text << '\n';
        return PrintHandAnswer(ctx.out, CountLine(found.size()));
    }
    return AnswerEachHand(ctx, HandReader(rules), [&rules](const std::vector<int> &values) {
        return CountLine(DistinctSolutions(values, rules.target).size());
    });
}

// One pass over the multisets gathers the number with a single solution and the hands that share
// the highest count. For counts 2, 5, 5, 1 the list restarts at the first 5 and ends with two
// hands, with `most` 5, `single` 1 and `total` 4.
void PrintDistinctStats(std::ostream &out, const Rules &rules) {
    int total = 0;
    int single = 0;
    std::size_t most = 0;
    std::vector<std::array<int, 4>> mostHands;
    for (const std::array<int, 4> &values : ValueMultisets(rules)) {
        const std::size_t count = DistinctSolutions(values, rules.target).size();
        ++total;
        if (count == 1)
            ++single;
        // Only a strictly higher count clears the list, so ties stay. The test for equality must
        // follow, since it is what adds the hand that has just raised `most`.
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
    // The text names %2 before %1, but the arguments go by number: first the count, then the
    // hands. A translation may place them in either order.
    out << Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "不同解法最多的点数组合：%2（%1 种）")),
                {std::to_string(most), hands})
        << '\n';
}

}  // namespace zumeko::cli
