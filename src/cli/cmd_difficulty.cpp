// zumeko-cli rate and hint: how hard a hand is and the steps of its easiest
// solution; the band figures of stats and the --difficulty option.
#include <ostream>

#include "cli/commands.h"
#include "cli/lines.h"
#include "cli/text.h"
#include "core/deal.h"
#include "core/difficulty.h"

namespace zumeko::cli {
namespace {

// Each step joins two numbers into one, so four numbers are down to one after three steps.
constexpr int kMaxSteps = 3;

// The words that are not options, and --steps N when given.
struct HandRequest {
    // Kept as text; the Run functions join the words and parse them as one hand.
    std::vector<std::string> values;
    // Empty when the option was not given, which RunHint must be able to tell because its default
    // differs between its two modes.
    std::optional<int> steps;
};

int ParseSteps(std::string_view text) {
    const std::optional<int> steps = WholeNumber<int>(text);
    // The null test has to come first, as the range tests read the value. "0", "4" and "x" all end
    // in the same message.
    if (!steps || *steps < 1 || *steps > kMaxSteps)
        throw UsageError(Fill(
            Text(QT_TRANSLATE_NOOP("zumeko-cli", "--steps 的值是 1、2 或 3，不是 '%1'")), {text}));
    return *steps;
}

// With takesSteps false, as for rate, "--steps" is not recognised and RefuseOption throws.
HandRequest ParseRequest(std::span<const std::string> args, bool takesSteps) {
    HandRequest request;
    for (std::size_t k = 0; k < args.size(); ++k) {
        if (takesSteps) {
            // OptionValue moves k onto a separate value, so continue skips both words. A repeated
            // option is checked each time and the last one counts.
            if (const std::optional<std::string_view> value = OptionValue(args, k, "--steps")) {
                request.steps = ParseSteps(*value);
                continue;
            }
        }
        RefuseOption(args[k]);
        request.values.push_back(args[k]);
    }
    return request;
}

// The vector must hold at least four values: the indexing is unchecked.
std::array<int, 4> HandOf(const std::vector<int> &values) {
    return {values[0], values[1], values[2], values[3]};
}

// The first `steps` steps of the hand's easiest solution, joined by `between`.
HandAnswer HintSteps(const std::array<int, 4> &values, const Rules &rules, std::size_t steps,
                     std::string_view between) {
    const Hint hint = HintFor(values, rules);
    // No steps means no solution, passed on as an empty answer.
    if (hint.steps.empty())
        return std::nullopt;
    std::string text;
    // Stops at whichever is smaller, the steps asked for or the steps there are.
    for (std::size_t k = 0; k < steps && k < hint.steps.size(); ++k)
        text += (k ? std::string(between) : std::string()) + FormatStep(hint.steps[k]);
    return text;
}

}  // namespace

// Keeps "no rating" as an empty answer; otherwise gives text such as "hard 95".
HandAnswer RatingText(const std::optional<Rating> &rating) {
    if (!rating)
        return std::nullopt;
    return std::string(BandKeyword(rating->band)) + ' ' + std::to_string(rating->score);
}

// Nullopt means "any", that is, no band to filter by. It is not a failure: an unknown keyword
// throws.
std::optional<Band> ParseDifficulty(std::string_view keyword) {
    if (keyword == "any")
        return std::nullopt;
    if (const std::optional<Band> band = ParseBand(keyword))
        return band;
    throw UsageError(
        Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                    "--difficulty 的值是 any、easy、medium 或 hard，不是 '%1'")),
             {keyword}));
}

int RunRate(Context &ctx) {
    const HandRequest request = ParseRequest(ctx.args, false);
    const Rules &rules = ctx.rules;
    // Words on the command line make one hand; without them, hands are read line by line.
    if (!request.values.empty())
        return PrintHandAnswer(
            ctx.out, RatingText(RateHand(ParseCardValues(JoinArgs(request.values), rules), rules)));
    return AnswerEachHand(ctx, HandReader(rules), [&rules](const std::vector<int> &values) {
        return RatingText(RateHand(HandOf(values), rules));
    });
}

int RunHint(Context &ctx) {
    const HandRequest request = ParseRequest(ctx.args, true);
    if (!request.values.empty()) {
        // A single hand shows one step by default, so that a plain hint gives little away, and
        // puts each step on its own line.
        const std::size_t steps = static_cast<std::size_t>(request.steps.value_or(1));
        return PrintHandAnswer(
            ctx.out, HintSteps(ParseCardValues(JoinArgs(request.values), ctx.rules), ctx.rules,
                               steps, "\n"));
    }
    // In line mode the default is all the steps, joined with "; " so that each hand keeps to one
    // line of output.
    const std::size_t steps = static_cast<std::size_t>(request.steps.value_or(kMaxSteps));
    return AnswerEachHand(ctx, HandReader(ctx.rules),
                          [steps, &ctx](const std::vector<int> &values) {
                              return HintSteps(HandOf(values), ctx.rules, steps, "; ");
                          });
}

std::string BandWord(Band band) {
    // Indexed by the value of Band, so the words must stand in the enum's order.
    static const char *const kBandWords[] = {QT_TRANSLATE_NOOP("zumeko-cli", "简单"),
                                             QT_TRANSLATE_NOOP("zumeko-cli", "中等"),
                                             QT_TRANSLATE_NOOP("zumeko-cli", "困难")};
    // Catches a band added without its word, but not words in the wrong order.
    static_assert(std::size(kBandWords) == kBands.size());
    return Text(kBandWords[static_cast<std::size_t>(band)]);
}

// Rates each combination first and prints afterwards, because every line also shows the total.
void PrintBandStats(std::ostream &out, const Rules &rules) {
    std::array<int, kBands.size()> counts{};
    int rated = 0;
    for (const std::array<int, 4> &values : ValueMultisets(rules)) {
        // A combination without a rating is left out of both counts, so the bands add up to rated.
        if (const std::optional<Rating> rating = RateHand(values, rules)) {
            ++counts[static_cast<std::size_t>(rating->band)];
            ++rated;
        }
    }
    for (Band band : kBands) {
        const auto k = static_cast<std::size_t>(band);
        out << Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                           "评为%1的点数组合：%2 种（有解的共 %3 种）")),
                    {BandWord(band), std::to_string(counts[k]), std::to_string(rated)})
            << '\n';
    }
}

}  // namespace zumeko::cli
