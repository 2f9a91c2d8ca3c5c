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

constexpr int kMaxSteps = 3;

// The words that are not options, and --steps N when given.
struct HandRequest {
    std::vector<std::string> values;
    std::optional<int> steps;
};

int ParseSteps(std::string_view text) {
    const std::optional<int> steps = WholeNumber<int>(text);
    if (!steps || *steps < 1 || *steps > kMaxSteps)
        throw UsageError(Fill(
            Text(QT_TRANSLATE_NOOP("zumeko-cli", "--steps 的值是 1、2 或 3，不是 '%1'")), {text}));
    return *steps;
}

HandRequest ParseRequest(std::span<const std::string> args, bool takesSteps) {
    HandRequest request;
    for (std::size_t k = 0; k < args.size(); ++k) {
        if (takesSteps) {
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

// Answers each line of standard input as a hand: "A B C D -> " and what `one`
// makes of it, as every command that reads lines answers them.
template <typename Hand>
int ForEachHand(Context &ctx, Hand one) {
    return AnswerEachLine(ctx, [&one](std::string_view line) {
        const std::array<int, 4> values = ParseCardValues(line);
        return ValuesAnswer(values, one(values));
    });
}

}  // namespace

std::string RatingText(const std::optional<Rating> &rating) {
    if (!rating)
        return "no solution";
    return std::string(BandKeyword(rating->band)) + ' ' + std::to_string(rating->score);
}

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
    if (!request.values.empty()) {
        const std::optional<Rating> rating = RateHand(ParseCardValues(JoinArgs(request.values)));
        ctx.out << RatingText(rating) << '\n';
        return rating ? kExitOk : kExitNo;
    }
    return ForEachHand(
        ctx, [](const std::array<int, 4> &values) { return RatingText(RateHand(values)); });
}

int RunHint(Context &ctx) {
    const HandRequest request = ParseRequest(ctx.args, true);
    if (!request.values.empty()) {
        const Hint hint = HintFor(ParseCardValues(JoinArgs(request.values)));
        if (hint.steps.empty()) {
            ctx.out << "no solution\n";
            return kExitNo;
        }
        const std::size_t steps = static_cast<std::size_t>(request.steps.value_or(1));
        for (std::size_t k = 0; k < steps && k < hint.steps.size(); ++k)
            ctx.out << FormatStep(hint.steps[k]) << '\n';
        return kExitOk;
    }
    const std::size_t steps = static_cast<std::size_t>(request.steps.value_or(kMaxSteps));
    return ForEachHand(ctx, [steps](const std::array<int, 4> &values) {
        const Hint hint = HintFor(values);
        if (hint.steps.empty())
            return std::string("no solution");
        std::string text;
        for (std::size_t k = 0; k < steps && k < hint.steps.size(); ++k)
            text += (k ? "; " : "") + FormatStep(hint.steps[k]);
        return text;
    });
}

void PrintBandStats(std::ostream &out) {
    std::array<int, kBands.size()> counts{};
    int rated = 0;
    for (const std::array<int, 4> &values : ValueMultisets()) {
        if (const std::optional<Rating> rating = RateHand(values)) {
            ++counts[static_cast<std::size_t>(rating->band)];
            ++rated;
        }
    }
    for (Band band : kBands) {
        out << "multisets rated " << BandKeyword(band) << ": "
            << counts[static_cast<std::size_t>(band)] << " of " << rated << '\n';
    }
}

}  // namespace zumeko::cli
