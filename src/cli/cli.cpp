#include "cli/cli.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <exception>
#include <istream>
#include <ostream>

#include "cli/commands.h"

namespace zumeko {
namespace cli {
namespace {

// The subcommands. A new one is a file with its Run function, a
// declaration in commands.h and one line here.
constexpr Command kCommands[] = {
    {"solve", "solve [A B C D]",
     "Prints the solver's expression for the card values in this order, or an empty line\n"
     "when there is none; exit 0 when found, 1 when not. The values are those the game\n"
     "deals, 1 to 10, so every expression printed is one that eval and check accept.\n"
     "Without values, reads one hand per line from standard input (four values separated\n"
     "by blanks or commas) and prints one line per hand (\"error: REASON\" for a line that\n"
     "is not a hand; exit 2 then).",
     RunSolve},
    {"eval", "eval [EXPR]",
     "Prints the exact value of EXPR: a whole number, or p/q in lowest terms with the sign\n"
     "on p. On an input error prints the reason on standard error and exits 2. Without EXPR,\n"
     "reads one expression per line and prints its value or \"error: REASON\" (exit 2 if any\n"
     "line failed). Entries are read as the game reads them: blanks between tokens are\n"
     "ignored, full-width digits, operators and parentheses and the signs × ÷ are accepted.",
     RunEval},
    {"check", "check A,B,C,D EXPR",
     "Prints the notice the game shows for the entry EXPR against the card values A..D:\n"
     "the title, then the message on one line. Exit 0 when the answer is right, 1\n"
     "otherwise; prints nothing for an empty EXPR.",
     RunCheck},
    {"deal", "deal [--time MS] [--difficulty any|easy|medium|hard]",
     "Deals one hand as the deal button does: the generator is seeded with the time of day\n"
     "in milliseconds, one card per suit, again until the hand has a solution. With MS the\n"
     "clock reads MS at the first deal and one millisecond more at each repeat, so the same\n"
     "MS always deals the same hand. With a difficulty other than any (the default), deals\n"
     "again until the hand is also rated in that band (see rate).\n"
     "Prints the cards, their values and the solver's expression, and with a band the\n"
     "hand's rating.",
     RunDeal},
    {"solutions", "solutions [A B C D] [--target N]",
     "Prints every distinct way to make N (24 unless given) from the values with + - * /\n"
     "and parentheses, each value used once: one per line, in byte order, then the count;\n"
     "exit 0 when there is one, 1 when not. Ways that are the same calculation written\n"
     "differently (terms or factors swapped or regrouped, a-(b-c) and a-b+c, ...) count\n"
     "once. Without values, reads one hand per line and prints its values and the count.",
     RunSolutions},
    {"rate", "rate [A B C D]",
     "Prints how hard the hand is: its band (easy, medium or hard) and its score from 0 to\n"
     "100, such as \"hard 89\"; \"no solution\" and exit 1 when it cannot make 24. The\n"
     "rating comes from the hand's distinct solutions: the cheapest one, costed by the\n"
     "fractions, divisions, products and subtractions it needs and how large its steps get,\n"
     "and how few other ways there are. Without values, reads one hand per line and prints\n"
     "\"A B C D -> BAND SCORE\" for each.",
     RunRate},
    {"hint", "hint [A B C D] [--steps N]",
     "Prints the first N steps (1 to 3; 1 unless given) of the hand's easiest solution, one\n"
     "per line, such as \"8 / 3 = 8/3\"; \"no solution\" and exit 1 when there is none.\n"
     "Without values, reads one hand per line and prints \"A B C D -> STEP; STEP; STEP\"\n"
     "(N steps, 3 unless given).",
     RunHint},
    {"stats", "stats [--distinct]",
     "Counts the hands without a solution: among the 715 multisets of four values 1..10,\n"
     "and among the 28,561 equally likely draws of four ranks, then how many of the\n"
     "solvable multisets each band holds (see rate). --distinct adds how many multisets\n"
     "have exactly one distinct solution and which have the most.",
     RunStats},
    {"play", "play [--difficulty any|easy|medium|hard] [--no-record]",
     "Plays the game of 24 in the terminal: each round deals a hand (in the band given,\n"
     "as deal does) and shows it; type an answer to have it judged with the time taken,\n"
     "'h' for a hint (the first step, then the next, then the whole solution), '?' to see\n"
     "the solution, an empty line to deal again. 'q' or end of input quits. Every round is\n"
     "kept in the records (see records) when it ends, at the next deal or at the end;\n"
     "--no-record keeps nothing.",
     RunPlay},
    {"records", "records",
     "Prints the summary of the rounds kept in $XDG_DATA_HOME/zumeko/records.txt\n"
     "(~/.local/share/zumeko/ by default) as 'key: value' lines: rounds, solved, unaided\n"
     "(solved without peek or hint), best and median solve time in seconds with one decimal\n"
     "('-' when none), streak and best streak of unaided rounds in a row. The same lines\n"
     "follow for each band with the band's name before the key ('easy rounds: 3'); a set of\n"
     "no rounds prints only its rounds line. Problems with the file are told on standard error.",
     RunRecords},
};

#ifndef ZUMEKO_VERSION
#define ZUMEKO_VERSION "unknown"
#endif

bool IsHelp(const std::string &arg) {
    return arg == "--help" || arg == "-h";
}

void PrintOverview(std::ostream &out) {
    out << "usage: zumeko-cli COMMAND [ARGS...]\n"
           "The game of 24 in the terminal, over the game's own solver and judge.\n\ncommands:\n";
    for (const Command &c : kCommands)
        out << "  zumeko-cli " << c.synopsis << '\n';
    out << "\n'zumeko-cli help COMMAND' or 'zumeko-cli COMMAND --help' explains one command;\n"
           "'zumeko-cli --version' prints the version. solve, eval and solutions refuse a line\n"
           "of standard input longer than 1 MiB. '--lang zh|en', anywhere on the line, chooses\n"
           "the language of what check and play show (by default the desktop's).\n";
}

void PrintCommandHelp(std::ostream &out, const Command &command) {
    out << "usage: zumeko-cli " << command.synopsis << "\n\n" << command.help << '\n';
}

const Command *Find(std::string_view name) {
    const auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                                 [&](const Command &c) { return c.name == name; });
    return it == std::end(kCommands) ? nullptr : it;
}

int UnknownCommand(std::ostream &err, std::string_view name) {
    err << "zumeko-cli: unknown command '" << name << "' (try 'zumeko-cli --help')\n";
    return kExitUsage;
}

// zumeko-cli help [COMMAND]: what --help prints.
int RunHelp(std::span<const std::string> args, std::ostream &out, std::ostream &err) {
    if (args.empty()) {
        PrintOverview(out);
        return kExitOk;
    }
    if (args.size() > 1) {
        err << "zumeko-cli: help: takes one command, not " << args.size() << '\n';
        return kExitUsage;
    }
    const Command *command = Find(args[0]);
    if (!command)
        return UnknownCommand(err, args[0]);
    PrintCommandHelp(out, *command);
    return kExitOk;
}

}  // namespace

std::string JoinArgs(std::span<const std::string> args) {
    std::string text;
    for (std::size_t k = 0; k < args.size(); ++k) {
        if (k > 0)
            text += ' ';
        text += args[k];
    }
    return text;
}

std::vector<int> ParseNumbers(std::string_view text) {
    std::vector<int> numbers;
    std::size_t k = 0;
    const auto isSeparator = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; };
    while (k < text.size()) {
        if (isSeparator(text[k])) {
            ++k;
            continue;
        }
        std::size_t end = k;
        while (end < text.size() && !isSeparator(text[end]))
            ++end;
        const std::string_view word = text.substr(k, end - k);
        int value = 0;
        const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (ec != std::errc() || ptr != word.data() + word.size())
            throw UsageError("'" + std::string(word) + "' is not a whole number");
        numbers.push_back(value);
        k = end;
    }
    return numbers;
}

