// zumeko-cli deal and play: the deal button's hand, and rounds of the game.
#include <cmath>
#include <istream>
#include <ostream>

#include "cli/commands.h"
#include "cli/lines.h"
#include "cli/recorder.h"
#include "cli/text.h"
#include "core/deal.h"
#include "core/difficulty.h"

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

// The cards as a player reads them: suit and rank in the player's language.
std::string PlayerCardsText(const DealtHand &hand) {
    static const char *const kSuits[] = {
        QT_TRANSLATE_NOOP("Cards", "梅花 %1"), QT_TRANSLATE_NOOP("Cards", "方块 %1"),
        QT_TRANSLATE_NOOP("Cards", "红桃 %1"), QT_TRANSLATE_NOOP("Cards", "黑桃 %1")};
    std::string text;
    for (int slot = 0; slot < 4; ++slot) {
        if (slot > 0)
            text += Text(QT_TRANSLATE_NOOP("zumeko-cli", "，"));
        text += Fill(Text("Cards", kSuits[SuitOf(hand.cardIds[slot])]),
                     {RankWord(RankOf(hand.cardIds[slot]))});
    }
    return text;
}

std::string ValuesText(const DealtHand &hand) {
    std::string text;
    for (int slot = 0; slot < 4; ++slot) {
        if (slot > 0)
            text += ' ';
        text += std::to_string(hand.values[slot]);
    }
    return text;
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
std::string BandLine(const std::optional<Rating> &rating) {
    if (!rating)
        return {};
    return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "本局：%1")), {BandWord(rating->band)});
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

}  // namespace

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
    line(QT_TRANSLATE_NOOP("zumeko-cli", "牌：%1"), PlayerCardsText(hand));
    line(QT_TRANSLATE_NOOP("zumeko-cli", "点数：%1"), ValuesText(hand));
    line(QT_TRANSLATE_NOOP("zumeko-cli", "解法：%1"), hand.solution);
    line(QT_TRANSLATE_NOOP("zumeko-cli", "发牌次数：%1"), std::to_string(hand.draws));
    if (band)
        line(QT_TRANSLATE_NOOP("zumeko-cli", "评级：%1"), RatingText(hand.rating).value_or(""));
    return kExitOk;
}

int RunPlay(Context &ctx) {
    std::optional<Band> band;
    bool record = true;
    for (std::size_t k = 0; k < ctx.args.size(); ++k) {
        if (ctx.args[k] == "--no-record")
            record = false;
        else if (!ReadDifficulty(ctx.args, k, band))
            throw UsageError(
                Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "没有 '%1' 这个参数")), {ctx.args[k]}));
    }
    std::ostream &out = ctx.out;
    const Rules &rules = ctx.rules;
    out << Introduction(rules);
    std::optional<RecordStore> store;
    if (const auto folder = DefaultRecordsFolder(); record && folder)
        store.emplace(*folder);
    RoundRecorder recorder(std::move(store), ctx.err);
    int round = 0;
    DealtHand hand{};
    std::optional<std::uint32_t> lastSeed;
    Hint hint;
    int hints = 0;
    double dealtAt = 0;
    bool clockStopped = false;
    int seconds = 0;
    const auto deal = [&] {
        // Passing the last seed keeps two deals within one millisecond from
        // dealing the same hand twice in a row.
        hand = DealSolvableHand(ctx.env.timeOfDay, band, lastSeed, rules);
        lastSeed = hand.seed;
        hint = {};
        hints = 0;
        dealtAt = ctx.env.secondsNow();
        clockStopped = false;
        recorder.Dealt(hand.values,
                       hand.rating ? std::optional<Band>(hand.rating->band) : std::nullopt,
                       dealtAt);
        out << '\n'
            << Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "第 %1 局：%2")),
                    {std::to_string(++round), PlayerCardsText(hand)})
            << '\n'
            << Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "点数：%1")), {ValuesText(hand)}) << '\n'
            << BandLine(hand.rating) << '\n';
    };
    deal();
    int status = kExitOk;
    std::string line;
    for (;;) {
        out << "> ";
        // ReadLine shows the prompt before it waits for the player.
        const LineRead read = ReadLine(ctx.in, out, line);
        if (read == LineRead::End)
            break;
        if (read == LineRead::TooLong) {
            // Refused like a line of any other command: not judged, and the round goes on.
            out << LineTooLongText() << '\n';
            status = kExitUsage;
            SkipRestOfLine(ctx.in);
            continue;
        }
        const std::string_view entry = line;
        if (entry.empty()) {
            deal();
            continue;
        }
        if (entry == "q")
            break;
        if (entry == "?") {
            out << Text("Verdict", QT_TRANSLATE_NOOP("Verdict", "查看答案")) << '\n'
                << hand.solution << '\n';
            recorder.Peeked();
            continue;
        }
        if (entry == "h") {
            if (hint.steps.empty())
                hint = HintFor(hand.values, rules);
            out << Text(QT_TRANSLATE_NOOP("zumeko-cli", "提示")) << '\n'
                << HintLine(hint, ++hints) << '\n';
            recorder.Hinted();
            continue;
        }
        // As in the game, the clock stops at the first check of a round.
        std::optional<double> checkedAt;
        if (!clockStopped) {
            checkedAt = ctx.env.secondsNow();
            seconds = static_cast<int>(std::floor(*checkedAt - dealtAt));
            clockStopped = true;
        }
        out << Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "计算用时：%1 秒")),
                    {std::to_string(seconds)})
            << '\n';
        const Verdict verdict = *JudgeEntry(entry, hand.values, rules);
        PrintVerdict(out, verdict, rules.target);
        if (verdict.kind == VerdictKind::Right)
            recorder.Right([&] { return checkedAt ? *checkedAt : ctx.env.secondsNow(); });
    }
    recorder.End();
    out << '\n';
    return status;
}

}  // namespace zumeko::cli
