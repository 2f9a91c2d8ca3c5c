// zumeko-cli deal and play: the deal button's hand, and rounds of the game.
#include <cmath>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>

#include "cli/commands.h"
#include "cli/lines.h"
#include "cli/modes.h"
#include "cli/recorder.h"
#include "cli/text.h"
#include "core/deal.h"
#include "core/difficulty.h"
#include "core/keeper.h"
#include "core/recordsdb.h"
#include "core/session.h"
#include "i18n/PlayTexts.h"

namespace zumeko::cli {
namespace {

// A rank as a player reads it: the face cards and the ace in the player's language.
std::string RankWord(int rank) {
    switch (rank) {
        case 0:
            return Text("Cards", QT_TRANSLATE_NOOP("Cards", "A"));
        case 10:
            return Text("Cards", QT_TRANSLATE_NOOP("Cards", "J"));
        case 11:
            return Text("Cards", QT_TRANSLATE_NOOP("Cards", "Q"));
        case 12:
            return Text("Cards", QT_TRANSLATE_NOOP("Cards", "K"));
        default:
            return std::string(RankName(rank));
    }
}

std::string ValuesText(const std::array<int, 4> &values) {
    std::string text;
    for (int slot = 0; slot < 4; ++slot) {
        if (slot > 0)
            text += ' ';
        text += std::to_string(values[slot]);
    }
    return text;
}

// The next hint as play shows it: the steps so far, one a line, or the whole solution.
std::string HintText(const HintResult &hint) {
    if (hint.steps.empty())
        return Fill(Text("Play", kHintWholeText), {hint.expression});
    std::string text;
    for (std::size_t k = 0; k < hint.steps.size() && k < kHintStepTexts.size(); ++k)
        text +=
            (k ? "\n" : "") + Fill(Text("Play", kHintStepTexts[k]), {FormatStep(hint.steps[k])});
    return text;
}

// The steady clock of the environment, in whole milliseconds; a reading no
// real clock gives counts as 0.
SteadyClock SteadyMs(const std::function<double()> &secondsNow) {
    return [secondsNow] {
        const double ms = std::round(secondsNow() * 1000.0);
        return std::isfinite(ms) && std::abs(ms) < 1e15 ? static_cast<std::int64_t>(ms) : 0;
    };
}

std::uint32_t ParseTimeOfDay(std::string_view text) {
    const std::optional<std::uint32_t> ms = WholeNumber<std::uint32_t>(text);
    if (!ms || *ms >= kMsPerDay)
        throw UsageError(
            Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli",
                                        "--time 的值是从午夜起的毫秒数，0 到 %1，不是 '%2'")),
                 {std::to_string(kMsPerDay - 1), text}));
    return *ms;
}

// --difficulty BAND or --difficulty=BAND at args[k]; moves k past its value.
// False when args[k] is not that option.
bool ReadDifficulty(std::span<const std::string> args, std::size_t &k, std::optional<Band> &band) {
    const std::optional<std::string_view> value = OptionValue(args, k, "--difficulty");
    if (value)
        band = ParseDifficulty(*value);
    return value.has_value();
}

// The band of the hand in play: "本局：困难".
std::string BandLine(const std::optional<Band> &band) {
    if (!band)
        return {};
    return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "本局：%1")), {BandWord(*band)});
}

// What the game is, named by the rules: the target and the operators.
std::string Introduction(const Rules &rules) {
    return Fill(Text(QT_TRANSLATE_NOOP(
                    "zumeko-cli",
                    "算%1点：用 %2 和括号把四个点数算成 %1，每个点数只用一次。\n"
                    "输入 h 看提示（先是第一步，再是下一步，最后是整个答案），? 查看答案，\n"
                    "空行重新发牌，q 或输入结束时退出。\n")),
                {std::to_string(rules.target), rules.power ? "+ - * / ^" : "+ - * /"});
}

// The round on the table as play shows it, after the mode's line.
void ShowRound(std::ostream &out, const GameSession &session, int number) {
    const Round &dealt = session.CurrentRound();
    out << '\n';
    if (const std::string status = ModeStatusLine(session); !status.empty())
        out << status << '\n';
    out << Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "第 %1 局：%2")),
                {std::to_string(number), PlayerCardsText(dealt.CardIds())})
        << '\n'
        << Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "点数：%1")), {ValuesText(dealt.Values())})
        << '\n'
        << BandLine(dealt.Record().band) << '\n';
}

}  // namespace

// The cards as a player reads them: suit and rank in the player's language.
std::string PlayerCardsText(const std::array<int, 4> &cardIds) {
    static const char *const kSuits[] = {
        QT_TRANSLATE_NOOP("Cards", "梅花 %1"), QT_TRANSLATE_NOOP("Cards", "方块 %1"),
        QT_TRANSLATE_NOOP("Cards", "红桃 %1"), QT_TRANSLATE_NOOP("Cards", "黑桃 %1")};
    std::string text;
    for (int slot = 0; slot < 4; ++slot) {
        if (slot > 0)
            text += Text(QT_TRANSLATE_NOOP("zumeko-cli", "，"));
        text +=
            Fill(Text("Cards", kSuits[SuitOf(cardIds[slot])]), {RankWord(RankOf(cardIds[slot]))});
    }
    return text;
}