std::array<int, 4> ParseCardValues(std::string_view text) {
    const std::vector<int> numbers = ParseNumbers(text);
    if (numbers.size() != 4)
        throw UsageError("expected four card values, got " + std::to_string(numbers.size()));
    std::array<int, 4> values{};
    for (std::size_t k = 0; k < 4; ++k) {
        if (numbers[k] < 1 || numbers[k] > 10)
            throw UsageError("card values are 1 to 10, not " + std::to_string(numbers[k]));
        values[k] = numbers[k];
    }
    return values;
}

std::string_view ChompLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

}  // namespace cli

int RunCli(std::span<const std::string> args, std::istream &in, std::ostream &out,
           std::ostream &err, const CliEnv &env) {
    using namespace cli;
    if (args.empty()) {
        err << "zumeko-cli: no command given (try 'zumeko-cli --help')\n";
        return kExitUsage;
    }
    if (IsHelp(args[0]) || args[0] == "help")
        return RunHelp(args.subspan(1), out, err);
    if (args[0] == "--version") {
        out << "zumeko-cli " << ZUMEKO_VERSION << '\n';
        return kExitOk;
    }
    const Command *command = Find(args[0]);
    if (!command)
        return UnknownCommand(err, args[0]);
    const auto rest = args.subspan(1);
    if (std::find_if(rest.begin(), rest.end(), IsHelp) != rest.end()) {
        PrintCommandHelp(out, *command);
        return kExitOk;
    }
    // Every line of standard error starts with the program's name.
    Context ctx{rest, in, out, err, env};
    try {
        return command->run(ctx);
    } catch (const UsageError &e) {
        err << "zumeko-cli: " << command->name << ": " << e.what() << '\n'
            << "zumeko-cli: usage: zumeko-cli " << command->synopsis << '\n';
        return kExitUsage;
    } catch (const std::exception &e) {
        err << "zumeko-cli: " << command->name << ": " << e.what() << '\n';
        return kExitUsage;
    }
}

int TakeLanguageOption(std::vector<std::string> &args, std::optional<std::string> &language,
                       std::ostream &err) {
    for (std::size_t k = 0; k < args.size();) {
        std::string value;
        std::size_t taken = 1;
        if (args[k] == "--lang") {
            if (k + 1 == args.size()) {
                err << "zumeko-cli: --lang needs a value: zh or en\n";
                return cli::kExitUsage;
            }
            value = args[k + 1];
            taken = 2;
        } else if (args[k].rfind("--lang=", 0) == 0) {
            value = args[k].substr(7);
        } else {
            ++k;
            continue;
        }
        if (value != "zh" && value != "en") {
            err << "zumeko-cli: --lang takes zh or en, not '" << value << "'\n";
            return cli::kExitUsage;
        }
        language = value;
        args.erase(args.begin() + std::ptrdiff_t(k), args.begin() + std::ptrdiff_t(k + taken));
    }
    return cli::kExitOk;
}

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int RunCli(std::span<const std::string> args, std::istream &in, std::ostream &out,
           std::ostream &err) {
    return RunCli(args, in, out, err, CliEnv{});
}

}  // namespace zumeko
