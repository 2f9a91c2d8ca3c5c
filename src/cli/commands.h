// What every subcommand of zumeko-cli shares: its context, its table entry,
// the exit statuses and the reading of arguments.
#pragma once

#include <array>
#include <charconv>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "core/difficulty.h"
#include "core/evaluator.h"
#include "core/rules.h"
#include "core/verdict.h"

namespace zumeko::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitNo = 1;
inline constexpr int kExitUsage = 2;

struct Context {
    std::span<const std::string> args;  // after the subcommand's name
    std::istream &in;
    std::ostream &out;
    std::ostream &err;
    const CliEnv &env;
    // The rules the command follows: --jqk, --target and --power, for the
    // commands that take them (the default rules for the others).
    Rules rules = {};
};

// One subcommand: its name, its one-line synopsis, the line that says what it does in the
// overview, its help text for --help, and the function that runs it.
struct Command {
    std::string_view name;
    std::string_view synopsis;
    const char *summary;  // marked for translation, shown through Text()
    const char *help;     // marked for translation, shown through Text()
    int (*run)(Context &);
};

// A command line that cannot be run; RunCli prints it with a pointer to --help.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The arguments joined by single blanks, as the shell split them.
std::string JoinArgs(std::span<const std::string> args);

// Whole numbers separated by blanks and/or commas; throws UsageError naming
// the first word that is not a whole number.
std::vector<int> ParseNumbers(std::string_view text);

// Four values in the range the rules allow (1..10, or 1..13 with J Q K at 11
// to 13), as ParseNumbers reads them; throws UsageError for a value outside
// it, for fewer values and for too many.
std::array<int, 4> ParseCardValues(std::string_view text, const Rules &rules = {});

// Takes --jqk 10|11-13, --target N (1 to 100) and --power on|off, each
// written "NAME VALUE" or "NAME=VALUE" anywhere, out of args and answers the
// rules they give (the default rules for what is not given). Throws
// UsageError for a value these options do not take. With powerOnly only
// --power is taken (eval has no cards and no target).
Rules TakeRulesOptions(std::vector<std::string> &args, bool powerOnly = false);

// What reads a line of standard input as a hand under the rules, for AnswerEachHand:
// ParseCardValues.
std::function<std::vector<int>(std::string_view)> HandReader(const Rules &rules);

// The whole of `text` as a T: digits, with a '-' first for a signed T, and
// nothing else, within T's range; no value otherwise.
template <typename T>
std::optional<T> WholeNumber(std::string_view text) {
    T value{};
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The value of the option `name` when args[k] is it, written "NAME VALUE" or
// "NAME=VALUE"; moves k past a value given as a word of its own. No value
// when args[k] is another word; throws UsageError when NAME is the last word.
std::optional<std::string_view> OptionValue(std::span<const std::string> args, std::size_t &k,
                                            std::string_view name);

// Throws UsageError naming `arg` when it is written as an option: a '-' and
// then anything but a digit, so that a negative number still reads as a value.
void RefuseOption(std::string_view arg);

// What solve, rate, hint and solutions print for a hand without a solution, in the
// player's language; they exit with kExitNo for it.
std::string NoSolutionText();

// One hand's answer as a hand command prints it: its text (lines joined by '\n' when
// given on the command line), or none when the hand has no solution.
using HandAnswer = std::optional<std::string>;

// Prints the answer, or the no-solution line, for a hand given on the command line;
// answers kExitOk, or kExitNo for no solution.
int PrintHandAnswer(std::ostream &out, const HandAnswer &answer);

// A rating as rate, deal and play print it, the same in every language: "hard 87";
// none for a hand without a solution.
HandAnswer RatingText(const std::optional<Rating> &rating);

// A line's answer as the commands that read values line by line print it:
// "A B C D -> ANSWER".
std::string ValuesAnswer(std::span<const int> values, std::string_view answer);

// Why an entry has no value, in the player's language, on one line.
std::string EvalErrorText(const EvalError &error);

// Why a checked entry has no value, in the player's language, on one line.
std::string FaultText(const EntryFault &fault);

// A notice in the player's language: its title and its message, which may hold '\n'.
struct Notice {
    std::string title;
    std::string message;
};
Notice NoticeOf(const Verdict &verdict, int target = Rules{}.target);

// A notice as the terminal shows it: the title line, then the message.
void PrintVerdict(std::ostream &out, const Verdict &verdict, int target = Rules{}.target);

// The subcommands, one group per file.
int RunSolve(Context &ctx);
int RunStats(Context &ctx);
int RunEval(Context &ctx);
int RunCheck(Context &ctx);
int RunDeal(Context &ctx);
int RunPlay(Context &ctx);
int RunSolutions(Context &ctx);
int RunRate(Context &ctx);
int RunHint(Context &ctx);
int RunRecords(Context &ctx);
int RunDaily(Context &ctx);
// The cards as a player reads them: "梅花 A，方块 2，...".
std::string PlayerCardsText(const std::array<int, 4> &cardIds);
// The lines stats adds: how many solvable multisets each band holds.
void PrintBandStats(std::ostream &out, const Rules &rules);
// A band in the player's language: 简单, 中等, 困难.
std::string BandWord(Band band);
// The value of --difficulty: a band, or none for "any"; throws UsageError.
std::optional<Band> ParseDifficulty(std::string_view keyword);
// The lines stats --distinct adds: hands with exactly one distinct solution, and the most.
void PrintDistinctStats(std::ostream &out, const Rules &rules);

}  // namespace zumeko::cli
