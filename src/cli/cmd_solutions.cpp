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

// Lists or counts the distinct solutions of a hand, and gathers figures about them for stats. The
// arguments are split into an optional target and the words of one hand: with a hand its solutions
// are printed and then counted, without one the lines of input are answered by their counts, under
// the same target. Both forms check a hand in the same way, allowing four values from 0 up, which
// is wider than the 1 to 10 the game deals. The stats part takes no input and uses the game's own
// target.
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

// The option may stand among the values: "1 2 --target 10 3 4" is the hand 1 2 3 4 with target 10.
// If it is repeated, the last one wins.
SolutionsRequest ParseRequest(std::span<const std::string> args) {
    SolutionsRequest request;
    for (std::size_t k = 0; k < args.size(); ++k) {
        if (const std::optional<std::string_view> value = OptionValue(args, k, "--target")) {
            request.target = ParseTarget(*value);
            continue;
        }
        // Comes after the test for --target, so that RefuseOption never sees this command's own
        // option.
        RefuseOption(args[k]);
        request.values.push_back(args[k]);
    }
    return request;
}

// Four whole numbers from 0 up, separated by blanks and/or commas.
std::vector<int> ReadValues(std::string_view text) {
    std::vector<int> values = ParseNumbers(text);
    // Checked before the signs, so a list that is too short and also holds a negative number is
    // reported for its length.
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

std::string CountLine(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " distinct solution" : " distinct solutions");
}

}  // namespace

int RunSolutions(Context &ctx) {
    const SolutionsRequest request = ParseRequest(ctx.args);
    if (!request.values.empty()) {
        const std::vector<std::string> found =
            DistinctSolutions(ReadValues(JoinArgs(request.values)), request.target);
        for (const std::string &text : found)
            ctx.out << text << '\n';
        // Printed even when nothing was found, as "0 distinct solutions"; the status then says no.
        ctx.out << CountLine(found.size()) << '\n';
        return found.empty() ? kExitNo : kExitOk;
    }
    return AnswerEachLine(ctx, [&](std::string_view line) {
        const std::vector<int> values = ReadValues(line);
        const std::size_t count = DistinctSolutions(values, request.target).size();
        return ValuesAnswer(values, CountLine(count));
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
        // A new maximum only empties the list; the equality test below then holds for it too and
        // adds the hand, as it does for ties. Counts 0, 3, 5, 5 add the first hand, drop it at 3,
        // drop that one at the first 5, and end with the two hands of 5.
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
