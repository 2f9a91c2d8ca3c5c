// zumeko-cli daily, and the modes of play.
#include <ostream>

#include "cli/commands.h"
#include "cli/modes.h"
#include "cli/text.h"
#include "core/daily.h"
#include "i18n/ModeTexts.h"

namespace zumeko::cli {
namespace {

// Turns the mode options of play into one PlayMode, words a session's mode and results, and
// answers the daily command. RunPlay hands its words to ReadPlayMode, and each mode option found
// there passes through TakeMode, which refuses a second, different mode. While rounds are shown,
// ModeStatusLine gives the line above each hand; after the session ends, either
// PrintChallengeResult or DailyShareLine closes the output. RunDaily needs no session: it settles
// on a date first, then prints that date's hands through CardsLine, which is declared here because
// its body stands at the end.
std::string CardsLine(const DealtHand &hand);

// Classic stands for "nothing chosen yet", so the first mode option is taken whatever it is. The
// same mode may come again and the later one replaces the earlier: --challenge 60 --challenge 90
// leaves 90 seconds, while --daily --practice throws.
void TakeMode(PlayMode &to, PlayMode mode) {
    if (to.mode != Mode::Classic && to.mode != mode.mode)
        throw UsageError(
            Text(QT_TRANSLATE_NOOP("zumeko-cli", "--daily、--practice 和 --challenge 只能选一个")));
    to = mode;
}

void PrintHands(std::ostream &out, const std::vector<ChallengeHand> &hands) {
    for (const ChallengeHand &hand : hands) {
        std::string values;
        // The blank goes before each value but the first, so 3, 3, 8, 8 gives "3 3 8 8" with
        // nothing to trim.
        for (const int v : hand.values)
            values += (values.empty() ? "" : " ") + std::to_string(v);
        out << "  " << values << " -> " << hand.solution << '\n';
    }
}

}  // namespace

// False means only that args[k] is no mode option, which leaves the caller to try or refuse the
// word. A mode option with a bad value, or one that clashes with an earlier mode, throws instead.
bool ReadPlayMode(std::span<const std::string> args, std::size_t &k, PlayMode &mode) {
    if (args[k] == "--daily") {
        TakeMode(mode, {Mode::Daily});
        return true;
    }
    if (args[k] == "--practice") {
        TakeMode(mode, {Mode::Practice});
        return true;
    }
    const std::optional<std::string_view> seconds = OptionValue(args, k, "--challenge");
    if (!seconds)
        return false;
    const std::optional<int> value = WholeNumber<int>(*seconds);
    // Both ends are allowed. Text that is no whole number gets the same message as a number out of
    // range.
    if (!value || *value < 1 || *value > kMaxChallengeSeconds)
        throw UsageError(
            Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "--challenge 的值是 1 到 %1 秒，不是 '%2'")),
                 {std::to_string(kMaxChallengeSeconds), *seconds}));
    TakeMode(mode, {Mode::Challenge, *value});
    return true;
}

