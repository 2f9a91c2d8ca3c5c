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
        RefuseOption(arg);
        values.push_back(arg);
    }
    return values;
}

std::string CountLine(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " distinct solution" : " distinct solutions");
}

}  // namespace

int RunSolutions(Context &ctx) {
    const std::vector<std::string> words = ValueWords(ctx.args);
    const Rules &rules = ctx.rules;
    if (!words.empty()) {
        const std::vector<std::string> found =
            DistinctSolutions(ParseCardValues(JoinArgs(words), rules), rules.target);
        for (const std::string &text : found)
            ctx.out << text << '\n';
        ctx.out << CountLine(found.size()) << '\n';
        return found.empty() ? kExitNo : kExitOk;
    }
    return AnswerEachLine(ctx, [&rules](std::string_view line) {
        const std::array<int, 4> values = ParseCardValues(line, rules);
        const std::size_t count = DistinctSolutions(values, rules.target).size();
        return ValuesAnswer(values, CountLine(count));
    });
}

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
        if (count > most) {
            most = count;
            mostHands.clear();
        }
        if (count == most)
            mostHands.push_back(values);
    }
    out << "multisets with exactly one distinct solution: " << single << " of " << total << '\n';
    out << "most distinct solutions: " << most << ", for";
    for (std::size_t k = 0; k < mostHands.size(); ++k) {
        out << (k == 0 ? " " : ", ");
        for (int i = 0; i < 4; ++i)
            out << (i == 0 ? "" : " ") << mostHands[k][i];
    }
    out << '\n';
}

}  // namespace zumeko::cli
