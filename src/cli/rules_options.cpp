// The rules options every command that deals, solves, rates, hints, checks,
// plays or lists solutions takes: --jqk, --target and --power, read the same
// way wherever they stand among the command's own arguments.
#include <vector>

#include "cli/commands.h"
#include "cli/text.h"

namespace zumeko::cli {
namespace {

// The match is exact: "11" or "13" alone is refused like any other word.
FaceValues ParseFaces(std::string_view text) {
    if (text == "10")
        return FaceValues::Ten;
    if (text == "11-13")
        return FaceValues::ElevenToThirteen;
    throw UsageError(
        Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "--jqk 的值是 10 或 11-13，不是 '%1'")), {text}));
}

int ParseRulesTarget(std::string_view text) {
    // WholeNumber must use up the whole word, so "24x", "+24" and an empty value are refused here
    // just as 0 is by the range test.
    const std::optional<int> target = WholeNumber<int>(text);
    if (!target || *target < kMinTarget || *target > kMaxTarget)
        throw UsageError(Fill(
            Text(QT_TRANSLATE_NOOP("zumeko-cli", "--target 的值是 %1 到 %2 的整数，不是 '%3'")),
            {std::to_string(kMinTarget), std::to_string(kMaxTarget), text}));
    return *target;
}

bool ParsePower(std::string_view text) {
    if (text == "on" || text == "off")
        return text == "on";
    throw UsageError(
        Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "--power 的值是 on 或 off，不是 '%1'")), {text}));
}

}  // namespace

// Words that are not rules options keep their order: "--target 30 1 2" leaves "1 2" in args. An
// option given twice takes its last value. With powerOnly, --jqk and --target stay in args for the
// command to deal with.
Rules TakeRulesOptions(std::vector<std::string> &args, bool powerOnly) {
    Rules rules;
    std::vector<std::string> rest;
    const std::span<const std::string> all(args);
    for (std::size_t k = 0; k < all.size(); ++k) {
        if (const auto faces = powerOnly ? std::nullopt : OptionValue(all, k, "--jqk"))
            rules.faces = ParseFaces(*faces);
        else if (const auto target = powerOnly ? std::nullopt : OptionValue(all, k, "--target"))
            rules.target = ParseRulesTarget(*target);
        else if (const auto power = OptionValue(all, k, "--power"))
            rules.power = ParsePower(*power);
        else
            rest.push_back(all[k]);
    }
    // Replaced only after the loop, because the option values are views into the old strings. If a
    // value is refused, the exception leaves args as it was.
    args = std::move(rest);
    return rules;
}

std::array<int, 4> ParseCardValues(std::string_view text, const Rules &rules) {
    const std::vector<int> numbers = ParseNumbers(text);
    // The count is checked before the range, so five numbers are reported as too many even if one
    // is also out of range.
    if (numbers.size() > 4)
        throw UsageError(
            Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "点数太多：一手牌是四个点数，却有 %1 个")),
                 {std::to_string(numbers.size())}));
    if (numbers.size() < 4)
        throw UsageError(Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "需要四个牌的点数，却有 %1 个")),
                              {std::to_string(numbers.size())}));
    std::array<int, 4> values{};
    for (std::size_t k = 0; k < 4; ++k) {
        // The first value out of range is the one named: for "3 14 0 8" the message is about 14.
        if (!rules.AllowsValue(numbers[k]))
            throw UsageError(
                Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "牌的点数是 1 到 %1，不是 %2")),
                     {std::to_string(rules.MaxValue()), std::to_string(numbers[k])}));
        values[k] = numbers[k];
    }
    return values;
}

std::function<std::vector<int>(std::string_view)> HandReader(const Rules &rules) {
    // The rules are captured by copy, since the returned function may outlive the caller's object.
    // The array becomes a vector because that is what AnswerEachHand's reader returns.
    return [rules](std::string_view line) {
        const std::array<int, 4> values = ParseCardValues(line, rules);
        return std::vector<int>(values.begin(), values.end());
    };
}

}  // namespace zumeko::cli