// An empty result means there is nothing to show; ShowRound then leaves the line out.
std::string ModeStatusLine(const GameSession &session) {
    const ModeStatus status = session.Status();
    switch (status.mode) {
        case Mode::Challenge:
            // The 999 lifts a started second to the next whole one: 1 ms left becomes 1000, so the
            // clock does not read zero early, while 60000 becomes 60999, still 60 whole seconds.
            return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "剩余时间：%1，得分：%2")),
                        {MinutesSeconds(status.msLeft + 999), std::to_string(status.score)});
        case Mode::Daily:
            // Both texts are complete literals inside QT_TRANSLATE_NOOP, so that Qt's extraction
            // tool finds each of them; Text receives the one chosen at run time. They must keep
            // the same three places, since one argument list fills either.
            return Fill(
                Text(status.replay
                         ? QT_TRANSLATE_NOOP("zumeko-cli", "每日一题 %1：第 %2/%3 手（重玩，不计）")
                         : QT_TRANSLATE_NOOP("zumeko-cli", "每日一题 %1：第 %2/%3 手")),
                {IsoDate(session.DailyDate()), std::to_string(status.hand),
                 std::to_string(kDailyHandCount)});
        case Mode::Practice:
            // Must come before the test for 0 hands left: otherwise a player who had nothing to
            // practise, with 0 left, would be told that the practice is finished.
            if (status.practiceNone)
                return Text(QT_TRANSLATE_NOOP("zumeko-cli", "没有要练习的错题，照常发牌"));
            if (status.practiceLeft == 0)
                return Text(QT_TRANSLATE_NOOP("zumeko-cli", "今天的错题都练完了，照常发牌"));
            return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "错题练习：还有 %1 手")),
                        {std::to_string(status.practiceLeft)});
        // Named rather than covered by a default, so that a compiler can warn when a new Mode is
        // not handled here.
        case Mode::Classic:
            break;
    }
    return {};
}

// Each heading carries the size of the list under it, so an empty list still prints its heading
// with 0 and no hands.
void PrintChallengeResult(std::ostream &out, const ChallengeResult &result) {
    out << Text(QT_TRANSLATE_NOOP("zumeko-cli", "挑战结束")) << '\n'
        << Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "这个设置的最好成绩：%1")),
                {std::to_string(result.standing.best)})
        << '\n'
        << Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "名次：%1 / %2")),
                {std::to_string(result.standing.rank), std::to_string(result.standing.of)})
        << '\n'
        << Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "解出 %1 手：")),
                {std::to_string(result.solved.size())})
        << '\n';
    PrintHands(out, result.solved);
    out << Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "没解出 %1 手：")),
                {std::to_string(result.missed.size())})
        << '\n';
    PrintHands(out, result.missed);
    // The last line, the same in every language, for scripts.
    out << "score: " << result.score << '\n';
}

// RunPlay prints this however a daily session ends, so `result` may cover fewer hands than a full
// day.
std::string DailyShareLine(const CivilDate &date, const DailyResult &result) {
    return Fill(Text("Mode", kDailyShareText),
                {IsoDate(date), DailyMarks(result), MinutesSeconds(result.solvedMs)});
}

std::string NoHelpText() {
    return Text(QT_TRANSLATE_NOOP("zumeko-cli", "限时挑战中不能看提示或答案"));
}

// Every argument is read before the first hand is printed, so a bad one leaves no partial output.
// When --date is repeated, the last one counts.
int RunDaily(Context &ctx) {
    std::optional<CivilDate> date;
    for (std::size_t k = 0; k < ctx.args.size(); ++k) {
        const std::optional<std::string_view> value = OptionValue(ctx.args, k, "--date");
        if (!value)
            throw UsageError(
                Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "没有 '%1' 这个参数")), {ctx.args[k]}));
        date = ParseIsoDate(*value);
        if (!date)
            throw UsageError(Fill(
                Text(QT_TRANSLATE_NOOP(
                    "zumeko-cli", "--date 的值是 1970-01-01 到 9999-12-31 之间的日期，不是 '%1'")),
                {*value}));
    }
    // Without --date the day is the local one at the present moment.
    if (!date)
        date = LocalDateOf(ctx.env.epochNow());
    for (const DealtHand &hand : DailyHands(*date))
        ctx.out << CardsLine(hand) << '\n';
    return kExitOk;
}

namespace {

std::string CardsLine(const DealtHand &hand) {
    std::string values;
    for (const int v : hand.values)
        values += (values.empty() ? "" : " ") + std::to_string(v);
    // A hand whose rating has no text leaves its place empty; the line is printed all the same.
    return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "牌：%1；点数：%2；评级：%3")),
                {PlayerCardsText(hand.cardIds), values, RatingText(hand.rating).value_or("")});
}

}  // namespace

}  // namespace zumeko::cli
