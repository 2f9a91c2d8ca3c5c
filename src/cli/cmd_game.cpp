// zumeko-cli deal and play: the deal button's hand, and rounds of the game.
#include <cmath>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>

#include "cli/commands.h"
#include "cli/lines.h"
#include "cli/recorder.h"
#include "cli/text.h"
#include "core/deal.h"
#include "core/difficulty.h"
#include "core/keeper.h"
#include "core/session.h"
#include "i18n/PlayTexts.h"

namespace zumeko::cli {
namespace {

constexpr std::uint32_t kMsPerDay = 24u * 60 * 60 * 1000;

std::string CardsText(const DealtHand &hand) {
    std::string text;
    for (int slot = 0; slot < 4; ++slot) {
        if (slot > 0)
            text += ", ";
        text += SuitName(SuitOf(hand.cardIds[slot]));
        text += ' ';
        text += RankName(RankOf(hand.cardIds[slot]));
    }
    return text;
}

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
        // A clock that starts at MS and moves on, as a real one would when
        // the hand must be dealt again; a frozen one would deal forever.
        clock = [ms = ParseTimeOfDay(*time)]() mutable {
            const std::uint32_t now = ms;
            ms = (ms + 1) % kMsPerDay;
            return now;
        };
    }
    const DealtHand hand = DealSolvableHand(clock, band);
    ctx.out << "cards:    " << CardsText(hand) << '\n'
            << "values:   " << ValuesText(hand.values) << '\n'
            << "solution: " << hand.solution << '\n'
            << "draws:    " << hand.draws << '\n';
    if (band)
        ctx.out << "rating:   " << RatingText(hand.rating) << '\n';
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
    out << Text(
        QT_TRANSLATE_NOOP("zumeko-cli",
                          "算24点：用 + - * / ^ 和括号把四个点数算成 24，每个点数只用一次。\n"
                          "输入 h 看提示（先是第一步，再是下一步，最后是整个答案），? 查看答案，\n"
                          "空行重新发牌，q 或输入结束时退出。\n"));
    GameSession session(ClockSeededHands(ctx.env.timeOfDay), SteadyMs(ctx.env.secondsNow));
    StoreProblemPrinter printer(ctx.err);
    session.SetListener(&printer);
    session.SetBand(band);
    if (record) {
        session.SetKeeper(std::make_shared<TextRoundKeeper>(DefaultRecordsFolder()));
        session.OpenRecords();
    }
    int round = 0;
    const auto deal = [&] {
        const Round &dealt = session.Deal();
        out << '\n'
            << Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "第 %1 局：%2")),
                    {std::to_string(++round), PlayerCardsText(dealt.CardIds())})
            << '\n'
            << Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "点数：%1")), {ValuesText(dealt.Values())})
            << '\n';
    };
    deal();
    int status = kExitOk;
    std::string line;
    for (;;) {
        out << "> ";
        // ReadLine shows the prompt before it waits for the player.
        const LineRead read = ReadLine(ctx.in, out, line);
        if (read == LineRead::End || (read == LineRead::Line && line == "q"))
            break;
        if (read == LineRead::TooLong) {
            // Refused like a line of any other command: not judged, and the round goes on.
            out << LineTooLongText() << '\n';
            status = kExitUsage;
            SkipRestOfLine(ctx.in);
        } else if (line.empty()) {
            deal();
        } else if (line == "?") {
            out << Text("Verdict", QT_TRANSLATE_NOOP("Verdict", "查看答案")) << '\n'
                << *session.Peek() << '\n';
        } else if (line == "h") {
            out << Text("Play", kHintTitleText) << '\n' << HintText(session.NextHint()) << '\n';
        } else {
            const CheckResult check = session.Check(line);
            out << Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "计算用时：%1 秒")),
                        {std::to_string(session.Seconds())})
                << '\n';
            PrintVerdict(out, *check.verdict);
            // Solved: on to the next hand.
            if (check.verdict->kind == VerdictKind::Right)
                deal();
        }
    }
    session.End();
    out << '\n';
    return status;
}

}  // namespace zumeko::cli