int RunDeal(Context &ctx) {
    TimeOfDayClock clock = ctx.env.timeOfDay;
    std::optional<Band> band;
    for (std::size_t k = 0; k < ctx.args.size(); ++k) {
        if (ReadDifficulty(ctx.args, k, band))
            continue;
        const std::optional<std::string_view> time = OptionValue(ctx.args, k, "--time");
        if (!time)
            throw UsageError(
                Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "没有 '%1' 这个参数")), {ctx.args[k]}));
        // The deal reads the clock once and goes on from there by itself.
        clock = [ms = ParseTimeOfDay(*time)] { return ms; };
    }
    const DealtHand hand = DealSolvableHand(clock, band, std::nullopt, ctx.rules);
    const auto line = [&ctx](const char *label, std::string_view value) {
        ctx.out << Fill(Text(label), {value}) << '\n';
    };
    line(QT_TRANSLATE_NOOP("zumeko-cli", "牌：%1"), PlayerCardsText(hand.cardIds));
    line(QT_TRANSLATE_NOOP("zumeko-cli", "点数：%1"), ValuesText(hand.values));
    line(QT_TRANSLATE_NOOP("zumeko-cli", "解法：%1"), hand.solution);
    line(QT_TRANSLATE_NOOP("zumeko-cli", "发牌次数：%1"), std::to_string(hand.draws));
    if (band)
        line(QT_TRANSLATE_NOOP("zumeko-cli", "评级：%1"), RatingText(hand.rating).value_or(""));
    return kExitOk;
}

int RunPlay(Context &ctx) {
    std::optional<Band> band;
    PlayMode mode;
    bool record = true;
    for (std::size_t k = 0; k < ctx.args.size(); ++k) {
        if (ctx.args[k] == "--no-record")
            record = false;
        else if (!ReadDifficulty(ctx.args, k, band) && !ReadPlayMode(ctx.args, k, mode))
            throw UsageError(
                Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "没有 '%1' 这个参数")), {ctx.args[k]}));
    }
    std::ostream &out = ctx.out;
    out << Introduction(ctx.rules);
    GameSession session(ClockSeededHands(ctx.env.timeOfDay), SteadyMs(ctx.env.secondsNow),
                        ctx.env.epochNow);
    StoreProblemPrinter printer(ctx.err);
    session.SetListener(&printer);
    session.SetRules(ctx.rules);
    session.SetBand(band);
    session.SetChallengeSeconds(mode.seconds);
    if (record) {
        session.SetKeeper(std::make_shared<RecordsDb>(DefaultRecordsFolder()));
        session.OpenRecords();
    }
    int round = 0;
    const auto show = [&] { ShowRound(out, session, ++round); };
    // The daily hands end after the fifth: the first round past them is a replay.
    const auto dailyDone = [&] { return mode.mode == Mode::Daily && round >= kDailyHandCount; };
    if (mode.mode == Mode::Classic)
        session.Deal();
    else
        session.StartMode(mode.mode);
    show();
    int status = kExitOk;
    std::string line;
    for (;;) {
        out << "> ";
        // ReadLine shows the prompt before it waits for the player.
        const LineRead read = ReadLine(ctx.in, out, line);
        if (session.EndChallengeIfDue())
            break;  // the challenge's time ran out while the player thought
        if (read == LineRead::End || (read == LineRead::Line && line == "q"))
            break;
        if (read == LineRead::TooLong) {
            // Refused like a line of any other command: not judged, and the round goes on.
            out << LineTooLongText() << '\n';
            status = kExitUsage;
            SkipRestOfLine(ctx.in);
        } else if (line.empty()) {
            if (dailyDone())
                break;
            session.Skip();
            show();
        } else if ((line == "?" || line == "h") && !session.HelpAllowed()) {
            out << NoHelpText() << '\n';
        } else if (line == "?") {
            out << Text("Verdict", QT_TRANSLATE_NOOP("Verdict", "查看答案")) << '\n'
                << *session.Peek() << '\n';
        } else if (line == "h") {
            out << Text("Play", kHintTitleText) << '\n' << HintText(session.NextHint()) << '\n';
        } else {
            const CheckResult check = session.Check(line);
            if (check.kind == CheckResult::Kind::NotDealt)
                break;  // a challenge over
            out << Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "计算用时：%1 秒")),
                        {std::to_string(check.elapsedMs / 1000)})
                << '\n';
            PrintVerdict(out, *check.verdict, session.CurrentRound().Rules().target);
            if (check.verdict->kind != VerdictKind::Right)
                continue;
            // Solved: on to the next hand (a challenge dealt it already).
            if (dailyDone())
                break;
            if (!check.nextDealt)
                session.Deal();
            show();
        }
    }
    session.StopChallenge();
    session.End();
    out << '\n';
    if (const std::optional<ChallengeResult> &result = session.FinishedChallenge())
        PrintChallengeResult(out, *result);
    else if (mode.mode == Mode::Daily)
        out << DailyShareLine(session.DailyDate(), session.DailyResults()) << '\n';
    return status;
}

}  // namespace zumeko::cli
