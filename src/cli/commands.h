// What every subcommand of zumeko-cli shares: its context, its table entry,
// the exit statuses and the reading of arguments.
#pragma once

#include <array>
#include <charconv>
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
};

// One subcommand: its name, its one-line synopsis and help text for
// --help, and the function that runs it.
struct Command {
    std::string_view name;
    std::string_view synopsis;
    const char *help;  // marked for translation, shown through Text()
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

// Four values in 1..10, as ParseNumbers reads them; throws UsageError.
std::array<int, 4> ParseCardValues(std::string_view text);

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

// A rating as rate, deal and play print it, the same in every language:
// "hard 87", or "no solution".
std::string RatingText(const std::optional<Rating> &rating);

// A line's answer as the commands that read values line by line print it:
// "A B C D -> ANSWER".
std::string ValuesAnswer(std::span<const int> values, std::string_view answer);

// Why an entry has no value, in the player's language, on one line.
std::string EvalErrorText(const EvalError &error);

// A notice in the player's language: its title and its message, which may hold '\n'.
struct Notice {
    std::string title;
    std::string message;
};
Notice NoticeOf(const Verdict &verdict);

// A notice as the terminal shows it: the title line, then the message.
void PrintVerdict(std::ostream &out, const Verdict &verdict);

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
// The lines stats adds: how many solvable multisets each band holds.
void PrintBandStats(std::ostream &out);
// The value of --difficulty: a band, or none for "any"; throws UsageError.
std::optional<Band> ParseDifficulty(std::string_view keyword);
// The lines stats --distinct adds: hands with exactly one distinct solution, and the most.
void PrintDistinctStats(std::ostream &out);

}  // namespace zumeko::cli
